/*
 * Builds the partwords form from design twips and asks one question at a time about a table
 * fraction. VIA_Click draws a row and a question type, writes numerator, denominator and quotient,
 * shows the prompt, and stores in codiceRisposta_ the control that answers it. Each of the six
 * clickable controls calls clic with its own code; a wrong click flashes and leaves the question
 * posed, while a right one praises and calls VIA_Click again for the next question. serie_ and
 * esercizi_ keep the series and the count of questions across these calls.
 */
#include "form1.h"

#include "tabelle.h"
#include "testi.h"

#include "comune/cliccabile.h"
#include "comune/disegno.h"
#include "comune/frazione.h"
#include "comune/passo.h"

#include "frame/estrazione.h"
#include "frame/ridimschermo.h"

#include <array>

namespace partwords {

using frame::Allinea;
using frame::Controllo;
using frame::Font;
using frame::Tipo;
namespace colori = frazioni::colori;

namespace {

constexpr Font k36{"Arial", 36};

// The three kind boxes share a row (y 4005) and a height; they differ in x, width and background.
constexpr Controllo tipoBox(const char* nome, const char* testo, double x, double l, quint32 sfondo) {
    return {.nome = nome, .testo = testo, .x = x, .y = 4005, .l = l, .a = 1575, .font = {"Arial", 21.75, true},
            .sfondo = sfondo, .allinea = Allinea::Centro};
}

// Design twips of Form1; labels lie beneath boxes and buttons, and
// within each of the two a later row lies above an earlier one.
const Controllo kForm1[] = {
    frazioni::avviso(),
    frazioni::gratifica(2625, 885),
    {.nome = "numeratore", .testo = "12", .x = 4290, .y = 2055, .l = 1065, .a = 945, .font = k36,
     .allinea = Allinea::Centro},
    {.nome = "espressione", .testo = "___", .x = 4275, .y = 2070, .l = 1215, .a = 840, .font = {"Arial", 36, true},
     .adatta = true},
    {.nome = "denominatore", .testo = "12", .x = 4320, .y = 2805, .l = 1065, .a = 945, .font = k36,
     .allinea = Allinea::Centro},
    {.nome = "LbUguale", .testo = "=", .x = 5895, .y = 2430, .l = 420, .a = 840, .font = {"Arial", 36, true},
     .adatta = true},
    {.nome = "quoziente", .testo = "12", .x = 6390, .y = 2340, .l = 810, .a = 825, .font = k36, .adatta = true},
    tipoBox("Label1", "FRAZIONE PROPRIA", 1260, 2820, 0xC0FFFF),
    tipoBox("Label2", "FRAZIONE IMPROPRIA", 4650, 2670, 0xC0C0FF),
    tipoBox("Label3", "FRAZIONE IMPROPRIA APPARENTE", 7890, 2670, 0xE0E0E0),
    frazioni::pulsanteOK(3570, 6405),
    frazioni::pulsanteCancella(7470, 6495),
    {.nome = "Text1", .tipo = Tipo::Casella, .x = 7710, .y = 990, .l = 2760, .a = 930,
     .font = {"Arial", 36, true}, .sfondo = colori::form, .visibile = false},
};

const frazioni::PostiBarra kBarra{.y = 8100, .viaX = 180, .viaY = 180, .classificaX = 6480, .classificaY = 165,
                                  .fineX = 8685, .fineY = 165, .codiceX = 10755, .codiceY = 270};

// The six answer controls, by their code 1 to 6.
constexpr std::array<const char*, 7> kControlli = {"", "numeratore", "denominatore", "quoziente",
                                                   "Label1", "Label2", "Label3"};

}  // namespace

// n < d gives a proper fraction. Otherwise the fraction is apparent when d divides n (6/3, and
// also 7/7) and improper when it does not (3/2).
Risposta tipo(int n, int d) {
    if (n < d) return propria;
    return n % d == 0 ? apparente : impropria;
}

// The division is done in float and then printed with 'g' and seven significant digits. 2/3 gives
// "0,6666667", 4/3 gives "1,333333", and 6/3 gives "2" because 'g' drops trailing zeros.
QString quozienteTesto(int n, int d) {
    const float q = float(n) / float(d);
    return QString::number(double(q), 'g', 7).replace(u'.', u',');
}

Form1::Form1()
    : FormBase(12000, 9000, colori::form), serie_(new frame::SerieDomande(this)), esercizi_(this, serie_) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    frame::costruisci(this, kForm1);
    frame::costruisci(this, frazioni::barraInferiore(kBarra));
    // Each control captures its own code r, so all six share the single rule in clic.
    for (int r = numeratore; r <= apparente; ++r)
        frazioni::cliccabile(frame::trova(this, QLatin1String(kControlli[r])),
                             [this, r] { clic(static_cast<Risposta>(r)); });
    // espressione lies over the numbers; being transparent to the mouse, it lets clicks reach
    // them.
    frazioni::trasparenteAlMouse(frame::trova(this, QStringLiteral("espressione")));
    connect(frame::trova<QPushButton>(this, QStringLiteral("VIA")), &QPushButton::clicked, this,
            [this] { VIA_Click(); });
    frazioni::collegaBarra(this, serie_);

    frame::registraForm(this, {"avviso", "Command1", "Command2", "Command3", "FINE", "Frame1", "gratifica",
                               "LbCodice", "LbDomande", "LbErrori", "LbTempo", "VIA", "espressione", "LbUguale",
                               "numeratore", "denominatore", "quoziente", "Label1", "Label2", "Label3"});
    frazioni::preparaAvvio(this);
    frame::trova(this, QStringLiteral("Text1"))->setEnabled(false);
    for (const char* n : {"Text1", "numeratore", "denominatore", "espressione", "quoziente", "LbUguale", "Label1",
                          "Label2", "Label3"})
        frame::trova(this, QLatin1String(n))->hide();
}

void Form1::VIA_Click() {
    esercizi_.azzeratutto();
    for (const char* n : {"Label1", "Label2", "Label3", "espressione", "VIA"})
        frame::trova(this, QLatin1String(n))->hide();
    // no box to type in: Enter must not press "FINE" or "CLASSIFICA"
    frazioni::togliFuoco(this);
    // A series is five answers long; the ranking opens when it ends.
    esercizi_.avviaSerie(5);

    // the row may repeat; the types come three different at a time
    esercizi_.numeroEsercizi = numeroRighe;
    // The row is drawn from 0 to numeroRighe - 1 and may repeat from one question to the next.
    const int riga = esercizi_.esercizioCorrente = frame::estrai(numeroRighe);
    // The drawn type runs from 1 to 4.
    tipoDomanda_ = esercizi_.estrazione.estraiEsercizio(4) + 1;
    esercizi_.mostraCodice();
    // LbCodice shows the row and the type, for example "5 4".
    frazioni::scrivi(frame::trova<QLabel>(this, QStringLiteral("LbCodice")),
                     QStringLiteral("%1 %2").arg(riga).arg(tipoDomanda_));

    const Frazione& f = tabellaFrazioni[riga];
    const int n = QByteArray(f.numeratore).toInt();
    const int d = QByteArray(f.denominatore).toInt();
    frazioni::scrivi(frame::trova<QLabel>(this, QStringLiteral("numeratore")), QString::number(n));
    frazioni::scrivi(frame::trova<QLabel>(this, QStringLiteral("denominatore")), QString::number(d));
    frazioni::scrivi(frame::trova<QLabel>(this, QStringLiteral("quoziente")), quozienteTesto(n, d));
    esercizi_.alternaAvviso();

    const QString* avviso = nullptr;
    // Types 1 to 3 ask for a part of the fraction shown. Type 4 asks for its kind, computes the
    // answer with tipo and shows the three kind boxes, which VIA_Click hid earlier.
    switch (tipoDomanda_) {
    case 1:
        avviso = &testi::cliccaNumeratore;
        codiceRisposta_ = numeratore;
        break;
    case 2:
        avviso = &testi::cliccaDenominatore;
        codiceRisposta_ = denominatore;
        break;
    case 3:
        avviso = &testi::cliccaQuoziente;
        codiceRisposta_ = quoziente;
        break;
    default:
        avviso = &testi::tipoFrazione;
        codiceRisposta_ = tipo(n, d);
        for (const char* nome : {"Label1", "Label2", "Label3"}) frame::trova(this, QLatin1String(nome))->show();
        break;
    }
    frazioni::scrivi(frame::trova<QLabel>(this, QStringLiteral("avviso")), *avviso);
    for (const char* nome : {"numeratore", "denominatore", "espressione", "quoziente", "LbUguale"})
        frame::trova(this, QLatin1String(nome))->show();
}

void Form1::clic(Risposta r) {
    // A wrong click only flashes; codiceRisposta_ is unchanged, so the same question can be tried
    // again.
    if (r != codiceRisposta_) {
        serie_->flashsbagliato();
        return;
    }
    serie_->flashbravo();
    // A right click goes straight on to the next question, redrawing the row and the type.
    VIA_Click();
}

}  // namespace partwords
