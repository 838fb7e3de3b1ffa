/*
 * Builds drillfour's profile from its row of the shared times-table data.
 */
#include "tabelline.h"

namespace drillfour {

motore::ProfiloEsercizio profilo() { return tabelline::profilo(QStringLiteral("drillfour")); }

}  // namespace drillfour
