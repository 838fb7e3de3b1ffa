// rulerstep: the scale conversion drill on lengths, mm to km.

#include "programmi.h"

namespace rulerstep {
misure::Form1* crea() { return new misure::Form1(misure::scale::rulerstep); }
}  // namespace rulerstep
