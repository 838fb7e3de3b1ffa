/*
 * Gives the partmorph settings: its own fraction table, a series of 20 answers, the extended
 * fraction asked after each reduction, and its own design places for the bottom bar and the final
 * fraction.
 */
#include "partmorph.h"

namespace partmorph {

riduzione::Variante variante() {
    return {.tabella = &riduzione::tabellaMorph,
            .lunghezzaSerie = 20,
            .estende = true,
            .barra = {.y = 8070, .a = 885, .viaX = 135, .classificaX = 6480, .classificaY = 165, .fineX = 8685,
                      .fineY = 165, .codiceX = 10695, .codiceY = 315, .codiceL = 1065, .codiceA = 405,
                      .codicePunti = 18},
            .altoDenfinale = 4275,
            .sinistraLabel1 = 2415,
            .sinistraUguale = 1845,
            .sinistraText1 = 9945};
}

}  // namespace partmorph
