#pragma once
// shareback: division with a missing term, dividend : divisor = quotient.

#include "motore.h"

namespace shareback {

motore::ProfiloEsercizio profilo();

}  // namespace shareback
