/*
 * Builds drillnine's profile from its row of the shared times-table data.
 */
#include "tabelline.h"

namespace drillnine {

motore::ProfiloEsercizio profilo() { return tabelline::profilo(QStringLiteral("drillnine")); }

}  // namespace drillnine
