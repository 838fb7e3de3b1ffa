/*
 * Holds the bank of rectangle problems for the gridparts drill, one Problema per row. Each row
 * gives a datum, an instruction stating a ratio between height and base, three candidate
 * rectangles as height-base pairs, three follow-up questions with their unit, and the expected
 * answers. In every row, the first integer after the unit numbers the pair that fits the ratio,
 * and the second integer is what one unit measures. Each answer follows from that unit measure.
 */
#include "banca.h"

namespace gridparts {

namespace {

// Answered as the height's units times the unit measure: 7·3 = 21 hm when the height is seven
// thirds of the base and their difference is 12 hm.
constexpr const char* kAltezza = "Quanto misura l'altezza?";
constexpr const char* kBase = "Quanto misura la base?";
// The trailing space makes this a different text from kBase, and the rows that use it show it as
// it stands.
constexpr const char* kBaseBlank = "Quanto misura la base? ";
// Answered as h+b units times the unit measure: row one gives 8·6 = 48, and the 12 hm difference
// row gives 10·3 = 30.
constexpr const char* kSemi = "Quanto misura il semiperimetro (mezzo perimetro)?";
// Answered as a count of parts, 2·(h+b), not as a measure: 16 for a 3 by 5 rectangle, 22 for 3 by
// 8.
constexpr const char* kPartiPerimetro = "In quante unità frazionarie è suddiviso il perimetro? ";
// A measure: for the 15 m base problem, a base of 3 units gives 5 per unit, so the perimeter is
// 2·(2+3)·5 = 50.
constexpr const char* kPerimetro = "Quanto misura il perimetro?";

constexpr Risposta m(int v) { return {v, true}; }   // a measure
constexpr Risposta p(int v) { return {v, false}; }  // a number of parts

}  // namespace

// Row one traced: a 30 cm base with the height three fifths of it gives height 3 and base 5, the
// first pair, hence 1. Then 30 cm over 5 units gives 6, and the answers are 3·6 = 18, 2·(3+5) = 16
// parts and 8·6 = 48. When the datum is a difference, the unit measure is that difference over the
// gap in units: 12 hm over 7−3 gives 3.
const std::array<Problema, kProblemi> tabDomande = {{
    {"Se la base misura 30 cm:", "Clicca sul rettangolo che ha l'altezza uguale a tre quinti della base.",
     {3, 5, 5, 3, 3, 7}, 2500, {kAltezza, kPartiPerimetro, kSemi}, "cm", 1, 6, {m(18), p(16), m(48)}},
    {"Se il perimetro misura 14 mm:", "Clicca sul rettangolo che ha la base uguale a due quinti dell'altezza.",
     {3, 2, 2, 5, 5, 2}, 2500, {kBase, kAltezza, kSemi}, "mm", 3, 1, {m(2), m(5), m(7)}},
    {"Se il perimetro misura 14 cm:", "Clicca sul rettangolo che ha l'altezza uguale a due quinti della base.",
     {2, 5, 5, 2, 3, 2}, 2500, {kAltezza, kBase, kSemi}, "cm", 1, 1, {m(2), m(5), m(7)}},
    {"Se la base misura 15 m:", "Clicca sul rettangolo che ha la base uguale a tre mezzi dell'altezza.",
     {3, 4, 4, 3, 2, 3}, 2500, {kAltezza, kPartiPerimetro, kPerimetro}, "m", 3, 5, {m(10), p(10), m(50)}},
    {"Se la base è 15 dam:", "Clicca sul rettangolo che ha la base uguale ai tre quarti dell'altezza.",
     {3, 4, 4, 3, 2, 3}, 2500, {kAltezza, "Calcola il perimetro. ", kSemi}, "dam", 2, 5, {m(20), m(70), m(35)}},
    {"Se la base misura 12 mm:", "Clicca sul rettangolo che ha la base uguale a quattro terzi dell'altezza.",
     {3, 4, 4, 3, 2, 3}, 2500, {"Quante unità frazionarie ha la base?", kPartiPerimetro, kAltezza}, "mm", 1, 3,
     {p(4), p(14), m(9)}},
    {"Se il perimetro misura 20 cm:", "Clicca sul rettangolo che ha l'altezza uguale a tre mezzi della base.",
     {3, 5, 3, 4, 3, 2}, 2500, {kAltezza, "In quante unità frazionarie è suddivisa la base? ", kSemi}, "cm", 3, 2,
     {m(6), p(2), m(10)}},
    {"Se l'altezza è 12 m:", "Clicca sul rettangolo che ha l'altezza uguale a tre quinti della base.",
     {3, 5, 3, 4, 3, 2}, 2500, {kBase, kPartiPerimetro, "Unità frazionarie della differenza fra base e altezza?"},
     "m", 1, 4, {m(20), p(16), p(2)}},
    {"Se l'altezza misura 30 cm:", "Clicca sul rettangolo che ha la base uguale al triplo dell'altezza.",
     {3, 1, 1, 3, 3, 2}, 2500, {kBase, kPartiPerimetro, kSemi}, "cm", 2, 30, {m(90), p(8), m(120)}},
    {"Se la base misura 12 mm:", "Clicca sul rettangolo che ha l'altezza uguale alla metà della base.",
     {1, 3, 2, 1, 1, 2}, 2500, {kAltezza, kPartiPerimetro, kSemi}, "mm", 3, 6, {m(6), p(6), m(18)}},
    {"Se la base misura 48 cm:", "Clicca sul rettangolo che ha la base uguale a otto terzi dell'altezza.",
     {8, 3, 3, 8, 8, 5}, 2500, {"Quanto misura la somma base + altezza?", kPartiPerimetro, kAltezza}, "cm", 2, 6,
     {m(66), p(22), m(18)}},
    {"Se la differenza fra altezza e base è 12 hm:",
     "Clicca sul rettangolo che ha l'altezza uguale a sette terzi della base.", {7, 3, 7, 4, 3, 7}, 2500,
     {kAltezza, kPartiPerimetro, kSemi}, "hm", 1, 3, {m(21), p(20), m(30)}},
    {"Se la differenza fra altezza e base è 30 cm:",
     "Clicca sul rettangolo che ha la base uguale a sei quinti dell'altezza.", {5, 6, 6, 5, 6, 8}, 2500,
     {kAltezza, kPartiPerimetro, "Quante unità frazionarie ha l'altezza? "}, "cm", 1, 30, {m(150), p(22), p(5)}},
    {"Se la differenza fra le dimensioni è 15 cm:",
     "Clicca sul rettangolo che ha l'altezza uguale a cinque ottavi base.", {8, 5, 5, 8, 5, 7}, 2500,
     {kBase, kPartiPerimetro, kSemi}, "cm", 2, 5, {m(40), p(26), m(65)}},
    {"Se la differenza fra le due dimensioni misura 30 cm:",
     "Clicca sul rettangolo che ha l'altezza uguale a due quinti della base.", {5, 2, 5, 4, 2, 5}, 2500,
     {kAltezza, kPartiPerimetro, kBase}, "cm", 3, 10, {m(20), p(14), m(50)}},
    {"Se la somma fra base e altezza misura 70 cm:",
     "Clicca sul rettangolo che ha l'altezza uguale a due quinti della base.", {3, 2, 5, 3, 2, 5}, 2500,
     {kAltezza, kPartiPerimetro, kSemi}, "cm", 3, 10, {m(20), p(14), m(70)}},
    {"Se il semiperimetro misura 30 m:", "Clicca sul rettangolo che ha l'altezza il doppio della base.",
     {2, 1, 1, 2, 2, 2}, 2500, {kAltezza, kBaseBlank, kPerimetro}, "m", 1, 10, {m(20), m(10), m(60)}},
    {"Se la somma fra le due dimensioni è 24 mm:",
     "Clicca sul rettangolo che ha la base uguale al triplo dell'altezza.", {3, 1, 2, 3, 1, 3}, 2500,
     {kAltezza, kPartiPerimetro, "Quanto misura la differenza fra le dimensioni?"}, "mm", 3, 6,
     {m(6), p(8), m(12)}},
    {"Se la base più l'altezza misurano 60 cm:", "Clicca sul rettangolo che ha l'altezza uguale a mezza base.",
     {1, 2, 2, 1, 3, 2}, 2500,
     {kAltezza, kBaseBlank, "Di quante unità frazionarie è la differenza tra le dimensioni?"}, "cm", 1, 20,
     {m(20), m(40), p(1)}},
    {"Se il perimetro misura 60 Km:", "Clicca sul rettangolo che ha la base  uguale a un quarto dell'altezza.",
     {4, 1, 1, 4, 1, 3}, 2500, {kAltezza, kBaseBlank, "Quanto misura la somma delle due dimensioni?"}, "Km", 1, 6,
     {m(24), m(6), m(30)}},
}};

}  // namespace gridparts
