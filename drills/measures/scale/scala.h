#pragma once
// The scale conversion drill: a number in one unit of a staircase of units
// to be written in another unit, eight answers a test, a grade word for
// the errors. One drill, built once per scale; the scales are data.

#include "frame/modulo.h"
#include "frame/risposte.h"

#include <QPointer>
#include <QSize>

#include <array>
#include <span>

class QTimer;

namespace misure {

using frame::risposte::Decimale;

// One unit of a scale: its caption as the start unit and as the arrival
// unit, and its kind (cubic or capacity) where the scale mixes kinds. A
// unit with an alternativa shows that caption instead, of the other kind,
// when the draw picks it (the litre that is also the cubic decimetre).
struct Unita {
    const char* partenza;
    const char* arrivo;
    bool cubica = false;
    const char* alternativa = nullptr;
};

// Where the superscripts Label7 and Label8 show.
enum class Apice { Nessuno, Sempre, SoloCubiche };

struct ScalaUnita {
    const char* programma;  // the executable name
    const char* titolo;     // the caption of frame1
    std::span<const Unita> unita;  // from the smallest, position 1
    int passiDieci;                // fattorePasso = 10^passiDieci
    int numeratoreMassimo;
    Apice apice;
    const char* testoApice;        // the superscripts' caption
    bool tipiMisti;                // every question goes from one kind to the other
    const char* figura;            // the picture box's name
    bool figuraAttiva;
    bool arrivoASinistra;          // arrivo left-aligned at 7950, 405
    bool messaggioPrimaDelSuono;   // at the end of a test
    std::array<const char*, 7> gradini;  // the picture's steps, from the top
    QSize dimensioneFigura;        // the picture in pixels

    int fattorePasso() const;
    int numeroUnita() const { return static_cast<int>(unita.size()); }
};

// The six scales.
namespace scale {
extern const ScalaUnita cubicstep, rulerstep, weightstep, pourstep, surfacestep, cubicpour;
inline const std::array<const ScalaUnita*, 6> tutte = {&cubicstep, &rulerstep, &weightstep,
                                                        &pourstep, &surfacestep, &cubicpour};
}  // namespace scale

// The number that numero in unit partenza has in unit arrivo (positions).
Decimale converti(const ScalaUnita& s, const Decimale& numero, int partenza, int arrivo);

// A number as the wrong-answer message writes it: a point, a blank before
// a number that is not negative, no zero before the point, at most 15
// significant digits, an exponent form when very large or very small
// (" .002", " 20", "-3.5", " 1E+20").
QString testoNumero(const Decimale& d);

class aiuto;

// The drill's main form.
class Form1 : public frame::FormBase {
    Q_OBJECT
public:
    explicit Form1(const ScalaUnita& scala, QWidget* padre = nullptr);
    ~Form1() override;

    const ScalaUnita& scala;

    // The state of the test.
    qint32 inCorso = 0;  // -1 from the first Via of a test to its end
    double inizio = 0;
    qint32 errori = 0;
    qint32 risposteGiuste = 0;
    Decimale numeroDato;
    int unitaPartenza = 0;
    int unitaArrivo = 0;
    bool partenzaCubica = false;
    bool arrivoCubica = false;
    Decimale rispostaAttesa;
    int sensoConversione = 0;  // 1: multiply, 0: divide
    qint32 secondi = 0;        // what the clock tick computed last

    // Handlers.
    void Form_Load();
    void Via_Click();
    bool ingresso_KeyPress(int tasto);  // true: the key is eaten
    void Label1_Click();
    void Timer1_Timer();
    void flashbravo();
    void flashsbagliato();

    aiuto* finestraAiuto() const { return aiuto_; }
    QTimer* timer1() const { return timer1_; }

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void poniDomanda();
    void estraiUnita(bool altroTipo);
    int vicinaAltroTipo() const;
    void mostraGiudizio();
    void sbagliata(const Decimale& v);
    void fineProva();
    void scrivi(const char* nome, const QString& testo);

    QPointer<aiuto> aiuto_;
    QTimer* timer1_ = nullptr;
    bool occupato_ = false;  // an answer is being judged
};

// The help page: the staircase rule in words, drawn on the window.
class aiuto : public QWidget {
    Q_OBJECT
public:
    explicit aiuto(const ScalaUnita& scala);
    // The twelve lines, by the scale's factor.
    static QStringList righe(int fattore);
    const QStringList& testo() const { return righe_; }
    int scritture() const { return scritture_; }

    void Form_Activate();
    void Command1_Click();

protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent*) override;
    void closeEvent(QCloseEvent* e) override;

private:
    QStringList righe_;
    int scritture_ = 0;
};

// The staircase picture of a scale.
class Scalinata : public QWidget {
    Q_OBJECT
public:
    explicit Scalinata(QWidget* padre = nullptr) : QWidget(padre) {}
    const ScalaUnita* scala = nullptr;
protected:
    void paintEvent(QPaintEvent*) override;
};

}  // namespace misure
