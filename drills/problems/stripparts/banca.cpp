/*
 * Fills the 42-row bank through one small constructor per kind of problem. Each constructor sets
 * only the fields its kind reads and leaves the others empty or zero. The rows are grouped by
 * kind: 3 Conta, 9 Segmento, 7 Scelta, 6 Catena, 5 Rettangolo and 12 Confronto. risposta holds a
 * count for Conta and Rettangolo, a position 1..3 for the clicking kinds, and the unit in cm for
 * Catena.
 */
#include "banca.h"

namespace stripparts {

namespace {

// The answer is the parts of the named segment, from kParti {8, 10, 6}; for example, the 2nd
// segment gives 10.
constexpr Problema conta(const char* testo, int risposta) { return {Conta, testo, {}, {}, 0, risposta}; }
// The answer is the segment's position; "6 unità" gives 3, the segment of 6 parts.
constexpr Problema segmento(const char* testo, int risposta) { return {Segmento, testo, {}, {}, 0, risposta}; }
// The answer is the position of the right written choice. If the first segment of 8 parts is 80
// cm, the unit is 10 cm, so the second segment of 10 parts is 100 cm: choice 1.
constexpr Problema scelta(const char* testo, const char* a, const char* b, const char* c, int risposta) {
    return {Scelta, testo, {a, b, c}, {}, 0, risposta};
}
// Only the unit in cm is stored; the form multiplies it by kParti for the segments. For example,
// first plus second is 8 + 10 = 18 parts, and 36 cm gives 2.
constexpr Problema catena(const char* testo, int unita) { return {Catena, testo, {}, {}, 0, unita}; }
// A single rectangle with its height and base, and a count answer; for example, the perimeter of 3
// by 4 is 2 × 7 = 14.
constexpr Problema rettangolo(const char* testo, int altezza, int base, int dimensione, int risposta) {
    return {Rettangolo, testo, {}, {altezza, base}, dimensione, risposta};
}
// Three rectangles as height and base pairs, left to right, with a fixed size of 2500. The answer
// is the position to click.
constexpr Problema confronto(const char* testo, std::array<int, 6> lati, int risposta) {
    return {Confronto, testo, {}, lati, 2500, risposta};
}

}  // namespace

// In the first Confronto row, three fifths of the base picks the left rectangle, 3 by 5.
const std::array<Problema, kProblemi> tabDomande = {{
    conta("Quante unità frazionarie ci sono nel 1° segmento?", 8),
    conta("Quante unità frazionarie ci sono nel 2° segmento?", 10),
    conta("Quante unità frazionarie ci sono nel 3° segmento?", 6),
    segmento("Clicca sul segmento che ha 6 unità frazionarie.", 3),
    segmento("Clicca sul segmento che ha 8 unità frazionarie.", 1),
    segmento("Clicca sul segmento che ha 10 unità frazionarie.", 2),
    segmento("Clicca sul segmento che è 10/8 del primo segmento", 2),
    segmento("Clicca sul segmento che è 6/8 del primo segmento", 3),
    segmento("Clicca sul segmento che è 8/10 del secondo segmento", 1),
    segmento("Clicca sul segmento che è 6/10 del secondo segmento", 3),
    segmento("Clicca sul segmento che è 8/6 del terzo segmento", 1),
    segmento("Clicca sul segmento che è 10/6 del terzo segmento", 2),
    scelta("Se il primo segmento misura 80 cm, quanto misura il secondo segmento? ", "100 cm", "64 cm", "48 cm", 1),
    scelta("Se il primo segmento misura 80 cm, quanto misura il terzo segmento? ", "60 cm", "80 cm", "48 cm", 1),
    scelta("Se il primo segmento misura 80 cm, quanto misura il terzo segmento? ", "64 cm", "100 cm", "60 cm", 3),
    scelta("Se il secondo segmento misura 80 cm, quanto misura il terzo segmento? ", "48 cm", "64 cm", "40 cm", 1),
    scelta("Se il primo segmento misura 48 cm, quanto misura l'unità frazionaria? ", "48 cm", "8 cm", "6 cm", 3),
    scelta("Se il secondo segmento misura 48 cm, quanto misura l'unità frazionaria? ", "8 cm", "4,8 cm", "6 cm", 2),
    scelta("Se il terzo segmento misura 48 cm, quanto misura l'unità frazionaria? ", "4,8 cm", "6 cm", "8 cm", 3),
    catena("La somma del primo segmento con il secondo è 36 cm: ", 2),
    catena("La somma del primo segmento con il terzo è 14 cm: ", 1),
    catena("La somma del secondo segmento con il terzo è 48 cm: ", 3),
    catena("La differenza tra il secondo segmento ed il primo è 14 cm: ", 7),
    catena("La differenza tra il secondo segmento ed il terzo è 20 cm: ", 5),
    catena("La differenza tra il primo segmento ed il terzo è 12 cm: ", 6),
    rettangolo("Quante unità frazionarie ha la base?", 3, 4, 2500, 4),
    rettangolo("Quante unità frazionarie ha l'altezza?", 4, 8, 2500, 4),
    rettangolo("Quante unità frazionarie ha la differenza tra base e altezza?", 2, 5, 2500, 3),
    rettangolo("Quante unità frazionarie ha la somma tra base e altezza?", 6, 3, 2000, 9),
    rettangolo("Quante unità frazionarie ha il perimetro?", 3, 4, 2500, 14),
    confronto("Clicca sul rettangolo che ha l'altezza uguale a tre quinti della base.", {3, 5, 5, 3, 3, 7}, 1),
    confronto("Clicca sul rettangolo che ha l'altezza uguale a cinque terzi della base.", {3, 5, 5, 3, 3, 7}, 2),
    confronto("Clicca sul rettangolo che ha l'altezza uguale a tre settimi della base.", {3, 5, 7, 3, 3, 7}, 3),
    confronto("Clicca sul rettangolo che ha la base uguale a quattro terzi dell'altezza.", {3, 4, 4, 3, 3, 5}, 1),
    confronto("Clicca sul rettangolo che ha l'altezza uguale al doppio della base.", {6, 4, 2, 1, 1, 2}, 2),
    confronto("Clicca sul rettangolo che ha l'altezza uguale alla metà della base.", {2, 1, 1, 3, 1, 2}, 3),
    confronto("Clicca sul rettangolo che ha la base uguale al triplo dell'altezza.", {3, 6, 1, 3, 3, 1}, 2),
    confronto("Clicca sul rettangolo che ha l'altezza uguale ad un terzo della base.", {6, 2, 3, 1, 1, 3}, 3),
    confronto("Clicca sul rettangolo che ha l'altezza uguale a sette mezzi della base.", {7, 2, 2, 7, 4, 1}, 1),
    confronto("Clicca sul rettangolo che ha la base uguale a tre ottavi dell'altezza.", {3, 8, 8, 3, 3, 5}, 2),
    confronto("Clicca sul rettangolo che ha l'altezza uguale a due decimi del perimetro.", {2, 3, 3, 2, 2, 8}, 1),
    confronto("Clicca sul rettangolo che ha la base uguale a tre decimi del perimetro.", {3, 7, 3, 2, 2, 3}, 3),
}};

}  // namespace stripparts
