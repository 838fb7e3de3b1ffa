// plusmid: sums up to 30.

#include "addsott.h"

namespace plusmid {

motore::ProfiloEsercizio profilo() {
    // The operands run from 1 to 20 and from 1 to 30, giving sums from 2 to 50; those above 30 are
    // redrawn (18 + 15 = 33 is), so 2 is the title's low end and minimo 0 never binds.
    const addsott::Livello livello{
        .operazione = addsott::Operazione::Somma,
        .titolo = QStringLiteral("Addizione  da 2 a 30"),
        .testoRecord = motore::testi::recordAttuale1,
        .kPrimo = 20, .cPrimo = 1, .kSecondo = 30, .cSecondo = 1,
        .minimo = 0, .massimo = 30,
        .primoDiverso = false,
        .limiteDomande = 4,
        .fasce = {{{0, 30}, {31, 51}, {52, 70}, {71, std::nullopt}}},
        .cornice = {2070, 1080, 8145, 2385},
        .risposta = {5205, 576, 2160, 1100},
        .nomeRisultato = {5925, 1935},
    };
    return addsott::profilo(livello);
}

}  // namespace plusmid
