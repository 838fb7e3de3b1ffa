#pragma once
// The problem bank of the rectangle drill: 20 problems, each with three
// rectangles, the ratio that picks one, one measure given and four
// sub-questions.

#include <array>

namespace gridparts {

struct Risposta {
    int valore;
    bool conUnita;  // a right answer gets the unit of measure appended
};

struct Problema {
    const char* dato;                         // the measure given, once the rectangle is chosen
    const char* domanda;                      // which rectangle to click
    std::array<int, 6> lati;                  // height and base of rectangles 1 (left), 2, 3 (right)
    int dimensione;                           // the figure size, which the painters ignore
    std::array<const char*, 3> sottodomande;  // captions of sub-questions 2..4
    const char* unita;                        // unit of measure
    int rettangolo;                           // the right rectangle, 1..3
    int unitaFrazionaria;                     // answer to sub-question 1, always with the unit
    std::array<Risposta, 3> risposte;         // answers to sub-questions 2..4
};

inline constexpr int kProblemi = 20;
extern const std::array<Problema, kProblemi> tabDomande;

// The fixed first sub-question.
inline constexpr const char* kPrimaSottodomanda = "Quanto misura l'unità frazionaria?         ";

}  // namespace gridparts
