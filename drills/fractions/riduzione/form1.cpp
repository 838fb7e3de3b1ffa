/*
 * Builds the riduzione form for one of two variants and walks the pupil through reducing a
 * fraction to lowest terms. VIA_Click draws a row and shows its fraction in display row 0. The
 * SI/NO buttons are judged by comparing the current terms with the row's reduced terms. NO on a
 * reducible fraction opens Text1, and each right common divisor divides both terms and writes them
 * into the next display row. SI on a reduced fraction places the result after "="; the extending
 * variant then asks for the numerator of that fraction multiplied by moltiplicatore_, while the
 * other variant moves straight on. numeratoreCorrente_, denominatoreCorrente_ and passoDivisione_
 * carry the state from one handler to the next.
 */
#include "form1.h"

#include "divisore.h"
#include "testi.h"

#include "comune/frazione.h"
#include "comune/passo.h"
#include "comune/sposta.h"

#include "frame/estrazione.h"
#include "frame/ridimschermo.h"
#include "frame/unita.h"

#include <QFontMetrics>

#include <algorithm>
#include <vector>

namespace riduzione {

using frame::Allinea;
using frame::Controllo;
using frame::Font;
using frame::Tipo;
using frazioni::Esito;
namespace colori = frazioni::colori;

namespace {

constexpr Font k36{"Arial", 36};
constexpr Font k36g{"Arial", 36, true};
// This is the left edge of every number label; posaFinale measures the widest number from it.
constexpr double kSinistraNumeri = 525;
// Room between the column of numbers and the "=" after it.
constexpr double kStacco = 90;

// The ten number labels differ only in y: numerators rise from row 0 and denominators descend from
// it.
constexpr Controllo numero(const char* nome, double y) {
    return {.nome = nome, .testo = "12", .x = kSinistraNumeri, .y = y, .l = 825, .a = 825, .font = k36,
            .allinea = Allinea::Centro, .adatta = true};
}
constexpr Controllo tratto(const char* nome, double x, double y) {
    return {.nome = nome, .testo = "/", .x = x, .y = y, .l = 285, .a = 1110, .font = {"Arial", 48, false, true},
            .testoColore = colori::blu, .allinea = Allinea::Centro, .adatta = true};
}

// Design twips of Form1 for one of the two programs.
std::vector<Controllo> disegno(const Variante& v) {
    // Only LbUguale's x, the kind of numfinale (input box or label), denfinale's y, the x of
    // Label1 and Text1, and the bottom bar depend on the variant.
    std::vector<Controllo> c = {
        frazioni::avviso(),
        frazioni::gratifica(2595, 705),
        {.nome = "Label2", .testo = "LA FRAZIONE E' RIDOTTA AI partshrink?", .x = 3285, .y = 2460, .l = 7740,
         .a = 405, .font = {"Arial", 18}, .allinea = Allinea::Centro, .adatta = true},
        {.nome = "Command1", .tipo = Tipo::Pulsante, .testo = "SI", .x = 4725, .y = 3060, .l = 2160, .a = 720,
         .font = {"Arial", 21.75, true}, .sfondo = 0x00C000},
        {.nome = "Command2", .tipo = Tipo::Pulsante, .testo = "NO", .x = 7260, .y = 3045, .l = 2115, .a = 735,
         .font = {"Arial", 18, true}, .sfondo = 0x8080FF},
        {.nome = "espressione", .testo = "____", .x = 90, .y = 3510, .l = 1620, .a = 840, .font = k36g,
         .allinea = Allinea::Centro, .adatta = true},
        numero("numeratore_0", 3510),
        numero("numeratore_1", 2895),
        numero("numeratore_2", 2250),
        numero("numeratore_3", 1650),
        numero("numeratore_4", 1020),
        numero("denominatore_0", 4275),
        numero("denominatore_1", 4860),
        numero("denominatore_2", 5520),
        numero("denominatore_3", 6150),
        numero("denominatore_4", 6735),
        tratto("barra_1", 795, 3315),
        tratto("barra_2", 780, 4125),
        tratto("barra_3", 810, 2745),
        tratto("barra_4", 825, 4710),
        tratto("barra_5", 810, 2085),
        tratto("barra_6", 780, 5340),
        tratto("barra_7", 810, 1515),
        tratto("barra_8", 780, 6030),
        {.nome = "LbUguale", .testo = "=", .x = v.sinistraUguale, .y = 3885, .l = 420, .a = 840, .font = k36g,
         .adatta = true},
        v.estende ? Controllo{.nome = "numfinale", .tipo = Tipo::Casella, .x = 2490, .y = 3195, .l = 1275,
                              .a = 990, .font = k36, .sfondo = colori::bianco, .allinea = Allinea::Centro}
                  : Controllo{.nome = "numfinale", .testo = "12", .x = 2655, .y = 3525, .l = 810, .a = 825,
                              .font = k36, .allinea = Allinea::Centro, .adatta = true},
        {.nome = "Lineafinale", .testo = "___", .x = 2475, .y = 3495, .l = 1410, .a = 825, .font = k36},
        {.nome = "denfinale", .testo = "12", .x = 2685, .y = v.altoDenfinale, .l = 810, .a = 825, .font = k36,
         .allinea = Allinea::Centro, .adatta = true},
        {.nome = "Label1", .testo = "  divido il numeratore e il denominatore per:", .x = v.sinistraLabel1,
         .y = 5910, .l = 6990, .a = 405, .font = {"Arial", 18}, .allinea = Allinea::Centro, .adatta = true},
        {.nome = "Text1", .tipo = Tipo::Casella, .x = v.sinistraText1, .y = 5685, .l = 2025, .a = 930, .font = k36g,
         .sfondo = colori::bianco, .allinea = Allinea::Centro, .bordo = true},
    };
    // The bottom bar controls are appended after the design controls.
    for (const Controllo& b : frazioni::barraInferiore(v.barra)) c.push_back(b);
    return c;
}

// Builds the names passed to registraForm, adding the numbered bars and number labels in loops.
QStringList elencoRegistrato() {
    QStringList n{"avviso", "Command1", "Command2", "Command3", "FINE", "Frame1", "gratifica", "LbCodice",
                  "LbDomande", "LbErrori", "LbTempo", "VIA", "espressione", "LbUguale", "Text1", "Label1",
                  "Label2", "numfinale", "denfinale", "Lineafinale"};
    for (int i = 1; i <= 8; ++i) n << QStringLiteral("barra_%1").arg(i);
    for (int i = 0; i <= 4; ++i) n << QStringLiteral("numeratore_%1").arg(i);
    for (int i = 0; i <= 4; ++i) n << QStringLiteral("denominatore_%1").arg(i);
    return n;
}

}  // namespace

Form1::Form1(const Variante& v)
    : FormBase(12000, 9000, colori::form), v_(v), serie_(new frame::SerieDomande(this)), esercizi_(this, serie_) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    const std::vector<Controllo> d = disegno(v_);
    frame::costruisci(this, d);
    // Each of the four result controls is stored with its design x, so that posaFinale always
    // shifts from the design position and shifts never add up across questions.
    for (const Controllo& c : d)
        for (const char* n : {"LbUguale", "numfinale", "Lineafinale", "denfinale"})
            if (QLatin1String(c.nome) == QLatin1String(n)) finale_.push_back({frame::trova(this, QLatin1String(n)), c.x});

    for (int k = 0; k <= 4; ++k) {
        numeratore_[k] = frame::trova<frame::Etichetta>(this, QStringLiteral("numeratore_%1").arg(k));
        denominatore_[k] = frame::trova<frame::Etichetta>(this, QStringLiteral("denominatore_%1").arg(k));
    }
    for (int i = 1; i <= 8; ++i) barra_[i] = frame::trova<frame::Etichetta>(this, QStringLiteral("barra_%1").arg(i));
    si_ = frame::trova<QPushButton>(this, QStringLiteral("Command1"));
    no_ = frame::trova<QPushButton>(this, QStringLiteral("Command2"));
    text1_ = frame::trova<frame::Casella>(this, QStringLiteral("Text1"));
    connect(si_, &QPushButton::clicked, this, [this] { Command1_Click(); });
    connect(no_, &QPushButton::clicked, this, [this] { Command2_Click(); });
    frazioni::suInvio(text1_, [this] { Text1_KeyPress(); });
    // numfinale is an input box only in the extending variant; in the other, findChild finds no
    // Casella and no Enter handler is attached.
    if (auto* c = findChild<frame::Casella*>(QStringLiteral("numfinale")))
        frazioni::suInvio(c, [this] { numfinale_KeyPress(); });
    connect(frame::trova<QPushButton>(this, QStringLiteral("VIA")), &QPushButton::clicked, this,
            [this] { VIA_Click(); });
    frazioni::collegaBarra(this, serie_);

    frame::registraForm(this, elencoRegistrato());
    frazioni::preparaAvvio(this);
    text1_->setEnabled(false);
    for (const char* n : {"Text1", "espressione", "LbUguale", "numfinale", "denfinale", "Lineafinale", "Label1",
                          "Label2"})
        frame::trova(this, QLatin1String(n))->hide();
    for (int i = 1; i <= 8; ++i) barra_[i]->hide();
    for (int k = 0; k <= 4; ++k) {
        numeratore_[k]->hide();
        denominatore_[k]->hide();
    }
}

void Form1::scriviAvviso(const QString& t) { frazioni::scrivi(frame::trova<QLabel>(this, QStringLiteral("avviso")), t); }

// The fraction counts as reduced only when both current terms equal the row's reduced terms, the
// row being read back through esercizioCorrente.
bool Form1::ridotta() const {
    const Frazione& f = (*v_.tabella)[esercizi_.esercizioCorrente];
    return numeratoreCorrente_ == f.numeratoreRidotto && denominatoreCorrente_ == f.denominatoreRidotto;
}

void Form1::VIA_Click() {
    esercizi_.avviaSerie(v_.lunghezzaSerie);
    for (int i = 1; i <= 8; ++i) barra_[i]->hide();
    for (int k = 0; k <= 4; ++k) {
        numeratore_[k]->hide();
        denominatore_[k]->hide();
    }
    for (const char* n : {"Label1", "Label2", "Text1", "LbUguale", "numfinale", "denfinale", "Lineafinale",
                          "espressione", "VIA"})
        frame::trova(this, QLatin1String(n))->hide();

    // the factor of the extension is drawn with the row, as a whole
    // number from 2 to 11
    if (v_.estende) moltiplicatore_ = frame::estrai(10, 2);
    const Frazione& f = (*v_.tabella)[esercizi_.estrai(numeroRighe)];
    esercizi_.mostraCodice();
    numeratoreCorrente_ = QByteArray(f.numeratore).toLongLong();
    denominatoreCorrente_ = QByteArray(f.denominatore).toLongLong();
    esercizi_.alternaAvviso();

    // Display row 0 holds the fraction as drawn; later rows hold the results of the divisions.
    frazioni::scrivi(numeratore_[0], QString::number(numeratoreCorrente_));
    frazioni::scrivi(denominatore_[0], QString::number(denominatoreCorrente_));
    numeratore_[0]->show();
    denominatore_[0]->show();
    frame::trova(this, QStringLiteral("Label2"))->show();
    frame::trova(this, QStringLiteral("espressione"))->show();
    for (QPushButton* b : {si_, no_}) {
        b->setEnabled(true);
        b->show();
    }
    // The first right divisor writes into display row 1.
    passoDivisione_ = 1;
    no_->setFocus();
    scriviAvviso(testi::rispondi);
}

// SI and NO are disabled while a divisor is asked for, so only Enter in Text1 moves the exercise
// on.
void Form1::apriDivisore() {
    frame::trova(this, QStringLiteral("Label1"))->show();
    text1_->setEnabled(true);
    text1_->show();
    text1_->setFocus();
    si_->setEnabled(false);
    no_->setEnabled(false);
    scriviAvviso(testi::scriviDivisore);
}

void Form1::Command2_Click() {
    // NO on a fraction that is already reduced is wrong, and the focus moves to SI.
    if (ridotta()) {
        serie_->flashsbagliato();
        scriviAvviso(testi::giaRidotta);
        si_->setFocus();
        return;
    }
    serie_->flashbravo();
    apriDivisore();
}

// Each visible number is measured at the design's 36-point size, adding frame, margin and 2
// pixels, and the width is converted to twips. The result controls move right only by as much as
// is needed to keep "=" kStacco past the widest number. For example, a right edge of 1500 twips
// with sinistraUguale 1500 moves all four controls by 90.
void Form1::posaFinale() {
    // the right edge of the widest number, at the design's size
    double destra = 0;
    for (int k = 0; k <= 4; ++k)
        for (frame::Etichetta* e : {numeratore_[k], denominatore_[k]}) {
            if (e->isHidden()) continue;
            QFont f = e->font();
            f.setPointSizeF(k36.punti);
            const int larghezza = QFontMetrics(f).size(0, e->text()).width() + 2 * (e->frameWidth() + e->margin()) + 2;
            destra = std::max(destra, kSinistraNumeri + frame::twips(larghezza));
        }
    const double spostamento = std::max(0.0, destra + kStacco - v_.sinistraUguale);
    for (const auto& [w, sinistra] : finale_) frazioni::spostaSinistra(w, sinistra + spostamento);
}

void Form1::Command1_Click() {
    // SI on a fraction that is not reduced counts as an error and asks for a divisor straight
    // away.
    if (!ridotta()) {
        serie_->flashsbagliato();
        apriDivisore();
        return;
    }
    posaFinale();
    auto* lineafinale = frame::trova(this, QStringLiteral("Lineafinale"));
    auto* denfinale = frame::trova<QLabel>(this, QStringLiteral("denfinale"));
    // The denominator is shown already multiplied and the numerator is expected as well. For
    // example, 2/3 with factor 4 shows 12 and expects 8. Label2, SI and NO are hidden, so the
    // question goes on only in numfinale.
    if (v_.estende) {
        auto* numfinale = frame::trova<frame::Casella>(this, QStringLiteral("numfinale"));
        numeratoreAtteso_ = moltiplicatore_ * numeratoreCorrente_;
        lineafinale->show();
        frazioni::scrivi(denfinale, QString::number(moltiplicatore_ * denominatoreCorrente_));
        frame::trova(this, QStringLiteral("LbUguale"))->show();
        numfinale->clear();
        numfinale->show();
        denfinale->show();
        numfinale->setFocus();
        scriviAvviso(testi::numeratoreMancante);
        for (QWidget* w : {frame::trova(this, QStringLiteral("Label2")), static_cast<QWidget*>(si_),
                           static_cast<QWidget*>(no_)})
            w->hide();
        serie_->flashbravo();
        return;
    }
    auto* numfinale = frame::trova<QLabel>(this, QStringLiteral("numfinale"));
    frazioni::scrivi(numfinale, QString::number(numeratoreCorrente_));
    // a whole number stands alone, without bar and denominator
    const bool intero = denominatoreCorrente_ == 1;
    lineafinale->setVisible(!intero);
    frazioni::scrivi(denfinale, intero ? QString() : QString::number(denominatoreCorrente_));
    frame::trova(this, QStringLiteral("LbUguale"))->show();
    numfinale->show();
    denfinale->show();
    serie_->flashbravo();
    // In the variant that does not extend, the next question follows at once.
    VIA_Click();
}

void Form1::Text1_KeyPress() {
    // d.divisore is set only when the answer is right.
    const Divisione d = giudicaDivisore(text1_->text(), numeratoreCorrente_, denominatoreCorrente_);
    // the tables reach lowest terms within the four display rows, so a
    // divisor always has its row and the fraction judged is the one shown
    const Esito e = d.esito == Esito::Giusto && passoDivisione_ > 4 ? Esito::Sbagliato : d.esito;
    // Unless e is Giusto, the handler stops here and Text1 keeps the pupil's text.
    if (!frazioni::giusta(serie_, text1_, e)) return;
    // For example, 12/18 divided by 6 becomes 2/3.
    numeratoreCorrente_ /= d.divisore;
    denominatoreCorrente_ /= d.divisore;
    serie_->flashbravo();
    si_->setEnabled(true);
    no_->setEnabled(true);
    no_->setFocus();
    frame::trova(this, QStringLiteral("Label1"))->hide();
    text1_->hide();
    scriviAvviso(testi::rispondi);
    const int k = passoDivisione_;
    frazioni::scrivi(numeratore_[k], QString::number(numeratoreCorrente_));
    frazioni::scrivi(denominatore_[k], QString::number(denominatoreCorrente_));
    numeratore_[k]->show();
    denominatore_[k]->show();
    // Row k gets two bars: barra_1 stands between numeratore_0 and numeratore_1, and barra_2
    // between denominatore_0 and denominatore_1.
    barra_[2 * k - 1]->show();
    barra_[2 * k]->show();
    passoDivisione_ = k + 1;
    // The box is cleared so the next divisor starts from empty.
    text1_->clear();
}

void Form1::numfinale_KeyPress() {
    auto* numfinale = frame::trova<frame::Casella>(this, QStringLiteral("numfinale"));
    // The typed text is judged against the numerator fixed in Command1_Click.
    if (!frazioni::giusta(serie_, numfinale, frazioni::giudicaNumero(numfinale->text(), numeratoreAtteso_)))
        return;
    serie_->flashbravo();
    VIA_Click();
}

}  // namespace riduzione
