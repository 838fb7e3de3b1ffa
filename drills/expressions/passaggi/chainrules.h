#pragma once
// chainrules: staged expressions of products and quotients of powers,
// worked with the rules of powers straight to the multiplication and
// division line, then the result.

#include "passaggi.h"

namespace chainrules {

passaggi::Variante variante();

}  // namespace chainrules
