#pragma once
// raisedrill: a base with a raised exponent; the power is the answer.

#include "motore.h"

namespace raisedrill {

motore::ProfiloEsercizio profilo();

}  // namespace raisedrill
