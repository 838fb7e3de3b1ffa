/*
 * A nine-number divisibility quiz. VIA draws a question kind (1..5) and a table row (0..10),
 * writes the row's numbers on the nine buttons and shows the prompt for the kind. The pupil ticks
 * cells through Scelte; OK checks every tick against r.attesa for the kind. Nine agreeing cells
 * flash bravo and lead straight to VIA_Click for the next question; otherwise the ticks are
 * cleared and the same question stays. tipoUsato, tipoDomanda_, rigaDomanda_ and coloreAlterno_
 * carry state from one question to the next.
 */
#include "form1.h"

#include "tabelle.h"
#include "testi.h"

#include "frame/audio.h"
#include "frame/estrazione.h"
#include "frame/ridimschermo.h"
#include "frame/unita.h"

#include <algorithm>

namespace splittest {

using frame::Allinea;
using frame::Controllo;
using frame::Font;
using frame::Tipo;

namespace {

namespace tinte {
constexpr quint32 fondo = 0xC0FFC0;
constexpr quint32 avviso = 0xC0FFFF;
constexpr quint32 avvisoAlterno = 0xFFFFC0;
constexpr quint32 blu = 0xFF0000;
constexpr quint32 rosso = 0x0000FF;
constexpr quint32 giallo = 0x00FFFF;
constexpr quint32 bianco = 0xFFFFFF;
constexpr quint32 verdeClassifica = 0x80FF80;
}  // namespace tinte

constexpr Font kBarra{"Arial", 20.25, true};
constexpr Font kPulsante{"Arial", 21.75, true};

// A selectable number cell: a button on the unticked colour. y defaults to 2970; the last two
// cells pass 2955.
constexpr Controllo numero(const char* nome, double x, double y = 2970) {
    return {.nome = nome, .tipo = Tipo::Pulsante, .x = x, .y = y, .l = 1230, .a = 735,
            .font = {"Arial", 27.75, true}, .sfondo = scelte::libera};
}

const Controllo kForm1[] = {
    {.nome = "avviso", .testo = "avviso", .x = 0, .y = 45, .l = 11955, .a = 645, .font = {"Arial", 24, true},
     .testoColore = tinte::blu, .sfondo = tinte::avviso, .allinea = Allinea::Centro},
    numero("CbDomande_1", 135),
    numero("CbDomande_2", 1395),
    numero("CbDomande_3", 2655),
    numero("CbDomande_4", 3915),
    numero("CbDomande_5", 5175),
    numero("CbDomande_6", 6435),
    numero("CbDomande_7", 7695),
    numero("CbDomande_8", 8955, 2955),
    numero("CbDomande_9", 10230, 2955),
    {.nome = "Command1", .tipo = Tipo::Pulsante, .testo = "OK", .x = 2265, .y = 4455, .l = 3255, .a = 870,
     .font = kPulsante},
    {.nome = "Command2", .tipo = Tipo::Pulsante, .testo = "RIFACCIO", .x = 6345, .y = 4425, .l = 3435, .a = 870,
     .font = {"Arial", 21.75}},
    {.nome = "gratifica", .x = 3345, .y = 1350, .font = {"Arial", 36, true}, .testoColore = tinte::rosso,
     .adatta = true},
    {.nome = "Frame1", .tipo = Tipo::Cornice, .x = -105, .y = 8070, .l = 12105, .a = 930, .sfondo = tinte::blu},
    {.nome = "VIA", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "VIA", .x = 150, .y = 165, .l = 1455,
     .a = 645, .font = kPulsante},
    {.nome = "LbTempo", .padre = "Frame1", .testo = "TEMPO", .x = 1650, .y = 270, .font = kBarra, .visibile = false,
     .adatta = true},
    {.nome = "LbDomande", .padre = "Frame1", .testo = "domande", .x = 3195, .y = 255, .font = kBarra,
     .testoColore = tinte::giallo, .allinea = Allinea::Centro, .adatta = true},
    {.nome = "LbErrori", .padre = "Frame1", .testo = "errori", .x = 5265, .y = 255, .font = kBarra,
     .testoColore = tinte::rosso, .allinea = Allinea::Centro, .adatta = true},
    {.nome = "Command3", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "CLASSIFICA", .x = 6930, .y = 180,
     .l = 2100, .a = 645, .font = {"MS Sans Serif", 13.5, true}, .sfondo = tinte::verdeClassifica},
    {.nome = "FINE", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "FINE", .x = 9090, .y = 180, .l = 1785,
     .a = 645, .font = kPulsante},
    {.nome = "LbCodice", .padre = "Frame1", .testo = "codice", .x = 10980, .y = 270, .font = {"Arial", 15.75},
     .testoColore = tinte::bianco, .allinea = Allinea::Centro, .adatta = true},
};

// The names of all 21 controls of kForm1, nine of them the cells CbDomande_1..9.
QStringList registrati() {
    QStringList n{"avviso",   "Command1",  "Command2", "Command3", "FINE",   "Frame1",
                  "gratifica", "LbCodice", "LbDomande", "LbErrori", "LbTempo", "VIA"};
    for (int k = 1; k <= 9; ++k) n << QStringLiteral("CbDomande_%1").arg(k);
    return n;
}

// Tries of a kind already asked before the first free one is taken.
constexpr int kTentativi = 1000;

}  // namespace

// costruisci must run before Scelte is built, because Scelte looks up the CbDomande cells by name.
Form1::Form1() : FormBase(12000, 9000, tinte::fondo) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    frame::costruisci(this, kForm1);
    frame::registraForm(this, registrati());
    serie_ = new frame::SerieDomande(this, {.pausaErrore = 2.0});
    scelte_ = new scelte::Scelte(this, 9);
    scelte_->clic = [this](int k) { CbDomande_Click(k); };

    // The cells, OK and RIFACCIO stay locked until VIA, whose azzeratutto enables them again.
    for (int k = 1; k <= 9; ++k) scelte_->cella(k)->setEnabled(false);
    frame::trova(this, QStringLiteral("Command1"))->setEnabled(false);
    frame::trova(this, QStringLiteral("Command2"))->setEnabled(false);

    connect(frame::trova<QPushButton>(this, QStringLiteral("VIA")), &QPushButton::clicked, this, [this] { VIA_Click(); });
    connect(frame::trova<QPushButton>(this, QStringLiteral("Command1")), &QPushButton::clicked, this,
            [this] { Command1_Click(); });
    connect(frame::trova<QPushButton>(this, QStringLiteral("Command2")), &QPushButton::clicked, this,
            [this] { Command2_Click(); });
    connect(frame::trova<QPushButton>(this, QStringLiteral("Command3")), &QPushButton::clicked, this,
            [this] { serie_->mostraClassifica(); });
    frame::collegaChiusura(frame::trova<QPushButton>(this, QStringLiteral("FINE")));

    frame::audio::suona(QStringLiteral("premivia"));
    frame::trova<frame::Etichetta>(this, QStringLiteral("avviso"))->setText(testi::iniziare);
}

// The selection cleared, the cells and both buttons enabled.
void Form1::azzeratutto() {
    // rifaccio clears the flags and frees the cells; azzeratutto then enables OK and RIFACCIO,
    // which rifaccio leaves alone.
    scelte_->rifaccio();
    scelte_->azzeratutto();
}

void Form1::estraiDomanda() {
    // Index 0 of tipoUsato is skipped, as kinds start at 1.
    const auto tutti = [this] { return std::all_of(tipoUsato.begin() + 1, tipoUsato.end(), [](qint16 u) { return u; }); };
    // Each try draws a kind and a row; the row of the last try is kept. A kind not yet used ends
    // the search.
    for (int i = 0;; ++i) {
        tipoDomanda_ = frame::estrai(5, 1);
        rigaDomanda_ = frame::estrai(11);
        if (tipoUsato[static_cast<std::size_t>(tipoDomanda_)] == 0) break;
        if (tutti()) {
            // a cycle of the five kinds is over: any kind may come
            std::fill(tipoUsato.begin(), tipoUsato.end(), qint16(0));
            tipoDomanda_ = frame::estrai(5, 1);
            break;
        }
        // Reached only after tutti() was false, so some kind is still free and find stops on it.
        if (i >= kTentativi) {
            tipoDomanda_ = static_cast<int>(std::find(tipoUsato.begin() + 1, tipoUsato.end(), 0) - tipoUsato.begin());
            break;
        }
    }
    // The clamps keep the tipoUsato index within 1..5 and the table row within 0..10 whatever
    // estrai returns.
    tipoDomanda_ = std::clamp(tipoDomanda_, 1, 5);
    rigaDomanda_ = std::clamp(rigaDomanda_, 0, 10);
    tipoUsato[static_cast<std::size_t>(tipoDomanda_)] = 1;
}

// Also runs after every right answer from Command1_Click, so each question goes through the same
// reset, draw and labelling.
void Form1::VIA_Click() {
    azzeratutto();
    frame::trova(this, QStringLiteral("VIA"))->setVisible(false);
    setFocus();
    serie_->avvia(10);
    const auto scrivi = [this](const QString& nome, const QString& t) {
        frame::trova<frame::Etichetta>(this, nome)->setText(t);
    };
    scrivi(QStringLiteral("LbErrori"), QString::number(serie_->m.errori));
    scrivi(QStringLiteral("LbDomande"), QString::number(serie_->m.domande));

    estraiDomanda();
    // Row, then kind: row 3 of kind 2 shows "3-2".
    scrivi(QStringLiteral("LbCodice"), QStringLiteral("%1-%2").arg(rigaDomanda_).arg(tipoDomanda_));
    const Riga& r = tabellaDivisibilita[static_cast<std::size_t>(rigaDomanda_)];
    // The cells are built as buttons (Tipo::Pulsante), which makes this cast hold.
    for (int k = 1; k <= 9; ++k)
        static_cast<QPushButton*>(scelte_->cella(k))->setText(QString::number(r.numero(k)));
    auto* avviso = frame::trova<frame::Etichetta>(this, QStringLiteral("avviso"));
    // The prompt's background switches between the two tints at every call.
    frame::impostaSfondo(avviso, coloreAlterno_ ? tinte::avviso : tinte::avvisoAlterno);
    coloreAlterno_ = !coloreAlterno_;
    // Kinds 1..5 map to prompts 0..4.
    avviso->setText(testi::domande[static_cast<std::size_t>(tipoDomanda_ - 1)]);
}

// Reached through scelte_->clic on a cell still enabled; the tick locks the cell, so a second
// click on it does nothing.
void Form1::CbDomande_Click(int k) {
    frame::trova(this, QStringLiteral("LbTempo"))->setVisible(true);
    scelte_->segna(k);
    frame::trova(this, QStringLiteral("Command1"))->setFocus();
}

void Form1::Command1_Click() {
    const Riga& r = tabellaDivisibilita[static_cast<std::size_t>(rigaDomanda_)];
    int uguali = 0;
    // A cell agrees when it is ticked and expected, or neither. With 2, 4 and 8 expected and only
    // 2 and 4 ticked, uguali is 8 and the answer is wrong.
    for (int k = 1; k <= 9; ++k)
        uguali += (scelte_->scelti[static_cast<std::size_t>(k)] == 1) == r.attesa(tipoDomanda_, k);
    if (uguali == 9) {
        serie_->flashbravo();
        VIA_Click();
        return;
    }
    // The ticks are undone but the numbers and the kind stay, so the pupil answers the same
    // question again.
    serie_->flashsbagliato();
    scelte_->rifaccio();
}

// Only the ticks are cleared; OK and RIFACCIO keep their state.
void Form1::Command2_Click() { scelte_->rifaccio(); }

}  // namespace splittest
