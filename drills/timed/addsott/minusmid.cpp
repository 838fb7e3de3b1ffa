// minusmid: differences from 5 to 20.

#include "addsott.h"

namespace minusmid {

motore::ProfiloEsercizio profilo() {
    // Both operands run from 0 to 29, and differences from 5 to 20 are kept, for example 25 and 8
    // giving 17. Alone among the six levels, it moves Label9 to (4140, 3600) on the form, and it
    // uses reccordAttuale as its record text.
    const addsott::Livello livello{
        .operazione = addsott::Operazione::Differenza,
        .titolo = QStringLiteral(" Livello MEDIO differenza da 5 a 20"),
        .testoRecord = motore::testi::reccordAttuale,
        .kPrimo = 30, .cPrimo = 0, .kSecondo = 30, .cSecondo = 0,
        .minimo = 5, .massimo = 20,
        .primoDiverso = true,
        .limiteDomande = 4,
        .fasce = {{{0, 30}, {31, 45}, {46, 80}, {81, std::nullopt}}},
        .cornice = {1845, 1035, 8100, 2385},
        .risposta = {5250, 540, 2295, 1140},
        .nomeRisultato = {5655, 1935},
        .feedback = QPointF{4140, 3600},
    };
    return addsott::profilo(livello);
}

}  // namespace minusmid
