/*
 * Runs the pluschain drill window. kDisegno lays out the widgets, estraiEspressione draws each
 * question, and Form1 drives a series of kLimiteDomande right answers. VIA calls poni, which shows
 * a fresh expression and opens the answer box. Enter in the box goes through Text1_KeyPress to
 * giusta or sbagliata, and giusta either asks the next question or closes the series with its
 * time, its band tally and the record. inCorso, numeroDomanda, inizio and occupato_ are shared by
 * all the handlers, and Timer1 refreshes the clock once a second.
 */
#include "pluschain.h"

#include "frame/audio.h"
#include "frame/estrazione.h"
#include "frame/unita.h"
#include "frame/piattaforma.h"
#include "frame/ridimschermo.h"
#include "frame/risposte.h"
#include "frame/serie.h"

#include <QTimer>

#include <cmath>

namespace pluschain {

using frame::Allinea;
using frame::Controllo;
using frame::Font;
using frame::Tipo;

namespace {

constexpr Font kForm{"Arial", 18};
constexpr Font kTermine{"Arial", 27.75, true};
constexpr Font kParola{"Arial", 18, true};
constexpr Font kBottone{"Arial", 15.75, true};
constexpr quint32 kBlu = 0xC00000;
constexpr quint32 kRosso = 0x0000FF;
constexpr quint32 kBianco = 0xFFFFFF;

// Each label reaches the next one's left edge; a two-digit number fits.
constexpr Controllo termine(const char* nome, double x, double l = 615) {
    return {.nome = nome, .padre = "Frame1", .x = x, .y = 675, .l = l, .a = 675, .font = kTermine,
            .testoColore = kBlu, .allinea = Allinea::Centro};
}
constexpr Controllo segno(const char* nome, double x, double l) {
    return {.nome = nome, .padre = "Frame1", .x = x, .y = 675, .l = l, .a = 675, .font = kTermine,
            .allinea = Allinea::Centro};
}
// A word label with no padre, sized to its text; the tally labels below start at "0" and giusta
// parses and increments them.
constexpr Controllo parola(const char* nome, const char* testo, double x, double y, quint32 colore) {
    return {.nome = nome, .testo = testo, .x = x, .y = y, .font = kParola, .testoColore = colore, .adatta = true};
}

// The nome fields are the keys that trova and scrivi look up later, so renaming one here means
// renaming it in kRegistrati and in every lookup.
const Controllo kDisegno[] = {
    {.nome = "AVVISO", .testo = "Avviso", .x = 0, .y = 0, .l = 11985, .a = 600, .font = {"Arial", 21.75, false, true},
     .testoColore = kRosso, .sfondo = 0xFFFFC0, .allinea = Allinea::Centro},
    {.nome = "consiglio", .x = 270, .y = 630, .font = {"Arial", 24, true}, .testoColore = kRosso, .adatta = true},
    {.nome = "Frame1", .tipo = Tipo::Cornice, .testo = "espressioni elementari, solo + -", .x = 1260, .y = 1305,
     .l = 8640, .a = 1845, .font = {"Arial", 20.25, true}, .sfondo = tinte::fondo},
    termine("Lba", 600), segno("Lbb", 1215, 645), termine("Lbc", 1860), segno("Lbd", 2385, 720),
    termine("Lbe", 3105), segno("Lbf", 3600, 870), termine("Lbg", 4470, 600),
    {.nome = "uguale", .padre = "Frame1", .testo = "=", .x = 4995, .y = 720, .font = {"MS Sans Serif", 24, true},
     .visibile = false, .adatta = true},
    {.nome = "Text1", .tipo = Tipo::Casella, .padre = "Frame1", .x = 5490, .y = 675, .l = 2505, .a = 960,
     .font = kTermine, .testoColore = kRosso, .sfondo = tinte::fondo, .allinea = Allinea::Centro},
    {.nome = "Label1", .padre = "Frame1", .testo = "TERMINI", .x = 2160, .y = 1455, .font = {"Arial", 11.25, true},
     .testoColore = kBlu, .visibile = false, .adatta = true},
    {.nome = "lbfine", .x = 900, .y = 3735, .font = {"Arial", 36, true}, .testoColore = 0x0080FF, .adatta = true},
    {.nome = "Record", .x = 630, .y = 5130, .font = kForm, .adatta = true},
    parola("Label17", "eccezionale", 8055, 3570, 0xC00000),
    parola("Label19", "buono", 8055, 4320, 0x008000),
    parola("Label20", "sufficiente", 8055, 5085, 0x000000),
    parola("Label21", "occorre esercitarsi", 8055, 5895, 0x0000C0),
    parola("eccezionale", "0", 7710, 3570, 0xC00000),
    parola("buono", "0", 7710, 4320, 0x008000),
    parola("sufficiente", "0", 7710, 5085, 0x004000),
    parola("insuf", "0", 7710, 5895, 0x0000C0),
    {.nome = "Frame2", .tipo = Tipo::Pannello, .x = 45, .y = 7920, .l = 11955, .a = 1050, .sfondo = 0xFF0000},
    {.nome = "VIA", .tipo = Tipo::Pulsante, .padre = "Frame2", .testo = "VIA", .x = 105, .y = 180, .l = 1950,
     .a = 795, .font = kBottone},
    {.nome = "Clock", .padre = "Frame2", .x = 2880, .y = 225, .font = kTermine, .testoColore = 0x80FFFF,
     .adatta = true},
    {.nome = "Label2", .padre = "Frame2", .testo = "domande fatte", .x = 4440, .y = 360, .font = kForm,
     .testoColore = kBianco, .adatta = true},
    {.nome = "lbdomanda", .padre = "Frame2", .x = 7425, .y = 270, .l = 1200, .a = 570, .font = {"Arial", 24, true},
     .testoColore = kBianco, .allinea = Allinea::Centro},
    {.nome = "CHIUDI", .tipo = Tipo::Pulsante, .padre = "Frame2", .testo = "chiudi", .x = 10170, .y = 180,
     .l = 1710, .a = 795, .font = kBottone},
};

// Slots 1 to 30; slot 11 stays empty.
const QStringList kRegistrati = {"AVVISO",  "buono",   "CHIUDI",    "Clock",  "consiglio", "eccezionale",
                                 "Frame1",  "Frame2",  "insuf",     "Label1", "",          "Label17",
                                 "Label19", "Label2",  "Label20",   "Label21", "Lba",      "Lbb",
                                 "Lbc",     "Lbd",     "lbdomanda", "Lbe",    "Lbf",       "lbfine",
                                 "Lbg",     "Record",  "sufficiente", "Text1", "uguale",   "VIA"};

// Tries before a pattern-1 draw that keeps coming out negative is
// mended by taking d no larger than the rest.
constexpr int kTentativi = 1000;

// Sets a flag for the life of a handler.
class Occupato {
public:
    // Text1_KeyPress holds one of these for the whole answer, including the frame::pausa calls;
    // the destructor clears the flag on every path out, including giusta's early return.
    explicit Occupato(bool& f) : f_(f) { f_ = true; }
    ~Occupato() { f_ = false; }
private:
    bool& f_;
};

}  // namespace

Espressione estraiEspressione() {
    Espressione e;
    // Pattern 1, 2 or 3, picking the kSegni row; the tests check these ranges: pattern 1 a 10..19,
    // b 1..10, d 0..8.
    e.tipo = frame::estrai(3, 1);
    int a = 0, b = 0, c = 0, d = 0;
    switch (e.tipo) {
    case 1:
        for (int prova = 1;; ++prova) {
            a = frame::estrai(10, 10);
            b = frame::estrai(10, 1);
            // c = 10 - b keeps b + c at 10; for example b = 4 gives c = 6.
            c = 10 - b;
            d = frame::estrai(9, 0);
            // The draw is redrawn whole until its value is non-negative: a - 2b + 10 - d can reach
            // 10 - 20 + 10 - 8 = -8.
            if (a - b + c - d >= 0) break;
            if (prova >= kTentativi) {
                d = a - b + c;  // a >= 10 and b <= 10: never negative
                break;
            }
        }
        e.valore = a - b + c - d;
        // Doing the addition b + c first. For 17 - 4 + 6 - 2 the value is 17 and this is 17 - 10 -
        // 2 = 5. When b = 10 and c = 0 it equals the value, and giusta wins because the right
        // answer is checked first.
        e.erroreOrdine = a - (b + c) - d;
        break;
    case 2:
        a = frame::estrai(10, 9);
        b = frame::estrai(10, 1);
        c = frame::estrai(9, 0);
        // d = 10 - c, so 12 + 5 - 3 + 7 = 21, while the additions first give 17 - 10 = 7.
        d = 10 - c;
        e.valore = a + b - c + d;
        e.erroreOrdine = (a + b) - (c + d);
        break;
    default:
        // Any draw other than 1 or 2 is fixed at 3, so poni's kSegni[tipo - 1] always indexes one
        // of the three rows.
        e.tipo = 3;
        a = frame::estrai(10, 0);
        b = frame::estrai(10, 0);
        c = 10 - b;
        d = frame::estrai(9, 0);
        // All additions: erroreOrdine stays empty, so a wrong answer here never gets the advice.
        e.valore = a + b + c + d;
        break;
    }
    e.termini = {a, b, c, d};
    return e;
}

Form1::Form1(QWidget* padre) : frame::FormBase(12000, 9000, tinte::fondo, padre) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    setFont(frame::carattere(QStringLiteral("Arial"), 18));
    frame::costruisci(this, kDisegno);
    text1_ = frame::trova<frame::Casella>(this, QStringLiteral("Text1"));
    // Only the code 13 (Enter) is consumed and judged; every other key returns false and passes
    // on.
    text1_->tastoPremuto = [this](int c) {
        if (c != 13) return false;
        Text1_KeyPress();
        return true;
    };
    connect(frame::trova<QPushButton>(this, QStringLiteral("VIA")), &QPushButton::clicked, this,
            [this] { VIA_Click(); });
    frame::collegaChiusura(frame::trova<QPushButton>(this, QStringLiteral("CHIUDI")));
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(1000);
    connect(timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    // Called last because it uses text1_ and starts timer1_, both set above.
    Form_Load();
}

void Form1::scrivi(const char* etichetta, const QString& testo) {
    // Looks the widget up by object name on every write.
    frame::trova<frame::Etichetta>(this, QLatin1String(etichetta))->setText(testo);
}

// Whole seconds since the series' start, a half to the even neighbour.
qint64 Form1::secondi(double ora) const {
    // A clock earlier than inizio gives 0; 2.5 s gives 2 and 3.5 s gives 4.
    return static_cast<qint64>(std::max(0.0, std::nearbyint(ora - inizio)));
}

void Form1::Form_Load() {
    frame::registraForm(this, kRegistrati);
    inCorso = 0;
    // The first record is any series faster than 300 s; a time of exactly 300 is none.
    primatoSerie = 300;
    inizio = frame::orologio();
    numeroDomanda = 1;
    cronometro = 0;
    text1_->setEnabled(false);
    scrivi("AVVISO", testi::inizio);
    frame::audio::suona(suoni::premiVia);
    frame::trova(this, QStringLiteral("VIA"))->setFocus();
    timer1_->start();
}

void Form1::VIA_Click() {
    if (occupato_) return;
    poni();
}

void Form1::poni() {
    // inCorso is 0 only before a series' first question; later calls come from giusta with inCorso
    // at -1, so the count and the clock run on.
    if (inCorso == 0) {
        scrivi("lbdomanda", QStringLiteral("0"));
        inizio = frame::orologio();
    }
    inCorso = -1;
    frame::trova(this, QStringLiteral("VIA"))->hide();
    scrivi("AVVISO", QString());
    scrivi("lbfine", QString());
    scrivi("consiglio", QString());
    frame::trova(this, QStringLiteral("uguale"))->show();
    frame::trova(this, QStringLiteral("Label1"))->show();

    espressione = estraiEspressione();
    const char* const* segni = kSegni[espressione.tipo - 1];
    scrivi("Lbb", QString::fromLatin1(segni[0]));
    scrivi("Lbd", QString::fromLatin1(segni[1]));
    scrivi("Lbf", QString::fromLatin1(segni[2]));
    const char* const nomi[4] = {"Lba", "Lbc", "Lbe", "Lbg"};
    // Terms in display order: a, b, c, d into Lba, Lbc, Lbe, Lbg.
    for (int i = 0; i < 4; ++i) scrivi(nomi[i], QString::number(espressione.termini[static_cast<std::size_t>(i)]));

    text1_->setEnabled(true);
    scrivi("AVVISO", testi::scrivi);
    text1_->clear();
    text1_->setFocus();
}

void Form1::Text1_KeyPress() {
    // no answer between series, nor while one is being handled
    if (inCorso != -1 || occupato_ || !text1_->isEnabled()) return;
    // an empty box is no answer; text with no leading number is a wrong one
    if (frame::risposte::vuota(text1_->text())) return;
    // Stays empty when the text has no leading number, as with "abc"; such an answer goes to
    // sbagliata.
    const std::optional<frame::risposte::Decimale> letto = frame::risposte::decimaleIniziale(text1_->text());
    // Taken only after the early returns, so an ignored Enter never touches occupato_.
    Occupato o(occupato_);
    // Read before any pause, so the series time is that of this Enter and excludes the praise
    // pause.
    const double ora = frame::orologio();
    if (frame::risposte::uguale(letto, espressione.valore))
        giusta(ora);
    else
        sbagliata(letto);
}

void Form1::giusta(double ora) {
    ++numeroDomanda;
    // the focus leaves the box first: disabling it would pass the focus to
    // "chiudi", and an Enter typed twice would end the program
    text1_->clearFocus();
    text1_->setEnabled(false);
    // The fifth right answer raises the count to 6, which ends the series.
    if (numeroDomanda <= kLimiteDomande) {
        scrivi("AVVISO", testi::bene);
        frame::audio::suonaPremio(suoni::esatto);
        scrivi("lbdomanda", QString::number(numeroDomanda - 1));
        // Events still run in the pause; occupato_ makes Enter and VIA arriving meanwhile do
        // nothing.
        frame::pausa(1.0, true);
        scrivi("AVVISO", QString());
        poni();
        return;
    }

    // the series ends; its time is taken at this Enter
    const qint64 t = secondi(ora);
    scrivi("Clock", QString::number(t));
    auto* via = frame::trova<QPushButton>(this, QStringLiteral("VIA"));
    via->show();
    scrivi("AVVISO", QString());
    // The bands do not overlap, so exactly one tally goes up; 45 s falls in 30..69 and adds one to
    // "buono".
    for (int k = 0; k < 4; ++k) {
        if (!kFasce[static_cast<std::size_t>(k)].contiene(t)) continue;
        auto* e = frame::trova<frame::Etichetta>(this, QLatin1String(kTally[k]));
        e->setText(QString::number(e->text().trimmed().toLongLong() + 1));
    }
    // Strictly below: a time equal to the record sets no new record.
    if (t < primatoSerie) {
        primatoSerie = static_cast<qint32>(t);
        scrivi("Record", QString::number(t) + testi::recordAttuale);
        scrivi("lbfine", testi::nuovoRecord);
    }
    scrivi("lbdomanda", QString::number(numeroDomanda - 1));
    cronometro = 0;
    numeroDomanda = 1;
    text1_->clear();
    frame::audio::suona(suoni::premiVia);
    scrivi("AVVISO", testi::ricomincia);
    // With inCorso 0, the box stays disabled, Enter is ignored, and the next VIA restarts the
    // count and the clock.
    inCorso = 0;
    via->setFocus();
}

void Form1::sbagliata(const std::optional<frame::risposte::Decimale>& letto) {
    // Every wrong answer plays this sound twice, here and again below, whether or not the advice
    // is shown.
    frame::audio::suona(suoni::sbagliato);
    coloreSfondo(tinte::errore);
    // the advice only where doing the additions first gives this value
    if (espressione.erroreOrdine && frame::risposte::uguale(letto, *espressione.erroreOrdine)) {
        scrivi("AVVISO", testi::noRiprovaOrdine);
        // The advice is not cleared here; it stays until poni clears it for the next question.
        scrivi("consiglio", testi::consiglio);
        frame::pausa(1.0, true);
        scrivi("AVVISO", QString());
    }
    frame::audio::suona(suoni::sbagliato);
    scrivi("AVVISO", testi::noRiprova);
    frame::pausa(1.0, true);
    scrivi("AVVISO", QString());
    // The same question stays on screen with an empty box.
    text1_->clear();
    text1_->setFocus();
    coloreSfondo(tinte::fondo);
}

void Form1::Timer1_Timer() {
    // cronometro is updated on every tick, but Clock only shows it while a question is open, so
    // the time written at a series' end stays visible.
    cronometro = secondi(frame::orologio());
    if (inCorso == -1) scrivi("Clock", QString::number(cronometro));
}

}  // namespace pluschain
