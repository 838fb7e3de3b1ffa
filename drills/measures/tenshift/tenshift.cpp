/*
 * Runs a timed drill in which the pupil multiplies or divides a decimal number by 10, 100 or 1000
 * and types the result. The constructor builds the controls from kForm and kOpzioni, wires the
 * level buttons, Via, the answer box and a one-second timer, and then calls Form_Load to reset the
 * run. Control passes from Option_Click to Via_Click to poni, which draws a question and sets
 * inCorso to -1. Text3_KeyPress judges each Enter: a right answer calls poni again or ends the
 * series through fineSerie, and a wrong one moves inizio back as a penalty. Every handler reads
 * the shared state in inCorso, inizio, occupato_ and livello.
 */
#include "tenshift.h"

#include "comune.h"

#include "frame/audio.h"
#include "frame/estrazione.h"
#include "frame/piattaforma.h"
#include "frame/ridimschermo.h"
#include "frame/serie.h"

#include <QRadioButton>
#include <QScopedValueRollback>
#include <QTimer>

#include <cmath>

namespace tenshift {

using frame::Allinea;
using frame::Controllo;
using frame::Font;
using frame::Tipo;

// Each level holds its option button name, the largest drawn integer, the most decimal places and
// powers of ten, the number of right answers in a series, and four bands in whole seconds. The
// test puts 30 s in the first band and 31 s in the second, so both ends of a band count as inside
// it. The last band has no upper end, so 91 s or more always falls in it.
const std::array<LivelloDifficolta, 3> livelli = {{
    {"Option1_1", 99, 2, 5, {{{0, 30}, {31, 55}, {56, 90}, {91, std::nullopt}}}},
    {"Option2_1", 999, 2, 5, {{{0, 40}, {41, 55}, {56, 90}, {91, std::nullopt}}}},
    {"Option3_1", 999, 3, 4, {{{0, 40}, {41, 55}, {56, 90}, {91, std::nullopt}}}},
}};

namespace {

constexpr quint32 kFondo = 0xE0E0E0;
constexpr quint32 kErrore = 0xC0C0FF;
constexpr quint32 kRosso = 0x0000FF;
constexpr quint32 kBlu = 0xFF0000;
constexpr quint32 kGiallo = 0x00FFFF;

constexpr Font kGrande{"Arial", 27.75, true};
constexpr Font kBanda{"Arial", 18, true};
constexpr Font kOpzione{"Arial", 9.75, true};

// Band k of fasce shares colour k with its caption label and with its counter label Label15_k.
constexpr quint32 kColoriBande[] = {0xC00000, 0x008000, 0x000000, 0x0000C0};

const Controllo kForm[] = {
    {.nome = "lbricomincia", .x = 0, .y = 0, .l = 11850, .a = 660, .font = {"Arial", 26.25, false, true},
     .testoColore = kRosso, .sfondo = 0xFFFFC0, .allinea = Allinea::Centro},
    {.nome = "frame1", .tipo = Tipo::Cornice, .testo = "aiuta a risolvere le equivalenze nelle scale di misura",
     .x = 495, .y = 1980, .l = 10455, .a = 2175, .font = {"Arial", 18, true}, .sfondo = kFondo},
    {.nome = "Label3", .padre = "frame1", .testo = " ", .x = 0, .y = 720, .l = 1815, .a = 900, .font = kGrande,
     .allinea = Allinea::Centro},
    {.nome = "Label4", .padre = "frame1", .x = 1710, .y = 810, .l = 495, .a = 855, .font = {"Arial", 20.25, true},
     .allinea = Allinea::Centro},
    {.nome = "Label5", .padre = "frame1", .x = 2205, .y = 705, .l = 1665, .a = 855, .font = kGrande,
     .allinea = Allinea::Centro},
    {.nome = "Label6", .padre = "frame1", .testo = "=", .x = 3870, .y = 825, .l = 495, .a = 615,
     .font = {"Arial", 24, true}},
    {.nome = "Text3", .tipo = Tipo::Casella, .padre = "frame1", .x = 4245, .y = 585, .l = 6135, .a = 1200,
     .font = {"Arial", 36}, .testoColore = kRosso, .allinea = Allinea::Centro},
    {.nome = "Label9", .x = 5805, .y = 945, .font = {"Arial", 36, true}, .testoColore = kRosso,
     .allinea = Allinea::Centro, .adatta = true},
    {.nome = "Label7", .x = 11070, .y = 2790, .font = {"Arial", 24, true}, .adatta = true},
    {.nome = "lbfine", .x = 90, .y = 4725, .font = {"Arial", 27.75}, .testoColore = kRosso, .adatta = true},
    {.nome = "Label17", .testo = "eccezionale", .x = 8310, .y = 4305, .font = kBanda, .testoColore = kColoriBande[0],
     .adatta = true},
    {.nome = "Label19", .testo = "buono", .x = 8310, .y = 4890, .font = kBanda, .testoColore = kColoriBande[1],
     .adatta = true},
    {.nome = "Label20", .testo = "sufficiente", .x = 8310, .y = 5475, .font = kBanda, .testoColore = kColoriBande[2],
     .adatta = true},
    {.nome = "Label21", .testo = "occorre esercitarsi", .x = 8310, .y = 6060, .font = kBanda,
     .testoColore = kColoriBande[3], .adatta = true},
    {.nome = "Label15_0", .testo = "0", .x = 7965, .y = 4320, .l = 615, .a = 375, .font = kBanda,
     .testoColore = kColoriBande[0]},
    {.nome = "Label15_1", .testo = "0", .x = 7965, .y = 4890, .l = 495, .a = 375, .font = kBanda,
     .testoColore = kColoriBande[1]},
    {.nome = "Label15_2", .testo = "0", .x = 7965, .y = 5490, .l = 615, .a = 375, .font = kBanda,
     .testoColore = kColoriBande[2]},
    {.nome = "Label15_3", .testo = "0", .x = 7965, .y = 6075, .l = 615, .a = 375, .font = kBanda,
     .testoColore = kColoriBande[3]},
    {.nome = "Label8", .x = 855, .y = 6795, .font = {"Arial", 20.25}, .adatta = true},
    {.nome = "frame", .tipo = Tipo::Cornice, .x = 0, .y = 7515, .l = 11880, .a = 1080, .sfondo = kBlu},
    {.nome = "Via", .tipo = Tipo::Pulsante, .padre = "frame", .testo = "Via", .x = 75, .y = 150, .l = 1830, .a = 780,
     .font = {"Arial", 26.25, true}, .visibile = false},
    {.nome = "Label18", .padre = "frame", .testo = "tempo", .x = 3960, .y = 315, .font = kBanda,
     .allinea = Allinea::Centro, .adatta = true},
    {.nome = "Label11", .padre = "frame", .testo = "domanda", .x = 6765, .y = 405, .l = 1575, .a = 495,
     .font = {"Arial", 15.75, true}, .testoColore = kGiallo},
    {.nome = "Label2", .padre = "frame", .x = 8895, .y = 255, .font = {"Arial", 24, true}, .testoColore = kGiallo,
     .adatta = true},
    {.nome = "chiudi", .tipo = Tipo::Pulsante, .padre = "frame", .testo = "chiudi", .x = 9585, .y = 180, .l = 2160,
     .a = 780, .font = kBanda, .sfondo = kFondo},
};

// The level choice, three option buttons in the bottom bar.
const Controllo kOpzioni[] = {
    {.nome = "Option1_1", .tipo = Tipo::Opzione, .padre = "frame", .testo = "Facile", .x = 2145, .y = 210, .l = 1215, .a = 195,
     .font = kOpzione, .testoColore = 0x000000, .sfondo = kBlu},
    {.nome = "Option2_1", .tipo = Tipo::Opzione, .padre = "frame", .testo = "Medio", .x = 2220, .y = 465, .l = 1230, .a = 195,
     .font = kOpzione, .testoColore = 0xFFFFFF, .sfondo = kBlu},
    {.nome = "Option3_1", .tipo = Tipo::Opzione, .padre = "frame", .testo = "Difficile", .x = 2325, .y = 705, .l = 1245, .a = 195,
     .font = kOpzione, .testoColore = kGiallo, .sfondo = kBlu},
};

// Gives whole elapsed seconds, rounded down and never below zero: 12.7 gives 12, and -0.3 floors
// to -1 and is raised to 0.
qint64 interi(double secondi) { return std::max<qint64>(0, static_cast<qint64>(std::floor(secondi))); }

}  // namespace

Form1::Form1(QWidget* padre) : FormBase(11880, 8595, kFondo, padre) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    frame::costruisci(this, kForm);
    frame::costruisci(this, kOpzioni);
    for (int i = 0; i < 3; ++i) {
        auto* o = frame::trova<QRadioButton>(this, QString::fromLatin1(kOpzioni[i].nome));
        // toggled also fires for the button being unchecked, so only the newly checked button
        // reaches Option_Click.
        connect(o, &QRadioButton::toggled, this, [this, i](bool scelto) {
            if (scelto) Option_Click(i);
        });
    }
    // self-sizing labels centred on their design place
    misure::ancora(frame::trova<frame::Etichetta>(this, QStringLiteral("Label9")), this, Allinea::Centro);
    misure::ancora(frame::trova<frame::Etichetta>(this, QStringLiteral("Label18")), this, Allinea::Centro);
    text3()->setEnabled(false);
    // The box passes every key to Text3_KeyPress first, and a true result stops the key from
    // reaching the box.
    text3()->tastoPremuto = [this](int c) { return Text3_KeyPress(c); };
    frame::collegaChiusura(frame::trova<QPushButton>(this, QStringLiteral("chiudi")));
    connect(frame::trova<QPushButton>(this, QStringLiteral("Via")), &QPushButton::clicked, this, [this] { Via_Click(); });

    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(1000);
    connect(timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    // Form_Load starts timer1_, so it must run after the timer is created.
    Form_Load();
}

frame::Casella* Form1::text3() const { return frame::trova<frame::Casella>(this, QStringLiteral("Text3")); }

void Form1::scrivi(const char* nome, const QString& testo) {
    frame::trova<frame::Etichetta>(this, QLatin1String(nome))->setText(testo);
}

void Form1::Form_Load() {
    frame::registraForm(this,
                        {"chiudi",  "frame1",  "frame",   "Label11", "Label15_0", "Label15_1", "Label15_2",
                         "Label15_3", "Label17", "Label18", "Label19", "Label2",    "Label20",   "Label21",
                         "Label3",  "Label4",  "Label5",  "Label6",  "Label7",    "Label8",    "Label9",
                         "lbfine",  "lbricomincia", "Option1_1", "Option2_1", "Option3_1", "Text3", "Via"},
                        false);
    // An inCorso of 0 means no series is running, so the next poni starts a new one. fineSerie
    // takes only a strictly smaller time as a record, so with primatoSerie at 300 a first series
    // needs under 300 seconds to set one.
    inCorso = 0;
    primatoSerie = 300;
    cronometro = 0;
    numeroDomanda = 0;
    scrivi("Label2", QStringLiteral("0"));
    text3()->clear();
    // Via stays hidden until a level is chosen, so no question can be drawn while livello is null.
    frame::trova(this, QStringLiteral("Via"))->hide();
    scrivi("lbricomincia", testi::scegli);
    // the keyboard starts on the level choice, not on the close button
    frame::trova(this, QLatin1String(livelli[0].opzione))->setFocus();
    timer1_->start();
}

void Form1::Option_Click(int k) {
    // the level holds for the rest of the run
    for (int i = 0; i < 3; ++i)
        if (i != k) frame::trova(this, QLatin1String(livelli[i].opzione))->hide();
    // livello points into the static livelli table and keeps that level for the rest of the run.
    livello = &livelli[k];
    scrivi("lbricomincia", testi::incomincia);
    frame::audio::suona(QStringLiteral("premivia"));
    QWidget* via = frame::trova(this, QStringLiteral("Via"));
    via->show();
    // Difficile enables the box at once, but inCorso is still 0, so an Enter typed there is eaten
    // without being judged until Via starts a series.
    if (k == 2) text3()->setEnabled(true);
    via->setFocus();
}

void Form1::Via_Click() {
    // occupato_ is true while an answer is being judged, including its pauses, so a Via click
    // arriving then draws no new question.
    if (occupato_ || !livello) return;
    poni();
}

void Form1::poni() {
    const double adesso = frame::orologio();
    // Only the first question of a series resets the start time, the counter and the clock label.
    // Later calls made after a right answer leave inizio and numeroDomanda running.
    if (inCorso == 0) {
        inizio = adesso;
        numeroDomanda = 1;
        scrivi("Label2", QString::number(numeroDomanda));
        cronometro = interi(adesso - *inizio);
        scrivi("Label18", QString::number(cronometro));
        text3()->setEnabled(true);
    }
    scrivi("lbfine", QString());
    scrivi("lbricomincia", QString());

    segnoOperazione = frame::estrai(2);
    const int n = frame::estrai(livello->valoreMassimo);
    const int decimali = frame::estrai(livello->passiMassimi);
    // Example from the test draws: sign 1, n 47, decimali 1 and zeri 2 give numeroDato 4,7 and
    // fattoreDieci 100, so the question reads 4,7 X 100. rispostaAttesa is then 470, and
    // rispostaOpposta, the result of the other operation, is 0,047.
    numeroDato = Decimale::da(n, -decimali);
    const int zeri = frame::estrai(livello->passiMassimi, 1);
    fattoreDieci = Decimale::da(1, zeri);
    scrivi("Label3", numeroDato.testo());
    scrivi("Label5", fattoreDieci.testo());
    if (segnoOperazione == 1) {
        scrivi("Label4", testi::per);
        rispostaAttesa = numeroDato.per10(zeri);
        // rispostaOpposta is used only to choose the hint after a wrong answer.
        rispostaOpposta = numeroDato.per10(-zeri);
    } else {
        scrivi("Label4", testi::diviso);
        rispostaAttesa = numeroDato.per10(-zeri);
        rispostaOpposta = numeroDato.per10(zeri);
    }
    frame::trova(this, QStringLiteral("Via"))->hide();
    text3()->setEnabled(true);
    text3()->clear();
    text3()->setFocus();
    // A value of -1 opens the question, and Text3_KeyPress judges Enter only in this state.
    inCorso = -1;
}

bool Form1::Text3_KeyPress(int tasto) {
    // A typed comma enters the box as a point, and returning true keeps the comma itself out of
    // the box.
    if (tasto == u',') {
        text3()->insert(QStringLiteral("."));
        return true;
    }
    // 13 is Enter. Every other key returns false and is handled by the box as usual.
    if (tasto != 13) return false;
    // An Enter outside an open question, or during the pause of an earlier judgement, is eaten
    // without being judged. The test sends the right answer during such a pause, and it is not
    // counted.
    if (inCorso != -1 || occupato_) return true;
    // an empty box is no answer; text with no leading number is a wrong one
    if (frame::risposte::vuota(text3()->text())) return true;
    const std::optional<Decimale> v = frame::risposte::decimaleIniziale(text3()->text());
    // occupato_ stays true until this function returns by any path, so it covers the pausa calls
    // that let events through.
    QScopedValueRollback<bool> occupato(occupato_, true);

    if (v && *v == rispostaAttesa) {
        text3()->setEnabled(false);
        ++numeroDomanda;
        scrivi("Label2", QString::number(numeroDomanda));
        // the series time at this answer, penalties included
        cronometro = interi(frame::orologio() - inizio.value_or(frame::orologio()));
        scrivi("Label18", QString::number(cronometro));
        // numeroDomanda has already been advanced, so with limiteDomande 5 the fifth right answer
        // makes it 6 and ends the series, and Label2 then shows 6.
        if (numeroDomanda > livello->limiteDomande) {
            fineSerie(cronometro);
            return true;
        }
        scrivi("Label9", testi::bene);
        frame::audio::suonaPremio(QStringLiteral("esatto"));
        // The pause lets events run, which is why Enter and Via are both guarded by occupato_
        // meanwhile.
        frame::pausa(1.0, true);
        scrivi("Label9", QString());
        poni();
        return true;
    }

    // wrong: 8 seconds more, the hint, and the same question
    if (inizio) *inizio -= 8;
    coloreSfondo(kErrore);
    // text with no number reads as 0 for the hint
    const double distanza = std::abs(v.value_or(Decimale{}).valore() - rispostaOpposta.valore());
    scrivi("Label9", distanza < 1 ? testi::segno : testi::calcolo);
    frame::audio::suona(QStringLiteral("sbagliato1"));
    frame::pausa(1.0, true);
    coloreSfondo(kFondo);
    text3()->clear();
    text3()->setFocus();
    return true;
}

void Form1::fineSerie(qint64 t) {
    // Each band whose range holds t has its counter label incremented by reading back its current
    // number. With this table the bands do not overlap, so one counter moves.
    for (int k = 0; k < 4; ++k) {
        if (!livello->fasce[k].contiene(t)) continue;
        auto* e = frame::trova<frame::Etichetta>(this, QStringLiteral("Label15_%1").arg(k));
        e->setText(QString::number(e->text().trimmed().toLongLong() + 1));
    }
    // the best time is the time achieved; an equal time is no record
    if (t < primatoSerie) {
        primatoSerie = t;
        scrivi("Label8", QString::number(primatoSerie) + testi::recordAttuale);
        scrivi("lbfine", testi::nuovoRecord);
    }
    scrivi("Label9", QString());
    text3()->clear();
    text3()->setEnabled(false);
    QWidget* via = frame::trova(this, QStringLiteral("Via"));
    via->show();
    scrivi("lbricomincia", testi::ricomincia);
    frame::audio::suona(QStringLiteral("premivia"));
    scrivi("Label2", QString::number(numeroDomanda));
    // Setting inCorso back to 0 makes the next Via start question 1 with a fresh inizio.
    // primatoSerie and the band counters carry over to the next series.
    inCorso = 0;
    via->setFocus();
}

void Form1::Timer1_Timer() {
    // Nothing is timed before the first Via, because inizio is empty until poni sets it.
    if (!inizio) return;
    cronometro = interi(frame::orologio() - *inizio);
    // cronometro keeps updating between series, but Label7 changes only while a question is open.
    if (inCorso == -1) scrivi("Label7", QString::number(cronometro));
}

}  // namespace tenshift
