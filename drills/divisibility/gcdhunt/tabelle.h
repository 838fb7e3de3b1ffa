#pragma once
// The 21 exercises: three or four numbers with their factorisations, and
// their GCD and LCM with theirs.

#include "fattori/potenze.h"

#include <array>

namespace gcdhunt {

struct Esercizio {
    std::array<fattori::Numero, 4> numeri;  // a three-number row leaves the fourth empty
    fattori::Numero mcd;                    // a GCD of 1 is the power 1^1
    fattori::Numero mcm;
};

extern const std::array<Esercizio, 21> esercizi;

}  // namespace gcdhunt
