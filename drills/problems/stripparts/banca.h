#pragma once
// The problem bank of the strip-parts drill: 42 problems on three segments
// of 8, 10 and 6 unit fractions and on rectangles.

#include <array>

namespace stripparts {

// The six kinds of problem.
enum Genere {
    Conta = 1,       // type how many parts a segment has
    Segmento = 2,    // click a segment
    Scelta = 3,      // click one of three answers
    Catena = 4,      // type the unit and the three segments
    Rettangolo = 5,  // type a number of units of one rectangle
    Confronto = 6,   // click one of three rectangles
};

struct Problema {
    int tipo;                           // tipoProblema
    const char* testo;                  // shown in LbDOMANDA
    std::array<const char*, 3> scelte;  // Scelta: LbRisposta1..3
    std::array<int, 6> lati;            // Rettangolo: height, base; Confronto: of the left,
                                        // middle and right rectangle
    int dimensione;                     // the figure size of types 5 and 6, which the painters ignore
    int risposta;                       // a number, or the position 1..3 to click
};

inline constexpr int kProblemi = 42;
// The parts of the three segments.
inline constexpr std::array<int, 3> kParti = {8, 10, 6};

extern const std::array<Problema, kProblemi> tabDomande;

}  // namespace stripparts
