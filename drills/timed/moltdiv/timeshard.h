#pragma once
// timeshard: a number up to 100 times one digit, products from 100 up.

#include "motore.h"

namespace timeshard {

motore::ProfiloEsercizio profilo();

}  // namespace timeshard
