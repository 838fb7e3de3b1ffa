/*
 * Builds drillskip's profile from its row of the shared times-table data.
 */
#include "tabelline.h"

namespace drillskip {

motore::ProfiloEsercizio profilo() { return tabelline::profilo(QStringLiteral("drillskip")); }

}  // namespace drillskip
