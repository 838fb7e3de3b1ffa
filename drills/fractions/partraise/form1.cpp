/*
 * Runs the partraise drill. The constructor lays out the window from kForm1 and the bottom bar,
 * wires INVIO in the two boxes and the VIA button, and hides the exercise until VIA is pressed.
 * VIA_Click draws a fraction and an exponent with estraiPotenza, caches both powers and shows
 * them. Text1_KeyPress judges the numerator and opens Text2, whose right answer calls VIA_Click
 * again for the next exercise. esponentePrecedente_ carries the last exponent into the next draw,
 * and serie_ keeps the error and question counts shown in the bar.
 */
#include "form1.h"

#include "testi.h"

#include "comune/disegno.h"
#include "comune/frazione.h"
#include "comune/passo.h"

#include "frame/estrazione.h"
#include "frame/ridimschermo.h"

namespace partraise {

using frame::Allinea;
using frame::Controllo;
using frame::Font;
using frame::Tipo;
namespace colori = frazioni::colori;

namespace {

constexpr Font k36g{"Arial", 36, true};

// Red, bold, 36-point centred label, used for the bar (Label3), the numerator (espressione) and
// the denominator (Label2) of the bracketed fraction.
constexpr Controllo rosso(const char* nome, const char* testo, double x, double y, double l, double a) {
    return {.nome = nome, .testo = testo, .x = x, .y = y, .l = l, .a = a, .font = k36g,
            .testoColore = colori::rosso, .allinea = Allinea::Centro, .adatta = true};
}
// Both brackets share one 405×1335 size and a 60-point font; only their glyph and position differ.
constexpr Controllo parentesi(const char* nome, const char* testo, double x, double y) {
    return {.nome = nome, .testo = testo, .x = x, .y = y, .l = 405, .a = 1335, .font = {"Arial", 60},
            .adatta = true};
}
// Answer box in the form's colour; its design text ("100", "120") is cleared before the pupil
// types, by VIA_Click for Text1 and by Text1_KeyPress for Text2.
constexpr Controllo risposta(const char* nome, const char* testo, double x, double y, double l, double a) {
    return {.nome = nome, .tipo = Tipo::Casella, .testo = testo, .x = x, .y = y, .l = l, .a = a, .font = k36g,
            .sfondo = colori::form, .allinea = Allinea::Centro};
}

// Design twips of Form1; labels lie beneath boxes and buttons, and
// within each of the two a later row lies above an earlier one.
const Controllo kForm1[] = {
    frazioni::avviso(45),
    frazioni::gratifica(2625, 885),
    parentesi("parentesi1", "(", 3795, 2970),
    rosso("Label3", "___", 4080, 3060, 1215, 825),
    rosso("espressione", "10", 4245, 2970, 810, 840),
    rosso("Label2", "2", 4470, 3855, 405, 840),
    parentesi("parentesi2", ")", 5175, 2955),
    {.nome = "Label1", .testo = "2", .x = 5340, .y = 2730, .l = 195, .a = 435, .font = {"Arial", 18, true},
     .testoColore = colori::blu, .allinea = Allinea::Destra, .adatta = true},
    {.nome = "esponente", .testo = "esponente", .x = 4740, .y = 2355, .l = 1485, .a = 330,
     .font = {"Arial", 14.25, true}, .testoColore = colori::blu, .allinea = Allinea::Centro, .adatta = true},
    {.nome = "base", .testo = "base", .x = 3990, .y = 4710, .l = 1305, .a = 405, .font = {"Arial", 14.25, true},
     .testoColore = colori::rosso, .allinea = Allinea::Centro},
    {.nome = "LbUguale", .testo = "=", .x = 5595, .y = 3405, .l = 420, .a = 840, .font = k36g, .adatta = true},
    {.nome = "Label4", .testo = "____", .x = 6120, .y = 3045, .l = 1620, .a = 840, .font = k36g, .adatta = true},
    risposta("Text1", "100", 6195, 2895, 1425, 795),
    risposta("Text2", "120", 6210, 3945, 1470, 780),
    frazioni::pulsanteOK(3315, 5715),
    frazioni::pulsanteCancella(7650, 5760),
};

// Design positions of the bottom bar's VIA, ranking, end and code controls, turned into controls
// by frazioni::barraInferiore in the constructor.
const frazioni::PostiBarra kBarra{.y = 8070, .viaX = 165, .viaY = 165, .classificaX = 6525, .classificaY = 165,
                                  .fineX = 8685, .fineY = 165, .codiceX = 10755, .codiceY = 270};

// Passes of the draw before the fixed exercise is taken.
constexpr int kTentativi = 1000;

}  // namespace

// Multiplies base into 1 esponente times, so esponente 0 (or less) gives 1, and elevato(2, 3) runs
// 1, 2, 4, 8. Even 11^10, about 2.6e10, fits well inside qint64.
qint64 elevato(qint64 base, int esponente) {
    qint64 p = 1;
    for (int i = 0; i < esponente; ++i) p *= base;
    return p;
}

// Retries a whole pass until every rule holds, at most kTentativi times; each pass draws the
// exponent, then the numerator, then perhaps the denominator, so the order of chance values
// consumed matters to a scripted source.
Potenza estraiPotenza(int esponentePrecedente) {
    for (int i = 0; i < kTentativi; ++i) {
        Potenza p;
        p.esponente = frame::estrai(11);
        p.numeratore = frame::estrai(11);
        // Zero to the power zero keeps the numerator and redraws only the exponent, with estrai(6,
        // 2); in the test's scripted run this gives 0/1 to the 7th.
        if (p.esponente == 0 && p.numeratore == 0) p.esponente = frame::estrai(6, 2);
        // The numerator's power is tested before the denominator is drawn, so a refused pass uses
        // only two chance values: 5^3 = 125 is refused and the next pass starts with a fresh
        // exponent.
        if (elevato(p.numeratore, p.esponente) >= 101) continue;
        p.denominatore = frame::estrai(10, 1);
        // A clash moves the denominator one up, so 4/4 becomes 4/5 and 10/10 becomes 10/11; the
        // moved value is then checked only by the power test below.
        if (p.denominatore == p.numeratore) ++p.denominatore;
        // esponentePrecedente_ starts at 0, so the first exercise never has exponent 0 while later
        // ones can; a denominator power such as 5^3 = 125 also sends the loop round again.
        if (p.esponente != esponentePrecedente && elevato(p.denominatore, p.esponente) < 101) return p;
    }
    // The fallback still keeps the rules: 1/2 with exponent 3 after a 2, else exponent 2, so it
    // differs from the previous one and both powers stay at most 8.
    return {.numeratore = 1, .denominatore = 2, .esponente = esponentePrecedente == 2 ? 3 : 2};
}

Form1::Form1()
    : FormBase(12000, 9000, colori::form), serie_(new frame::SerieDomande(this)), esercizi_(this, serie_) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    frame::costruisci(this, kForm1);
    frame::costruisci(this, frazioni::barraInferiore(kBarra));
    text1_ = frame::trova<frame::Casella>(this, QStringLiteral("Text1"));
    text2_ = frame::trova<frame::Casella>(this, QStringLiteral("Text2"));
    frazioni::suInvio(text1_, [this] { Text1_KeyPress(); });
    frazioni::suInvio(text2_, [this] { Text2_KeyPress(); });
    connect(frame::trova<QPushButton>(this, QStringLiteral("VIA")), &QPushButton::clicked, this,
            [this] { VIA_Click(); });
    // dopoClassifica is handed to the bar so that after the ranking tally the focus goes back to
    // the open answer box.
    frazioni::collegaBarra(this, serie_, [this] { dopoClassifica(); });

    frame::registraForm(this, {"avviso", "Command1", "Command2", "Command3", "FINE", "Frame1", "gratifica",
                               "LbCodice", "LbDomande", "LbErrori", "LbTempo", "VIA", "espressione", "LbUguale",
                               "Text1", "Label1", "Label2", "parentesi1", "parentesi2", "Text2", "base",
                               "esponente", "Label3", "Label4"});
    // After preparaAvvio both boxes are disabled and every part of the exercise is hidden, so
    // nothing of it shows before VIA_Click.
    frazioni::preparaAvvio(this);
    text1_->setEnabled(false);
    text2_->setEnabled(false);
    for (const char* n : {"LbUguale", "Text1", "Text2", "Label3", "Label4", "espressione", "parentesi1",
                          "parentesi2", "Label1", "Label2", "base", "esponente", "LbCodice"})
        frame::trova(this, QLatin1String(n))->hide();
}

void Form1::scriviAvviso(const QString& t) { frazioni::scrivi(frame::trova<QLabel>(this, QStringLiteral("avviso")), t); }

// Starts every exercise, both from the VIA button and after a right denominator in Text2_KeyPress:
// it resets, draws and rebuilds the display.
void Form1::VIA_Click() {
    esercizi_.azzeratutto();
    auto* espressione = frame::trova<QLabel>(this, QStringLiteral("espressione"));
    frazioni::scrivi(espressione, QString());
    espressione->hide();
    text1_->setEnabled(true);
    frame::trova(this, QStringLiteral("VIA"))->hide();
    frame::trova(this, QStringLiteral("Label3"))->show();
    // Text2 is hidden so each exercise opens on the numerator step alone.
    text2_->hide();
    esercizi_.avviaSerie(10);

    potenza_ = estraiPotenza(esponentePrecedente_);
    // The exponent is stored for the next draw, and both powers are worked out once here so the
    // handlers only compare: for (2/3)^2 they are 4 and 9.
    esponentePrecedente_ = potenza_.esponente;
    potenzaNumeratore_ = elevato(potenza_.numeratore, potenza_.esponente);
    potenzaDenominatore_ = elevato(potenza_.denominatore, potenza_.esponente);

    // The counters are rewritten from serie_->m after avviaSerie, so the labels follow any reset
    // made there.
    frazioni::scrivi(frame::trova<QLabel>(this, QStringLiteral("LbErrori")), QString::number(serie_->m.errori));
    frazioni::scrivi(frame::trova<QLabel>(this, QStringLiteral("LbDomande")), QString::number(serie_->m.domande));
    // espressione takes the numerator, Label2 the denominator and Label1 the exponent: (2/3)^2
    // writes 2, 3 and 2.
    frazioni::scrivi(espressione, QString::number(potenza_.numeratore));
    frazioni::scrivi(frame::trova<QLabel>(this, QStringLiteral("Label1")), QString::number(potenza_.esponente));
    frazioni::scrivi(frame::trova<QLabel>(this, QStringLiteral("Label2")), QString::number(potenza_.denominatore));
    for (const char* n : {"parentesi1", "parentesi2", "Label1", "Label2", "espressione", "LbUguale", "base",
                          "esponente", "Label4"})
        frame::trova(this, QLatin1String(n))->show();
    esercizi_.alternaAvviso();
    text1_->show();
    scriviAvviso(testi::scriviNumeratore);
    text1_->clear();
    text1_->setFocus();
}

// giusta decides from giudicaNumero's verdict against the cached power; on false the form stays on
// the numerator step, so 4,4 or 4a against 4 change nothing here.
void Form1::Text1_KeyPress() {
    if (!frazioni::giusta(serie_, text1_, frazioni::giudicaNumero(text1_->text(), potenzaNumeratore_)))
        return;
    serie_->flashbravo();
    scriviAvviso(testi::scriviDenominatore);
    text2_->show();
    text2_->setEnabled(true);
    text2_->clear();
    text2_->setFocus();
    // Text1 is disabled only after Text2 has the focus, and it keeps the accepted numerator on
    // screen.
    text1_->setEnabled(false);
}

void Form1::Text2_KeyPress() {
    // judged exactly like the numerator: a decimal is never rounded into
    // a right whole answer
    if (!frazioni::giusta(serie_, text2_, frazioni::giudicaNumero(text2_->text(), potenzaDenominatore_)))
        return;
    // A right denominator goes straight to VIA_Click, which draws and shows the next exercise:
    // there is no separate result step.
    serie_->flashbravo();
    text2_->setEnabled(false);
    VIA_Click();
}

// Numerator step: Text1 shows and is enabled, so it gets the focus. Denominator step: Text1 still
// shows but is disabled, so Text2 gets it. Before VIA neither test holds and the focus is left
// alone.
void Form1::dopoClassifica() {
    if (!text1_->isHidden() && text1_->isEnabled())
        text1_->setFocus();
    else if (text2_->isEnabled() && !text1_->isHidden())
        text2_->setFocus();
}

}  // namespace partraise
