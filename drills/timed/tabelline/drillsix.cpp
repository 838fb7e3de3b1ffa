/*
 * Builds drillsix's profile from its row of the shared times-table data.
 */
#include "tabelline.h"

namespace drillsix {

motore::ProfiloEsercizio profilo() { return tabelline::profilo(QStringLiteral("drillsix")); }

}  // namespace drillsix
