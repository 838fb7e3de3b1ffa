#pragma once
// mixedchain: the staged expression from the powers line to the result.

#include "passaggi.h"

namespace mixedchain {

passaggi::Variante variante();

}  // namespace mixedchain
