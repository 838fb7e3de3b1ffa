/*
 * Builds the rectangle drill's form from design-twip tables, wires clicks on the three rectangle
 * frames and Enter in the four answer boxes, and takes each problem through three stages.
 * VIA_Click clears the stage, draws a row of tabDomande through nuovoProblema and sizes the three
 * rectangles from its sides. FrRet_Click accepts only the row's rectangle, moves it to the middle
 * column a little lower, hides the other two and opens sub-question 1. Inp_KeyPress grades one box
 * at a time and opens the next, and a right fourth answer that bravo() accepts calls VIA_Click for
 * the next problem. sceltaFatta_ is the state shared by these methods: VIA_Click clears it and
 * FrRet_Click sets it, so the rectangle can be chosen only once per problem.
 */
#include "form1.h"

#include "banca.h"

#include "frame/audio.h"
#include "frame/ridimschermo.h"

#include <QPushButton>

namespace gridparts {

using frame::Allinea;
using frame::Controllo;
using frame::Font;
using frame::Tipo;
using problemi::Esito;
using problemi::Riquadro;

namespace {

// The design canvas in twips; it is handed to FormProblemi and is also the base for the rectangle
// positions below.
constexpr double kLarghezza = 12000, kAltezza = 9000;

// A hidden rectangle frame, 3225 by 3270 twips, whose left edge is given; its top is 675 here.
constexpr Controllo riquadro(const char* nome, double x) {
    return {.nome = nome, .tipo = Tipo::Cornice, .x = x, .y = 675, .l = 3225, .a = 3270,
            .sfondo = problemi::colori::sfondo, .visibile = false};
}

// The caption of one sub-question, hidden until apri shows it.
constexpr Controllo sub(const char* nome, double y, quint32 colore) {
    return {.nome = nome, .x = 225, .y = y, .a = 330, .font = {"Arial", 14.25}, .testoColore = colore,
            .visibile = false, .adatta = true};
}

// One answer box at x 8000 on a white ground, centred, hidden until apri shows it.
constexpr Controllo inp(const char* nome, double y, double a, Font f, quint32 colore) {
    return {.nome = nome, .tipo = Tipo::Casella, .x = 8000, .y = y, .l = 1605, .a = a, .font = f,
            .testoColore = colore, .sfondo = 0xFFFFFF, .allinea = Allinea::Centro, .visibile = false};
}

// A hidden yellow label on the row at y 5300; this drill never shows these labels.
constexpr Controllo scelta(const char* nome, double x) {
    return {.nome = nome, .x = x, .y = 5300, .l = 1410, .a = 555, .font = {"Arial", 18, true}, .sfondo = 0xFFFFC0,
            .visibile = false};
}

// Design twips of Form1; the segments, the written choices and Text1 are
// never shown here.
const Controllo kForm1[] = {
    {.nome = "avviso", .x = 0, .y = 0, .l = 11955, .a = 600, .font = {"Arial", 24, true}, .testoColore = 0xFF0000,
     .sfondo = 0xC0FFFF, .allinea = Allinea::Centro},
    scelta("LbRisposta1", 1250),
    scelta("LbRisposta2", 3000),
    scelta("LbRisposta3", 4750),
    {.nome = "Text1", .tipo = Tipo::Casella, .x = 8280, .y = 4300, .l = 1275, .a = 600,
     .font = {"Arial", 24, true}, .allinea = Allinea::Centro, .visibile = false},
};

// Built after the segments, so these controls are created in that order. The frame names do not
// follow left to right: FrRet2 is at 315, FrRet1 at 4500 and FrRet3 at 8055.
const Controllo kForm1Seguito[] = {
    riquadro("FrRet2", 315),
    riquadro("FrRet1", 4500),
    riquadro("FrRet3", 8055),
    {.nome = "LbDOMANDA", .x = 195, .y = 4000, .l = 11940, .a = 555, .font = {"Arial", 14.25}},
    sub("LbSub1", 4750, 0x0000C0),
    sub("LbSub2", 5500, 0x000000),
    sub("LbSub3", 6250, 0x000000),
    sub("LbSub4", 7000, 0x000000),
    inp("Inp1", 4650, 495, {"Arial", 21.75}, 0x0000FF),
    inp("Inp2", 5400, 495, {"Arial", 21.75}, 0x000000),
    inp("Inp3", 6150, 495, {"Arial", 21.75}, 0x000000),
    inp("Inp4", 6900, 480, {"Arial", 20.25, true}, 0x000000),
    {.nome = "gratifica", .x = 7425, .y = 7290, .font = {"Arial", 36, true}, .testoColore = 0x0000FF,
     .adatta = true},
};

// The 32 control names, padded with empty strings to 50 entries, the registry size the tests
// expect.
const QStringList kRegistrati = [] {
    QStringList n = {"avviso",      "Command1",    "FINE",        "Frame1",      "FrRet1",      "FrRet2",
                     "FrRet3",      "FrSegmento1", "FrSegmento2", "FrSegmento3", "gratifica",   "Inp1",
                     "Inp2",        "Inp3",        "Inp4",        "LbCodice",    "LbDOMANDA",   "LbErrori",
                     "LbRisposta1", "LbRisposta2", "LbRisposta3", "LbRisposte",  "LbSegmento1", "LbSegmento2",
                     "LbSegmento3", "LbSub1",      "LbSub2",      "LbSub3",      "LbSub4",      "LbTempo",
                     "Text1",       "VIA"};
    while (n.size() < 50) n << QString();
    return n;
}();

// The rectangles in the order of the answers: 1 left, 2 middle, 3 right.
constexpr Riquadro kRiquadri[3] = {Riquadro::Sinistro, Riquadro::Centrale, Riquadro::Destro};
// Where a problem puts them, and the chosen one, in design twips.
constexpr double kSinistra[3] = {kLarghezza / 20, kLarghezza * 4 / 10, kLarghezza * 7 / 10};
// With the 12000 by 9000 design, kSinistra gives lefts of 600, 4800 and 8400 twips and kAlto a top
// of 750. The chosen rectangle moves to 4800, 900.
constexpr double kAlto = kAltezza / 12;
constexpr double kAltoScelto = kAltezza / 10;

}  // namespace

// The four construction calls run in a fixed order: form table, segments, second table, bottom
// bar. The painter and the registry come only after all controls exist.
Form1::Form1()
    : problemi::FormProblemi({.larghezza = kLarghezza, .altezza = kAltezza, .righe = kProblemi,
                              .lunghezzaSerie = 10}) {
    setObjectName(QStringLiteral("Form1"));
    frame::costruisci(this, kForm1);
    frame::costruisci(this, problemi::segmenti());
    frame::costruisci(this, kForm1Seguito);
    frame::costruisci(this, problemi::barra(8145, 900));
    pittore_ = std::make_unique<problemi::Pittore>(this);
    frame::registraForm(this, kRegistrati);

    for (int k = 0; k < 4; ++k) {
        inp_[k] = frame::trova<frame::Casella>(this, QStringLiteral("Inp%1").arg(k + 1));
        lbSub_[k] = frame::trova<frame::Etichetta>(this, QStringLiteral("LbSub%1").arg(k + 1));
        // The lambda turns the 0-based array index into the 1-based box number. Its return value
        // tells whether the key was taken.
        inp_[k]->tastoPremuto = [this, k](int c) { return Inp_KeyPress(k + 1, c); };
    }
    // Only the first caption has a fixed text; captions 2..4 are written from the row as each box
    // opens.
    lbSub_[0]->setText(QString::fromUtf8(kPrimaSottodomanda));
    // Frame n reports the number the bank uses: 1 left, 2 middle, 3 right.
    for (int n = 1; n <= 3; ++n)
        frame::cliccabile(pittore_->cornice(kRiquadri[n - 1]), [this, n] { FrRet_Click(n); });
    connect(frame::trova<QPushButton>(this, QStringLiteral("VIA")), &QPushButton::clicked, this,
            [this] { VIA_Click(); });

    pittore_->nascondisegmenti();
    preparaSerie();
    problemi::scrivi(this, QStringLiteral("avviso"), problemi::testi::iniziare);
    frame::audio::suona(problemi::testi::premiVia);
}

// After a rescale the painter redraws, so the chosen rectangle keeps its place and its parts.
void Form1::dopoRiadatta() { pittore_->ridisegna(); }

void Form1::VIA_Click() {
    iniziaProblema();
    // FrRet_Click may have moved one rectangle, so every new problem puts all three back in their
    // columns.
    for (int n = 0; n < 3; ++n) pittore_->colloca(kRiquadri[n], {kSinistra[n], kAlto});
    pittore_->nascondisegmenti();
    frame::trova(this, QStringLiteral("Text1"))->hide();
    for (int k = 1; k <= 3; ++k) frame::trova(this, QStringLiteral("LbRisposta%1").arg(k))->hide();
    for (auto* l : lbSub_) l->hide();
    for (auto* b : inp_) {
        b->hide();
        // A box disabled by an earlier right answer is enabled and emptied again.
        b->setEnabled(true);
        b->clear();
    }
    for (Riquadro r : kRiquadri) pittore_->cornice(r)->hide();
    sceltaFatta_ = false;

    // A negative row means no problem was drawn; the stage stays cleared.
    const int riga = nuovoProblema();
    if (riga < 0) return;
    const Problema& p = tabDomande[static_cast<std::size_t>(riga)];
    problemi::scrivi(this, QStringLiteral("LbDOMANDA"), QString::fromUtf8(p.domanda));
    // Rectangle n takes lati[2n] as height and lati[2n+1] as base; for row 0 the left one is 3 by
    // 5.
    for (int n = 0; n < 3; ++n) pittore_->dimensionaRettangolo(kRiquadri[n], p.lati[2 * n], p.lati[2 * n + 1]);
    problemi::scrivi(this, QStringLiteral("avviso"), QString());
    alternaAvviso();
    frame::trova(this, QStringLiteral("VIA"))->hide();
    // a rectangle is to be clicked: the focus stays on the form, not on a
    // button that a stray Enter would press
    setFocus();
}

// A wrong rectangle counts an error and leaves the choice open. The right one sets sceltaFatta_
// before anything else, so a second click on it returns at once.
void Form1::FrRet_Click(int n) {
    // the rectangle is chosen once for each problem
    if (sceltaFatta_ || n < 1 || n > 3) return;
    const Problema& p = tabDomande[static_cast<std::size_t>(problemaCorrente())];
    if (p.rettangolo != n) {
        sbagliato();
        return;
    }
    sceltaFatta_ = true;
    pittore_->colloca(kRiquadri[n - 1], {kSinistra[1], kAltoScelto});
    problemi::scrivi(this, QStringLiteral("LbDOMANDA"), QString::fromUtf8(p.dato));
    for (int k = 0; k < 3; ++k)
        if (k != n - 1) pittore_->cornice(kRiquadri[k])->hide();
    // The first box opens before bravo() runs, whatever bravo() returns.
    apri(1);
    bravo();
}

// k is 1-based. The box is enabled and emptied on each opening.
void Form1::apri(int k) {
    frame::Casella* b = inp_[k - 1];
    lbSub_[k - 1]->show();
    b->setEnabled(true);
    b->clear();
    b->show();
    b->setFocus();
}

bool Form1::Inp_KeyPress(int k, int carattere) {
    // Keys other than Enter (13) are returned as not taken.
    if (carattere != 13 || k < 1 || k > 4) return false;
    const Problema& p = tabDomande[static_cast<std::size_t>(problemaCorrente())];
    // Box 1 takes the unit fraction, always with the unit; boxes 2..4 take risposte[0..2].
    const Risposta r = k == 1 ? Risposta{p.unitaFrazionaria, true} : p.risposte[static_cast<std::size_t>(k - 2)];
    frame::Casella* b = inp_[k - 1];
    switch (problemi::giudica(b->text(), r.valore)) {
    case Esito::Nessuno:
        break;
    case Esito::Sbagliato:
        // When sbagliato() returns false, the wrong text stays in the box.
        if (!sbagliato()) break;
        b->clear();
        b->setFocus();
        break;
    case Esito::Giusto:
        // The unit goes on before bravo() runs; for example, a right 6 becomes "6 cm".
        if (r.conUnita) b->setText(b->text() + u' ' + QString::fromUtf8(p.unita));
        // For box 1, bravo()'s result is ignored and box 2 opens anyway. For boxes 2..4, a false
        // result leaves the box enabled.
        if (k == 1) {
            b->setEnabled(false);
            lbSub_[1]->setText(QString::fromUtf8(p.sottodomande[0]));
            apri(2);
            bravo();
            break;
        }
        if (!bravo()) break;
        b->setEnabled(false);
        if (k < 4) {
            // Box k opens caption k+1 with sottodomande[k-1]; for example, after box 2 LbSub3 gets
            // sottodomande[1].
            lbSub_[k]->setText(QString::fromUtf8(p.sottodomande[static_cast<std::size_t>(k - 1)]));
            apri(k + 1);
        } else {
            VIA_Click();
        }
        break;
    }
    return true;
}

}  // namespace gridparts
