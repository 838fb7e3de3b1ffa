/*
 * Builds the partchain drill form from the kForm1 design table and takes the pupil through one
 * expression of up to five fractions in fixed stages. The stages are cancelling terms, then the
 * multiplications in Frame5, then the common denominator and its factors in Frame2, then the
 * numerator and its reduction in Frame3. Each stage reads its answers through cella, where an
 * empty cell ends the stage. Every Enter handler accepts its box only on a right answer and then
 * opens the next one. VIA_Click resets all of it, including accettato_ and both cancellation
 * counters, and draws a new row.
 */
#include "form1.h"

#include "modulo1.h"
#include "testi.h"

#include "comune/cliccabile.h"
#include "comune/disegno.h"
#include "comune/frazione.h"
#include "comune/passo.h"
#include "comune/sposta.h"
#include "comune/tabelle.h"

#include "frame/ridimschermo.h"

namespace partchain {

using frame::Allinea;
using frame::Controllo;
using frame::Font;
using frame::Tipo;
using frazioni::cella;

namespace {

// Frame captions use the 14.25 size, and the result's equals signs and bars use the larger bold
// one.
constexpr Font kArial{"Arial", 26.25};
constexpr Font kArialGrassetto{"Arial", 26.25, true};
constexpr Font kCornice{"Arial", 14.25};
constexpr Font kRisultato{"Arial", 27.75, true};

// A number or an operator of the expression.
constexpr Controllo numero(const char* nome, double x, double y) {
    // Each term starts as a hidden "0", 570 by 600 twips and centred, until Frazione::mostra
    // writes and shows the real one.
    return {.nome = nome, .testo = "0", .x = x, .y = y, .l = 570, .a = 600, .font = kArial,
            .allinea = Allinea::Centro, .visibile = false};
}
constexpr Controllo operatore(const char* nome, double x, double y) {
    // An operator has no size, so adatta fits it to its text.
    return {.nome = nome, .testo = "+", .x = x, .y = y, .font = kArial, .allinea = Allinea::Centro,
            .visibile = false, .adatta = true};
}
// A bar "___" or a sign "=", sized to its text.
constexpr Controllo segno(const char* nome, const char* padre, const char* testo, double x, double y, double l,
                          double a, Font f = kArialGrassetto, bool visibile = true) {
    return {.nome = nome, .padre = padre, .testo = testo, .x = x, .y = y, .l = l, .a = a, .font = f,
            .visibile = visibile, .adatta = true};
}
// A bar of the result: as high as its text at the design size, the text
// set on the bottom edge (in the constructor), so that the bar stays just
// below its box however the screen scales the font.
constexpr Controllo barraRisultato(const char* nome, double x) {
    return {.nome = nome, .padre = "Frame3", .testo = "___", .x = x, .y = 450, .l = 945, .a = 630,
            .font = kRisultato};
}
constexpr Controllo barra(const char* nome, double x) {
    // Each bar is hidden at y 1050, between the numerator row at 1035 and the denominator row at
    // 1620.
    return segno(nome, nullptr, "___", x, 1050, 855, 615, kArialGrassetto, false);
}
// The cancel stroke over a term.
constexpr Controllo tratto(const char* nome, double x, double y) {
    // A blue 36-point "/" laid over a term once the pupil clicks it to cancel.
    return {.nome = nome, .testo = "/", .x = x, .y = y, .l = 225, .a = 825, .font = {"Arial", 36},
            .testoColore = frazioni::colori::blu, .allinea = Allinea::Centro, .visibile = false, .adatta = true};
}
// The box of a term's cancelled value.
constexpr Controllo semplificato(const char* nome, double x, double y) {
    // A small white box, hidden until its term is clicked, for the value the term cancels to.
    return {.nome = nome, .tipo = Tipo::Casella, .x = x, .y = y, .l = 420, .a = 330, .font = {"Arial", 14.25},
            .sfondo = frazioni::colori::bianco, .allinea = Allinea::Centro, .visibile = false};
}
// A white answer box without border, inside a frame.
constexpr Controllo casella(const char* nome, const char* padre, double x, double y, double l, double a,
                            Allinea al = Allinea::Centro, const char* testo = "") {
    // Boxes are centred by default; Nx_5 alone is left-aligned.
    return {.nome = nome, .tipo = Tipo::Casella, .padre = padre, .testo = testo, .x = x, .y = y, .l = l, .a = a,
            .font = kArial, .sfondo = frazioni::colori::bianco, .allinea = al};
}
constexpr Controllo cornice(const char* nome, const char* testo, double x, double y, double l, double a) {
    // Frames start hidden on the form's colour, and each stage shows its own.
    return {.nome = nome, .tipo = Tipo::Cornice, .testo = testo, .x = x, .y = y, .l = l, .a = a, .font = kCornice,
            .sfondo = frazioni::colori::form, .visibile = false, .bordo = true};
}

// Design twips. Labels first, boxes and frames after; the result's bars
// pass under their boxes.
const Controllo kForm1[] = {
    frazioni::avviso(),
    // the expression
    numero("dati_0", 315, 1035),
    numero("dati_1", 315, 1620),
    operatore("dati_2", 1215, 1305),
    numero("dati_3", 1845, 1035),
    numero("dati_4", 1845, 1620),
    operatore("dati_5", 2745, 1260),
    numero("dati_6", 3240, 1035),
    numero("dati_7", 3240, 1620),
    operatore("dati_8", 4230, 1305),
    numero("dati_9", 4680, 1035),
    numero("dati_10", 4680, 1620),
    operatore("dati_11", 5625, 1305),
    numero("dati_12", 6165, 1035),
    numero("dati_13", 6210, 1620),
    barra("linea_0", 180),
    barra("linea_1", 1710),
    barra("linea_2", 3150),
    barra("linea_3", 4590),
    barra("linea_4", 6030),
    segno("LbUguale", nullptr, "=", 7155, 1305, 300, 615, kArialGrassetto, false),
    tratto("Label7_0", 540, 900),
    tratto("Label7_1", 495, 1530),
    tratto("Label7_2", 11565, 1170),
    tratto("Label7_3", 1980, 900),
    tratto("Label7_4", 2025, 1530),
    tratto("Label7_5", 11250, 1530),
    tratto("Label7_6", 3375, 900),
    tratto("Label7_7", 3420, 1530),
    tratto("Label7_8", 11295, 2295),
    tratto("Label7_9", 4815, 900),
    tratto("Label7_10", 4860, 1530),
    tratto("Label7_11", 11340, 1485),
    tratto("Label7_12", 6345, 900),
    tratto("Label7_13", 6390, 1530),
    frazioni::gratifica(6570, 4905),
    semplificato("txsemp_0", 405, 720),
    semplificato("txsemp_1", 405, 2205),
    semplificato("txsemp_2", 11340, 2430),
    semplificato("txsemp_3", 1845, 720),
    semplificato("txsemp_4", 1890, 2205),
    semplificato("txsemp_5", 11295, 1935),
    semplificato("txsemp_6", 3330, 720),
    semplificato("txsemp_7", 3330, 2205),
    semplificato("txsemp_8", 11295, 1485),
    semplificato("txsemp_9", 4725, 720),
    semplificato("txsemp_10", 4770, 2205),
    semplificato("txsemp_11", 11385, 2835),
    semplificato("txsemp_12", 6210, 765),
    semplificato("txsemp_13", 6300, 2205),

    // the multiplications
    cornice("Frame5", "Passaggio nel quale si eseguono solo le moltiplicazioni", 180, 2610, 7215, 1785),
    segno("Label11", "Frame5", "=", 135, 675, 300, 615),
    segno("Li1_0", "Frame5", "___", 540, 405, 885, 615),
    segno("Li1_1", "Frame5", "___", 2205, 405, 885, 615),
    segno("Li1_2", "Frame5", "___", 3915, 405, 885, 615),
    segno("Li1_3", "Frame5", "___", 5670, 405, 885, 615),
    casella("Text5_0", "Frame5", 630, 315, 690, 510),
    casella("Text5_1", "Frame5", 630, 1035, 690, 510),
    casella("Text5_2", "Frame5", 1485, 585, 690, 510),
    casella("Text5_3", "Frame5", 2295, 315, 690, 510),
    casella("Text5_4", "Frame5", 2295, 1035, 690, 510),
    casella("Text5_5", "Frame5", 3150, 585, 690, 510),
    casella("Text5_6", "Frame5", 4005, 315, 690, 510),
    casella("Text5_7", "Frame5", 4005, 1035, 690, 510),
    casella("Text5_8", "Frame5", 4860, 585, 690, 510),
    casella("Text5_9", "Frame5", 5805, 315, 690, 510),
    casella("Text5_10", "Frame5", 5805, 1035, 690, 510),

    // the least common denominator
    cornice("Frame2", "Riduzione al minimo comune denominatore", 180, 4500, 6270, 1755),
    segno("Label1", "Frame2", "=", 90, 675, 300, 615),
    segno("espressione", "Frame2", "__________________", 495, 450, 5130, 615),
    casella("Nx_0", "Frame2", 495, 315, 690, 600),
    casella("Nx_1", "Frame2", 1215, 315, 690, 600),
    casella("Nx_2", "Frame2", 1935, 315, 690, 600),
    casella("Nx_3", "Frame2", 2655, 315, 690, 600),
    casella("Nx_4", "Frame2", 3375, 315, 690, 600),
    casella("Nx_5", "Frame2", 4095, 315, 690, 600, Allinea::Sinistra),
    casella("Nx_6", "Frame2", 4815, 315, 690, 600),
    casella("Text1", "Frame2", 2925, 1080, 690, 600),

    // the result
    cornice("Frame3", "Calcolo del numeratore", 180, 6255, 3960, 1815),
    segno("Label4", "Frame3", "=", 180, 720, 330, 660, kRisultato),
    {.nome = "Label6", .padre = "Frame3", .testo = "99", .x = 900, .y = 1125, .l = 585, .a = 600, .font = kArial,
     .allinea = Allinea::Centro, .adatta = true},
    segno("Label2", "Frame3", "=", 1800, 720, 330, 660, kRisultato),
    segno("Label3", "Frame3", "=", 8460, 960, 420, 840, {"Arial", 36, true}),
    casella("Text2", "Frame3", 765, 405, 825, 600, Allinea::Centro, "12"),
    casella("Text3", "Frame3", 2340, 360, 825, 600, Allinea::Centro, "12"),
    casella("Text4", "Frame3", 2340, 1125, 825, 600, Allinea::Centro, "12"),
    // the bars of the result, under their boxes
    barraRisultato("Label5", 720),
    barraRisultato("Label8", 2295),

    frazioni::pulsanteOK(7380, 7245),
    frazioni::pulsanteCancella(9585, 7245),
};

// The controls that follow the screen, slot 1 first; slots 28 and 100 stay empty.
QStringList elencoRegistrato() {
    // List position is the slot number starting at 1, so adding or removing a name shifts every
    // later slot. The empty string keeps slot 28 free, the series fill slots 31 to 99, and the
    // final null string takes slot 100.
    QStringList n{"avviso",      "Command1", "Command2", "Command3", "FINE",   "Frame1", "gratifica", "LbCodice",
                  "LbDomande",   "LbErrori", "LbTempo",  "VIA",      "espressione", "LbUguale", "Text1", "Text2",
                  "Text3",       "Text4",    "Frame2",   "Frame3",   "Frame5", "Label1", "Label2",    "Label3",
                  "Label4",      "Label5",   "Label6",   "",         "Label8", "Label11"};
    // Appends base_da through base_a inclusive; for example, Li1 with 0 and 3 gives Li1_0 to
    // Li1_3.
    const auto serie = [&n](const char* base, int da, int a) {
        for (int i = da; i <= a; ++i) n << QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(i);
    };
    serie("dati", 0, 13);
    serie("linea", 0, 4);
    serie("Nx", 0, 6);
    serie("txsemp", 0, 13);
    serie("Text5", 0, 10);
    serie("Li1", 0, 3);
    serie("Label7", 0, 13);
    n << QString();
    return n;
}

// Fills the N elements with the children named base_0 to base_{N-1}, where N comes from the array
// type.
template <class T, std::size_t N>
void trovaSerie(QWidget* form, std::array<T*, N>& a, const char* base) {
    for (std::size_t i = 0; i < N; ++i)
        a[i] = frame::trova<T>(form, QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(i));
}

}  // namespace

Form1::Form1()
    : FormBase(12000, 9000, frazioni::colori::form),
      serie(new frame::SerieDomande(this)),
      esercizi(this, serie) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    // The table is built before any lookup, since every pointer below is found by name among the
    // built children. The bottom bar follows at 45,8070.
    frame::costruisci(this, kForm1);
    frame::costruisci(this, frazioni::barraInferiore({.x = 45, .y = 8070}));

    trovaSerie(this, dati_, "dati");
    trovaSerie(this, label7_, "Label7");
    trovaSerie(this, txsemp_, "txsemp");
    trovaSerie(this, linea_, "linea");
    trovaSerie(this, text5_, "Text5");
    trovaSerie(this, li1_, "Li1");
    trovaSerie(this, nx_, "Nx");
    text1_ = frame::trova<frame::Casella>(this, QStringLiteral("Text1"));
    text2_ = frame::trova<frame::Casella>(this, QStringLiteral("Text2"));
    text3_ = frame::trova<frame::Casella>(this, QStringLiteral("Text3"));
    text4_ = frame::trova<frame::Casella>(this, QStringLiteral("Text4"));
    avviso_ = frame::trova<frame::Etichetta>(this, QStringLiteral("avviso"));
    espressione_ = frame::trova<frame::Etichetta>(this, QStringLiteral("espressione"));
    label6_ = frame::trova<frame::Etichetta>(this, QStringLiteral("Label6"));

    // the strokes and the bars lie over the terms and let their clicks through
    for (auto* l : label7_) frazioni::trasparenteAlMouse(l);
    for (auto* l : linea_) frazioni::trasparenteAlMouse(l);
    // the result's bars sit on their bottom edge
    for (const char* n : {"Label5", "Label8"})
        frame::trova<QLabel>(this, QLatin1String(n))->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    // Index i ties term dati_[i] to its box txsemp_[i] and its stroke label7_[i]. The operators at
    // 2, 5, 8 and 11 are wired too and are judged by the same table as the terms.
    for (int i = 0; i < 14; ++i) {
        frazioni::cliccabile(dati_[i], [this, i] { dati_Click(i); });
        frazioni::suInvio(txsemp_[i], [this, i] { txsemp_KeyPress(i); });
    }
    // Enter on each answer box drives the stage that box belongs to.
    for (int i = 0; i < 11; ++i) frazioni::suInvio(text5_[i], [this, i] { Text5_KeyPress(i); });
    for (int i = 0; i < 7; ++i) frazioni::suInvio(nx_[i], [this, i] { Nx_KeyPress(i); });
    frazioni::suInvio(text1_, [this] { Text1_KeyPress(); });
    frazioni::suInvio(text2_, [this] { Text2_KeyPress(); });
    frazioni::suInvio(text3_, [this] { Text3_KeyPress(); });
    frazioni::suInvio(text4_, [this] { Text4_KeyPress(); });
    connect(frame::trova<QPushButton>(this, QStringLiteral("VIA")), &QPushButton::clicked, this,
            [this] { VIA_Click(); });
    frazioni::collegaBarra(this, serie);

    // Registration comes once every control exists, with the slot order from elencoRegistrato.
    frame::registraForm(this, elencoRegistrato());
    frazioni::preparaAvvio(this);
    // Until VIA is pressed, only the start controls show; VIA_Click and the stage handlers bring
    // out the rest.
    frame::trova(this, QStringLiteral("LbUguale"))->hide();
    text1_->hide();
    text1_->setEnabled(false);
    frame::trova(this, QStringLiteral("gratifica"))->hide();
    espressione_->hide();
    for (int i = 0; i < 14; ++i) {
        dati_[i]->hide();
        txsemp_[i]->hide();
        label7_[i]->hide();
    }
    for (auto* l : linea_) l->hide();
    // Nx_0 and Nx_6 stay visible but lie inside Frame2, which is hidden just below.
    for (int i = 1; i <= 5; ++i) nx_[i]->hide();
    for (const char* f : {"Frame2", "Frame3", "Frame5"}) frame::trova(this, QLatin1String(f))->hide();
}

void Form1::avviso(const QString& t) { avviso_->setText(t); }

// Judges the box's text against the expected table text and passes the verdict to frazioni::giusta
// with the series. Each handler goes on only when this returns true.
bool Form1::giustoTesto(frame::Casella* c, const QString& atteso) {
    return frazioni::giusta(serie, c, frazioni::giudicaTesto(c->text(), atteso));
}

// Starts a new exercise by resetting the series and every term, cancellation box and stroke. It
// then hides the later stages, draws a row and lays out its expression.
void Form1::VIA_Click() {
    esercizi.azzeratutto();
    espressione_->setText(testi::barraQuattro);
    // Text1 returns to its place under the four-fraction bar, which fineMoltiplicazioni changes
    // for three fractions.
    frazioni::spostaSinistra(text1_, 2655);
    for (int i = 0; i < 14; ++i) {
        dati_[i]->hide();
        frazioni::coloreFinestra(txsemp_[i]);
        txsemp_[i]->hide();
        label7_[i]->hide();
    }
    semplificazioniFatte = 0;
    text1_->setEnabled(true);
    frame::trova(this, QStringLiteral("gratifica"))->show();
    espressione_->hide();
    frame::trova(this, QStringLiteral("VIA"))->hide();
    for (int i = 1; i <= 5; ++i) nx_[i]->hide();
    for (const char* n : {"Frame5", "Frame2", "Frame3", "Text3", "Text4", "Label2", "Label8"})
        frame::trova(this, QLatin1String(n))->hide();

    // Sets up a series of 5 questions; estrai returns the row the expression below is read from.
    esercizi.avviaSerie(5);
    const int riga = esercizi.estrai(numeroRighe);
    esercizi.mostraCodice();

    // the five fractions, a whole number without its bar, and the operators
    semplificazioniAttese = 0;
    semplificazioniFatte = 0;
    accettato_.fill(false);
    // Fraction k takes columns 3k and 3k+1 as dati_[3k] over dati_[3k+1] with bar linea_[k], and
    // column 3k+2 is the operator after it. For example, k = 2 uses dati_6, linea_2, dati_7 and
    // operator dati_8. The fifth fraction has no operator.
    for (int k = 0; k < 5; ++k) {
        const frazioni::Frazione f{dati_[3 * k], linea_[k], dati_[3 * k + 1]};
        f.mostra(cella(tabellaEsercizi, riga, 3 * k), cella(tabellaEsercizi, riga, 3 * k + 1));
        if (k < 4) {
            frazioni::scrivi(dati_[3 * k + 2], cella(tabellaEsercizi, riga, 3 * k + 2));
            dati_[3 * k + 2]->show();
        }
    }
    // The cancelling stage ends once as many terms are accepted as there are positive values in
    // columns 0 to 13.
    for (int i = 0; i < 14; ++i)
        if (cella(tabellaSemplificazioni, riga, i) > 0) ++semplificazioniAttese;

    esercizi.alternaAvviso();
    frame::trova(this, QStringLiteral("LbUguale"))->show();
    text1_->setVisible(true);
    espressione_->setVisible(true);
    avviso(testi::cliccaTermini);
    frazioni::coloreBox(text1_, frazioni::colori::bianco);
    text1_->clear();
    frazioni::togliFuoco(this);
}

void Form1::dati_Click(int i) {
    // a term with a cancelled value, not yet accepted in this exercise
    if (cella(tabellaSemplificazioni, esercizioCorrente(), i) > 0 && !accettato_.at(i)) {
        label7_[i]->show();
        txsemp_[i]->setEnabled(true);
        txsemp_[i]->clear();
        txsemp_[i]->show();
        txsemp_[i]->setFocus();
        avviso(testi::scriviNumero);
        return;
    }
    serie->flashsbagliato();
}

void Form1::txsemp_KeyPress(int i) {
    // An accepted box is ignored, so a second Enter cannot count it twice.
    if (accettato_.at(i)) return;
    auto* t = txsemp_[i];
    const int atteso = cella(tabellaSemplificazioni, esercizioCorrente(), i);
    // The answer is judged as a whole number against the table value.
    if (!frazioni::giusta(serie, t, frazioni::giudicaNumero(t->text(), atteso))) return;
    frazioni::accetta(t);
    accettato_[i] = true;
    serie->flashbravo();
    ++semplificazioniFatte;
    // For example, with three positive cells in the row, the third acceptance ends the stage.
    if (semplificazioniFatte == semplificazioniAttese) {
        fineSemplificazione();
        return;
    }
    avviso(testi::prosegui);
    frazioni::togliFuoco(this);
}

void Form1::fineSemplificazione() {
    avviso(testi::trascrivi);
    // Every box is reset and hidden and only the first is shown, so the boxes appear one at a time
    // as each is answered.
    for (auto* t : text5_) {
        t->setEnabled(true);
        frazioni::coloreBox(t, frazioni::colori::bianco);
        t->clear();
        t->hide();
    }
    for (auto* l : li1_) l->hide();
    frame::trova(this, QStringLiteral("Frame5"))->show();
    text5_[0]->show();
    text5_[0]->setFocus();
}

void Form1::Text5_KeyPress(int i) {
    const int riga = esercizioCorrente();
    auto* t = text5_.at(i);
    // Box i expects column i of the multiplication table as text.
    if (!giustoTesto(t, cella(tabellaMoltiplicazioni, riga, i))) return;
    frazioni::accetta(t);
    // Boxes 0, 3, 6 and 9 are the groups' numerators, and accepting one shows group i/3's bar
    // under it.
    if (i % 3 == 0) li1_[i / 3]->show();
    serie->flashbravo();
    // The stage ends at the last box or when the next column is empty. For example, a row filled
    // through column 7 calls fineMoltiplicazioni(7).
    if (i + 1 >= static_cast<int>(text5_.size()) || cella(tabellaMoltiplicazioni, riga, i + 1).isEmpty()) {
        fineMoltiplicazioni(i);
        return;
    }
    frazioni::apriFinestra(text5_[i + 1]);
}

void Form1::fineMoltiplicazioni(int ultima) {
    avviso(testi::scriviMcm);
    // Every factor box is reset and hidden; Nx_0 opens only after the common denominator is right.
    for (auto* n : nx_) {
        n->setEnabled(true);
        n->clear();
        frazioni::coloreFinestra(n);
        n->hide();
    }
    frame::trova(this, QStringLiteral("Frame2"))->show();
    if (ultima == 7) {
        // three fractions: the bar and the common denominator under five boxes
        espressione_->setText(testi::barraTre);
        frazioni::spostaSinistra(text1_, 1935);
    }
    // The common denominator is asked first, before any factor box.
    frazioni::apriFinestra(text1_);
}

void Form1::Text1_KeyPress() {
    // Column 7 of the denominator table holds the common denominator, and columns 0 to 6 hold the
    // numerator's factors.
    if (!giustoTesto(text1_, cella(tabellaDenominatore, esercizioCorrente(), 7))) return;
    frazioni::accetta(text1_);
    frazioni::apri(nx_[0], frazioni::colori::bianco);
    serie->flashbravo();
    avviso(testi::calcolaNumeratore);
}

void Form1::Nx_KeyPress(int i) {
    const int riga = esercizioCorrente();
    auto* n = nx_.at(i);
    if (!giustoTesto(n, cella(tabellaDenominatore, riga, i))) return;
    frazioni::accetta(n);
    serie->flashbravo();
    // Stops after Nx_6 or when the next column is empty, so fewer fractions use fewer boxes, and
    // column 7 is never read as a factor.
    if (i == 6 || cella(tabellaDenominatore, riga, i + 1).isEmpty()) {
        fineDenominatore();
        return;
    }
    frazioni::apri(nx_[i + 1], frazioni::colori::bianco);
}

void Form1::fineDenominatore() {
    frame::trova(this, QStringLiteral("Frame3"))->show();
    frazioni::apri(text2_, frazioni::colori::bianco);
    // Label6 repeats the common denominator from column 7 under the numerator box.
    label6_->setText(cella(tabellaDenominatore, esercizioCorrente(), 7));
}

void Form1::Text2_KeyPress() {
    const int riga = esercizioCorrente();
    // Column 0 is the numerator over the common denominator, and columns 1 and 2 are the reduced
    // numerator and denominator.
    if (!giustoTesto(text2_, cella(tabellaRisultato, riga, 0))) return;
    frazioni::accetta(text2_);
    serie->flashbravo();
    // An empty column 1 ends the exercise here, and VIA_Click starts the next one at once.
    if (cella(tabellaRisultato, riga, 1).isEmpty()) {
        // already in lowest terms
        avviso(testi::terminataSubito);
        serie->flashbravo();
        VIA_Click();
        return;
    }
    frame::trova(this, QStringLiteral("Label2"))->show();
    frame::trova(this, QStringLiteral("Label8"))->show();
    frazioni::apriFinestra(text3_);
    avviso(testi::riduci);
}

void Form1::Text3_KeyPress() {
    // Text4 opens only after the reduced numerator is right.
    if (!giustoTesto(text3_, cella(tabellaRisultato, esercizioCorrente(), 1))) return;
    frazioni::accetta(text3_);
    serie->flashbravo();
    frazioni::apriFinestra(text4_);
}

void Form1::Text4_KeyPress() {
    const QString atteso = cella(tabellaRisultato, esercizioCorrente(), 2);
    if (!giustoTesto(text4_, atteso)) return;
    if (atteso == QStringLiteral("1")) {
        // a whole number: it stands alone in Text3
        text4_->hide();
        frame::trova(this, QStringLiteral("Label8"))->hide();
    }
    // Whether or not the result is whole, the exercise ends and VIA_Click draws the next row.
    avviso(testi::terminataRidotta);
    serie->flashbravo();
    frazioni::accetta(text4_);
    serie->flashbravo();
    VIA_Click();
}

}  // namespace partchain
