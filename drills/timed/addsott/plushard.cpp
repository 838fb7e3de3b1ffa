// plushard: sums from 5 to 50; the last band ends at 500 seconds.

#include "addsott.h"

namespace plushard {

motore::ProfiloEsercizio profilo() {
    // The operands run from 2 to 21 and from 3 to 32, so sums run from 5 to 53; the cap of 50
    // drops only the top few, and minimo 0 never binds. The fourth band closes at 500 seconds
    // instead of staying open.
    const addsott::Livello livello{
        .operazione = addsott::Operazione::Somma,
        .titolo = QStringLiteral("Addizione  da 5 a 50"),
        .testoRecord = motore::testi::recordAttuale1,
        .kPrimo = 20, .cPrimo = 2, .kSecondo = 30, .cSecondo = 3,
        .minimo = 0, .massimo = 50,
        .primoDiverso = false,
        .limiteDomande = 4,
        .fasce = {{{0, 25}, {26, 45}, {46, 70}, {71, 500}}},
        .cornice = {2070, 1080, 7830, 2385},
        .risposta = {5250, 540, 2295, 1100},
        .nomeRisultato = {5970, 1890},
    };
    return addsott::profilo(livello);
}

}  // namespace plushard
