/*
 * Gives the partshrink settings: the table in which no fraction starts in lowest terms, a series
 * of 10 answers, no extended fraction, and its own design places for the bottom bar and the final
 * fraction.
 */
#include "partshrink.h"

namespace partshrink {

riduzione::Variante variante() {
    return {.tabella = &riduzione::tabellaShrink,
            .lunghezzaSerie = 10,
            .estende = false,
            .barra = {.y = 8100, .a = 885, .viaX = 90, .classificaX = 6615, .classificaY = 165, .fineX = 8775,
                      .fineY = 165, .codiceX = 10800, .codiceY = 270, .codiceL = 945, .codiceA = 360,
                      .codicePunti = 15.75},
            .altoDenfinale = 4230,
            .sinistraLabel1 = 2475,
            .sinistraUguale = 1890,
            .sinistraText1 = 9915};
}

}  // namespace partshrink
