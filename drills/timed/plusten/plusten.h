#pragma once
// plusten: the complements to ten, a box in the place of the missing addend.

#include "motore.h"

namespace plusten {

motore::ProfiloEsercizio profilo();

}  // namespace plusten
