#pragma once
// Forms written once from their design table: each control with its kind,
// caption, place in twips, font and colours. Every control's objectName is
// its design name, so programs and tests find it by name.

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include <functional>
#include <optional>
#include <span>

namespace frame {

// Testo: a multi-line text box (words wrap; the program sets read-only and
// scroll bars). Opzione: an option button; Spunta: a check box (the whole
// place of either answers a click).
enum class Tipo { Etichetta, Pulsante, Casella, Cornice, Pannello, Forma, Immagine, Lista, Testo, Opzione, Spunta };
enum class Allinea { Sinistra, Centro, Destra };
enum class Sagoma { Rettangolo, Cerchio, Ellisse };

struct Font {
    const char* famiglia = "MS Sans Serif";
    double punti = 8.25;
    bool grassetto = false;
    bool corsivo = false;
};

struct Controllo {
    const char* nome;
    Tipo tipo = Tipo::Etichetta;
    const char* padre = nullptr;  // a Cornice or Pannello; none: the form
    const char* testo = "";       // UTF-8
    double x = 0, y = 0, l = 0, a = 0;  // twips; l = 0 with adatta: sized to its text
    Font font = {};
    quint32 testoColore = 0x000000;
    std::optional<quint32> sfondo = {};  // none: transparent label, default button
    Allinea allinea = Allinea::Sinistra;
    bool visibile = true;
    bool adatta = false;  // label sized to its text
    bool bordo = false;   // label or box border; a Cornice has one unless false
    Sagoma sagoma = Sagoma::Rettangolo;
    std::optional<quint32> bordoColore = {};  // shapes
    int bordoSpessore = 1;
};

// A label; one sized to its text refits after every text or font change.
class Etichetta : public QLabel {
    Q_OBJECT
public:
    explicit Etichetta(QWidget* padre = nullptr);
    void setText(const QString& t);
    void setAdatta(bool a);
    bool adatta() const { return adatta_; }
    void adattaAlTesto();
protected:
    void changeEvent(QEvent* e) override;
private:
    bool adatta_ = false;
};

// A command button: Enter or the blank presses it at once when it has the
// focus (no click is delivered later). One given a
// back colour (impostaSfondo) is drawn flat in that colour with a raised
// edge, as the design's coloured buttons are; a long caption may wrap
// onto several lines (setACapo).
class Pulsante : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
    bool tinta() const;
    void setACapo(bool a);
protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
private:
    bool aCapo_ = false;
};

// A text box. tastoPremuto gets the character code of each key (13 for
// Enter) and eats the key when it returns true; tastoRilasciato gets the
// Qt key of each release.
class Casella : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
    std::function<bool(int carattere)> tastoPremuto;
    std::function<void(int tasto)> tastoRilasciato;
protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
};

// A frame with its caption drawn on its top border line.
class Cornice : public QGroupBox {
    Q_OBJECT
public:
    using QGroupBox::QGroupBox;
protected:
    void paintEvent(QPaintEvent*) override;
};

// A filled rectangle, circle or ellipse.
class Forma : public QWidget {
    Q_OBJECT
public:
    explicit Forma(QWidget* padre = nullptr);
    Sagoma sagoma = Sagoma::Rettangolo;
    QColor riempimento;   // invalid: not filled
    QColor bordo = Qt::black;
    int spessore = 1;
protected:
    void paintEvent(QPaintEvent*) override;
};

// A small picture: a gold star, stretched to its place.
class Immagine : public QWidget {
    Q_OBJECT
public:
    explicit Immagine(QWidget* padre = nullptr);
protected:
    void paintEvent(QPaintEvent*) override;
};

// A form of the design: its size in twips and its back colour.
class FormBase : public QWidget {
    Q_OBJECT
public:
    FormBase(double larghezzaTwips, double altezzaTwips, quint32 sfondo, QWidget* padre = nullptr);
    double larghezzaDesign() const { return larghezza_; }
    double altezzaDesign() const { return altezza_; }
    void coloreSfondo(quint32 bbggrr);
    QColor sfondo() const;
protected:
    void resizeEvent(QResizeEvent* e) override;
private:
    double larghezza_, altezza_;
};

// Labels, shapes, lines and pictures are lightweight controls: drawn on
// their container beneath every windowed control there (box, button,
// frame, list, option, check box, picture box), so they never cover one
// nor take its clicks. Among themselves each layer keeps the order in
// which its controls were built. Etichetta, Forma and Immagine mark
// themselves; a line or shape drawn by a widget of a program's own calls
// rendiLeggero in its constructor.
void rendiLeggero(QWidget* w);
bool leggero(const QWidget* w);

// Builds the controls of a design table on a form, in table order within
// each layer (a later label lies above an earlier one, a later box above
// an earlier one).
void costruisci(QWidget* form, std::span<const Controllo> tabella);

// Builds one row as the widget that crea makes (a drawing of the
// program's own), with the place, font, colours and design values that
// costruisci gives a row.
QWidget* costruisciRiga(QWidget* form, const Controllo& riga, const std::function<QWidget*(QWidget* padre)>& crea);
template <class T>
T* costruisciRiga(QWidget* form, const Controllo& riga) {
    return static_cast<T*>(costruisciRiga(form, riga, [](QWidget* p) { return new T(p); }));
}

// The back colour of any widget (form, label, button, box).
void impostaSfondo(QWidget* w, quint32 bbggrr);
void impostaColoreTesto(QWidget* w, quint32 bbggrr);

// The control called nome; a missing one is a programming error.
template <class T = QWidget>
T* trova(const QObject* form, const QString& nome) {
    T* w = form->findChild<T*>(nome);
    Q_ASSERT_X(w, "trova", qPrintable(nome));
    return w;
}

// Design geometry and font of a built control, in twips and points.
QRectF geometriaDesign(const QWidget* w);
std::optional<double> carattereDesign(const QWidget* w);

// Makes a control (a label, a shape) answer left clicks as a button does:
// clic runs when the button is released over it after a press on it,
// while it is enabled. A press dropped by a pause makes no click, so a
// click counts at most once.
void cliccabile(QWidget* w, std::function<void()> clic);

// Adds lines to a sorted list, in the order of the alphabet whatever the
// letter case ("bruno" before "Carla").
void aggiungiVoci(QListWidget* lista, const QStringList& righe);

// Shows a main form: full screen, at the top left corner, no title bar.
// Closing it (the window manager, the session ending) ends the program,
// as its close button does.
void mostraPienoSchermo(QWidget* form);

// Hands over from one main form to the next (a start-up page to the
// drill): a shows, da closes, and the program goes on.
void passaPienoSchermo(QWidget* da, QWidget* a);

// Ends the program at once (every close button): every window closes and
// the event loops end; a handler still running returns without waiting
// again (inChiusura). No form is deleted here.
void chiudiProgramma();

}  // namespace frame
