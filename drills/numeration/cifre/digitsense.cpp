/*
 * Builds the digit quiz window from a control table and drives it. VIA draws an unused set and
 * question, then fills the five labels and the prompt. A label click reaches CbDomande_Click,
 * which either judges at once or, for tick questions, records the tick and shows OK and RIFACCIO.
 * OK checks every tick against the key. A right answer calls VIA_Click again for the next
 * question; a wrong one keeps the same question. The frame's SerieDomande holds the counts, pauses
 * and grade, while the used-mark vectors stop a set or question from repeating within a series.
 */
#include "digitsense.h"

#include "estrazioni.h"

#include "frame/audio.h"
#include "frame/ridimschermo.h"

namespace digitsense {

using frame::Allinea;
using frame::Controllo;
using frame::Tipo;

namespace {

// Shared fonts: the larger one is for the prompt and the buttons, the smaller one for the counters
// in the bottom bar.
constexpr frame::Font kArialGrande{"Arial", 21.75, true};
constexpr frame::Font kBarra{"Arial", 20.25, true};

// One digit label, with the same size, font and tint for all five; each stays hidden until
// VIA_Click shows it.
constexpr Controllo cifra(const char* nome, double x, double y) {
    return {.nome = nome, .x = x, .y = y, .l = 915, .a = 645, .font = {"Courier New", 27.75, true},
            .sfondo = colori::etichetta, .allinea = Allinea::Centro, .visibile = false};
}

// The table frame::costruisci builds the form from; OK and RIFACCIO start hidden, because only
// tick questions use them.
const Controllo kForm1[] = {
    {.nome = "avviso", .testo = "avviso", .x = 0, .y = 0, .l = 11955, .a = 1560, .font = kArialGrande,
     .testoColore = 0xC00000, .sfondo = colori::etichetta, .allinea = Allinea::Centro},
    cifra("CbDomande_1", 2115, 3870),
    cifra("CbDomande_2", 3570, 3885),
    cifra("CbDomande_3", 4920, 3885),
    cifra("CbDomande_4", 6315, 3855),
    cifra("CbDomande_5", 7695, 3855),
    {.nome = "Command1", .tipo = Tipo::Pulsante, .testo = "OK", .x = 1680, .y = 5370, .l = 3255, .a = 870,
     .font = kArialGrande, .visibile = false},
    {.nome = "Command2", .tipo = Tipo::Pulsante, .testo = "RIFACCIO", .x = 5700, .y = 5355, .l = 3150,
     .a = 870, .font = {"Arial", 21.75}, .visibile = false},
    {.nome = "Frame1", .tipo = Tipo::Cornice, .x = 0, .y = 8070, .l = 12075, .a = 930, .sfondo = 0xFF0000},
    {.nome = "VIA", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "VIA", .x = 90, .y = 150, .l = 1455,
     .a = 645, .font = kArialGrande},
    {.nome = "LbTempo", .padre = "Frame1", .testo = "TEMPO", .x = 1650, .y = 270, .font = kBarra,
     .visibile = false, .adatta = true},
    {.nome = "LbDomande", .padre = "Frame1", .testo = "domande", .x = 3195, .y = 255, .l = 1875, .a = 480,
     .font = kBarra, .testoColore = 0x00FFFF, .allinea = Allinea::Centro, .adatta = true},
    {.nome = "LbErrori", .padre = "Frame1", .testo = "errori", .x = 5265, .y = 255, .l = 1110, .a = 480,
     .font = kBarra, .testoColore = 0x0000FF, .allinea = Allinea::Centro, .adatta = true},
    {.nome = "Command3", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "CLASSIFICA", .x = 6480, .y = 165,
     .l = 2100, .a = 645, .font = {"MS Sans Serif", 13.5, true}, .sfondo = 0x80FF80},
    {.nome = "FINE", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "FINE", .x = 8640, .y = 165, .l = 1785,
     .a = 645, .font = kArialGrande},
    {.nome = "LbCodice", .padre = "Frame1", .testo = "codice", .x = 10740, .y = 270, .l = 1065, .a = 405,
     .font = {"Arial", 18}, .testoColore = 0xFFFFFF, .allinea = Allinea::Centro, .adatta = true},
    // the feedback word lies above every other label
    {.nome = "gratifica", .x = 3780, .y = 1980, .font = {"Arial", 48, true}, .testoColore = 0x0000FF,
     .adatta = true},
};

// Slots 1..30 of the scaling registry; the empty ones hold no control.
QStringList registrati() {
    // Thirty empty names, so slot s sits at index s-1; the five digit labels take slots 23 to 27.
    QStringList n(30);
    n[0] = "avviso";
    n[1] = "Command1";
    n[2] = "Command2";
    n[3] = "Command3";
    n[4] = "FINE";
    n[5] = "Frame1";
    n[7] = "gratifica";
    n[14] = "LbCodice";
    n[15] = "LbDomande";
    n[16] = "LbErrori";
    n[17] = "LbTempo";
    n[21] = "VIA";
    for (int k = 1; k <= kEtichette; ++k) n[21 + k] = QStringLiteral("CbDomande_%1").arg(k);
    return n;
}

}  // namespace

Form1::Form1() : FormBase(12000, 9000, colori::sfondo) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    frame::costruisci(this, kForm1);
    frame::registraForm(this, registrati());
    frame::VariantiSerie v;
    // A wrong answer holds its feedback for two seconds.
    v.pausaErrore = 2.0;
    serie = new frame::SerieDomande(this, v);

    // Every label click reaches CbDomande_Click with its index, 1 to 5.
    scelte = new scelte::Scelte(this, kEtichette);
    scelte->clic = [this](int k) { CbDomande_Click(k); };
    for (int k = 1; k <= kEtichette; ++k) {
        scelte::Scelte::sfondo(CbDomande(k), colori::etichetta);
        CbDomande(k)->setEnabled(false);
    }
    // They stay hidden until CbDomande_Click shows them for a tick question.
    for (const char* b : {"Command1", "Command2"}) {
        auto* p = frame::trova<QPushButton>(this, b);
        p->setEnabled(false);
        p->hide();
    }
    serie->m.domande = 0;
    serie->m.errori = 0;
    // The starting record, set before any series has run.
    serie->m.primato = 200;
    // Draws range over all eleven sets.
    numeroGruppi = kGruppi;
    frame::audio::suona(QStringLiteral("premivia"));
    frame::trova<frame::Etichetta>(this, "avviso")->setText(testi::avvio);

    connect(frame::trova<QPushButton>(this, "VIA"), &QPushButton::clicked, this, &Form1::VIA_Click);
    connect(frame::trova<QPushButton>(this, "Command1"), &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(frame::trova<QPushButton>(this, "Command2"), &QPushButton::clicked, this, &Form1::Command2_Click);
    connect(frame::trova<QPushButton>(this, "Command3"), &QPushButton::clicked, this, &Form1::Command3_Click);
    frame::collegaChiusura(frame::trova<QPushButton>(this, "FINE"));
}

void Form1::azzeratutto() { scelte->azzeratutto(); }

void Form1::VIA_Click() {
    azzeratutto();
    frame::trova(this, "Command1")->hide();
    frame::trova(this, "Command2")->hide();
    // Shown here because the constructor leaves them hidden until the first start.
    for (int k = 1; k <= kEtichette; ++k) CbDomande(k)->show();
    scelte->azzeratutto();
    etichetteGiuste = 0;
    frame::trova(this, "VIA")->hide();
    // digits are clicked: the focus stays on the form, not on CLASSIFICA,
    // which a stray Enter would press
    setFocus();

    // the clock at the first start; at the series length the grade, and
    // the marks of the series cleared
    const bool fine = serie->m.domande >= kLunghezzaSerie;
    // fine takes the count as this answer left it. Only a right answer reaches VIA_Click, so a
    // wrong tenth answer leaves the series open, and the next right answer ends it.
    serie->avvia(kLunghezzaSerie);
    if (fine) {
        // Clearing the marks only at a series end keeps every set and question unique within a
        // series; ten draws out of eleven never run either list dry.
        std::fill(gruppoUsato.begin(), gruppoUsato.end(), qint8(0));
        std::fill(domandaUsata.begin(), domandaUsata.end(), qint8(0));
    }
    frame::trova<frame::Etichetta>(this, "LbDomande")->setText(QString::number(serie->m.domande));
    frame::trova<frame::Etichetta>(this, "LbErrori")->setText(QString::number(serie->m.errori));

    // Sets are drawn from 0 to 10 and questions from 1 to 11, skipping any marked used; each pick
    // is marked straight after its draw.
    gruppoCorrente = numerazione::estraiLibero(numeroGruppi, 0, gruppoUsato);
    gruppoUsato[static_cast<std::size_t>(gruppoCorrente)] = 1;
    domandaCorrente = numerazione::estraiLibero(kDomande, 1, domandaUsata);
    domandaUsata[static_cast<std::size_t>(domandaCorrente)] = 1;

    // Shows the set and question, so set 4 with question 7 reads "4 7".
    frame::trova<frame::Etichetta>(this, "LbCodice")
        ->setText(QStringLiteral("%1 %2").arg(gruppoCorrente).arg(domandaCorrente));
    for (int k = 1; k <= kEtichette; ++k) CbDomande(k)->setText(cifreProposte(gruppoCorrente, k));
    frame::trova<frame::Etichetta>(this, "avviso")->setText(testiDomande(domandaCorrente));
}

void Form1::CbDomande_Click(int indice) {
    QWidget* cella = CbDomande(indice);
    // Key entry 0 gives the mode: 0 means this single click is the whole answer.
    if (chiaviRisposta(gruppoCorrente, domandaCorrente, 0) == 0) {
        // The clicked label is tinted and disabled while the feedback runs; a wrong click restores
        // it so it can be tried again.
        scelte::Scelte::sfondo(cella, colori::scelta);
        cella->setEnabled(false);
        if (chiaviRisposta(gruppoCorrente, domandaCorrente, indice) == 1) {
            serie->flashbravo();
            VIA_Click();
        } else {
            serie->flashsbagliato();
            scelte::Scelte::sfondo(cella, colori::etichetta);
            cella->setEnabled(true);
        }
        return;
    }
    // Tick questions: the tick is recorded and OK takes the focus, so Enter confirms the ticks.
    scelte->segna(indice);
    auto* ok = frame::trova<QPushButton>(this, "Command1");
    ok->show();
    frame::trova(this, "Command2")->show();
    ok->setFocus();
}

void Form1::Command1_Click() {
    // A label is right when its tick matches its key flag, whether ticked or not, and only all
    // five right counts as a right answer. For example, set 0 with question 10 has key 10101:
    // ticking only 1 and 3 leaves label 5 wrong, four of five, so the answer is wrong.
    etichetteGiuste = 0;
    for (int k = 1; k <= kEtichette; ++k)
        if (scelti()[static_cast<std::size_t>(k)] == chiaviRisposta(gruppoCorrente, domandaCorrente, k))
            ++etichetteGiuste;
    if (etichetteGiuste == kEtichette) {
        serie->flashbravo();
        // The ticks are zeroed so the next question starts with none.
        std::fill(scelte->scelti.begin(), scelte->scelti.end(), qint16(0));
        VIA_Click();
        return;
    }
    serie->flashsbagliato();
    // A wrong OK clears the ticks and keeps the same question open.
    scelte->rifaccio();
}

void Form1::Command2_Click() {
    // Only the ticks are cleared; no answer is counted.
    scelte->rifaccio();
    etichetteGiuste = 0;
}

// Shows the ranking without ending the series.
void Form1::Command3_Click() { serie->mostraClassifica(); }

}  // namespace digitsense
