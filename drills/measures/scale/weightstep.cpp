// weightstep: the scale conversion drill on weights, mg to t.

#include "programmi.h"

namespace weightstep {
misure::Form1* crea() { return new misure::Form1(misure::scale::weightstep); }
}  // namespace weightstep
