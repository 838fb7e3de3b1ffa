// minuseasy: differences from 0 to 10.

#include "addsott.h"

namespace minuseasy {

motore::ProfiloEsercizio profilo() {
    // Both operands run from 0 to 29 (Int(Rnd * 30)), and only pairs whose difference lies in 0 to
    // 10 are kept; for example, 14 and 9 give 5. Both operands must change each question, and the
    // last time band has no upper end.
    const addsott::Livello livello{
        .operazione = addsott::Operazione::Differenza,
        .titolo = QStringLiteral(" Livello FACILE differenza da 0 a 10"),
        .testoRecord = motore::testi::recordAttuale2,
        .kPrimo = 30, .cPrimo = 0, .kSecondo = 30, .cSecondo = 0,
        .minimo = 0, .massimo = 10,
        .primoDiverso = true,
        .limiteDomande = 4,
        .fasce = {{{0, 25}, {26, 30}, {31, 60}, {61, std::nullopt}}},
        .cornice = {1845, 1035, 8145, 2385},
        .risposta = {5175, 540, 2565, 1140},
        .nomeRisultato = {5700, 1935},
    };
    return addsott::profilo(livello);
}

}  // namespace minuseasy
