/*
 * Runs the quick-LCM drill on a form built from the kForm1 table. The eight caption cells are
 * handed to a scelte::Scelte, and the counters and grading go to a frame::SerieDomande. VIA_Click
 * draws an unused row of tabellaMcm through estraiRiga, writes its captions and resets the
 * strikes. Cell clicks strike numbers until Command1_Click compares them with the row's daTogliere
 * flags; once they match, faseRisposta_ makes cell clicks ignored and Frame2 appears. Enter in
 * Text1 checks the typed LCM, and a right one starts the next row through VIA_Click. rigaEstratta_
 * ties both checks to the drawn row, so VIA_Click must run before either.
 */
#include "form1.h"

#include "tabelle.h"
#include "testi.h"

#include "frame/audio.h"
#include "frame/estrazione.h"
#include "frame/ridimschermo.h"
#include "frame/risposte.h"
#include "frame/unita.h"

#include <algorithm>

namespace lcmquick {

using frame::Allinea;
using frame::Controllo;
using frame::Font;
using frame::Tipo;

namespace {

namespace tinte {
constexpr quint32 fondo = 0xC0FFC0;
constexpr quint32 avviso = 0xC0FFFF;
// avvisoRisposta has the same value as casella, so in the answer phase the banner matches the
// answer box.
constexpr quint32 avvisoRisposta = 0xFFFFC0;
constexpr quint32 casella = 0xFFFFC0;
constexpr quint32 bluScuro = 0xC00000;
constexpr quint32 blu = 0xFF0000;
constexpr quint32 rosso = 0x0000FF;
constexpr quint32 giallo = 0x00FFFF;
constexpr quint32 bianco = 0xFFFFFF;
constexpr quint32 verdeClassifica = 0x80FF80;
constexpr quint32 grigio = 0x808080;
}  // namespace tinte

constexpr Font kBarra{"Arial", 20.25, true};
constexpr Font kPulsante{"Arial", 21.75, true};

// One of the eight caption cells: hidden until a row is drawn, centred, with no fixed size given.
// Its position is only the design spot that disponiCelle starts from.
constexpr Controllo cella(const char* nome, double x, double y) {
    return {.nome = nome, .x = x, .y = y, .font = {"Arial", 24}, .allinea = Allinea::Centro, .visibile = false,
            .adatta = true};
}

// Coordinates are in the same design units as the 12000 by 9000 form. Entries with padre sit
// inside the named frame: Frame2 holds the answer box, and Frame1 is the bottom bar. CbDomande_1
// and CbDomande_2 are only 255 units apart, which is why disponiCelle can push cells right.
const Controllo kForm1[] = {
    {.nome = "avviso", .x = 0, .y = 0, .l = 11955, .a = 645, .font = kPulsante, .testoColore = tinte::bluScuro,
     .sfondo = tinte::avviso, .allinea = Allinea::Centro},
    {.nome = "Label1", .testo = "m.c.m.", .x = 345, .y = 1995, .font = {"Arial", 36, true},
     .allinea = Allinea::Destra, .visibile = false, .adatta = true},
    cella("CbDomande_1", 2910, 2175),
    cella("CbDomande_2", 3165, 2205),
    cella("CbDomande_3", 3945, 2205),
    cella("CbDomande_4", 4725, 2205),
    cella("CbDomande_5", 5430, 2190),
    cella("CbDomande_6", 6135, 2190),
    cella("CbDomande_7", 6840, 2175),
    cella("CbDomande_8", 7515, 2205),
    {.nome = "gratifica", .x = 5805, .y = 1095, .font = {"Arial", 36, true}, .testoColore = tinte::rosso,
     .adatta = true},
    {.nome = "Frame2", .tipo = Tipo::Cornice, .x = 1350, .y = 3105, .l = 6870, .a = 1770, .sfondo = tinte::fondo,
     .visibile = false},
    {.nome = "Label2", .padre = "Frame2", .testo = "=", .x = 360, .y = 390, .font = {"Arial", 36, true},
     .adatta = true},
    {.nome = "Text1", .tipo = Tipo::Casella, .padre = "Frame2", .x = 1215, .y = 405, .l = 1260, .a = 690,
     .font = {"Arial", 26.25, true}, .sfondo = tinte::casella, .allinea = Allinea::Centro},
    {.nome = "Label4", .padre = "Frame2", .testo = "m.c.m.", .x = 1230, .y = 1185, .font = {"Arial", 18, true},
     .sfondo = tinte::casella, .adatta = true},
    {.nome = "Command1", .tipo = Tipo::Pulsante, .testo = "OK", .x = 1365, .y = 6300, .l = 3255, .a = 870,
     .font = kPulsante},
    {.nome = "Command2", .tipo = Tipo::Pulsante, .testo = "RIFACCIO", .x = 5175, .y = 6315, .l = 3150, .a = 870,
     .font = {"Arial", 21.75}},
    {.nome = "Frame1", .tipo = Tipo::Cornice, .x = 0, .y = 8100, .l = 12075, .a = 900, .sfondo = tinte::blu},
    {.nome = "VIA", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "VIA", .x = 90, .y = 180, .l = 1455,
     .a = 645, .font = kPulsante},
    {.nome = "LbTempo", .padre = "Frame1", .x = 1650, .y = 270, .font = kBarra, .visibile = false, .adatta = true},
    {.nome = "LbDomande", .padre = "Frame1", .testo = "domande", .x = 3195, .y = 255, .font = kBarra,
     .testoColore = tinte::giallo, .allinea = Allinea::Centro, .adatta = true},
    {.nome = "LbErrori", .padre = "Frame1", .testo = "errori", .x = 5265, .y = 255, .font = kBarra,
     .testoColore = tinte::rosso, .allinea = Allinea::Centro, .adatta = true},
    {.nome = "Command3", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "CLASSIFICA", .x = 6570, .y = 165,
     .l = 2100, .a = 645, .font = {"MS Sans Serif", 13.5, true}, .sfondo = tinte::verdeClassifica},
    {.nome = "FINE", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "FINE", .x = 8730, .y = 165, .l = 1785,
     .a = 645, .font = kPulsante},
    {.nome = "LbCodice", .padre = "Frame1", .testo = "codice", .x = 10710, .y = 270, .font = {"Arial", 18},
     .testoColore = tinte::bianco, .allinea = Allinea::Centro, .adatta = true},
};

// Lists the same 25 names that kForm1 builds: 17 here plus CbDomande_1 to CbDomande_8.
QStringList registrati() {
    QStringList n{"avviso",   "Command1", "Command2",  "Command3", "FINE",    "Frame1", "Frame2", "gratifica", "Label1",
                  "Label2",   "Label4",   "LbCodice",  "LbDomande", "LbErrori", "LbTempo", "Text1", "VIA"};
    for (int k = 1; k <= 8; ++k) n << QStringLiteral("CbDomande_%1").arg(k);
    return n;
}

// Failed draws in one click before the marks are cleared.
constexpr int kTentativi = 10000;

}  // namespace

// The widgets must exist before any trova call. scelte_ is created after costruisci, so it can
// take over the eight cells, and its clic callback routes each cell click, by number, to
// CbDomande_Click.
Form1::Form1() : FormBase(12000, 9000, tinte::fondo) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    frame::costruisci(this, kForm1);
    frame::registraForm(this, registrati());
    serie_ = new frame::SerieDomande(this, {.pausaErrore = 2.0});
    scelte_ = new scelte::Scelte(this, 8);
    scelte_->clic = [this](int k) { CbDomande_Click(k); };

    for (int k = 1; k <= 8; ++k) {
        QWidget* c = scelte_->cella(k);
        scelte::Scelte::sfondo(c, scelte::libera);
        c->setVisible(false);
        // a struck number shows greyed, as a locked label does
        QPalette p = c->palette();
        // Only the disabled state gets the grey, so a struck cell reads grey while a free one
        // keeps its normal colour.
        p.setColor(QPalette::Disabled, QPalette::WindowText, frame::colore(tinte::grigio));
        c->setPalette(p);
    }
    // OK and RIFACCIO start disabled; VIA_Click does not enable them itself.
    frame::trova(this, QStringLiteral("Command1"))->setEnabled(false);
    frame::trova(this, QStringLiteral("Command2"))->setEnabled(false);

    auto* testo = frame::trova<frame::Casella>(this, QStringLiteral("Text1"));
    // Only key code 13, Enter, runs the answer check, and only then does the handler return true.
    testo->tastoPremuto = [this](int c) {
        if (c == 13) Text1_KeyPress();
        return c == 13;
    };
    connect(frame::trova<QPushButton>(this, QStringLiteral("VIA")), &QPushButton::clicked, this, [this] { VIA_Click(); });
    connect(frame::trova<QPushButton>(this, QStringLiteral("Command1")), &QPushButton::clicked, this,
            [this] { Command1_Click(); });
    connect(frame::trova<QPushButton>(this, QStringLiteral("Command2")), &QPushButton::clicked, this,
            [this] { Command2_Click(); });
    connect(frame::trova<QPushButton>(this, QStringLiteral("Command3")), &QPushButton::clicked, this,
            [this] { serie_->mostraClassifica(); });
    frame::collegaChiusura(frame::trova<QPushButton>(this, QStringLiteral("FINE")));

    frame::audio::suona(QStringLiteral("premivia"));
    avviso(testi::iniziare);
}

void Form1::avviso(const QString& t) { frame::trova<frame::Etichetta>(this, QStringLiteral("avviso"))->setText(t); }

// The base class rescales the children first; disponiCelle then pushes apart any cells that the
// new scale made overlap.
void Form1::resizeEvent(QResizeEvent* e) {
    FormBase::resizeEvent(e);
    disponiCelle();
}

void Form1::disponiCelle() {
    // Resize events can arrive before the constructor has set scelte_, and this guard skips them.
    if (!scelte_) return;
    // sx is the current width over the design width. Cells go left to right, each checked against
    // the already-moved cell before it. For example, if cell 1 ends at pixel 200 and cell 2's
    // scaled x is 190, cell 2 moves to 201; at 210 it stays where it is.
    const double sx = frame::twips(width()) / larghezzaDesign();
    for (int k = 2; k <= scelte_->numero(); ++k) {
        QWidget* c = scelte_->cella(k);
        const int x = frame::px(frame::geometriaDesign(c).x() * sx);
        c->move(std::max(x, scelte_->cella(k - 1)->geometry().right() + 1), c->y());
    }
}

// Draws frame::estrai(n) clamped into 0..20 until it hits a row not yet marked. After kTentativi
// failed draws, it clears every mark and keeps the row just drawn, which then becomes the only
// marked row of the new cycle.
int Form1::estraiRiga() {
    const int n = static_cast<int>(tabellaMcm.size());
    int r = 0;
    for (int falliti = 0;; ++falliti) {
        // The clamp keeps the index inside esercizioUsato whatever estrai returns.
        r = std::clamp(frame::estrai(n), 0, n - 1);
        if (esercizioUsato[static_cast<std::size_t>(r)] == 0) break;
        if (falliti >= kTentativi) {
            // every row asked: a new cycle, from the row just drawn
            esercizioUsato.fill(0);
            break;
        }
    }
    esercizioUsato[static_cast<std::size_t>(r)] = 1;
    return r;
}

void Form1::VIA_Click() {
    // Resets everything one row left behind: marks and strikes, the hidden Frame2, an empty and
    // enabled answer box. faseRisposta_ is cleared so cell clicks count again.
    scelte_->azzeratutto();
    frame::trova(this, QStringLiteral("Frame2"))->setVisible(false);
    frame::trova(this, QStringLiteral("Command1"))->setVisible(true);
    frame::trova(this, QStringLiteral("Command2"))->setVisible(true);
    auto* testo = frame::trova<frame::Casella>(this, QStringLiteral("Text1"));
    testo->clear();
    testo->setEnabled(true);
    frame::impostaSfondo(testo, tinte::casella);
    scelte_->rifaccio();
    faseRisposta_ = false;
    frame::trova(this, QStringLiteral("VIA"))->setVisible(false);
    setFocus();
    serie_->avvia(6);

    // The counters below are read after serie_->avvia, so they show the values it left.
    rigaEstratta_ = estraiRiga();
    const Esercizio& e = tabellaMcm[static_cast<std::size_t>(rigaEstratta_)];
    const auto scrivi = [this](const QString& nome, const QString& t) {
        frame::trova<frame::Etichetta>(this, nome)->setText(t);
    };
    scrivi(QStringLiteral("LbDomande"), QString::number(serie_->m.domande));
    scrivi(QStringLiteral("LbCodice"), QString::number(rigaEstratta_));
    scrivi(QStringLiteral("LbErrori"), QString::number(serie_->m.errori));
    for (int k = 1; k <= 8; ++k) {
        // Captions are indexed 1..8, matching the cells; the empty captions after ")" still make
        // their cells visible.
        scrivi(QStringLiteral("CbDomande_%1").arg(k), QString::fromLatin1(e.caselle[static_cast<std::size_t>(k)]));
        scelte_->cella(k)->setVisible(true);
    }
    // Rerun once the new captions are written, since the overlap check uses each cell's current
    // right edge.
    disponiCelle();
    frame::trova(this, QStringLiteral("Label1"))->setVisible(true);
    frame::impostaSfondo(frame::trova(this, QStringLiteral("avviso")), tinte::avviso);
    avviso(testi::sottomultipli);
}

void Form1::CbDomande_Click(int k) {
    if (faseRisposta_) return;  // the strikes are settled
    frame::trova(this, QStringLiteral("LbTempo"))->setVisible(true);
    // Cell 1, the "(", is only recorded in scelti[1], while every other cell, ")" included, is
    // struck through segna.
    if (k > 1)
        scelte_->segna(k);
    else
        scelte_->scelti[1] = 1;  // the "(": marked, never struck
    frame::trova(this, QStringLiteral("Command1"))->setFocus();
}

void Form1::Command1_Click() {
    const Esercizio& e = tabellaMcm[static_cast<std::size_t>(rigaEstratta_)];
    bool giuste = true;
    // All six cells 2..7 must match: struck where daTogliere is 1, unstruck where it is 0,
    // including ")" and empty cells. Row 0, (4,10,5,3,30,15), needs exactly cells 3, 4, 5 and 7
    // struck; 4 and 30 are left, giving an LCM of 60. Cells 1 and 8 are never judged.
    for (int k = 2; k <= 7; ++k) giuste = giuste && scelte_->scelti[static_cast<std::size_t>(k)] == e.daTogliere(k);
    if (!giuste) {
        serie_->flashsbagliato();
        // A wrong try clears every strike, so the pupil starts the row over.
        scelte_->rifaccio();
        return;
    }
    serie_->flashbravo();
    // From here on, cell clicks change nothing and only Enter in Text1 moves the row forward.
    faseRisposta_ = true;
    frame::trova(this, QStringLiteral("Command1"))->setVisible(false);
    frame::trova(this, QStringLiteral("Command2"))->setVisible(false);
    frame::trova(this, QStringLiteral("Frame2"))->setVisible(true);
    frame::impostaSfondo(frame::trova(this, QStringLiteral("avviso")), tinte::avvisoRisposta);
    avviso(testi::scriviMcm);
    frame::trova(this, QStringLiteral("Text1"))->setFocus();
}

// RIFACCIO only clears the strikes; it passes nothing to serie_.
void Form1::Command2_Click() { scelte_->rifaccio(); }

void Form1::Text1_KeyPress() {
    auto* testo = frame::trova<frame::Casella>(this, QStringLiteral("Text1"));
    // A blank box returns before serie_ is told anything, so it counts as neither right nor wrong.
    if (frame::risposte::vuota(testo->text())) return;  // no answer
    const Esercizio& e = tabellaMcm[static_cast<std::size_t>(rigaEstratta_)];
    // a whole number read exactly, never a fraction rounded into one
    if (frame::risposte::uguale(frame::risposte::decimaleIntero(testo->text()), e.mcm)) {
        serie_->flashbravo();
        // A right LCM goes straight to the next row, as if VIA had been pressed.
        VIA_Click();
        return;
    }
    serie_->flashsbagliato();
    // A wrong answer empties the box and keeps the focus there for another try on the same row.
    testo->clear();
    testo->setFocus();
}

}  // namespace lcmquick
