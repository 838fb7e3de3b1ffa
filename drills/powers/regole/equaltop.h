#pragma once
// equaltop: products and quotients of powers with the same exponent.

#include "tabella.h"

namespace equaltop {

extern const std::array<regole::Riga, regole::kRighe> tabellaEspressioni;

regole::FormTabella* crea();

}  // namespace equaltop
