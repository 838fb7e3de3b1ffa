/*
 * Builds drilltwo's profile from its row of the shared times-table data.
 */
#include "tabelline.h"

namespace drilltwo {

motore::ProfiloEsercizio profilo() { return tabelline::profilo(QStringLiteral("drilltwo")); }

}  // namespace drilltwo
