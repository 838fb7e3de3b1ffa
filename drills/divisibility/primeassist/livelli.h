#pragma once
// The three levels of the assisted factorisation: the range of the draw,
// the multiplier and the four bands of a series time.

#include "motore.h"

#include <array>

namespace primeassist {

struct LivelloDifficolta {
    int ampiezzaEstrazione;  // a draw is Int(Rnd * ampiezza + 2)
    int fattoreLivello;      // the number is the draw times this
    // "eccezionale", "buono", "sufficiente", "occorre esercitarsi"; the
    // last has no upper bound, so every series time falls in a band.
    std::array<motore::FasciaTempo, 4> fasce;
};

// facile, medio, difficile (Check1, Check2, Check3).
inline const std::array<LivelloDifficolta, 3> livelli = {{
    {37, 1, {{{0, 15}, {16, 29}, {30, 49}, {50, {}}}}},
    {25, 2, {{{0, 19}, {20, 39}, {40, 69}, {70, {}}}}},
    {27, 6, {{{0, 29}, {30, 49}, {50, 79}, {80, {}}}}},
}};

// The primes taken as divisors; any other value is not a prime here.
inline constexpr std::array<int, 12> primiAmmessi = {2, 3, 5, 7, 11, 13, 17, 19, 23, 29, 31, 37};

}  // namespace primeassist
