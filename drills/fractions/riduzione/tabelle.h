#pragma once
// The 33 fractions of partmorph and of partshrink, each with its lowest
// terms. The common factor of every row has at most four prime factors,
// so dividing by primes reaches lowest terms within the four display rows.

#include <array>

namespace riduzione {

struct Frazione {
    const char* numeratore;    // tabellaFrazioni column 1
    const char* denominatore;  // column 2
    int numeratoreRidotto;     // column 3
    int denominatoreRidotto;   // column 4
};

inline constexpr int numeroRighe = 33;
using Tabella = std::array<Frazione, numeroRighe>;

// clang-format off
inline constexpr Tabella tabellaMorph = {{
    {"2", "3", 2, 3},          {"16", "40", 2, 5},       {"144", "180", 4, 5},     {"84", "294", 2, 7},
    {"540", "630", 6, 7},      {"800", "1100", 8, 11},   {"108", "90", 6, 5},      {"450", "315", 10, 7},
    {"840", "252", 10, 3},     {"165", "495", 1, 3},     {"175", "350", 1, 2},     {"90", "225", 2, 5},
    {"396", "297", 4, 3},      {"12", "144", 1, 12},     {"40", "16", 5, 2},       {"225", "900", 1, 4},
    {"396", "1386", 2, 7},     {"252", "630", 2, 5},     {"2", "20", 1, 10},       {"10", "7", 10, 7},
    {"12100", "9075", 4, 3},   {"540", "630", 6, 7},     {"216", "54", 4, 1},      {"324", "54", 6, 1},
    {"1125", "225", 5, 1},     {"7", "5", 7, 5},         {"1134", "945", 6, 5},    {"4", "7", 4, 7},
    {"1400", "3850", 4, 11},   {"1750", "2625", 2, 3},   {"675", "450", 3, 2},     {"100", "300", 1, 3},
    {"150", "300", 1, 2},
}};
// clang-format on

// partshrink's table: partmorph's with five rows replaced, so that no
// fraction starts in lowest terms.
inline constexpr Tabella tabellaShrink = [] {
    Tabella t = tabellaMorph;
    t[0] = {"200", "300", 2, 3};
    t[18] = {"1375", "13750", 1, 10};
    t[19] = {"1400", "980", 10, 7};
    t[25] = {"100", "100", 1, 1};
    t[27] = {"560", "980", 4, 7};
    return t;
}();

}  // namespace riduzione
