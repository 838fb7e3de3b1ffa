/*
 * Builds and runs the partproduct drill form, in which four fractions joined by "*" and ":" are
 * rewritten as a product, one numerator and one denominator are cancelled, and the result is
 * written. The constructor lays the form out from the kForm1 design rows, looks up each widget
 * family by name and wires its Enter or click handler. VIA_Click poses a row of tabella and shows
 * only the first product box. Each correct answer in Nx_KeyPress, Lnum_Click/Lden_Click,
 * Txsemp_KeyPress, Text3_KeyPress and Text4_KeyPress then reveals the next step. The counters
 * numeratoreDaScegliere_, denominatoreDaScegliere_ and semplificazioniFatte_ carry the
 * cancellation state between these handlers. A right denominator in Text4 calls VIA_Click again,
 * so each finished exercise poses the next one at once.
 */
#include "form1.h"

#include "tabelle.h"
#include "testi.h"

#include "comune/cliccabile.h"
#include "comune/disegno.h"
#include "comune/frazione.h"
#include "comune/passo.h"
#include "comune/sposta.h"

#include "frame/ridimschermo.h"

namespace partproduct {

using frame::Allinea;
using frame::Controllo;
using frame::Font;
using frame::Tipo;
using frazioni::Esito;
namespace colori = frazioni::colori;

namespace {

// Fonts shared by the design rows below; kCornice is the caption font of the frames.
constexpr Font k36{"Arial", 36};
constexpr Font k36g{"Arial", 36, true};
constexpr Font kCornice{"Arial", 14.25};

// A term of the exercise as posed. Its "0" is only a placeholder: VIA_Click overwrites every dati_
// text from the drawn row.
constexpr Controllo termine(const char* nome, double x, double y) {
    return {.nome = nome, .testo = "0", .x = x, .y = y, .l = 930, .a = 1230, .font = k36,
            .allinea = Allinea::Centro};
}
// An operator or fifth-slot label, sized to fit its text because adatta is set.
constexpr Controllo operatore(const char* nome, const char* testo, double x, double y) {
    return {.nome = nome, .testo = testo, .x = x, .y = y, .font = k36, .allinea = Allinea::Centro, .adatta = true};
}
// A fraction bar. It goes either on the form or, when padre is given, inside that frame.
constexpr Controllo barra(const char* nome, const char* padre, double x, double y) {
    return {.nome = nome, .padre = padre, .testo = "___", .x = x, .y = y, .font = k36g, .adatta = true};
}
// An "=" the design leaves beyond its frame's right edge: never seen, so
// hidden, lest a wide screen show a sliver of it at the edge.
constexpr Controllo fuori(Controllo c) {
    c.visibile = false;
    return c;
}
constexpr Controllo uguale(const char* nome, const char* padre, double x, double y) {
    return {.nome = nome, .padre = padre, .testo = "=", .x = x, .y = y, .font = k36g, .adatta = true};
}
// Input box in Frame2 for one term of the product. Once it is answered right it is hidden, and the
// matching Lnum or Lden label is shown in its place.
constexpr Controllo casellaNx(const char* nome, double x, double y) {
    return {.nome = nome, .tipo = Tipo::Casella, .padre = "Frame2", .x = x, .y = y, .l = 1005, .a = 780,
            .font = k36, .sfondo = colori::bianco, .allinea = Allinea::Centro};
}
// Label that shows a term of the product once written right; the constructor makes it clickable
// for picking the cancellation.
constexpr Controllo termineProdotto(const char* nome, double x, double y) {
    return {.nome = nome, .padre = "Frame2", .testo = "xxx", .x = x, .y = y, .font = k36,
            .allinea = Allinea::Centro, .adatta = true};
}
// The "/" stroke shown over a picked term. The constructor makes it transparent to the mouse, so
// clicks still reach the Lnum or Lden label beneath.
constexpr Controllo tratto(const char* nome, double x, double y) {
    return {.nome = nome, .padre = "Frame2", .testo = "/", .x = x, .y = y, .font = {"Arial", 48},
            .testoColore = 0xFF8080, .allinea = Allinea::Centro, .adatta = true};
}
// Box for the value after cancelling, right-aligned. Odd boxes sit above a numerator (y 450) and
// even ones below a denominator (y 1890).
constexpr Controllo semplificato(const char* nome, double x, double y) {
    return {.nome = nome, .tipo = Tipo::Casella, .padre = "Frame2", .x = x, .y = y, .l = 690, .a = 510,
            .font = {"Arial", 26.25}, .sfondo = colori::bianco, .allinea = Allinea::Destra};
}
// The "*" between fractions of the product, all at the same height in Frame2.
constexpr Controllo per(const char* nome, double x) {
    return {.nome = nome, .padre = "Frame2", .testo = "*", .x = x, .y = 1125, .l = 420, .a = 465, .font = k36};
}
// White entry box for a result term, in the bold large font.
constexpr Controllo risultato(const char* nome, const char* padre, double x, double y, double l) {
    return {.nome = nome, .tipo = Tipo::Casella, .padre = padre, .x = x, .y = y, .l = l, .a = 780, .font = k36g,
            .sfondo = colori::bianco, .allinea = Allinea::Centro};
}
// A bordered frame with a caption; child rows name it as their padre.
constexpr Controllo cornice(const char* nome, const char* testo, double x, double y, double l, double a) {
    return {.nome = nome, .tipo = Tipo::Cornice, .testo = testo, .x = x, .y = y, .l = l, .a = a, .font = kCornice,
            .sfondo = colori::form, .bordo = true};
}

// Design twips of Form1; labels lie beneath boxes and buttons, and
// within each of the two a later row lies above an earlier one.
const Controllo kForm1[] = {
    frazioni::avviso(),
    frazioni::gratifica(3285, 675),

    // the exercise as posed, and the empty fifth slot right of "="
    termine("dati_0", 825, 1665),
    termine("dati_1", 840, 2325),
    operatore("dati_2", ":", 2250, 1890),
    termine("dati_3", 2790, 1620),
    termine("dati_4", 2790, 2370),
    operatore("dati_5", ":", 4140, 1890),
    termine("dati_6", 4725, 1575),
    termine("dati_7", 4740, 2370),
    operatore("dati_8", ":", 6165, 1890),
    termine("dati_9", 6765, 1560),
    termine("dati_10", 6750, 2295),
    operatore("dati_11", "-", 10665, 2205),
    operatore("dati_12", "0", 11070, 1935),
    operatore("dati_13", "0", 10935, 2565),
    barra("linea_0", nullptr, 765, 1620),
    barra("linea_1", nullptr, 2640, 1620),
    barra("linea_2", nullptr, 4635, 1620),
    barra("linea_3", nullptr, 6705, 1620),
    barra("linea_4", nullptr, 10845, 1845),
    uguale("LbUguale", nullptr, 8280, 1980),

    // the product, where the transformation and the cancellation are made
    cornice("Frame2", "Passaggio nel quale si trasformano le divisioni in moltiplicazioni", 0, 3330, 8730, 2550),
    casellaNx("Nx_1", 765, 540),
    casellaNx("Nx_2", 810, 1485),
    casellaNx("Nx_3", 2700, 540),
    casellaNx("Nx_4", 2700, 1485),
    casellaNx("Nx_5", 4770, 495),
    casellaNx("Nx_6", 4815, 1485),
    casellaNx("Nx_7", 6750, 495),
    casellaNx("Nx_8", 6750, 1530),
    termineProdotto("Lnum_1", 720, 630),
    termineProdotto("Lnum_2", 2700, 585),
    termineProdotto("Lnum_3", 4725, 540),
    termineProdotto("Lnum_4", 6705, 540),
    termineProdotto("Lden_1", 720, 1530),
    termineProdotto("Lden_2", 2700, 1530),
    termineProdotto("Lden_3", 4770, 1485),
    termineProdotto("Lden_4", 6795, 1485),
    barra("espressione_0", "Frame2", 675, 630),
    barra("espressione_1", "Frame2", 2655, 630),
    barra("espressione_2", "Frame2", 4725, 630),
    barra("espressione_3", "Frame2", 6660, 630),
    tratto("Lbarra_1", 1080, 450),
    tratto("Lbarra_2", 1125, 1440),
    tratto("Lbarra_3", 3060, 450),
    tratto("Lbarra_4", 3060, 1350),
    tratto("Lbarra_5", 5175, 360),
    tratto("Lbarra_6", 5130, 1395),
    tratto("Lbarra_7", 7155, 360),
    tratto("Lbarra_8", 7200, 1350),
    semplificato("Txsemp_1", 180, 450),
    semplificato("Txsemp_2", 180, 1890),
    semplificato("Txsemp_3", 2160, 450),
    semplificato("Txsemp_4", 2205, 1890),
    semplificato("Txsemp_5", 4140, 405),
    semplificato("Txsemp_6", 4185, 1890),
    semplificato("Txsemp_7", 6165, 450),
    semplificato("Txsemp_8", 6120, 1890),
    per("Lper_1", 2115),
    per("Lper_2", 4140),
    per("Lper_3", 6165),
    uguale("Lbuguale1", "Frame2", 75, 1005),
    uguale("Lbuguale2", "Frame2", 8025, 960),

    // the result
    cornice("Frame4", "Risultato finale", 45, 5895, 2535, 2220),
    uguale("Label9", "Frame4", 60, 810),
    {.nome = "Label8", .padre = "Frame4", .testo = "____", .x = 690, .y = 450, .font = k36g, .adatta = true},
    risultato("Text3", "Frame4", 810, 330, 1290),
    risultato("Text4", "Frame4", 855, 1305, 1245),
    fuori(uguale("Label10", "Frame4", 8460, 960)),

    // never shown in this drill
    cornice("Frame3", "Calcolo del numeratore", 6030, 5940, 3195, 2130),
    uguale("Label4", "Frame3", 60, 810),
    {.nome = "Label5", .padre = "Frame3", .testo = "___", .x = 1035, .y = 450, .font = k36g, .adatta = true},
    {.nome = "Label6", .padre = "Frame3", .testo = "Label6", .x = 480, .y = 1290, .font = k36g,
     .allinea = Allinea::Centro, .adatta = true},
    risultato("Text2", "Frame3", 1170, 330, 885),
    fuori(uguale("Label3", "Frame3", 8460, 960)),
    frazioni::pulsanteOK(7200, 7245),
    frazioni::pulsanteCancella(9555, 7185),
};

// Placement of the bottom bar, handed to frazioni::barraInferiore in the constructor.
const frazioni::PostiBarra kBarra{.y = 8145, .a = 900, .viaX = 135, .classificaX = 6480, .fineX = 8640,
                                  .codiceX = 10710, .codiceY = 315};

// Names handed to frame::registraForm: the fixed names first, then each indexed family with the
// same index ranges as the design rows.
QStringList elencoRegistrato() {
    QStringList n{"avviso", "Command1", "Command2", "Command3", "FINE",    "Frame1", "gratifica",
                  "LbCodice", "LbDomande", "LbErrori", "LbTempo", "VIA",
                  "",  // the array espressione as a whole: no place of its own
                  "LbUguale", "espressione_0", "Text2", "Text3", "Text4", "Frame2", "Frame3", "Frame4",
                  "Lbuguale1", "Lbuguale2", "Label3", "Label4", "Label5", "Label6", "Lden_3", "Label8", "Label9"};
    // Indexes must match the design: dati 0 to 13, linea 0 to 4, and the 1-based Nx, Txsemp and
    // Lbarra up to 8.
    for (int i = 0; i <= 13; ++i) n << QStringLiteral("dati_%1").arg(i);
    for (int i = 0; i <= 4; ++i) n << QStringLiteral("linea_%1").arg(i);
    for (int i = 1; i <= 8; ++i) n << QStringLiteral("Nx_%1").arg(i);
    for (int i = 1; i <= 3; ++i) n << QStringLiteral("Lper_%1").arg(i);
    for (int i = 1; i <= 4; ++i) n << QStringLiteral("Lnum_%1").arg(i);
    for (int i = 1; i <= 4; ++i) n << QStringLiteral("Lden_%1").arg(i);
    for (int i = 0; i <= 3; ++i) n << QStringLiteral("espressione_%1").arg(i);
    for (int i = 1; i <= 8; ++i) n << QStringLiteral("Txsemp_%1").arg(i);
    for (int i = 1; i <= 8; ++i) n << QStringLiteral("Lbarra_%1").arg(i);
    return n;
}

// Design tops of the operator labels: "*" sits lower than ":" to stand
// level with it.
constexpr double kAltoDiviso = 1890;
constexpr double kAltoPer = 2060;

}  // namespace

// The design area is 12000 by 9000 twips. The series is created with the form as parent, and
// esercizi_ is given both the form and that series.
Form1::Form1()
    : FormBase(12000, 9000, colori::form), serie_(new frame::SerieDomande(this)), esercizi_(this, serie_) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    // The design rows must be built before any frame::trova below, which looks widgets up by name.
    frame::costruisci(this, kForm1);
    frame::costruisci(this, frazioni::barraInferiore(kBarra));

    for (int i = 0; i <= 13; ++i) dati_[i] = frame::trova<frame::Etichetta>(this, QStringLiteral("dati_%1").arg(i));
    for (int j = 0; j <= 4; ++j) linea_[j] = frame::trova<frame::Etichetta>(this, QStringLiteral("linea_%1").arg(j));
    for (int i = 1; i <= 8; ++i) {
        nx_[i] = frame::trova<frame::Casella>(this, QStringLiteral("Nx_%1").arg(i));
        // Enter in Nx box i calls Nx_KeyPress(i). The index is captured by value, so each box
        // reports its own number.
        frazioni::suInvio(nx_[i], [this, i] { Nx_KeyPress(i); });
        txsemp_[i] = frame::trova<frame::Casella>(this, QStringLiteral("Txsemp_%1").arg(i));
        frazioni::suInvio(txsemp_[i], [this, i] { Txsemp_KeyPress(i); });
        lbarra_[i] = frame::trova<frame::Etichetta>(this, QStringLiteral("Lbarra_%1").arg(i));
        // The strokes lie over the term labels; without mouse transparency a click on a cancelled
        // term would not reach its label.
        frazioni::trasparenteAlMouse(lbarra_[i]);
    }
    for (int k = 1; k <= 4; ++k) {
        lnum_[k] = frame::trova<frame::Etichetta>(this, QStringLiteral("Lnum_%1").arg(k));
        lden_[k] = frame::trova<frame::Etichetta>(this, QStringLiteral("Lden_%1").arg(k));
        frazioni::cliccabile(lnum_[k], [this, k] { Lnum_Click(k); });
        frazioni::cliccabile(lden_[k], [this, k] { Lden_Click(k); });
        // espressione_ is 0-based while lnum_ and lden_ are 1-based, hence k - 1.
        espressione_[k - 1] = frame::trova<frame::Etichetta>(this, QStringLiteral("espressione_%1").arg(k - 1));
        frazioni::trasparenteAlMouse(espressione_[k - 1]);
    }
    for (int k = 1; k <= 3; ++k) lper_[k] = frame::trova<frame::Etichetta>(this, QStringLiteral("Lper_%1").arg(k));
    text3_ = frame::trova<frame::Casella>(this, QStringLiteral("Text3"));
    text4_ = frame::trova<frame::Casella>(this, QStringLiteral("Text4"));
    frazioni::suInvio(text3_, [this] { Text3_KeyPress(); });
    frazioni::suInvio(text4_, [this] { Text4_KeyPress(); });
    connect(frame::trova<QPushButton>(this, QStringLiteral("VIA")), &QPushButton::clicked, this, [this] { VIA_Click(); });
    frazioni::collegaBarra(this, serie_);

    frame::registraForm(this, elencoRegistrato());
    frazioni::preparaAvvio(this);
    // Until VIA is clicked only the bottom bar and the prompt show; the exercise, the frames and
    // the praise stay hidden.
    for (const char* n : {"LbUguale", "gratifica", "Frame2", "Frame3", "Frame4"})
        frame::trova<QWidget>(this, QLatin1String(n))->hide();
    for (auto* d : dati_) d->hide();
    for (auto* l : linea_) l->hide();
    for (int i = 1; i <= 5; ++i) nx_[i]->hide();
}

void Form1::scriviAvviso(const QString& t) { frazioni::scrivi(frame::trova<QLabel>(this, QStringLiteral("avviso")), t); }

// Poses a new exercise: resets the counters through esercizi_, draws a row of tabella, and hides
// every part of the previous exercise.
void Form1::VIA_Click() {
    esercizi_.azzeratutto();
    frame::trova<QWidget>(this, QStringLiteral("gratifica"))->show();
    frame::trova<QWidget>(this, QStringLiteral("VIA"))->hide();
    frame::trova<QWidget>(this, QStringLiteral("Frame2"))->show();
    frame::trova<QWidget>(this, QStringLiteral("Frame3"))->hide();
    frame::trova<QWidget>(this, QStringLiteral("Frame4"))->hide();
    esercizi_.avviaSerie(5);
    const int riga = esercizi_.estrai(numeroRighe);
    esercizi_.mostraCodice();
    const Esercizio& e = tabella[riga];

    // Bar j shows only when cell 3j+1, the denominator of fraction j, is non-empty. j = 4 checks
    // cell 13, the fifth slot, which the table keeps empty, so row 0 shows linea_3 but not
    // linea_4.
    for (int j = 0; j <= 4; ++j) linea_[j]->setVisible(*e.celle[3 * j + 1] != '\0');
    for (int i = 0; i <= 13; ++i) {
        frazioni::scrivi(dati_[i], QString::fromUtf8(e.celle[i]));
        dati_[i]->show();
    }
    // The operators sit in cells 2, 5 and 8. Each one is repositioned on every exercise, so a ":"
    // that follows a "*" row returns to its own height.
    for (int i : {2, 5, 8})
        frazioni::spostaAlto(dati_[i], QLatin1String(e.celle[i]) == QLatin1String("*") ? kAltoPer : kAltoDiviso);
    frame::trova<QWidget>(this, QStringLiteral("LbUguale"))->show();

    for (int i = 1; i <= 8; ++i) {
        nx_[i]->hide();
        lbarra_[i]->hide();
        // Re-enable and whiten each cancellation box, since frazioni::accetta changed it when the
        // previous exercise accepted it.
        txsemp_[i]->setEnabled(true);
        frazioni::coloreBox(txsemp_[i], colori::bianco);
        txsemp_[i]->hide();
    }
    for (int k = 1; k <= 4; ++k) {
        lnum_[k]->hide();
        lden_[k]->hide();
        espressione_[k - 1]->hide();
    }
    // Only the first box and first bar start visible; each right term in Nx_KeyPress reveals the
    // next box.
    nx_[1]->clear();
    for (int k = 1; k <= 3; ++k) lper_[k]->hide();
    frame::trova<QWidget>(this, QStringLiteral("Lbuguale2"))->hide();
    nx_[1]->show();
    espressione_[0]->show();
    nx_[1]->setFocus();
    esercizi_.alternaAvviso();
    scriviAvviso(testi::scriviTermini);
}

// Fraction k has its numerator in cell 3(k-1) and its denominator in the next cell, and odd i asks
// for a numerator. The first fraction is never inverted. Example, row 0 ("2 3 * 1 4 : 2 5 ..."), i
// = 5: k = 3, base = 6, and cell 5 is ":", so inversa is true. numeratore is also true, so the
// offset is 1 and the box expects cell 7, "5".
QString Form1::termineAtteso(int i) const {
    const Esercizio& e = tabella[esercizi_.esercizioCorrente];
    const int k = (i + 1) / 2;             // fraction 1 to 4
    const int base = 3 * (k - 1);          // its numerator's cell
    const bool numeratore = i % 2 == 1;
    const bool inversa = k > 1 && QLatin1String(e.celle[base - 1]) == QLatin1String(":");
    return QString::fromUtf8(e.celle[base + (numeratore == inversa ? 1 : 0)]);
}

// Checks product term i. No answer returns without feedback. A wrong answer lets the pupil retry
// and flashes an error. A right one replaces the box with its label and opens the next box.
void Form1::Nx_KeyPress(int i) {
    const QString atteso = termineAtteso(i);
    switch (frazioni::giudicaTesto(nx_[i]->text(), atteso)) {
    case Esito::Nessuno:
        return;
    case Esito::Sbagliato:
        frazioni::riprova(nx_[i]);
        serie_->flashsbagliato();
        return;
    case Esito::Giusto:
        break;
    }
    const int k = (i + 1) / 2;
    // Odd i fills the numerator label, even i the denominator label of the same fraction k.
    frame::Etichetta* etichetta = i % 2 ? lnum_[k] : lden_[k];
    nx_[i]->hide();
    frazioni::scrivi(etichetta, atteso);
    etichetta->show();
    if (i < 8) {
        nx_[i + 1]->clear();
        nx_[i + 1]->show();
        nx_[i + 1]->setFocus();
        // An even i completes fraction k, so the "*" and the bar of fraction k+1 appear. As i < 8,
        // k is at most 3, within lper_ and espressione_.
        if (i % 2 == 0) {
            lper_[k]->show();
            espressione_[k]->show();
        }
        serie_->flashbravo();
        // The first right term opens one numerator pick and one denominator pick for the
        // cancellation step.
        if (i == 1) {
            numeratoreDaScegliere_ = 1;
            denominatoreDaScegliere_ = 1;
        }
        return;
    }
    // After the eighth term the prompt depends on whether the last operator is "*". Focus leaves
    // the boxes for Command3.
    const bool ultimoPer = QLatin1String(tabella[esercizi_.esercizioCorrente].celle[8]) == QLatin1String("*");
    scriviAvviso(ultimoPer ? testi::cliccaTermine : testi::cliccaTermini);
    frame::trova<QWidget>(this, QStringLiteral("Command3"))->setFocus();
    serie_->flashbravo();
}

// Accepts the pick only while no numerator has been picked and the table offers this numerator.
// semplificati[2k-2] is 0 for terms that cannot be cancelled. A picked numerator opens Txsemp and
// Lbarra number 2k-1, so Lnum_1 opens box 1.
void Form1::Lnum_Click(int k) {
    if (numeratoreDaScegliere_ != 1 || tabella[esercizi_.esercizioCorrente].semplificati[2 * k - 2] == 0) {
        serie_->flashsbagliato();
        return;
    }
    numeratoreDaScegliere_ = 0;
    lbarra_[2 * k - 1]->show();
    scriviAvviso(testi::scriviNumeratore);
    txsemp_[2 * k - 1]->clear();
    txsemp_[2 * k - 1]->show();
    txsemp_[2 * k - 1]->setFocus();
    serie_->flashbravo();
}

// Mirror of Lnum_Click for denominators: semplificati[2k-1], with the stroke and box number 2k.
void Form1::Lden_Click(int k) {
    if (denominatoreDaScegliere_ != 1 || tabella[esercizi_.esercizioCorrente].semplificati[2 * k - 1] == 0) {
        serie_->flashsbagliato();
        return;
    }
    denominatoreDaScegliere_ = 0;
    lbarra_[2 * k]->show();
    scriviAvviso(testi::scriviDenominatore);
    txsemp_[2 * k]->clear();
    txsemp_[2 * k]->show();
    txsemp_[2 * k]->setFocus();
    serie_->flashbravo();
}

// Box i expects semplificati[i-1], compared as a number, so "01" and "+1" both match 1. The result
// frame opens only once two values, a numerator and a denominator, have been accepted.
void Form1::Txsemp_KeyPress(int i) {
    const int atteso = tabella[esercizi_.esercizioCorrente].semplificati[i - 1];
    switch (frazioni::giudicaNumero(txsemp_[i]->text(), atteso)) {
    case Esito::Nessuno:
        return;
    case Esito::Sbagliato:
        frazioni::riprova(txsemp_[i]);
        serie_->flashsbagliato();
        return;
    case Esito::Giusto:
        break;
    }
    frazioni::accetta(txsemp_[i]);
    ++semplificazioniFatte_;
    serie_->flashbravo();
    if (semplificazioniFatte_ != 2) {
        scriviAvviso(testi::completa);
        return;
    }
    // Text4 stays hidden until Text3 is right. The counter resets here so that the next exercise
    // starts from zero.
    scriviAvviso(testi::risultatoFinale);
    frame::trova<QWidget>(this, QStringLiteral("Frame4"))->show();
    frazioni::apri(text3_, colori::bianco);
    text4_->hide();
    frame::trova<QWidget>(this, QStringLiteral("Lbuguale2"))->show();
    semplificazioniFatte_ = 0;
}

// frazioni::giusta receives the verdict on the numerator, and the handler goes on only when it
// reports the answer right. The result bar and the denominator box then appear.
void Form1::Text3_KeyPress() {
    const QString atteso = QString::fromUtf8(tabella[esercizi_.esercizioCorrente].numeratore);
    if (!frazioni::giusta(serie_, text3_, frazioni::giudicaTesto(text3_->text(), atteso))) return;
    frazioni::accetta(text3_);
    serie_->flashbravo();
    frame::trova<QWidget>(this, QStringLiteral("Label8"))->show();
    frazioni::apri(text4_, colori::bianco);
}

// A right denominator ends the exercise, and calling VIA_Click poses the next row straight away.
void Form1::Text4_KeyPress() {
    const QString atteso = QString::fromUtf8(tabella[esercizi_.esercizioCorrente].denominatore);
    if (!frazioni::giusta(serie_, text4_, frazioni::giudicaTesto(text4_->text(), atteso))) return;
    frazioni::accetta(text4_);
    serie_->flashbravo();
    VIA_Click();
}

}  // namespace partproduct
