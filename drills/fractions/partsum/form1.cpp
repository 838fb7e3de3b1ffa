/*
 * Runs the partsum drill in steps. VIA_Click picks a row of tabella and fills fourteen labels with
 * the five terms and four operators. Text1 takes the least common denominator, Nx_1 to Nx_5 the
 * numerators over it, Text2 the numerator of the result, and Text3 and Text4 the reduced result.
 * Each box is judged by giudica against one column of the row's solutions, and each right answer
 * opens the next box or frame. When a row leaves the later columns empty, the exercise ends early
 * and VIA_Click starts the next.
 */
#include "form1.h"

#include "tabelle.h"
#include "testi.h"

#include "comune/disegno.h"
#include "comune/frazione.h"
#include "comune/passo.h"

#include "frame/ridimschermo.h"

namespace partsum {

using frame::Allinea;
using frame::Controllo;
using frame::Font;
using frame::Tipo;
namespace colori = frazioni::colori;

namespace {

constexpr Font k36{"Arial", 36};
constexpr Font k36g{"Arial", 36, true};
constexpr Font kCornice{"Arial", 14.25};

// Cell for one numerator or denominator of the top line; its design text "0" is overwritten from
// the row's cells in VIA_Click.
constexpr Controllo termine(const char* nome, double x, double y) {
    return {.nome = nome, .testo = "0", .x = x, .y = y, .l = 930, .a = 1230, .font = k36,
            .allinea = Allinea::Centro};
}
// Cell between two terms, at index 3k+2 of dati_, filled with the row's operator in VIA_Click.
constexpr Controllo operatore(const char* nome, double x, double y) {
    return {.nome = nome, .testo = "-", .x = x, .y = y, .l = 240, .a = 825, .font = k36,
            .allinea = Allinea::Centro, .adatta = true};
}
// Bar label whose padre is nullptr in the top row and the name of the enclosing frame inside
// Frame2, Frame3 and Frame4.
constexpr Controllo barra(const char* nome, const char* padre, const char* testo, double x, double y) {
    return {.nome = nome, .padre = padre, .testo = testo, .x = x, .y = y, .font = k36g, .adatta = true};
}
// An "=" the design leaves beyond its frame's right edge: never seen, so
// hidden, lest a wide screen show a sliver of it at the edge.
constexpr Controllo fuori(Controllo c) {
    c.visibile = false;
    return c;
}
constexpr Controllo uguale(const char* nome, const char* padre, double x, double y) {
    return {.nome = nome, .padre = padre, .testo = "=", .x = x, .y = y, .l = 420, .a = 840, .font = k36g,
            .adatta = true};
}
// Box for one numerator over the common denominator, always inside Frame2, white, and left at the
// default alignment, unlike casella.
constexpr Controllo numeratore(const char* nome, double x, double y) {
    return {.nome = nome, .tipo = Tipo::Casella, .padre = "Frame2", .x = x, .y = y, .l = 1005, .a = 780,
            .font = k36, .sfondo = colori::bianco};
}
// Sign between two numerator boxes in Frame2; VIA_Click replaces its design "+" with the row's
// operator.
constexpr Controllo segno(const char* nome, double x, double y) {
    return {.nome = nome, .padre = "Frame2", .testo = "+", .x = x, .y = y, .l = 420, .a = 825, .font = k36,
            .allinea = Allinea::Centro, .adatta = true};
}
// White, bold, centred answer box of 885×780 by default; Text1 asks for a wider 2205×930.
constexpr Controllo casella(const char* nome, const char* padre, double x, double y, double l = 885,
                            double a = 780) {
    return {.nome = nome, .tipo = Tipo::Casella, .padre = padre, .x = x, .y = y, .l = l, .a = a, .font = k36g,
            .sfondo = colori::bianco, .allinea = Allinea::Centro};
}

// Design twips of Form1; labels lie beneath boxes and buttons, and
// within each of the two a later row lies above an earlier one.
const Controllo kForm1[] = {
    frazioni::avviso(),
    frazioni::gratifica(2655, 765),

    termine("dati_0", 195, 1800),
    termine("dati_1", 210, 2460),
    operatore("dati_2", 1470, 2055),
    termine("dati_3", 1980, 1755),
    termine("dati_4", 1980, 2505),
    operatore("dati_5", 3180, 2040),
    termine("dati_6", 3660, 1740),
    termine("dati_7", 3705, 2550),
    operatore("dati_8", 4980, 2040),
    termine("dati_9", 5460, 1740),
    termine("dati_10", 5460, 2490),
    operatore("dati_11", 6765, 2040),
    termine("dati_12", 7230, 1740),
    termine("dati_13", 7275, 2475),
    barra("linea_0", nullptr, "___", 120, 1770),
    barra("linea_1", nullptr, "___", 1830, 1770),
    barra("linea_2", nullptr, "___", 3585, 1755),
    barra("linea_3", nullptr, "___", 5400, 1755),
    barra("linea_4", nullptr, "___", 7155, 1755),
    uguale("LbUguale", nullptr, 8685, 2115),

    // the terms over the least common denominator
    {.nome = "Frame2", .tipo = Tipo::Cornice, .testo = "Passaggio nel quale si trasformano le frazioni", .x = 0,
     .y = 3330, .l = 10815, .a = 2550, .font = kCornice, .sfondo = colori::form, .bordo = true},
    numeratore("Nx_1", 660, 510),
    numeratore("Nx_2", 2220, 510),
    numeratore("Nx_3", 3780, 510),
    numeratore("Nx_4", 5430, 510),
    numeratore("Nx_5", 7050, 495),
    segno("segno_1", 1740, 525),
    segno("segno_2", 3315, 540),
    segno("segno_3", 4905, 555),
    segno("segno_4", 6525, 570),
    barra("espressione", "Frame2", "___________________", 645, 615),
    casella("Text1", "Frame2", 3675, 1485, 2205, 930),
    uguale("Label1", "Frame2", 75, 1005),
    uguale("Label2", "Frame2", 8955, 960),

    // the numerator of the result over the denominator
    {.nome = "Frame3", .tipo = Tipo::Cornice, .testo = "Calcolo del numeratore", .x = 75, .y = 5910, .l = 3195,
     .a = 2130, .font = kCornice, .sfondo = colori::form, .bordo = true},
    barra("Label5", "Frame3", "___", 1035, 450),
    casella("Text2", "Frame3", 1170, 330),
    // the denominator keeps its design width, so it stays centred under
    // the bar whatever its digits
    {.nome = "Label6", .padre = "Frame3", .testo = "Label6", .x = 480, .y = 1290, .l = 2295, .a = 840,
     .font = k36g, .allinea = Allinea::Centro},
    uguale("Label4", "Frame3", 60, 810),
    fuori(uguale("Label3", "Frame3", 8460, 960)),

    // the result in lowest terms: a frame without border shows no caption
    {.nome = "Frame4", .tipo = Tipo::Cornice, .x = 3345, .y = 5940, .l = 3570, .a = 2130, .font = kCornice,
     .sfondo = colori::form},
    barra("Label8", "Frame4", "___", 690, 450),
    casella("Text3", "Frame4", 855, 330),
    casella("Text4", "Frame4", 870, 1335),
    uguale("Label9", "Frame4", 60, 810),
    fuori(uguale("Label10", "Frame4", 8460, 960)),

    frazioni::pulsanteOK(7200, 7245),
    frazioni::pulsanteCancella(9555, 7185),
};

// Bottom bar positions with a 1065×405, 18-point code label; fields left out take PostiBarra's
// defaults.
const frazioni::PostiBarra kBarra{.y = 8145, .viaX = 90, .classificaX = 6615, .classificaY = 165, .fineX = 8910,
                                  .fineY = 165, .codiceX = 10845, .codiceY = 270, .codiceL = 1065,
                                  .codiceA = 405, .codicePunti = 18};

// Names handed to registraForm: the fixed controls, then dati_0 to dati_13, linea_0 to linea_4,
// Nx_1 to Nx_5 and segno_1 to segno_4, the same ranges the constructor looks up.
QStringList elencoRegistrato() {
    QStringList n{"avviso",   "Command1", "Command2", "Command3", "FINE",   "Frame1", "gratifica", "LbCodice",
                  "LbDomande", "LbErrori", "LbTempo", "VIA",      "espressione", "LbUguale", "Text1", "Text2",
                  "Text3",    "Text4",    "Frame2",   "Frame3",   "Frame4", "Label1", "Label2",    "Label3",
                  "Label4",   "Label5",   "Label6",   "Label2",   "Label8", "Label9"};
    for (int i = 0; i <= 13; ++i) n << QStringLiteral("dati_%1").arg(i);
    for (int i = 0; i <= 4; ++i) n << QStringLiteral("linea_%1").arg(i);
    for (int i = 1; i <= 5; ++i) n << QStringLiteral("Nx_%1").arg(i);
    for (int i = 1; i <= 4; ++i) n << QStringLiteral("segno_%1").arg(i);
    return n;
}

}  // namespace

Form1::Form1()
    : FormBase(12000, 9000, colori::form), serie_(new frame::SerieDomande(this)), esercizi_(this, serie_) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    frame::costruisci(this, kForm1);
    frame::costruisci(this, frazioni::barraInferiore(kBarra));

    // dati_[i] is control dati_i: term k (0 to 4) has its numerator at 3k and its denominator at
    // 3k+1, and the operator after it sits at 3k+2.
    for (int i = 0; i <= 13; ++i) dati_[i] = frame::trova<frame::Etichetta>(this, QStringLiteral("dati_%1").arg(i));
    for (int j = 0; j <= 4; ++j) linea_[j] = frame::trova<frame::Etichetta>(this, QStringLiteral("linea_%1").arg(j));
    // nx_ and segno_ are filled from index 1 and slot 0 stays null, so every loop over them starts
    // at 1, while dati_ and linea_ use range-for.
    for (int i = 1; i <= 5; ++i) {
        nx_[i] = frame::trova<frame::Casella>(this, QStringLiteral("Nx_%1").arg(i));
        // i is captured by value, so each box reports its own index to Nx_KeyPress.
        frazioni::suInvio(nx_[i], [this, i] { Nx_KeyPress(i); });
    }
    for (int i = 1; i <= 4; ++i) segno_[i] = frame::trova<frame::Etichetta>(this, QStringLiteral("segno_%1").arg(i));
    text1_ = frame::trova<frame::Casella>(this, QStringLiteral("Text1"));
    text2_ = frame::trova<frame::Casella>(this, QStringLiteral("Text2"));
    text3_ = frame::trova<frame::Casella>(this, QStringLiteral("Text3"));
    text4_ = frame::trova<frame::Casella>(this, QStringLiteral("Text4"));
    frazioni::suInvio(text1_, [this] { Text1_KeyPress(); });
    frazioni::suInvio(text2_, [this] { Text2_KeyPress(); });
    frazioni::suInvio(text3_, [this] { Text3_KeyPress(); });
    frazioni::suInvio(text4_, [this] { Text4_KeyPress(); });
    connect(frame::trova<QPushButton>(this, QStringLiteral("VIA")), &QPushButton::clicked, this,
            [this] { VIA_Click(); });
    frazioni::collegaBarra(this, serie_);

    frame::registraForm(this, elencoRegistrato());
    frazioni::preparaAvvio(this);
    text1_->setEnabled(false);
    // Everything but the bar is hidden until VIA_Click, and Text1 starts disabled.
    for (const char* n : {"LbUguale", "Text1", "gratifica", "espressione", "Frame2", "Frame3", "Frame4"})
        frame::trova(this, QLatin1String(n))->hide();
    for (auto* d : dati_) d->hide();
    for (auto* l : linea_) l->hide();
    for (int i = 1; i <= 5; ++i) nx_[i]->hide();
    for (int i = 1; i <= 4; ++i) segno_[i]->hide();
}

// Reads column colonna of the current row's solutions as UTF-8. The columns read in this file are
// 0 (common denominator), 1 to 5 (numerators over it), 6 (result numerator), and 8 and 9 (reduced
// result); an empty string at 8 or 9 ends the exercise at that point.
QString Form1::soluzione(int colonna) const {
    return QString::fromUtf8(tabella[esercizi_.esercizioCorrente].soluzioni[colonna]);
}

// Starts each exercise, both from VIA and after the last right answer of a row: it hides the
// numerator row and the later frames, shows Frame2, picks a row and fills the top line.
void Form1::VIA_Click() {
    esercizi_.azzeratutto();
    text1_->setEnabled(true);
    frame::trova(this, QStringLiteral("gratifica"))->show();
    frame::trova(this, QStringLiteral("espressione"))->hide();
    frame::trova(this, QStringLiteral("VIA"))->hide();
    for (int i = 1; i <= 5; ++i) nx_[i]->hide();
    for (int i = 1; i <= 4; ++i) segno_[i]->hide();
    frame::trova(this, QStringLiteral("Frame2"))->show();
    frame::trova(this, QStringLiteral("Frame3"))->hide();
    frame::trova(this, QStringLiteral("Frame4"))->hide();
    esercizi_.avviaSerie(5);
    // The row comes from esercizi_.estrai(numeroRighe), while soluzione reads the row through
    // esercizi_.esercizioCorrente.
    const Esercizio& e = tabella[esercizi_.estrai(numeroRighe)];
    esercizi_.mostraCodice();

    // A bar shows only under a term whose denominator cell (3k+1) is non-empty, so a whole number
    // gets no bar; for k = 2 this tests celle[7].
    for (int k = 0; k <= 4; ++k) linea_[k]->setVisible(*e.celle[3 * k + 1] != '\0');
    for (int i = 0; i <= 13; ++i) {
        frazioni::scrivi(dati_[i], QString::fromUtf8(e.celle[i]));
        dati_[i]->show();
    }
    // segno_[i] copies cell 3i-1, the operator between terms i-1 and i counted from 0: segno_1
    // takes celle[2] and segno_4 takes celle[11], so the numerator row repeats the top row's
    // signs.
    for (int i = 1; i <= 4; ++i) frazioni::scrivi(segno_[i], QString::fromUtf8(e.celle[3 * i - 1]));
    esercizi_.alternaAvviso();
    frame::trova(this, QStringLiteral("LbUguale"))->show();
    text1_->show();
    frame::trova(this, QStringLiteral("espressione"))->show();
    frazioni::scrivi(frame::trova<QLabel>(this, QStringLiteral("avviso")), testi::scriviMcm);
    frazioni::apri(text1_, colori::bianco);
}

bool Form1::giudica(frame::Casella* c, int colonna) {
    if (!frazioni::giusta(serie_, c, frazioni::giudicaTesto(c->text(), soluzione(colonna)))) return false;
    frazioni::accetta(c);
    return true;
}

// A right common denominator opens the first numerator box.
void Form1::Text1_KeyPress() {
    if (!giudica(text1_, 0)) return;
    frazioni::apri(nx_[1], colori::bianco);
    serie_->flashbravo();
    frazioni::scrivi(frame::trova<QLabel>(this, QStringLiteral("avviso")), testi::calcolaNumeratore);
}

// Box i is checked against column i; boxes 1 to 4 open box i+1 and show segno_[i], which sits
// between them.
void Form1::Nx_KeyPress(int i) {
    if (!giudica(nx_[i], i)) return;
    if (i < 5) {
        frazioni::apri(nx_[i + 1], colori::bianco);
        segno_[i]->show();
        serie_->flashbravo();
        return;
    }
    // After the fifth numerator, the common denominator (column 0) goes into Label6 under the
    // result bar before Frame3 opens.
    serie_->flashbravo();
    frazioni::scrivi(frame::trova<QLabel>(this, QStringLiteral("Label6")), soluzione(0));
    frame::trova(this, QStringLiteral("Frame3"))->show();
    frazioni::apri(text2_, colori::bianco);
}

void Form1::Text2_KeyPress() {
    if (!giudica(text2_, 6)) return;
    serie_->flashbravo();
    // An empty column 8 means the row has no reduced result, so the exercise ends on the numerator
    // of the result.
    if (soluzione(8).isEmpty()) {
        VIA_Click();
        return;
    }
    // Text4 may still be green and disabled from an earlier row's accetta, so it is whitened,
    // enabled, cleared and hidden; it stays hidden, with the bar Label8, until Text3 is right.
    frame::trova(this, QStringLiteral("Label8"))->hide();
    frame::trova(this, QStringLiteral("Frame4"))->show();
    frazioni::apri(text3_, colori::bianco);
    frazioni::coloreBox(text4_, colori::bianco);
    text4_->setEnabled(true);
    text4_->clear();
    text4_->hide();
    frazioni::scrivi(frame::trova<QLabel>(this, QStringLiteral("avviso")), testi::riduci);
}

void Form1::Text3_KeyPress() {
    if (!giudica(text3_, 8)) return;
    serie_->flashbravo();
    // An empty column 9 means the reduced result has no denominator, so Text3's answer ends the
    // exercise without showing the bar or Text4.
    if (soluzione(9).isEmpty()) {
        VIA_Click();
        return;
    }
    frame::trova(this, QStringLiteral("Label8"))->show();
    text4_->show();
    text4_->setFocus();
}

// A right reduced denominator is the last step of a row and starts the next exercise.
void Form1::Text4_KeyPress() {
    if (!giudica(text4_, 9)) return;
    serie_->flashbravo();
    VIA_Click();
}

}  // namespace partsum
