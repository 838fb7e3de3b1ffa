/*
 * Lists the fractions partwords poses, as numerator and denominator texts that Form1 reads with
 * toInt; every denominator is positive.
 */
#pragma once
// The 20 fractions of partwords.

#include <array>

namespace partwords {

struct Frazione {
    const char* numeratore;
    const char* denominatore;
};

inline constexpr int numeroRighe = 20;

// clang-format off
inline constexpr std::array<Frazione, numeroRighe> tabellaFrazioni = {{
    {"2", "3"},  {"3", "2"},   {"3", "4"},  {"4", "3"},   {"5", "3"},   {"6", "3"},  {"8", "4"},
    {"11", "5"}, {"5", "11"},  {"5", "8"},  {"23", "5"},  {"12", "6"},  {"7", "7"},  {"13", "15"},
    {"9", "10"}, {"10", "3"},  {"50", "10"}, {"19", "17"}, {"17", "19"}, {"1", "3"},
}};
// clang-format on

}  // namespace partwords
