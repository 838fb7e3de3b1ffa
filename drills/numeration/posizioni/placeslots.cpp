/*
 * Runs the place-value drill. Via_Click draws seven digits and a place to ask, cifra_Click judges
 * the clicked digit label, and Timer1_Timer turns the clock into whole seconds. fineSerie records
 * the time once the right answers exceed limiteDomande. These handlers share inCorso, inizio and
 * postoChiesto: inizio is set only by the first via of a series, each wrong click moves it back by
 * kPenalita, and postoChiesto 0 makes every click wrong.
 */
#include "placeslots.h"

#include "cliccabile.h"

#include "frame/audio.h"
#include "frame/estrazione.h"
#include "frame/piattaforma.h"
#include "frame/ridimschermo.h"
#include "frame/serie.h"  // collegaChiusura

#include <QTimer>

#include <cmath>

namespace placeslots {

using frame::Allinea;
using frame::Controllo;
using frame::Tipo;

// Entry 0 is blank so that posti[p] is indexed by place number; the thousands digit draws Int(Rnd
// * 9 + 1), so it is 1 to 9 and never a leading zero, while the other places draw 0 to 9.
const std::array<Posto, 8> posti = {{
    {"", "", 0, 0, 0},
    {"migliaia", "clicca sulla cifra delle migliaia", 9, 1, 0x00C000},
    {"centinaia", "clicca sulla cifra delle centinaia", 10, 0, 0x00FF00},
    {"decine", "clicca sulla cifra delle decine", 10, 0, 0x80FF80},
    {"unità", "clicca sulla cifra delle unità", 10, 0, 0xC0FFC0},
    {"decimi", "clicca sulla cifra dei decimi", 10, 0, 0x00FFFF},
    {"centesimi", "clicca sulla cifra dei centesimi", 10, 0, 0x80FFFF},
    {"millesimi", "clicca sulla cifra dei millesimi", 10, 0, 0xC0FFFF},
}};

namespace {

constexpr frame::Font kFascia{"Arial", 18, true};

// Builds the digit label for place p on the shared row y 1935, taking its name and background from
// posti, so the table and posti cannot disagree.
constexpr Controllo cifra(int p, double x, double l) {
    return {.nome = posti[p].etichetta, .x = x, .y = 1935, .l = l, .a = 615, .font = {"Arial", 24, true},
            .sfondo = posti[p].sfondo, .allinea = Allinea::Centro};
}

constexpr Controllo parola(const char* nome, const char* testo, double y, quint32 c) {
    return {.nome = nome, .testo = testo, .x = 6300, .y = y, .font = kFascia, .testoColore = c, .adatta = true};
}

// Each tally label starts at "0" so that contaInFascia can read it back as a number.
constexpr Controllo conto(const char* nome, double y, double l, quint32 c) {
    return {.nome = nome, .testo = "0", .x = 5805, .y = y, .l = l, .a = 375, .font = kFascia, .testoColore = c};
}

const Controllo kForm1[] = {
    {.nome = "lbricomincia", .x = -135, .y = 0, .l = 11955, .a = 645, .font = {"Arial", 15.75, true},
     .testoColore = 0x0000FF, .sfondo = 0xFFFFC0, .allinea = Allinea::Centro},
    {.nome = "quesito", .x = 315, .y = 45, .font = {"Arial", 24, true}, .adatta = true},
    cifra(1, 1500, 660),
    cifra(2, 2265, 615),
    cifra(3, 2985, 615),
    cifra(4, 3720, 615),
    {.nome = "virgola", .testo = ",", .x = 4455, .y = 1725, .l = 375, .a = 1095, .font = {"Arial", 48, true},
     .allinea = Allinea::Centro},
    cifra(5, 4905, 615),
    cifra(6, 5625, 615),
    cifra(7, 6345, 615),
    parola("Label17", "eccezionale", 3120, 0xFF0000),
    parola("Label19", "buono", 3780, 0x008000),
    parola("Label20", "sufficiente", 4410, 0x000000),
    parola("Label21", "occorre esercitarsi", 5130, 0x0000C0),
    conto("Label15_0", 3120, 615, 0xFF0000),
    conto("Label15_1", 3780, 495, 0x008000),
    conto("Label15_2", 4455, 615, 0x000000),
    conto("Label15_3", 5130, 615, 0x0000C0),
    {.nome = "lbfine", .x = 3825, .y = 6255, .font = {"Arial", 27.75}, .testoColore = 0x0000FF, .adatta = true},
    {.nome = "Frame1", .tipo = Tipo::Cornice, .x = 0, .y = 7605, .l = 11895, .a = 915, .sfondo = 0xFF0000},
    {.nome = "via", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "via", .x = 45, .y = 180, .l = 1830,
     .a = 645, .font = {"Arial", 26.25, true}},
    {.nome = "Tscorre", .padre = "Frame1", .x = 2835, .y = 270, .font = {"Arial", 21.75, true},
     .testoColore = 0xFFFFFF, .adatta = true},
    {.nome = "Label11", .padre = "Frame1", .testo = "risposte date", .x = 4185, .y = 270,
     .font = {"Arial", 15.75, true}, .testoColore = 0x00FFFF, .adatta = true},
    {.nome = "Label2", .padre = "Frame1", .x = 6525, .y = 180, .font = {"Arial", 24, true},
     .testoColore = 0x00FFFF, .adatta = true},
    {.nome = "chiudi", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "chiudi", .x = 7290, .y = 180,
     .l = 2175, .a = 600, .font = {"Arial", 18, true}},
    {.nome = "gratificazione", .x = 1215, .y = 720, .font = {"Arial", 48, true}, .testoColore = 0x0000FF,
     .adatta = true},
};

frame::Etichetta* etichetta(const QWidget* f, const QString& nome) {
    return frame::trova<frame::Etichetta>(f, nome);
}

}  // namespace

Form1::Form1() : FormBase(9480, 8520, colori::sfondo) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    frame::costruisci(this, kForm1);
    // The list names each of the 26 controls in kForm1.
    frame::registraForm(this, {"centesimi", "centinaia", "chiudi",  "decimi",    "decine",  "Frame1",
                               "gratificazione", "Label11", "Label15_0", "Label15_1", "Label15_2", "Label15_3",
                               "Label17", "Label19", "Label2", "Label20", "Label21", "lbfine", "lbricomincia",
                               "migliaia", "millesimi", "quesito", "Tscorre", "unità", "via", "virgola"});
    // p is captured by value, so each label's lambda passes its own place to cifra_Click.
    for (int p = 1; p <= 7; ++p)
        numerazione::cliccabile(frame::trova(this, QString::fromUtf8(posti[p].etichetta)),
                                [this, p] { cifra_Click(p); });

    inCorso = false;
    primatoSerie = 300;
    cronometro = 0;
    etichetta(this, "Tscorre")->setText(QStringLiteral("0"));
    domandeFatte = 0;
    etichetta(this, "Label2")->setText(QStringLiteral("0"));
    // Because cifra_Click tests domandeFatte > limiteDomande, a limit of 5 ends a series at the
    // sixth right answer.
    limiteDomande = 5;
    etichetta(this, "lbricomincia")->setText(testi::premiVia);
    frame::audio::suona(QStringLiteral("premivia"));
    // the last band has no upper bound: every series falls in one
    fasce = {{{0, 15}, {16, 25}, {26, 50}, {51, std::nullopt}}};

    // The timer ticks all the time; Timer1_Timer ignores ticks while no series is running.
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(1000);
    connect(timer1_, &QTimer::timeout, this, &Form1::Timer1_Timer);
    timer1_->start();

    connect(frame::trova<QPushButton>(this, "via"), &QPushButton::clicked, this, &Form1::Via_Click);
    frame::collegaChiusura(frame::trova<QPushButton>(this, "chiudi"));
}

// Via_Click also runs after each right answer to set up the next question, so it re-enables all
// seven labels that earlier clicks greyed.
void Form1::Via_Click() {
    for (int p = 1; p <= 7; ++p) frame::trova(this, QString::fromUtf8(posti[p].etichetta))->setEnabled(true);
    etichetta(this, "Label2")->setText(QString::number(domandeFatte));
    etichetta(this, "lbfine")->setText(QString());
    etichetta(this, "lbricomincia")->setText(QString());
    frame::trova(this, "via")->hide();
    // inizio is set only when a series starts, so later calls within the series keep the clock and
    // its penalties running.
    if (!inCorso) {
        inizio = frame::orologio();
        inCorso = true;
    }
    for (int p = 1; p <= 7; ++p)
        etichetta(this, QString::fromUtf8(posti[p].etichetta))
            ->setText(QString::number(frame::estrai(posti[p].ampiezza, posti[p].minimo)));
    // The place asked is drawn from 1 to 7 and differs from the previous one; the previous place
    // is kept across series.
    postoChiesto = frame::estraiDiverso(7, 1, postoPrecedente);
    postoPrecedente = postoChiesto;
    etichetta(this, "quesito")->setText(QString::fromUtf8(posti[postoChiesto].domanda));
}

void Form1::cifra_Click(int posto) {
    // A clicked label is greyed at once, right or wrong, and stays so until the next Via_Click.
    frame::trova(this, QString::fromUtf8(posti[posto].etichetta))->setEnabled(false);
    auto* gratificazione = etichetta(this, "gratificazione");
    // postoChiesto is 0 before the first via and after a series ends, so any click then takes the
    // wrong branch.
    if (postoChiesto != 0 && posto == postoChiesto) {
        etichetta(this, "quesito")->setText(QString());
        ++domandeFatte;
        gratificazione->setText(testi::bene);
        frame::audio::suonaPremio(QStringLiteral("esatto"));
        frame::pausa(1.0, true);
        gratificazione->setText(QString());
        if (domandeFatte > limiteDomande)
            fineSerie();
        else
            Via_Click();
        return;
    }
    gratificazione->setText(testi::riprova);
    frame::audio::suona(QStringLiteral("sbagliato1"));
    coloreSfondo(colori::errore);
    // Moving inizio back by 3 s adds 3 s to every later reading: a wrong click followed by its 1 s
    // pause shows up as 4 s more on the next tick.
    inizio -= kPenalita;
    frame::pausa(1.0, true);
    gratificazione->setText(QString());
    coloreSfondo(colori::sfondo);
}

void Form1::fineSerie() {
    // the series time as the last tick left it
    const qint64 t = cronometro;
    // The test is strict, so matching the record is not a new one; primatoSerie starts at 300, so
    // any first series under 300 s sets it.
    if (t < primatoSerie) {
        etichetta(this, "lbfine")->setText(testi::nuovoRecord);
        primatoSerie = t;
    }
    numerazione::contaInFascia(this, fasce, t);
    etichetta(this, "lbricomincia")->setText(testi::premiVia);
    frame::audio::suona(QStringLiteral("premivia"));
    // Label2 shows the finished count before domandeFatte is reset; Via_Click later shows 0.
    etichetta(this, "Label2")->setText(QString::number(domandeFatte));
    domandeFatte = 0;
    // With inCorso false, ticks stop updating Tscorre, so the final time stays on screen.
    inCorso = false;
    QWidget* via = frame::trova(this, "via");
    via->show();
    via->setFocus();  // Enter starts the next series
    postoChiesto = 0;
}

void Form1::Timer1_Timer() {
    if (!inCorso) return;
    // Elapsed seconds are floored and clamped at 0; for example, inizio 10 and a clock reading of
    // 23.7 give 13, and after one penalty (inizio 7) the same reading gives 16.
    cronometro = static_cast<qint64>(std::floor(std::max(0.0, frame::orologio() - inizio)));
    etichetta(this, "Tscorre")->setText(QString::number(cronometro));
}

}  // namespace placeslots
