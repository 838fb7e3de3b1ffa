// cubicstep: the scale conversion drill on volumes, mm³ to km³.

#include "programmi.h"

namespace cubicstep {
misure::Form1* crea() { return new misure::Form1(misure::scale::cubicstep); }
}  // namespace cubicstep
