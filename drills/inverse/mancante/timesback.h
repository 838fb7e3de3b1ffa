#pragma once
// timesback: multiplication with a missing term, factor X factor = product.

#include "motore.h"

namespace timesback {

motore::ProfiloEsercizio profilo();

}  // namespace timesback
