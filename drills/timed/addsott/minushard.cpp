// minushard: differences from 10 to 30.

#include "addsott.h"

namespace minushard {

motore::ProfiloEsercizio profilo() {
    // Both operands run from 1 to 90 (Int(Rnd * 90 + 1)), and differences from 10 to 30 are kept,
    // so 40 and 25 (15) pass and 40 and 5 (35) are redrawn; both operands change each question.
    const addsott::Livello livello{
        .operazione = addsott::Operazione::Differenza,
        .titolo = QStringLiteral(" Livello DIFFICILE differenza da 10 a 30"),
        .testoRecord = motore::testi::recordAttuale2,
        .kPrimo = 90, .cPrimo = 1, .kSecondo = 90, .cSecondo = 1,
        .minimo = 10, .massimo = 30,
        .primoDiverso = true,
        .limiteDomande = 4,
        .fasce = {{{0, 40}, {41, 60}, {61, 90}, {91, std::nullopt}}},
        .cornice = {675, 1035, 8595, 2385},
        .risposta = {5295, 540, 2610, 1140},
        .nomeRisultato = {5880, 1935},
    };
    return addsott::profilo(livello);
}

}  // namespace minushard
