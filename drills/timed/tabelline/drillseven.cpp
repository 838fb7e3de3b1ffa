/*
 * Builds drillseven's profile from its row of the shared times-table data.
 */
#include "tabelline.h"

namespace drillseven {

motore::ProfiloEsercizio profilo() { return tabelline::profilo(QStringLiteral("drillseven")); }

}  // namespace drillseven
