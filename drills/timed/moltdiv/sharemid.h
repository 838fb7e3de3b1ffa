#pragma once
// sharemid: exact divisions of 20 to 119 by 3 to 12.

#include "motore.h"

namespace sharemid {

motore::ProfiloEsercizio profilo();

}  // namespace sharemid
