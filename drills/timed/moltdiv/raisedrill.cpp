/*
 * Builds the power drill from the shared Formsottrazione wrapper, with its own control layout,
 * four time bands, the avvioInvio start text and a two-term draw. The layout sets the base in
 * large type with the exponent smaller, higher and to its right, and keeps the Label4 sign hidden.
 * The draw takes the base, then the exponent, refuses 0 to the power 0 and any power over 150, and
 * takes potenza of the pair as the expected answer.
 */
#include "raisedrill.h"

#include "operazioni.h"

namespace raisedrill {

using frame::Allinea;
using frame::Controllo;
using frame::Tipo;

namespace {

const QString kTitolo = QStringLiteral("Operazione  Potenza");  // two blanks

// Shared by the exponent and its ESPONENTE caption.
constexpr quint32 kBluScuro = 0xC00000;
constexpr frame::Font kNome{"Arial", 9.75, true};

// The base with its exponent raised up and to the right.
const Controllo kRiga[] = {
    {.nome = "frame1", .tipo = Tipo::Cornice, .x = 1125, .y = 1170, .l = 8595, .a = 2520,
     .font = {"Arial", 21.75, true}, .sfondo = motore::tinte::fondo, .bordo = true},
    {.nome = "Label7", .testo = "Tempo record", .x = 855, .y = 4680, .l = 6975, .a = 615, .font = {"Arial", 24},
     .testoColore = 0x0080FF},
    {.nome = "Label3", .padre = "frame1", .x = 1215, .y = 1035, .font = {"Arial", 48, true}, .adatta = true},
    {.nome = "Label5", .padre = "frame1", .x = 1755, .y = 765, .font = {"Arial", 20.25, true},
     .testoColore = kBluScuro, .adatta = true},
    {.nome = "Label4", .padre = "frame1", .testo = "X", .x = 2385, .y = 720, .l = 810, .a = 840,
     .font = {"Arial", 36, true}, .allinea = Allinea::Centro, .visibile = false},
    {.nome = "Label22", .padre = "frame1", .testo = "ESPONENTE", .x = 2550, .y = 855, .font = kNome,
     .testoColore = kBluScuro, .adatta = true},
    {.nome = "Label6", .padre = "frame1", .testo = "=", .x = 4005, .y = 990, .font = {"Arial", 48, true},
     .adatta = true},
    {.nome = "Text3", .tipo = Tipo::Casella, .padre = "frame1", .x = 4950, .y = 855, .l = 2925, .a = 1095,
     .font = {"Arial", 48, true}, .testoColore = 0x0000FF, .sfondo = 0xC0FFFF, .allinea = Allinea::Centro},
    {.nome = "Label18", .padre = "frame1", .testo = "BASE", .x = 1290, .y = 2025, .font = kNome, .adatta = true},
    {.nome = "Label23", .padre = "frame1", .testo = "POTENZA (risultato)", .x = 5490, .y = 2025, .font = kNome,
     .adatta = true},
};

// Repeated multiplication; an exponent of 0 or less leaves the loop unrun and gives 1. For
// example, 5 and 3 give 125, which is accepted, while 5 and 4 give 625, which is refused.
qint64 potenza(qint64 base, qint64 esponente) {
    qint64 p = 1;
    while (esponente-- > 0) p *= base;
    return p;
}

}  // namespace

motore::ProfiloEsercizio profilo() {
    // a series is eight right answers
    motore::ProfiloEsercizio p = moltdiv::profiloSottrazione(
        kTitolo, 7, {{{0, 32}, {33, 50}, {51, 70}, {71, std::nullopt}}}, kRiga);
    p.avvio = motore::testi::avvioInvio;
    p.nascondiLabel7AdOgniSerie = true;  // on a record it shows its caption "Tempo record"
    // base first, then the exponent; never 0 to the power 0, never a power above 150
    p.ponDomanda = moltdiv::dueTermini(
        [] {
            // The base is drawn before the exponent, so scripted random values reach them in that
            // order.
            const int base = motore::estrai(13);
            const int esponente = motore::estrai(4);
            // Both terms go through dueTermini's rule, so neither the base nor the exponent may
            // repeat the previous question's, and at the first question neither may be 0.
            return moltdiv::Termini{base, esponente};
        },
        [](const moltdiv::Termini& t) { return t.primo + t.secondo > 0 && potenza(t.primo, t.secondo) <= 150; },
        [](const moltdiv::Termini& t) { return potenza(t.primo, t.secondo); });
    return p;
}

}  // namespace raisedrill
