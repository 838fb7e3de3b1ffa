#pragma once
// timeseasy: multiplications such as 7, 70 or 700 by 3 or 30, products from 100 up.

#include "motore.h"

namespace timeseasy {

motore::ProfiloEsercizio profilo();

}  // namespace timeseasy
