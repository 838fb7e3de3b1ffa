#pragma once
// The six scale conversion programs: the one drill on each program's scale.

#include "scala.h"

namespace cubicstep { misure::Form1* crea(); }
namespace rulerstep { misure::Form1* crea(); }
namespace weightstep { misure::Form1* crea(); }
namespace pourstep { misure::Form1* crea(); }
namespace surfacestep { misure::Form1* crea(); }
namespace cubicpour { misure::Form1* crea(); }
