// cubicpour: the scale conversion drill on volumes against capacities, cm³ to m³.

#include "programmi.h"

namespace cubicpour {
misure::Form1* crea() { return new misure::Form1(misure::scale::cubicpour); }
}  // namespace cubicpour
