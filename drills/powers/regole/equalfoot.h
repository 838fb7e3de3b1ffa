#pragma once
// equalfoot: products and quotients of powers with the same base.

#include "tabella.h"

namespace equalfoot {

extern const std::array<regole::Riga, regole::kRighe> tabellaEspressioni;

regole::FormTabella* crea();

}  // namespace equalfoot
