#pragma once
// chaintimes: the staged expression given as its powers line; the pupil
// works the multiplication and division line and the result.

#include "passaggi.h"

namespace chaintimes {

passaggi::Variante variante();

}  // namespace chaintimes
