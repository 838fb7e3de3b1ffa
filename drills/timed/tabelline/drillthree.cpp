/*
 * Builds drillthree's profile from its row of the shared times-table data.
 */
#include "tabelline.h"

namespace drillthree {

motore::ProfiloEsercizio profilo() { return tabelline::profilo(QStringLiteral("drillthree")); }

}  // namespace drillthree
