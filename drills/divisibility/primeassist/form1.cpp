/*
 * Builds and runs the primeassist window, where a drawn number is factorised on a ladder of six
 * rows. The pupil types one prime divisor per row, Text_KeyPress writes each quotient, and
 * numeroResiduo_ keeps the value still to factor. Check_Click sets the draw range, multiplier and
 * time bands from livelli and shows via; Via_Click draws a number and opens the boxes. A quotient
 * of 1 passes to chiudiNumero, which adds that number's seconds to tempoTotale_ and then either
 * draws again or, after the fifth number, calls chiudiSerie to place the series in a band and
 * check the record. A wrong entry adds three seconds by moving inizioNumero_ back, and the
 * one-second timer shows the time elapsed since inizioNumero_.
 */
#include "form1.h"

#include "testi.h"

#include "frame/audio.h"
#include "frame/estrazione.h"
#include "frame/piattaforma.h"
#include "frame/ridimschermo.h"
#include "frame/risposte.h"
#include "frame/serie.h"
#include "frame/unita.h"

#include <QTimer>

#include <algorithm>
#include <cmath>

namespace primeassist {

using frame::Allinea;
using frame::Controllo;
using frame::Font;
using frame::Tipo;

namespace {

namespace tinte {
constexpr quint32 fondo = 0xE0E0E0;
constexpr quint32 barra = 0x400040;
constexpr quint32 rosso = 0x0000FF;
constexpr quint32 blu = 0xFF0000;
constexpr quint32 arancio = 0x0080FF;
constexpr quint32 giallo = 0x00FFFF;
constexpr quint32 eccezionale = 0xC00000;
constexpr quint32 buono = 0x008000;
constexpr quint32 occorre = 0x0000C0;
}  // namespace tinte

constexpr Font kGrande{"Arial", 24, true};
constexpr Font kFascia{"Arial", 18, true};

// The width 2055 - x makes every right-aligned quotient end at x = 2055, just left of the bar
// Label1 at 2160, while the left edges step inward row by row.
constexpr Controllo quoziente(const char* nome, double x, double y, double a = 735) {
    return {.nome = nome, .x = x, .y = y, .l = 2055 - x, .a = a, .font = kGrande, .allinea = Allinea::Destra};
}
// Each divisor box TextK sits right of the bar, 840 below the one before; quotient label K lies
// one step lower, level with divisor box K+1, as on a division ladder.
constexpr Controllo divisore(const char* nome, double y) {
    return {.nome = nome, .tipo = Tipo::Casella, .x = 2295, .y = y, .l = 735, .a = 735, .font = kGrande,
            .sfondo = tinte::fondo};
}
// With conta this is a fixed 420 x 435 right-aligned count starting at "0", which chiudiSerie
// increments; without it, it is a left-aligned caption sized to its text.
constexpr Controllo fascia(const char* nome, const char* testo, double x, double y, quint32 colore, bool conta) {
    return {.nome = nome, .testo = testo, .x = x, .y = y, .l = conta ? 420.0 : 0.0, .a = conta ? 435.0 : 0.0,
            .font = kFascia, .testoColore = colore, .allinea = conta ? Allinea::Destra : Allinea::Sinistra,
            .adatta = !conta};
}
constexpr Controllo vuota(const char* nome, double x, double y) {
    return {.nome = nome, .testo = " ", .x = x, .y = y, .l = 855, .a = 255, .font = {"Arial", 12, true}};
}

// The blue band first, so that the controls placed on it lie above it.
const Controllo kForm1[] = {
    {.nome = "Label6", .x = 30, .y = 6990, .l = 11730, .a = 1545, .sfondo = tinte::blu},
    {.nome = "Label1", .x = 2160, .y = 30, .l = 75, .a = 5640, .sfondo = tinte::barra},
    {.nome = "LbNN", .x = 0, .y = 0, .l = 2055, .a = 735, .font = kGrande, .allinea = Allinea::Destra},
    quoziente("LBNN1", 240, 840),
    quoziente("LbNN2", 480, 1680),
    quoziente("LBNN3", 735, 2520),
    quoziente("LBNN4", 960, 3360),
    quoziente("LbNN5", 1200, 4200),
    quoziente("LBNN6", 1440, 5040, 615),
    divisore("Text1", 15),
    divisore("Text2", 855),
    divisore("Text3", 1695),
    divisore("Text4", 2535),
    divisore("Text5", 3375),
    divisore("Text6", 4215),
    {.nome = "lbricomincia", .x = 3060, .y = 0, .font = kGrande, .testoColore = tinte::rosso, .adatta = true},
    {.nome = "gratificazione", .x = 6900, .y = 1590, .font = {"Arial", 48, true}, .testoColore = tinte::rosso,
     .adatta = true},
    vuota("Label16", 7830, 4185),
    vuota("Label12", 7910, 4545),
    vuota("Label13", 7990, 4905),
    vuota("Label14", 8070, 5265),
    fascia("eccezionale", "0", 7830, 3780, tinte::eccezionale, true),
    fascia("buono", "0", 7830, 4320, tinte::buono, true),
    fascia("sufficiente", "0", 7830, 4815, 0x000000, true),
    fascia("insuf", "0", 7830, 5310, tinte::occorre, true),
    fascia("Label17", "eccezionale", 8300, 3780, tinte::eccezionale, false),
    fascia("Label19", "buono", 8300, 4290, tinte::buono, false),
    fascia("Label20", "sufficiente", 8300, 4815, 0x000000, false),
    fascia("Label21", "occorre esercitarsi", 8300, 5265, tinte::occorre, false),
    {.nome = "Label7", .testo = " ", .x = 6000, .y = 5850, .font = kGrande, .adatta = true},
    {.nome = "Lbrecord", .x = 8040, .y = 5850, .font = kGrande, .adatta = true},
    {.nome = "lbfine", .x = 6045, .y = 6315, .font = {"Arial", 27.75, true}, .testoColore = tinte::arancio,
     .adatta = true},
    {.nome = "via", .tipo = Tipo::Pulsante, .testo = "via", .x = 45, .y = 7095, .l = 1290, .a = 1140,
     .font = {"Arial", 26.25, true}, .visibile = false},
    {.nome = "Tscorre", .testo = "0", .x = 1350, .y = 7335, .l = 495, .a = 615, .font = {"MS Sans Serif", 18},
     .allinea = Allinea::Centro},
    {.nome = "Frame1", .tipo = Tipo::Cornice, .testo = "difficoltà", .x = 1950, .y = 7005, .l = 2115, .a = 1230,
     .font = {"MS Sans Serif", 9.75, true}, .sfondo = tinte::fondo},
    {.nome = "Label10", .testo = "tempo totale", .x = 4110, .y = 7515, .font = {"Arial", 12, true}, .adatta = true},
    {.nome = "Lbtempo", .testo = "0", .x = 5670, .y = 7380, .font = kGrande, .adatta = true},
    {.nome = "Label11", .testo = "risposte date", .x = 6585, .y = 7515, .font = {"Arial", 12, true},
     .testoColore = tinte::giallo, .adatta = true},
    {.nome = "Lbrisposta", .testo = "0", .x = 8325, .y = 7350, .font = kGrande, .testoColore = tinte::giallo,
     .adatta = true},
    {.nome = "chiudi", .tipo = Tipo::Pulsante, .testo = "chiudi", .x = 9420, .y = 7095, .l = 2175, .a = 1020,
     .font = {"Arial", 18, true}, .sfondo = tinte::fondo},
};

// The level options inside Frame1.
constexpr Font kOpzione{"Arial", 9.75, true};
// Built by a second costruisci call after kForm1, so Frame1, named as their padre, already exists.
const Controllo kOpzioni[] = {
    {.nome = "Check1", .tipo = Tipo::Spunta, .padre = "Frame1", .testo = "facile", .x = 240, .y = 240, .l = 1320,
     .a = 300, .font = kOpzione, .testoColore = 0x000000},
    {.nome = "Check2", .tipo = Tipo::Spunta, .padre = "Frame1", .testo = "medio", .x = 480, .y = 600, .l = 1320,
     .a = 300, .font = kOpzione, .testoColore = tinte::buono},
    {.nome = "Check3", .tipo = Tipo::Spunta, .padre = "Frame1", .testo = "difficile", .x = 720, .y = 840, .l = 1320,
     .a = 300, .font = kOpzione, .testoColore = tinte::rosso},
};

// Slots 16 and 19 stay empty.
const QStringList kRegistrati = {
    "buono",   "Check1",  "Check2",  "Check3",   "chiudi",   "eccezionale", "Frame1",       "gratificazione",
    "insuf",   "Label1",  "Label10", "Label11",  "Label12",  "Label13",     "Label14",      "",
    "Label16", "Label17", "",        "Label19",  "Label20",  "Label21",     "Label6",       "Label7",
    "lbfine",  "LbNN",    "LBNN1",   "LbNN2",    "LBNN3",    "LBNN4",       "LbNN5",        "LBNN6",
    "Lbrecord", "lbricomincia", "Lbrisposta", "Lbtempo", "sufficiente", "Text1", "Text2", "Text3",
    "Text4",   "Text5",   "Text6",   "Tscorre",  "via"};

// Slot 0 is an empty name, so row k's quotient label is kQuozienti[k]; only indexes 1 to 6 are
// read.
const char* const kQuozienti[] = {"", "LBNN1", "LbNN2", "LBNN3", "LBNN4", "LbNN5", "LBNN6"};
// In the same order as a level's fasce, so the count label of band f is kTally[f].
const char* const kTally[] = {"eccezionale", "buono", "sufficiente", "insuf"};

// A typed divisor: one of the admitted primes, or none. Read with bounds:
// anything that is not a small whole number is no prime.
bool primo(qint64 v) {
    // Only membership in the twelve listed values counts, so 0, 1, negatives, composites and 41
    // all fail; because 0 fails, Text_KeyPress never divides by zero. 37 is the largest prime any
    // draw can contain: facile reaches 38 with multiplier 1, medio 26 times 2, difficile 28 times
    // 6.
    return std::find(primiAmmessi.begin(), primiAmmessi.end(), v) != primiAmmessi.end();
}

}  // namespace

// The field defaults 25 and 2 and fasce_ from livelli[1] are all medio's values, so medio applies
// until a level is clicked.
Form1::Form1() : FormBase(11760, 8535, tinte::fondo) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    setFont(frame::carattere(QStringLiteral("MS Sans Serif"), 24, true));
    frame::costruisci(this, kForm1);
    frame::costruisci(this, kOpzioni);
    for (int i = 0; i < 3; ++i) {
        auto* c = frame::trova<QCheckBox>(this, QString::fromLatin1(kOpzioni[i].nome));
        // livelli_ is 1-based like the level numbers; slot 0 stays null.
        livelli_[static_cast<std::size_t>(i + 1)] = c;
        connect(c, &QCheckBox::clicked, this, [this, i] { Check_Click(i + 1); });
    }
    for (int k = 1; k <= 6; ++k) {
        caselle_[static_cast<std::size_t>(k)] = frame::trova<frame::Casella>(this, QStringLiteral("Text%1").arg(k));
        // Every key reaches Text_KeyPress, which blanks the message first; the callback returns
        // true for Enter (13) alone.
        casella(k)->tastoPremuto = [this, k](int c) {
            Text_KeyPress(k, c);
            return c == 13;
        };
    }
    frame::registraForm(this, kRegistrati);
    frame::collegaChiusura(frame::trova<QPushButton>(this, QStringLiteral("chiudi")));
    connect(frame::trova<QPushButton>(this, QStringLiteral("via")), &QPushButton::clicked, this, [this] { Via_Click(); });
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    connect(timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    // One tick a second refreshes Tscorre; the timer runs from construction, before any number is
    // drawn.
    timer1_->start(1000);

    // Only a series total below 400 seconds can become the first record, since chiudiSerie
    // compares with a strict less-than.
    primatoSerie_ = 400;
    // Until the first draw, Tscorre counts from the moment the form opened; Via_Click resets this
    // start for each number.
    inizioNumero_ = frame::orologio();
    scrivi(QStringLiteral("Tscorre"), QStringLiteral("0"));
    messaggio(testi::scegliLivello);
    fasce_ = livelli[1].fasce;
    // no number yet: the boxes stay closed until the first draw, and the
    // focus waits on the level options, not on the close button
    chiudiCaselle();
    livelli_[1]->setFocus();
}

void Form1::scrivi(const QString& etichetta, const QString& t) {
    frame::trova<frame::Etichetta>(this, etichetta)->setText(t);
}

void Form1::messaggio(const QString& t) { scrivi(QStringLiteral("lbricomincia"), t); }

void Form1::chiudiCaselle() {
    for (int k = 1; k <= 6; ++k) casella(k)->setEnabled(false);
}

// livello is 1 to 3 and reads livelli[livello - 1]. The chosen box stays visible and the others
// are hidden. A click while a number is open shows via again, and the next Via_Click replaces that
// number.
void Form1::Check_Click(int livello) {
    const LivelloDifficolta& l = livelli[static_cast<std::size_t>(livello - 1)];
    ampiezzaEstrazione_ = l.ampiezzaEstrazione;
    fattoreLivello_ = l.fattoreLivello;
    for (int i = 1; i <= 3; ++i)
        if (i != livello) livelli_[static_cast<std::size_t>(i)]->setVisible(false);
    auto* via = frame::trova(this, QStringLiteral("via"));
    via->setVisible(true);
    messaggio(testi::perPartire);
    frame::audio::suona(QStringLiteral("premivia"));
    fasce_ = l.fasce;
    via->setFocus();
}

// Starts one number: clears all six rows and quotients, zeroes the series counters if the last
// series had ended, then draws.
void Form1::Via_Click() {
    messaggio(QString());
    frame::trova(this, QStringLiteral("via"))->setVisible(false);
    for (int k = 1; k <= 6; ++k) {
        casella(k)->setEnabled(true);
        casella(k)->clear();
        scrivi(QString::fromLatin1(kQuozienti[k]), QString());
    }
    if (serieFinita_) {
        tempoTotale_ = 0;
        numeriFatti_ = 0;
        scrivi(QStringLiteral("Lbtempo"), QStringLiteral("0"));
        scrivi(QStringLiteral("Lbrisposta"), QStringLiteral("0"));
        serieFinita_ = false;
    }
    // The draw d is never equal to the previous draw, and -1 before the first draw leaves that
    // draw unrestricted; the number is d times the multiplier, e.g. d = 24 at difficile gives 144.
    const int d = frame::estraiDiverso(ampiezzaEstrazione_, 2, estrazionePrecedente_.value_or(-1));
    estrazionePrecedente_ = d;
    numeroEstratto_ = d * fattoreLivello_;
    scrivi(QStringLiteral("LbNN"), QString::number(numeroEstratto_));
    numeroResiduo_ = numeroEstratto_;
    // Each number is timed from here; every penalty moves this start three seconds back.
    inizioNumero_ = frame::orologio();
    casella(1)->setFocus();
}

void Form1::Timer1_Timer() {
    // Negative elapsed time is clamped to 0 before flooring; 7.6 seconds after the start the label
    // reads 7.
    const double trascorso = frame::orologio() - inizioNumero_;
    scrivi(QStringLiteral("Tscorre"), QString::number(static_cast<qint64>(std::floor(std::max(0.0, trascorso)))));
}

// k is the row 1 to 6 and tasto the key code; only Enter checks the box, and a blank box is
// ignored without penalty.
void Form1::Text_KeyPress(int k, int tasto) {
    messaggio(testi::vuoto);
    if (tasto != 13) return;
    frame::Casella* b = casella(k);
    if (frame::risposte::vuota(b->text())) return;  // no answer
    // the leading number, read exactly: text with none is no prime
    const std::optional<frame::risposte::Decimale> v = frame::risposte::decimaleIniziale(b->text());
    // intero() gives a value only for a whole number, so "3.0" is taken as 3 while "2.5" is
    // refused.
    const std::optional<qint64> n = v ? v->intero() : std::nullopt;
    // Primality is checked before divisibility, so 4 on 12 gets the soloPrimi text even though it
    // divides 12; both failures cost 3 seconds and empty the box.
    if (!n || !primo(*n)) {
        frame::audio::suona(QStringLiteral("sbagliato1"));
        messaggio(testi::soloPrimi);
        penalita();
        b->clear();
        return;
    }
    const int divisore = static_cast<int>(*n);
    // A prime that does not divide what remains, e.g. 5 on 12, gets the riprova text instead.
    if (numeroResiduo_ % divisore != 0) {
        frame::audio::suona(QStringLiteral("sbagliato1"));
        messaggio(testi::riprova);
        penalita();
        b->clear();
        return;
    }
    const qint64 q = numeroResiduo_ / divisore;
    // The quotient goes beside whichever row was used, so rows may be skipped; the typed text
    // stays in the disabled box.
    scrivi(QString::fromLatin1(kQuozienti[k]), QString::number(q));
    // Quotient 1 ends the number, e.g. 12 / 3 = 4, 4 / 2 = 2, 2 / 2 = 1.
    if (q == 1) {
        chiudiNumero(k);
        return;
    }
    messaggio(testi::prosegui);
    frame::audio::suonaPremio(QStringLiteral("esatto"));
    numeroResiduo_ = q;
    b->setEnabled(false);
    // the next open row below, else the first one left open above
    for (int j = 1; j <= 6; ++j) {
        // The index runs k+1 up to 6, then 1 up to k; after row 4 it tries 5, 6, 1, 2, 3. Row k
        // itself comes last and is already disabled.
        frame::Casella* c = casella((k + j - 1) % 6 + 1);
        if (c->isEnabled()) {
            c->setFocus();
            break;
        }
    }
}

void Form1::chiudiNumero(int k) {
    ++numeriFatti_;
    // Each number is floored on its own, so the total is a sum of whole seconds: five numbers of 3
    // seconds each make 15.
    tempoTotale_ += static_cast<qint64>(std::floor(frame::orologio() - inizioNumero_));
    scrivi(QStringLiteral("gratificazione"), testi::bene);
    frame::audio::suonaPremio(QStringLiteral("esatto"));
    scrivi(QStringLiteral("Lbtempo"), QString::number(tempoTotale_));
    scrivi(QStringLiteral("Lbrisposta"), QString::number(numeriFatti_));
    // the focus leaves the boxes for the form before they close: pushed on
    // to "chiudi", a second Enter in the pause would end the program
    setFocus();
    casella(k)->setEnabled(false);
    chiudiCaselle();
    frame::pausa(1.0);
    scrivi(QStringLiteral("gratificazione"), QString());
    // With limiteNumeri_ at 4, the fifth finished number ends the series; before that, Via_Click
    // draws the next number at once.
    if (numeriFatti_ > limiteNumeri_) {
        chiudiSerie(k);
        return;
    }
    Via_Click();
}

// serieFinita_ makes the next Via_Click zero tempoTotale_, numeriFatti_ and their labels before it
// draws.
void Form1::chiudiSerie(int k) {
    auto* via = frame::trova(this, QStringLiteral("via"));
    via->setVisible(true);
    serieFinita_ = true;
    frame::audio::suona(QStringLiteral("premivia"));
    messaggio(testi::perPartire);
    casella(k)->setEnabled(false);
    const qint64 t = tempoTotale_;
    // Only the first band containing t gets 1 added to its count; the last band has no upper
    // bound, so 1000 seconds at facile lands in insuf.
    for (int f = 0; f < 4; ++f) {
        if (!fasce_[static_cast<std::size_t>(f)].contiene(t)) continue;
        auto* tally = frame::trova<frame::Etichetta>(this, QString::fromLatin1(kTally[f]));
        tally->setText(QString::number(tally->text().toLongLong() + 1));
        break;
    }
    // A time equal to the record is not a new record.
    if (t < primatoSerie_) {
        primatoSerie_ = t;
        scrivi(QStringLiteral("Lbrecord"), QString::number(t));
        scrivi(QStringLiteral("lbfine"), testi::nuovoRecord);
        chiudiCaselle();
    }
    via->setFocus();
}

}  // namespace primeassist
