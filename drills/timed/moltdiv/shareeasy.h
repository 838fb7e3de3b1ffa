#pragma once
// shareeasy: exact divisions of 0 to 81 by 2 to 10.

#include "motore.h"

namespace shareeasy {

motore::ProfiloEsercizio profilo();

}  // namespace shareeasy
