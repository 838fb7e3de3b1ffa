#pragma once
// squareroot: a perfect square under the root sign; its root is the answer.

#include "motore.h"

namespace squareroot {

motore::ProfiloEsercizio profilo();

}  // namespace squareroot
