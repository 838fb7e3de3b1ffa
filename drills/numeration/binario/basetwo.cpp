/*
 * Runs a drill that shows a drawn number as four binary digits and checks the value typed into
 * Text1 against it. The constructor builds the controls from kForm1, creates the SerieDomande
 * whose m.domande, m.errori and m.primato fields it resets, and wires VIA, the answer box,
 * CLASSIFICA and FINE. VIA_Click draws and displays each question. Text1_KeyPress judges each
 * Enter and, on a right answer, calls VIA_Click again, so a series runs by alternating between
 * these two methods.
 */
#include "basetwo.h"

#include "frame/audio.h"
#include "frame/ridimschermo.h"
#include "frame/risposte.h"

#include <cmath>

namespace basetwo {

using frame::Allinea;
using frame::Controllo;
using frame::Tipo;

namespace {

constexpr frame::Font kCifra{"Arial", 36, true};
constexpr frame::Font kBarra{"Arial", 20.25, true};
constexpr frame::Font kPulsante{"Arial", 21.75, true};

// Builds one hidden, self-sizing digit label. Its placeholder text is replaced by VIA_Click before
// the label is shown.
constexpr Controllo cifra(const char* nome, double x, double y) {
    return {.nome = nome, .testo = "es", .x = x, .y = y, .font = kCifra, .visibile = false, .adatta = true};
}

const Controllo kForm1[] = {
    {.nome = "avviso", .testo = "avviso", .x = 0, .y = 45, .l = 11955, .a = 645, .font = {"Arial", 24, true},
     .testoColore = 0xFF0000, .sfondo = colori::giallino, .allinea = Allinea::Centro},
    cifra("espressione_3", 3540, 3030),
    cifra("espressione_2", 4635, 3015),
    cifra("espressione_1", 5760, 3030),
    cifra("espressione_0", 6855, 3030),
    {.nome = "LbUguale", .testo = "=", .x = 7905, .y = 3060, .font = kCifra, .visibile = false, .adatta = true},
    {.nome = "Text1", .tipo = Tipo::Casella, .x = 8595, .y = 2940, .l = 2760, .a = 930, .font = kCifra,
     .sfondo = colori::sfondo, .visibile = false},
    // never shown: azzeratutto enables them, nothing else touches them
    {.nome = "Command1", .tipo = Tipo::Pulsante, .testo = "OK", .x = 1680, .y = 5370, .l = 3255, .a = 870,
     .font = kPulsante, .visibile = false},
    {.nome = "Command2", .tipo = Tipo::Pulsante, .testo = "CANCELLA", .x = 5700, .y = 5355, .l = 3150,
     .a = 870, .font = kPulsante, .visibile = false},
    {.nome = "Frame1", .tipo = Tipo::Cornice, .x = 0, .y = 8055, .l = 12075, .a = 945, .sfondo = 0xFF0000},
    {.nome = "VIA", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "VIA", .x = 135, .y = 180, .l = 1455,
     .a = 645, .font = kPulsante},
    {.nome = "LbTempo", .padre = "Frame1", .testo = "TEMPO", .x = 1650, .y = 270, .font = kBarra,
     .visibile = false, .adatta = true},
    {.nome = "LbDomande", .padre = "Frame1", .testo = "domande", .x = 3420, .y = 255, .l = 1875, .a = 480,
     .font = kBarra, .testoColore = 0x00FFFF, .allinea = Allinea::Centro},
    {.nome = "LbErrori", .padre = "Frame1", .testo = "errori", .x = 5670, .y = 270, .l = 1110, .a = 480,
     .font = kBarra, .testoColore = 0x0000FF, .allinea = Allinea::Centro},
    {.nome = "LbCodice", .padre = "Frame1", .x = 7245, .y = 255, .font = kBarra, .allinea = Allinea::Centro,
     .adatta = true},
    {.nome = "Command3", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "CLASSIFICA", .x = 8070, .y = 165,
     .l = 2100, .a = 645, .font = {"MS Sans Serif", 13.5, true}, .sfondo = 0x80FF80},
    {.nome = "FINE", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "FINE", .x = 10230, .y = 165,
     .l = 1785, .a = 645, .font = kPulsante},
    {.nome = "gratifica", .x = 2625, .y = 885, .font = {"Arial", 36, true}, .testoColore = 0x0000FF,
     .visibile = false, .adatta = true},
};

}  // namespace

Form1::Form1() : FormBase(12000, 9000, colori::sfondo) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    frame::costruisci(this, kForm1);
    frame::registraForm(this, {"avviso", "Command1", "Command2", "Command3", "FINE", "Frame1", "gratifica",
                               "LbCodice", "LbDomande", "LbErrori", "LbTempo", "VIA", "LbUguale", "Text1",
                               "espressione_0", "espressione_1", "espressione_2", "espressione_3"});
    serie = new frame::SerieDomande(this);

    // Command1 and Command2 start disabled and hidden, and nothing shown here makes them visible.
    for (const char* b : {"Command1", "Command2"}) {
        frame::trova(this, b)->setEnabled(false);
        frame::trova(this, b)->hide();
    }
    frame::trova(this, "Text1")->setEnabled(false);
    // These fields are set only after serie is created, and primato starts at 200.
    serie->m.domande = 0;
    serie->m.errori = 0;
    serie->m.primato = 200;
    frame::trova<frame::Etichetta>(this, "avviso")->setText(testi::avvio);
    frame::audio::suona(QStringLiteral("premivia"));

    auto* testo = frame::trova<frame::Casella>(this, "Text1");
    testo->tastoPremuto = [this](int c) { return Text1_KeyPress(c); };
    connect(frame::trova<QPushButton>(this, "VIA"), &QPushButton::clicked, this, &Form1::VIA_Click);
    connect(frame::trova<QPushButton>(this, "Command3"), &QPushButton::clicked, this, &Form1::Command3_Click);
    frame::collegaChiusura(frame::trova<QPushButton>(this, "FINE"));
}

void Form1::azzeratutto() {
    frame::trova(this, "Command1")->setEnabled(true);
    frame::trova(this, "Command2")->setEnabled(true);
}

void Form1::VIA_Click() {
    // azzeratutto only enables the two hidden buttons, so they stay out of view.
    azzeratutto();
    frame::trova(this, "gratifica")->show();
    frame::trova(this, "LbCodice")->hide();
    auto* testo = frame::trova<frame::Casella>(this, "Text1");
    testo->setEnabled(true);
    frame::trova(this, "VIA")->hide();
    // avvia runs for every question, not once per series, because each right answer calls
    // VIA_Click again.
    serie->avvia(kLunghezzaSerie);

    // numeroEstratto is kept for Text1_KeyPress to compare the answer against.
    numeroEstratto = estrazione.estraiEsercizio(kNumeri);
    frame::trova<frame::Etichetta>(this, "LbCodice")->setText(QString::number(numeroEstratto));
    frame::trova<frame::Etichetta>(this, "LbErrori")->setText(QString::number(serie->m.errori));
    frame::trova<frame::Etichetta>(this, "LbDomande")->setText(QString::number(serie->m.domande));
    // Bit i goes to espressione_i, and espressione_3 sits leftmost, so the digits read most
    // significant first: 6 shows as 0 1 1 0. Only the lowest four bits are displayed.
    for (int i = 0; i < 4; ++i) {
        auto* e = frame::trova<frame::Etichetta>(this, QStringLiteral("espressione_%1").arg(i));
        e->setText(QString::number((numeroEstratto >> i) & 1));
        e->show();
    }
    // coloreAlterno is empty until the first question and is then read as false. The first
    // question therefore gets azzurro, the next giallino, and the two alternate from then on.
    const bool giallo = coloreAlterno.value_or(false);
    frame::impostaSfondo(frame::trova(this, "avviso"), giallo ? colori::giallino : colori::azzurro);
    coloreAlterno = !giallo;
    frame::trova(this, "LbUguale")->show();
    testo->show();
    frame::trova<frame::Etichetta>(this, "avviso")->setText(testi::scrivi);
    testo->clear();
    testo->setFocus();
}

bool Form1::Text1_KeyPress(int tasto) {
    if (tasto != 13) return false;
    auto* testo = frame::trova<frame::Casella>(this, "Text1");
    // When interoSerie returns no value the text cannot be judged, so that Enter is eaten and
    // nothing else happens.
    const std::optional<bool> giusto = frame::risposte::interoSerie(testo->text(), numeroEstratto);
    if (!giusto) return true;
    if (*giusto) {
        serie->flashbravo();
        testo->clear();
        // A right answer goes straight to a newly drawn number through VIA_Click. A wrong one
        // keeps the same number and clears the box for another try.
        VIA_Click();
    } else {
        serie->flashsbagliato();
        testo->clear();
        testo->setFocus();
    }
    return true;
}

// CLASSIFICA only asks serie to show its ranking and changes no state of the form.
void Form1::Command3_Click() { serie->mostraClassifica(); }

}  // namespace basetwo
