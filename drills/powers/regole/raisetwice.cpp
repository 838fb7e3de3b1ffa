/*
 * Builds the power-of-a-power drill on FormRegole: its design is assembled once and handed to the
 * FormRegole constructor. On each VIA_Click, preparaEsercizio clears the old expression and
 * nuovoEsercizio draws a base and two exponents into the labels that riga lists for placing before
 * "=". The base answer is checked against the drawn base, and the exponent answer against the
 * product of the two exponents.
 */
#include "raisetwice.h"

#include "frame/risposte.h"

namespace raisetwice {

using frame::Allinea;
using frame::Controllo;
using frame::Tipo;
using regole::Esito;

namespace {

constexpr int kBasi = 11;           // bases 0 to 10
constexpr double kEsponenti = 11;   // exponents 0 to 10
// Font of the "base" and "esponente" hints, placed under Text1 and over Text2.
constexpr frame::Font kSegnaposto{"Arial", 14.25, true};

// Built once in a function-local static, so the span that disegnoForm stores in Disegno stays
// valid after the call. The program's own controls come first, then kNascosti, then the bar.
const std::vector<Controllo>& disegno() {
    static const std::vector<Controllo> v = [] {
        std::vector<Controllo> t = {
            {.nome = "avviso", .testo = "avviso", .x = 0, .y = 45, .l = 11955, .a = 645, .font = {"Arial", 24, true},
             .testoColore = 0xFF0000, .sfondo = regole::kAvvisoGiallo, .allinea = Allinea::Centro},
            {.nome = "gratifica", .x = 2625, .y = 885, .font = {"Arial", 36, true}, .testoColore = 0x0000FF,
             .adatta = true},
            {.nome = "parentesi1", .testo = "(", .x = 3990, .y = 2835, .font = {"Arial", 48}, .adatta = true},
            {.nome = "espressione", .x = 4245, .y = 3030, .font = {"Arial", 36, true}, .allinea = Allinea::Destra,
             .adatta = true},
            {.nome = "Label1", .x = 5010, .y = 2775, .font = {"Arial", 18}, .allinea = Allinea::Destra,
             .adatta = true},
            {.nome = "parentesi2", .testo = ")", .x = 5250, .y = 2835, .font = {"Arial", 48}, .adatta = true},
            {.nome = "Label2", .x = 5340, .y = 2520, .font = {"Arial", 18}, .adatta = true},
            {.nome = "LbUguale", .testo = "=", .x = 5625, .y = 3000, .font = {"Arial", 36, true}, .adatta = true},
            {.nome = "Text1", .tipo = Tipo::Casella, .x = 6090, .y = 2955, .l = 1380, .a = 795,
             .font = {"Arial", 36, true}, .sfondo = regole::kSfondo, .allinea = Allinea::Destra},
            {.nome = "Text2", .tipo = Tipo::Casella, .x = 6885, .y = 2655, .l = 705, .a = 390, .font = {"Arial", 18},
             .sfondo = regole::kSfondo, .allinea = Allinea::Destra},
            {.nome = "base", .testo = "base", .x = 6615, .y = 3735, .l = 1305, .a = 405, .font = kSegnaposto,
             .allinea = Allinea::Centro},
            {.nome = "esponente", .testo = "esponente", .x = 6570, .y = 2115, .font = kSegnaposto,
             .allinea = Allinea::Centro, .adatta = true},
        };
        t.insert(t.end(), std::begin(regole::kNascosti), std::end(regole::kNascosti));
        // With sinistraFrame left at 0, Frame1 is 12075 wide and 900 high (9000 - 8100).
        const auto b = regole::barra({.alto = 8100, .sinistraVia = 90, .sinistraClassifica = 6660,
                                      .sinistraFine = 8910, .altoFine = 165,
                                      .codice = {.nome = "LbCodice", .testo = "codice", .x = 10845, .y = 315,
                                                 .l = 1095, .a = 420, .font = {"MS Sans Serif", 8.25}}});
        t.insert(t.end(), b.begin(), b.end());
        return t;
    }();
    return v;
}

// premioPrimaDellEsponente makes Text1_KeyPress show the praise for a right base before Text2
// opens.
regole::Disegno disegnoForm() {
    return {.controlli = disegno(),
            .registrati = {"avviso", "Command1", "Command2", "Command3", "FINE", "Frame1", "gratifica",
                           "LbCodice", "LbDomande", "LbErrori", "LbTempo", "VIA", "espressione", "LbUguale",
                           "Text1", "Label1", "Label2", "parentesi1", "parentesi2", "Text2", "base", "esponente"},
            .nascosti = {"Command1", "Command2", "LbTempo", "LbUguale", "Text1", "Text2", "espressione",
                         "parentesi1", "parentesi2", "Label1", "Label2", "base", "esponente", "LbCodice"},
            .disattivati = {"Command1", "Command2", "Text1", "Text2"},
            .avvisoBase = QStringLiteral("Scrivi la base e premi il tasto INVIO. "),
            .premioPrimaDellEsponente = true};
}

// A whole number typed, read exactly and compared with the expected one;
// a fraction, a number out of range or a text that is no number is wrong,
// an empty box no answer.
Esito giudica(const QString& testo, double atteso) {
    // An empty box is not judged: the key handlers return at once, with no flash.
    if (frame::risposte::vuota(testo)) return Esito::Nessuna;
    return frame::risposte::uguale(frame::risposte::decimaleIntero(testo), atteso) ? Esito::Giusta
                                                                                  : Esito::Sbagliata;
}

}  // namespace

Form1::Form1() : FormRegole(disegnoForm()) { setWindowTitle(QStringLiteral("Form1")); }

// Runs before serie_->avvia, so the previous expression is already cleared and hidden during that
// step.
void Form1::preparaEsercizio() {
    auto* e = etichetta("espressione");
    e->setText(QString());
    e->hide();
    text2_->hide();
}

void Form1::nuovoEsercizio() {
    basePotenza_ = estrazione_.estraiEsercizio(kBasi);
    // 0 to the 0 has no value: with the base 0 both exponents are 1 to 10
    const double da = basePotenza_ == 0 ? 1 : 0;
    // Base 0 gives quanti 10 and da 1; any other base gives quanti 11 and da 0.
    const double quanti = kEsponenti - da;
    esponenteInterno_ = frame::estrai(quanti, da);
    esponenteEsterno_ = frame::estrai(quanti, da);
    etichetta("espressione")->setText(QString::number(basePotenza_));
    etichetta("Label1")->setText(QString::number(esponenteInterno_));
    etichetta("Label2")->setText(QString::number(esponenteEsterno_));
    // VIA_Click calls dispostaRiga right after this, which places these labels to the left of "=".
    for (const char* n : {"parentesi1", "parentesi2", "Label1", "Label2", "espressione"}) etichetta(n)->show();
}

// testo is left as typed; this form never rewrites the box.
Esito Form1::giudicaBase(QString& testo) { return giudica(testo, basePotenza_); }

// (B^a)^b expects a*b, computed as a double like giudica's expected value: (3^4)^2 expects 8. With
// exponents up to 10, the product is at most 100.
Esito Form1::giudicaEsponente(const QString& testo) {
    return giudica(testo, double(esponenteInterno_) * esponenteEsterno_);
}

// Left to right: (, base, inner exponent, ), outer exponent.
std::vector<apici::Pezzo> Form1::riga() const {
    using apici::Ruolo;
    return {{etichetta("parentesi1"), Ruolo::Parentesi},
            {etichetta("espressione"), Ruolo::Termine},
            {etichetta("Label1"), Ruolo::Esponente},
            {etichetta("parentesi2"), Ruolo::Parentesi},
            {etichetta("Label2"), Ruolo::Esponente}};
}

}  // namespace raisetwice
