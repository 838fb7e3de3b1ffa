/*
 * Runs the sum-and-difference drill on a form built from a design table, with bars drawn to scale
 * for the larger number, the smaller one, their difference and their sum. VIA_Click draws a row,
 * writes its text, sum and difference, works out the two numbers and lays the bars to them.
 * Text1_KeyPress judges the first sub-question and, on a right answer, opens the second.
 * Text2_KeyPress, on a right answer, poses the next problem before the praise. disponiBarre puts
 * the problem-sized bars and the dotted line in place when a problem is posed and again after each
 * resize, through dopoRiadatta.
 */
#include "form1.h"

#include "banca.h"

#include "frame/audio.h"
#include "frame/ridimschermo.h"
#include "frame/unita.h"

#include <QPainter>
#include <QPushButton>

#include <cmath>

namespace totalgap {

using frame::Allinea;
using frame::Controllo;
using frame::Font;
using frame::Tipo;
using problemi::Esito;

namespace {

// The design size, in twips, on which every rectangle of kForm1 is drawn.
constexpr double kLarghezza = 11880, kAltezza = 8640;

constexpr quint32 kGiallo = 0x00FFFF, kAzzurro = 0xFFFF00, kVerde = 0x00FF00, kRossoScuro = 0x0000C0;
constexpr Font kBarra{"Arial", 9.75};
constexpr Font kQuesito{"Arial", 20.25, true};
constexpr Font kRisposta{"Arial", 21.75, true};
constexpr Font kContatori{"Arial", 20.25};

// Builds one bar row: a bordered label 330 twips high in the bar font, with its own fill colour
// and alignment.
constexpr Controllo barra(const char* nome, const char* testo, double x, double y, double l, quint32 colore,
                          Allinea a) {
    return {.nome = nome, .testo = testo, .x = x, .y = y, .l = l, .a = 330, .font = kBarra, .sfondo = colore,
            .allinea = a, .bordo = true};
}

// Design twips of Form1.
const Controllo kForm1[] = {
    {.nome = "avviso", .x = 0, .y = 0, .l = 11955, .a = 645, .font = {"Arial", 24, true}, .testoColore = 0xFF0000,
     .sfondo = 0xC0FFFF, .allinea = Allinea::Centro},
    barra("LbMaggiore", "maggiore", 100, 720, 5000, kGiallo, Allinea::Centro),
    barra("LbMinore", "minore", 100, 1440, 3300, kAzzurro, Allinea::Centro),
    barra("LbDifferenza", "differenza", 3400, 2115, 1680, kVerde, Allinea::Centro),
    barra("LbMaggioreBis", "maggiore più  minore", 100, 2925, 5000, kGiallo, Allinea::Destra),
    barra("LbMinoreBis", " ", 5100, 2925, 3300, kAzzurro, Allinea::Sinistra),
    {.nome = "LbQuesito1", .x = 100, .y = 3840, .l = 11775, .a = 1065, .font = {"Arial", 20.25}, .visibile = false},
    {.nome = "LbQuesito2", .x = 100, .y = 5130, .font = kQuesito, .visibile = false, .adatta = true},
    {.nome = "Text1", .tipo = Tipo::Casella, .x = 8640, .y = 5085, .l = 1770, .a = 525, .font = kRisposta,
     .allinea = Allinea::Centro, .visibile = false},
    {.nome = "LbQuesito3", .x = 100, .y = 6255, .font = kQuesito, .visibile = false, .adatta = true},
    {.nome = "Text2", .tipo = Tipo::Casella, .x = 8640, .y = 6255, .l = 1770, .a = 525, .font = kRisposta,
     .allinea = Allinea::Centro, .visibile = false},
    {.nome = "gratifica", .x = 6840, .y = 990, .font = {"Arial", 36, true}, .testoColore = 0x0000FF,
     .adatta = true},
    {.nome = "Frame1", .tipo = Tipo::Cornice, .x = 0, .y = 7785, .l = 12075, .a = 855,
     .sfondo = problemi::colori::barra},
    {.nome = "VIA", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "VIA", .x = 120, .y = 180, .l = 1455,
     .a = 600, .font = {"Arial", 21.75, true}},
    {.nome = "LbTempo", .padre = "Frame1", .testo = "TEMPO", .x = 1890, .y = 270, .font = kContatori,
     .allinea = Allinea::Centro, .visibile = false, .adatta = true},
    {.nome = "LbRisposte", .padre = "Frame1", .testo = "risposte", .x = 3600, .y = 270, .font = kContatori,
     .testoColore = 0x00FFFF, .adatta = true},
    {.nome = "LbErrori", .padre = "Frame1", .testo = "errori", .x = 5565, .y = 270, .font = kContatori,
     .testoColore = 0x0000FF, .adatta = true},
    {.nome = "Command1", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "CLASSIFICA", .x = 7020, .y = 180,
     .l = 2100, .a = 600, .font = {"MS Sans Serif", 13.5, true}, .sfondo = problemi::colori::classifica},
    {.nome = "FINE", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "FINE", .x = 9180, .y = 180, .l = 1785,
     .a = 600, .font = {"Arial", 21.75, true}},
    {.nome = "LbCodice", .padre = "Frame1", .testo = "codice", .x = 10980, .y = 270, .font = {"Arial", 15.75},
     .testoColore = 0xFFFFFF, .adatta = true},
};

// Slots 1..22; 3 and 4 stay empty.
const QStringList kRegistrati = {"avviso",        "Command1",    "",           "",           "FINE",
                                 "Frame1",        "gratifica",   "LbCodice",   "LbRisposte", "LbErrori",
                                 "LbTempo",       "LbDifferenza", "LbMaggiore", "LbMaggioreBis", "LbMinore",
                                 "LbMinoreBis",   "LbQuesito1",  "LbQuesito2", "LbQuesito3", "Text1",
                                 "Text2",         "VIA"};

// A dotted vertical line from the top to the bottom of its place.
class Linea : public QWidget {
public:
    // Mouse clicks pass through the line to whatever lies beneath it.
    explicit Linea(QWidget* padre) : QWidget(padre) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        frame::rendiLeggero(this);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QPen(frame::colore(kRossoScuro), 1, Qt::DotLine));
        // Draws only at x = 0; disponiBarre gives the widget a width of one pixel.
        p.drawLine(0, 0, 0, height());
    }
};

}  // namespace

// One bar unit is floor(11880 / 35) = 339 design twips, so a larger number of 8 gives a bar 2712
// twips long.
double Form1::unitaBarre() { return std::floor(kLarghezza / 35); }

Form1::Form1()
    : problemi::FormProblemi({.larghezza = kLarghezza, .altezza = kAltezza, .righe = kPosti,
                              .lunghezzaSerie = 5, .intestazione = true}) {
    setObjectName(QStringLiteral("Form1"));
    frame::costruisci(this, kForm1);
    auto* linea = new Linea(this);
    linea->setObjectName(QStringLiteral("Line1"));
    // above the bars, below the feedback word
    linea->stackUnder(frame::trova(this, QStringLiteral("LbQuesito1")));
    // Registration comes after the design controls exist; Line1 is not among the registered names.
    frame::registraForm(this, kRegistrati);
    // Places the line from the design positions before any problem is posed.
    disponiBarre();

    text1_ = frame::trova<frame::Casella>(this, QStringLiteral("Text1"));
    text2_ = frame::trova<frame::Casella>(this, QStringLiteral("Text2"));
    // Each box hands its keys to the form's handler; a true result means the key was used.
    text1_->tastoPremuto = [this](int c) { return Text1_KeyPress(c); };
    text2_->tastoPremuto = [this](int c) { return Text2_KeyPress(c); };
    connect(frame::trova<QPushButton>(this, QStringLiteral("VIA")), &QPushButton::clicked, this,
            [this] { VIA_Click(); });

    preparaSerie();
    problemi::scrivi(this, QStringLiteral("avviso"), problemi::testi::iniziare);
    frame::audio::suona(problemi::testi::premiVia);
}

// The bar widths come from the posed problem, not from the design table, so they are laid out
// again after every resize.
void Form1::dopoRiadatta() { disponiBarre(); }

void Form1::disponiBarre() {
    auto* maggiore = frame::trova(this, QStringLiteral("LbMaggiore"));
    auto* differenza = frame::trova(this, QStringLiteral("LbDifferenza"));
    if (conBarre_) {
        // the bars to one scale, in design twips laid onto the form's size
        const double rw = frame::twips(width()) / larghezzaDesign();
        const double rh = frame::twips(height()) / altezzaDesign();
        const double u = unitaBarre();
        // Keeps a control's design top and height, scaled, and sets its left edge and width from
        // bar units.
        const auto poni = [&](const QString& nome, double x, double l) {
            QWidget* w = frame::trova(this, nome);
            const QRectF d = frame::geometriaDesign(w);
            w->setGeometry(frame::rettangoloPx(QRectF(x * rw, d.y() * rh, l * rw, d.height() * rh)));
        };
        // All bars start at the design left edge of the larger bar. The difference begins where
        // the smaller bar ends. The second row puts the smaller bar after the larger, so together
        // they span the sum. For sum 13 and difference 3: larger 2712, smaller 1695, difference
        // from 1695 with width 1017, and the second smaller bar from 2712.
        const double x = frame::geometriaDesign(maggiore).x();
        poni(QStringLiteral("LbMaggiore"), x, NMagg * u);
        poni(QStringLiteral("LbMinore"), x, NMin * u);
        poni(QStringLiteral("LbDifferenza"), x + NMin * u, NDiff * u);
        poni(QStringLiteral("LbMaggioreBis"), x, NMagg * u);
        poni(QStringLiteral("LbMinoreBis"), x + NMagg * u, NMin * u);
    }
    // where the smaller bar ends, from the larger bar down to the difference
    QWidget* linea = frame::trova(this, QStringLiteral("Line1"));
    // The line stands at the difference bar's left edge and runs from the larger bar's top down to
    // the difference bar's top; it is at least 1 pixel high.
    linea->setGeometry(differenza->x(), maggiore->y(), 1, std::max(1, differenza->y() - maggiore->y()));
}

void Form1::VIA_Click() {
    // Everything from the last problem is hidden first, so a run with no row left ends with the
    // questions and boxes hidden.
    iniziaProblema();
    for (const char* nome : {"LbQuesito1", "LbQuesito2", "LbQuesito3"})
        frame::trova(this, QString::fromLatin1(nome))->hide();
    text1_->hide();
    text2_->hide();

    const int riga = nuovoProblema();
    // nuovoProblema returns a negative row when no problem is posed.
    if (riga < 0) return;
    const Problema& p = tabDomande[static_cast<std::size_t>(riga)];
    problemi::scrivi(this, QStringLiteral("LbQuesito1"), QString::fromUtf8(p.testo));
    problemi::scrivi(this, QStringLiteral("LbMinoreBis"), QStringLiteral(" = ") + QString::fromUtf8(p.somma));
    problemi::scrivi(this, QStringLiteral("LbDifferenza"),
                     QStringLiteral("diff. = ") + QString::fromUtf8(p.differenza));
    problemi::scrivi(this, QStringLiteral("LbQuesito2"), QString::fromUtf8(p.prima));
    text1_->setEnabled(true);
    text1_->show();
    text1_->setFocus();
    frame::trova(this, QStringLiteral("LbQuesito1"))->show();
    frame::trova(this, QStringLiteral("LbQuesito2"))->show();

    // The integer halves are exact because every bank row's sum and difference have the same
    // parity: 13 and 3 give 8 and 5.
    NSomma = static_cast<qint16>(QString::fromUtf8(p.somma).toInt());
    NDiff = QString::fromUtf8(p.differenza).toInt();
    NMagg = (NSomma + NDiff) / 2;
    NMin = (NSomma - NDiff) / 2;
    // From here on, resizes keep the bars at this problem's lengths.
    conBarre_ = true;
    disponiBarre();

    alternaAvviso();
    problemi::scrivi(this, QStringLiteral("avviso"), problemi::testi::scrivi);
    text1_->clear();
}

bool Form1::Text1_KeyPress(int carattere) {
    // Only Enter, character 13, is handled; other keys go on to the box.
    if (carattere != 13) return false;
    const Problema& p = tabDomande[static_cast<std::size_t>(problemaCorrente())];
    // When no answer is given nothing changes, but Enter is still taken.
    switch (problemi::giudica(text1_->text(), p.risposta1)) {
    case Esito::Nessuno:
        break;
    case Esito::Giusto:
        // The first answer stays, locked, while the second question and its box appear and take
        // the focus.
        text1_->setEnabled(false);
        problemi::scrivi(this, QStringLiteral("LbQuesito3"), QString::fromUtf8(p.seconda));
        frame::trova(this, QStringLiteral("LbQuesito3"))->show();
        text2_->setEnabled(true);
        text2_->clear();
        text2_->show();
        text2_->setFocus();
        bravo();
        break;
    case Esito::Sbagliato:
        // The box is emptied and refocused only when sbagliato() returns true.
        if (!sbagliato()) break;
        text1_->clear();
        text1_->setFocus();
        break;
    }
    return true;
}

bool Form1::Text2_KeyPress(int carattere) {
    if (carattere != 13) return false;
    const Problema& p = tabDomande[static_cast<std::size_t>(problemaCorrente())];
    switch (problemi::giudica(text2_->text(), p.risposta2)) {
    case Esito::Nessuno:
        break;
    case Esito::Giusto:
        text2_->setEnabled(false);
        // the next problem, and a ranking form when one is due, before the praise
        VIA_Click();
        // The praise is skipped when chiuso() reports that the form closed during the step before.
        if (!chiuso()) bravo();
        break;
    case Esito::Sbagliato:
        if (!sbagliato()) break;
        text2_->clear();
        text2_->setFocus();
        break;
    }
    return true;
}

}  // namespace totalgap
