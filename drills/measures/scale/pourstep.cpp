// pourstep: the scale conversion drill on capacities, cl to hl.

#include "programmi.h"

namespace pourstep {
misure::Form1* crea() { return new misure::Form1(misure::scale::pourstep); }
}  // namespace pourstep
