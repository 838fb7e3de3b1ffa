/*
 * Builds drilleight's profile from its row of the shared times-table data.
 */
#include "tabelline.h"

namespace drilleight {

motore::ProfiloEsercizio profilo() { return tabelline::profilo(QStringLiteral("drilleight")); }

}  // namespace drilleight
