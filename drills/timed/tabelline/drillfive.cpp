/*
 * Builds drillfive's profile from its row of the shared times-table data.
 */
#include "tabelline.h"

namespace drillfive {

motore::ProfiloEsercizio profilo() { return tabelline::profilo(QStringLiteral("drillfive")); }

}  // namespace drillfive
