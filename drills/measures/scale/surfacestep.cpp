// surfacestep: the scale conversion drill on areas, mm² to km².

#include "programmi.h"

namespace surfacestep {
misure::Form1* crea() { return new misure::Form1(misure::scale::surfacestep); }
}  // namespace surfacestep
