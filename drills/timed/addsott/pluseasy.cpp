// pluseasy: sums up to 10, ten right answers a series.

#include "addsott.h"

namespace pluseasy {

motore::ProfiloEsercizio profilo() {
    // The first operand runs from 0 to 19 and the second from 0 to 29; sums above 10 are redrawn
    // (4 + 9 = 13 is), and only the second operand must differ from the previous question.
    // limiteDomande is 9 here and 4 in the other levels.
    const addsott::Livello livello{
        .operazione = addsott::Operazione::Somma,
        .titolo = QStringLiteral("Addizione  da 0 a 10"),
        .testoRecord = motore::testi::recordAttuale1,
        .kPrimo = 20, .cPrimo = 0, .kSecondo = 30, .cSecondo = 0,
        .minimo = 0, .massimo = 10,
        .primoDiverso = false,
        .limiteDomande = 9,
        .fasce = {{{0, 31}, {32, 43}, {44, 58}, {59, std::nullopt}}},
        .cornice = {2070, 1035, 7560, 2385},
        .risposta = {5205, 576, 2070, 1100},
        .nomeRisultato = {5790, 1935},
    };
    return addsott::profilo(livello);
}

}  // namespace pluseasy
