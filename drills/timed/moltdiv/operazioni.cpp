/*
 * Defines the question lines that the multiplication and division drills place inside frame1, the
 * Formsottrazione profile those drills start from, and the two-term draw they plug into it. rigaX
 * fills one eight-control template from a set of name positions, which gives both the standard
 * multiplication line and the timeshard one; the division line is written out on its own.
 * profiloSottrazione only wraps a title, a question limit, four time bands and a control line into
 * a profile, leaving the rest to the caller. dueTermini returns a question function that keeps its
 * previous pair between calls and draws again until the new pair differs in both terms and passes
 * the caller's test.
 */
#include "operazioni.h"

#include <array>
#include <memory>

namespace moltdiv {

using frame::Allinea;
using frame::Controllo;
using frame::Tipo;

namespace {

constexpr quint32 kAzzurro = 0xFFC0C0;      // operands of the multiplications
constexpr quint32 kSalvia = 0x92C0A9;       // dividend
constexpr quint32 kArancio = 0xC0E0FF;      // divisor
constexpr quint32 kBlu = 0x400000;          // answer text
constexpr quint32 kGialloChiaro = 0xC0FFFF; // answer ground

constexpr frame::Font kTermine{"Arial", 36};
constexpr frame::Font kSegno{"Arial", 36, true};
constexpr frame::Font kUguale{"Arial", 24, true};
constexpr frame::Font kNome{"Arial", 9.75, true};

// The multiplication line; timeshard places its three names otherwise.
struct PostiNomi {
    // x, width and height of Label18, Label22 and Label23, plus Label18's y; the other two names
    // stay at y 1890, and Label22 at height 240.
    double l18x, l18y, l18l, l22x, l22l, l23x, l23l, l23a;
};

// The operands, sign, equals and answer box are the same in both multiplication lines; only the
// three names move, placed from n.
std::array<Controllo, 8> rigaX(const PostiNomi& n) {
    return {{
        {.nome = "Label3", .padre = "frame1", .x = 135, .y = 720, .l = 2130, .a = 885, .font = kTermine,
         .sfondo = kAzzurro, .allinea = Allinea::Centro},
        {.nome = "Label4", .padre = "frame1", .testo = "X", .x = 2385, .y = 720, .l = 810, .a = 840, .font = kSegno,
         .allinea = Allinea::Centro},
        {.nome = "Label5", .padre = "frame1", .x = 3150, .y = 720, .l = 2115, .a = 885, .font = kTermine,
         .sfondo = kAzzurro, .allinea = Allinea::Centro},
        {.nome = "Label6", .padre = "frame1", .testo = "=", .x = 5355, .y = 900, .l = 495, .a = 390, .font = kUguale},
        {.nome = "Text3", .tipo = Tipo::Casella, .padre = "frame1", .x = 5760, .y = 720, .l = 3060, .a = 915,
         .font = kTermine, .testoColore = kBlu, .sfondo = kGialloChiaro, .allinea = Allinea::Centro},
        {.nome = "Label18", .padre = "frame1", .testo = "FATTORE 1°", .x = n.l18x, .y = n.l18y, .l = n.l18l,
         .a = 240, .font = kNome, .sfondo = kAzzurro, .allinea = Allinea::Centro},
        {.nome = "Label22", .padre = "frame1", .testo = "FATTORE 2°", .x = n.l22x, .y = 1890, .l = n.l22l,
         .a = 240, .font = kNome, .sfondo = kAzzurro, .allinea = Allinea::Centro},
        {.nome = "Label23", .padre = "frame1", .testo = "PRODOTTO", .x = n.l23x, .y = 1890, .l = n.l23l,
         .a = n.l23a, .font = kNome, .testoColore = kBlu, .sfondo = kGialloChiaro, .allinea = Allinea::Centro},
    }};
}

// Built during static initialisation into namespace-scope arrays, so the spans handed out below
// stay valid for the whole run.
const std::array<Controllo, 8> kMoltiplicazione = rigaX({315, 1935, 1860, 3195, 2085, 6660, 1275, 285});
const std::array<Controllo, 8> kTimeshard = rigaX({675, 1935, 1140, 3660, 1155, 6735, 1125, 240});

// The same eight controls as rigaX, but with the ":" sign, narrower operands and answer box, and
// separate grounds for dividend and divisor that their names share.
const Controllo kDivisione[] = {
    {.nome = "Label3", .padre = "frame1", .x = 495, .y = 720, .l = 1770, .a = 885, .font = kTermine,
     .sfondo = kSalvia, .allinea = Allinea::Centro},
    {.nome = "Label4", .padre = "frame1", .testo = ":", .x = 2385, .y = 720, .l = 810, .a = 840, .font = kSegno,
     .allinea = Allinea::Centro},
    {.nome = "Label5", .padre = "frame1", .x = 3150, .y = 720, .l = 1845, .a = 885, .font = kTermine,
     .sfondo = kArancio, .allinea = Allinea::Centro},
    {.nome = "Label6", .padre = "frame1", .testo = "=", .x = 5355, .y = 900, .l = 495, .a = 390, .font = kUguale},
    {.nome = "Text3", .tipo = Tipo::Casella, .padre = "frame1", .x = 5760, .y = 720, .l = 1935, .a = 915,
     .font = kTermine, .testoColore = kBlu, .sfondo = kGialloChiaro, .allinea = Allinea::Centro},
    {.nome = "Label18", .padre = "frame1", .testo = "DIVIDENDO", .x = 855, .y = 1890, .l = 1095, .a = 240,
     .font = kNome, .sfondo = kSalvia, .allinea = Allinea::Centro},
    {.nome = "Label22", .padre = "frame1", .testo = "DIVISORE", .x = 3615, .y = 1890, .l = 930, .a = 240,
     .font = kNome, .sfondo = kArancio, .allinea = Allinea::Centro},
    {.nome = "Label23", .padre = "frame1", .testo = "QUOZIENTE", .x = 6180, .y = 1890, .l = 1110, .a = 240,
     .font = kNome, .testoColore = kBlu, .sfondo = kGialloChiaro, .allinea = Allinea::Centro},
};

}  // namespace

std::span<const Controllo> rigaMoltiplicazione() { return kMoltiplicazione; }
std::span<const Controllo> rigaTimeshard() { return kTimeshard; }
std::span<const Controllo> rigaDivisione() { return kDivisione; }

motore::ProfiloEsercizio profiloSottrazione(const QString& titolo, int limite,
                                            std::array<motore::FasciaTempo, 4> fasce,
                                            std::span<const Controllo> riga) {
    motore::ProfiloEsercizio p;
    p.disegno = motore::Disegno::Formsottrazione;
    // Only the span is stored, not the controls, so riga must outlive the profile; the three lines
    // here and raisedrill's kRiga are all static arrays.
    p.controlli = riga;
    p.titolo = titolo;
    p.limiteDomande = limite;
    p.fasce = fasce;
    return p;
}

std::function<motore::Domanda(motore::FormEsercizio&)> dueTermini(std::function<Termini()> estrai,
                                                                   std::function<bool(const Termini&)> accetta,
                                                                   std::function<qint64(const Termini&)> risposta) {
    // One previous pair for each returned function, starting at {0, 0}. The lambda copies the
    // shared_ptr, so all copies of the function share and update the same pair, and each
    // dueTermini call starts a fresh one.
    auto precedenti = std::make_shared<Termini>();
    return [=](motore::FormEsercizio& f) {
        Termini t;
        // a rejected try is never the previous pair: each try is compared
        // with the question asked before
        do t = estrai();
        while (t.primo == precedenti->primo || t.secondo == precedenti->secondo || !accetta(t));
        *precedenti = t;
        // The terms are written only once a pair is accepted; every refused try has already used
        // up the draws estrai made.
        f.scrivi(QStringLiteral("Label3"), t.primo);
        f.scrivi(QStringLiteral("Label5"), t.secondo);
        // The qint64 answer is kept as a double in the form state.
        f.stato.rispostaAttesa = static_cast<double>(risposta(t));
        // Returns a default-built Domanda; the question itself goes out through the labels and
        // rispostaAttesa written above.
        return motore::Domanda{};
    };
}

}  // namespace moltdiv
