#pragma once
// The eleven exercises of partsum with every expected answer.

#include <array>

namespace partsum {

struct Esercizio {
    // tabellaEsercizi: term k (1 to 5) has its numerator in cell 3(k-1)
    // and its denominator in cell 3(k-1)+1, empty for a whole number; the
    // operator before term k ("+" or "-") stands in cell 3(k-1)-1.
    std::array<const char*, 14> celle;
    // tabellaSoluzioni: 0 the least common denominator; 1 to 5 the
    // numerators over it, without sign; 6 the numerator of the result;
    // 7 the denominator once more; 8 and 9 the result in lowest terms,
    // empty when 6 over 0 is already in lowest terms (9 also empty for a
    // whole result).
    std::array<const char*, 10> soluzioni;
};

inline constexpr int numeroRighe = 11;

// clang-format off
inline constexpr std::array<Esercizio, numeroRighe> tabella = {{
    {{"1", "2", "+", "2", "3", "-", "2", "5", "+", "1", "3", "-", "2", "3"},
     {"30", "15", "20", "12", "10", "20", "13", "30", "", ""}},
    {{"2", "3", "+", "5", "6", "-", "3", "10", "-", "1", "2", "+", "1", "3"},
     {"30", "20", "25", "9", "15", "10", "31", "30", "", ""}},
    {{"4", "5", "+", "6", "5", "-", "3", "10", "-", "2", "5", "-", "9", "10"},
     {"10", "8", "12", "3", "4", "9", "4", "10", "2", "5"}},
    {{"3", "4", "-", "1", "3", "+", "3", "2", "-", "5", "6", "-", "1", "6"},
     {"12", "9", "4", "18", "10", "2", "11", "12", "", ""}},
    {{"2", "3", "+", "3", "", "-", "1", "2", "-", "3", "2", "-", "4", "3"},
     {"6", "4", "18", "3", "9", "8", "2", "6", "1", "3"}},
    {{"2", "", "-", "3", "4", "-", "1", "2", "+", "3", "2", "-", "5", "4"},
     {"4", "8", "3", "2", "6", "5", "4", "4", "1", ""}},
    {{"1", "", "-", "1", "2", "+", "2", "", "+", "3", "", "-", "3", "2"},
     {"2", "2", "1", "4", "6", "3", "8", "2", "4", ""}},
    {{"5", "9", "-", "1", "6", "-", "1", "3", "+", "2", "9", "+", "2", "3"},
     {"18", "10", "3", "6", "4", "12", "17", "18", "", ""}},
    {{"5", "4", "-", "1", "5", "-", "2", "5", "-", "2", "5", "-", "1", "4"},
     {"20", "25", "4", "8", "8", "5", "0", "20", "0", ""}},
    {{"3", "", "-", "1", "2", "+", "1", "4", "-", "2", "", "+", "1", ""},
     {"4", "12", "2", "1", "8", "4", "7", "4", "", ""}},
    {{"2", "7", "+", "1", "2", "+", "2", "", "-", "3", "2", "-", "5", "7"},
     {"14", "4", "7", "28", "21", "10", "8", "14", "4", "7"}},
}};
// clang-format on

}  // namespace partsum
