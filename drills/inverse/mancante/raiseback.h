#pragma once
// raiseback: powers with a missing term, base raised to the exponent = power.

#include "motore.h"

namespace raiseback {

motore::ProfiloEsercizio profilo();

}  // namespace raiseback
