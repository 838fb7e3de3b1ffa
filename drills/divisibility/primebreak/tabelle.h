#pragma once
// The 21 numbers of the division ladder with their factorisations and the
// divisors in the order the pupil writes them.

#include "fattori/potenze.h"

#include <array>

namespace primebreak {

struct Esercizio {
    int numero;
    fattori::Fattori fattori;  // up to four powers
    // The ladder: the least prime of each quotient in turn, then 0s;
    // element 0 unused, 7 always 0.
    std::array<int, 8> scala;
};

extern const std::array<Esercizio, 21> tabellaFattori;

}  // namespace primebreak
