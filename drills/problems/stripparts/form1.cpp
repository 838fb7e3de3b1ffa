/*
 * Builds the strip-parts form and runs each problem by its tipo. VIA_Click clears the stage, draws
 * a row and shows only what that kind needs. Answers come back along three paths: Text1_KeyPress
 * handles Conta and Rettangolo, Inp_KeyPress handles the four chained Catena boxes, and
 * Risposta_Click handles clicks on segments, written choices or rectangles. Each path reads the
 * drawn row through rigaEstratta(), and a right answer that bravo() accepts goes back to
 * VIA_Click. Risposta_Click drops clicks whose kind differs from the row's tipo, so every
 * clickable control can stay wired at all times.
 */
#include "form1.h"

#include "banca.h"
#include "testi.h"

#include "frame/audio.h"
#include "frame/ridimschermo.h"

#include <QPushButton>

namespace stripparts {

using frame::Allinea;
using frame::Controllo;
using frame::Font;
using frame::Tipo;
using problemi::Esito;
using problemi::Riquadro;

namespace {

// The design canvas in twips, handed to FormProblemi.
constexpr double kLarghezza = 12060, kAltezza = 9030;

constexpr Font kSub{"Arial", 14.25};
constexpr Font kScelta{"Arial", 18, true};

// The three written choices, shown only for Scelta rows.
constexpr Controllo scelta(const char* nome, double x) {
    return {.nome = nome, .x = x, .y = 5300, .l = 1410, .a = 555, .font = kScelta, .sfondo = 0xFFFFC0,
            .visibile = false};
}

// Here the captions carry their fixed texts: the unit, then the three segments.
constexpr Controllo sub(const char* nome, const char* testo, double y, double l) {
    return {.nome = nome, .testo = testo, .x = 195, .y = y, .l = l, .a = 330, .font = kSub, .visibile = false,
            .adatta = true};
}

// One Catena box at x 5625, hidden until its turn comes.
constexpr Controllo inp(const char* nome, double y, quint32 colore) {
    return {.nome = nome, .tipo = Tipo::Casella, .x = 5625, .y = y, .l = 1200, .a = 400, .font = {"Arial", 18},
            .testoColore = colore, .allinea = Allinea::Centro, .visibile = false};
}

// A hidden rectangle frame whose top is 1200 here.
constexpr Controllo riquadro(const char* nome, double x) {
    return {.nome = nome, .tipo = Tipo::Cornice, .x = x, .y = 1200, .l = 3225, .a = 3270,
            .sfondo = problemi::colori::sfondo, .visibile = false};
}

// Design twips of Form1, before the segments and the bottom bar.
const Controllo kForm1[] = {
    {.nome = "avviso", .testo = "avviso", .x = 0, .y = 0, .l = 11955, .a = 645, .font = {"Arial", 24, true},
     .testoColore = 0xFF0000, .sfondo = 0xC0FFFF, .allinea = Allinea::Centro},
    {.nome = "LbDOMANDA", .x = 200, .y = 4500, .l = 11940, .a = 555, .font = kSub},
    {.nome = "Text1", .tipo = Tipo::Casella, .x = 8280, .y = 4300, .l = 1275, .a = 600,
     .font = {"Arial", 24, true}, .allinea = Allinea::Centro, .visibile = false},
    scelta("LbRisposta1", 1250),
    scelta("LbRisposta2", 3000),
    scelta("LbRisposta3", 4750),
};

const Controllo kForm1Seguito[] = {
    riquadro("FrRet2", 300),
    riquadro("FrRet1", 4500),
    riquadro("FrRet3", 8000),
    sub("LbSub1", "Quanto misura l'unità frazionaria?         ", 4995, 4815),
    sub("LbSub2", "Quanto misura il primo segmento?      ", 5600, 4785),
    sub("LbSub3", "Quanto misura il secondo segmento?  ", 6200, 4875),
    sub("LbSub4", "Quanto misura il terzo segmento?        ", 6800, 4845),
    inp("Inp1", 5000, 0x0000C0),
    inp("Inp2", 5600, 0x000000),
    inp("Inp3", 6200, 0x000000),
    inp("Inp4", 6800, 0x000000),
    {.nome = "gratifica", .x = 7245, .y = 5625, .l = 195, .a = 840, .font = {"Arial", 36, true},
     .testoColore = 0x0000FF, .adatta = true},
};

// Slots 1..32 of the scaling registry, then 18 empty ones.
const QStringList kRegistrati = [] {
    // The 32 control names, padded with empty strings to 50 slots.
    QStringList n = {"avviso",      "Command1",    "FINE",        "Frame1",      "FrRet1",      "FrRet2",
                     "FrRet3",      "FrSegmento1", "FrSegmento2", "FrSegmento3", "gratifica",   "Inp1",
                     "Inp2",        "Inp3",        "Inp4",        "LbCodice",    "LbDOMANDA",   "LbErrori",
                     "LbRisposta1", "LbRisposta2", "LbRisposta3", "LbRisposte",  "LbSegmento1", "LbSegmento2",
                     "LbSegmento3", "LbSub1",      "LbSub2",      "LbSub3",      "LbSub4",      "LbTempo",
                     "Text1",       "VIA"};
    while (n.size() < 50) n << QString();
    return n;
}();

}  // namespace

// Builds the controls in order (table, segments, second table, bottom bar). Only then does it
// create the painter, fill the registry and wire the handlers.
Form1::Form1()
    : problemi::FormProblemi({.larghezza = kLarghezza, .altezza = kAltezza, .righe = kProblemi,
                              .lunghezzaSerie = 10}) {
    setObjectName(QStringLiteral("Form1"));
    frame::costruisci(this, kForm1);
    frame::costruisci(this, problemi::segmenti());
    frame::costruisci(this, kForm1Seguito);
    frame::costruisci(this, problemi::barra(8055, 990));
    pittore_ = std::make_unique<problemi::Pittore>(this);
    frame::registraForm(this, kRegistrati);

    text1_ = frame::trova<frame::Casella>(this, QStringLiteral("Text1"));
    for (int k = 0; k < 4; ++k) {
        inp_[k] = frame::trova<frame::Casella>(this, QStringLiteral("Inp%1").arg(k + 1));
        lbSub_[k] = frame::trova(this, QStringLiteral("LbSub%1").arg(k + 1));
        inp_[k]->tastoPremuto = [this, k](int c) { return Inp_KeyPress(k + 1, c); };
    }
    for (int k = 0; k < 3; ++k) {
        lbRisposta_[k] = frame::trova<frame::Etichetta>(this, QStringLiteral("LbRisposta%1").arg(k + 1));
        // Choice k reports (Scelta, k+1). Risposta_Click ignores it unless the row is a Scelta.
        frame::cliccabile(lbRisposta_[k], [this, k] { Risposta_Click(Scelta, k + 1); });
        // A segment's frame and its label report the same Segmento click, so either one counts.
        for (const char* nome : {"FrSegmento%1", "LbSegmento%1"})
            frame::cliccabile(frame::trova(this, QString::fromLatin1(nome).arg(k + 1)),
                             [this, k] { Risposta_Click(Segmento, k + 1); });
    }
    // The left, middle and right frames report Confronto positions 1, 2 and 3.
    frame::cliccabile(pittore_->cornice(Riquadro::Sinistro), [this] { Risposta_Click(Confronto, 1); });
    frame::cliccabile(pittore_->cornice(Riquadro::Centrale), [this] { Risposta_Click(Confronto, 2); });
    frame::cliccabile(pittore_->cornice(Riquadro::Destro), [this] { Risposta_Click(Confronto, 3); });
    text1_->tastoPremuto = [this](int c) { return Text1_KeyPress(c); };
    connect(frame::trova<QPushButton>(this, QStringLiteral("VIA")), &QPushButton::clicked, this,
            [this] { VIA_Click(); });

    pittore_->nascondisegmenti();
    preparaSerie();
    problemi::scrivi(this, QStringLiteral("avviso"), problemi::testi::iniziare);
    frame::audio::suona(problemi::testi::premiVia);
}

void Form1::dopoRiadatta() { pittore_->ridisegna(); }

// Segment n is sized to kParti[n-1] units (8, 10, 6) before all three are shown.
void Form1::disegnaSegmenti() {
    for (int n = 1; n <= 3; ++n) pittore_->dimensionaSegmento(n, 1, kParti[n - 1]);
    pittore_->mostrasegmenti();
}

void Form1::VIA_Click() {
    iniziaProblema();
    // the stage cleared
    pittore_->nascondisegmenti();
    text1_->hide();
    for (auto* l : lbRisposta_) l->hide();
    for (auto* l : lbSub_) l->hide();
    for (auto* b : inp_) {
        b->hide();
        // Boxes disabled by right Catena answers are enabled and emptied again.
        b->setEnabled(true);
        b->clear();
    }
    for (Riquadro r : {Riquadro::Centrale, Riquadro::Sinistro, Riquadro::Destro}) pittore_->cornice(r)->hide();

    // A negative row means no problem was drawn; the stage stays cleared.
    const int riga = nuovoProblema();
    if (riga < 0) return;
    const Problema& p = tabDomande[static_cast<std::size_t>(riga)];
    const QString testo = QString::fromUtf8(p.testo);
    QString avviso;
    // avviso stays empty for Segmento and Confronto and for any unknown tipo.
    switch (p.tipo) {
    case Conta:
        disegnaSegmenti();
        problemi::scrivi(this, QStringLiteral("LbDOMANDA"), testo);
        text1_->show();
        text1_->clear();
        text1_->setFocus();
        avviso = problemi::testi::scrivi;
        break;
    case Segmento:
        disegnaSegmenti();
        problemi::scrivi(this, QStringLiteral("LbDOMANDA"), testo);
        // For Segmento, Text1 is only emptied and stays hidden; the answer is a click.
        text1_->clear();
        break;
    case Scelta:
        disegnaSegmenti();
        problemi::scrivi(this, QStringLiteral("LbDOMANDA"), testo);
        for (int k = 0; k < 3; ++k) {
            lbRisposta_[k]->setText(QString::fromUtf8(p.scelte[k]));
            lbRisposta_[k]->show();
        }
        avviso = testi::clicca;
        break;
    case Catena:
        disegnaSegmenti();
        problemi::scrivi(this, QStringLiteral("LbDOMANDA"), testo);
        // Only the first caption and box open; Inp_KeyPress opens the rest one by one.
        lbSub_[0]->show();
        inp_[0]->show();
        inp_[0]->setFocus();
        avviso = problemi::testi::scrivi;
        break;
    case Rettangolo:
        problemi::scrivi(this, QStringLiteral("LbDOMANDA"), testo);
        // A Rettangolo row sizes only the middle frame, from lati[0] and lati[1].
        pittore_->dimensionaRettangolo(Riquadro::Centrale, p.lati[0], p.lati[1]);
        text1_->show();
        text1_->clear();
        text1_->setFocus();
        avviso = problemi::testi::scrivi;
        break;
    case Confronto:
        problemi::scrivi(this, QStringLiteral("LbDOMANDA"), testo);
        // Each frame takes its own height and base pair from lati.
        pittore_->dimensionaRettangolo(Riquadro::Sinistro, p.lati[0], p.lati[1]);
        pittore_->dimensionaRettangolo(Riquadro::Centrale, p.lati[2], p.lati[3]);
        pittore_->dimensionaRettangolo(Riquadro::Destro, p.lati[4], p.lati[5]);
        break;
    default:
        break;
    }
    // An empty avviso is written too, so the previous notice is wiped.
    problemi::scrivi(this, QStringLiteral("avviso"), avviso);
    alternaAvviso();
    frame::trova(this, QStringLiteral("VIA"))->hide();
    // nothing to type: the focus stays on the form, not on a button that a
    // stray Enter would press
    if (p.tipo != Conta && p.tipo != Catena && p.tipo != Rettangolo) setFocus();
}

// Only Enter (13) is taken. The typed text is judged against the drawn row's risposta.
bool Form1::Text1_KeyPress(int carattere) {
    if (carattere != 13) return false;
    const Problema& p = tabDomande[static_cast<std::size_t>(rigaEstratta())];
    switch (problemi::giudica(text1_->text(), p.risposta)) {
    case Esito::Nessuno:
        break;
    case Esito::Giusto:
        // When bravo() returns false, the right answer stays in the box and no new problem is
        // drawn.
        if (!bravo()) break;
        text1_->clear();
        VIA_Click();
        break;
    case Esito::Sbagliato:
        if (!sbagliato()) break;
        text1_->clear();
        text1_->setFocus();
        break;
    }
    return true;
}

bool Form1::Inp_KeyPress(int k, int carattere) {
    if (carattere != 13 || k < 1 || k > 4) return false;
    // the unit, then the three segments
    const int unita = tabDomande[static_cast<std::size_t>(rigaEstratta())].risposta;
    // Box 1 expects the unit and boxes 2..4 expect unit × kParti. For a unit of 2, that is 2, 16,
    // 20 and 12.
    const int atteso = k == 1 ? unita : unita * kParti[static_cast<std::size_t>(k - 2)];
    frame::Casella* b = inp_[k - 1];
    switch (problemi::giudica(b->text(), atteso)) {
    case Esito::Nessuno:
        break;
    case Esito::Giusto:
        // The unit text is appended before bravo() runs, so it stays even when bravo() returns
        // false.
        b->setText(b->text() + testi::cm);
        if (!bravo()) break;
        b->setEnabled(false);
        if (k < 4) {
            // The next caption already holds its fixed text, so opening it is enough.
            lbSub_[k]->show();
            inp_[k]->show();
            inp_[k]->setFocus();
        } else {
            // The fourth right segment ends the problem and draws the next one.
            VIA_Click();
        }
        break;
    case Esito::Sbagliato:
        if (!sbagliato()) break;
        b->clear();
        b->setFocus();
        break;
    }
    return true;
}

// Only a click of the row's own kind counts. For the row "6 unità", FrSegmento3 or LbSegmento3
// send (Segmento, 3) and match risposta 3.
void Form1::Risposta_Click(int genere, int posizione) {
    const Problema& p = tabDomande[static_cast<std::size_t>(rigaEstratta())];
    if (p.tipo != genere) return;
    if (p.risposta == posizione) {
        // The next problem is drawn only when bravo() accepts the answer.
        if (bravo()) VIA_Click();
    } else {
        sbagliato();
    }
}

}  // namespace stripparts
