#pragma once
// partshrink: the reduction form with its own table and series length.

#include "form1.h"

namespace partshrink {

riduzione::Variante variante();

}  // namespace partshrink
