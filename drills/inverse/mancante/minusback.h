#pragma once
// minusback: subtraction with a missing term, minuend - subtrahend = difference.

#include "motore.h"

namespace minusback {

motore::ProfiloEsercizio profilo();

}  // namespace minusback
