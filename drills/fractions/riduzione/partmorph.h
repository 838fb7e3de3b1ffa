#pragma once
// partmorph: the reduction form with its own table and series length.

#include "form1.h"

namespace partmorph {

riduzione::Variante variante();

}  // namespace partmorph
