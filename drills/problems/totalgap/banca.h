#pragma once
// The problem bank of the sum-and-difference drill: two numbers given by
// their sum and their difference, found one after the other.

#include <array>

namespace totalgap {

struct Problema {
    const char* testo;       // the problem
    const char* prima;       // the first sub-question
    const char* seconda;     // the second sub-question
    const char* somma;       // the larger number plus the smaller one
    const char* differenza;  // the larger number minus the smaller one
    int risposta1;           // the number the first sub-question asks for
    int risposta2;           // the number the second one asks for
};

// Row 20 is kept with the others but never posed.
inline constexpr int kRighe = 21;
inline constexpr int kPosti = 20;
extern const std::array<Problema, kRighe> tabDomande;

}  // namespace totalgap
