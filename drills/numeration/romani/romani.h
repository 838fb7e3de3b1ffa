#pragma once
// Roman numerals for the two Roman drills: the symbol groups of each
// place, the rendering of a number, the draw of a question's number place
// by place, and the three difficulty levels of each drill.

#include "fasce.h"

#include <QString>

#include <array>

namespace romani {

// glyphread shows the numeral and asks its value; glyphwrite shows the
// value and asks the numeral.
enum class Verso { Lettura, Scrittura };

// The group of one place for a digit: units, tens, hundreds (0..9) and
// thousands (0..3); a digit 0 gives the empty text.
QString simboliRomani(int posto, int cifra);  // posto 0 units .. 3 thousands

// The number of the open question, by place.
struct Numero {
    int cifraUnita = 0;
    int cifraDecine = 0;
    int cifraCentinaia = 0;
    int cifraMigliaia = 0;
    int valoreDomanda() const { return cifraUnita + 10 * cifraDecine + 100 * cifraCentinaia + 1000 * cifraMigliaia; }
};

// The groups of thousands, hundreds, tens and units, in this order.
QString scriviRomano(const Numero& n);
// A whole number 1..3999 by its decimal digits.
QString scriviRomano(int valore);

struct LivelloDifficolta {
    int ampiezzaUnita = 0;
    int ampiezzaDecine = 0;
    int ampiezzaCentinaia = 0;
    int ampiezzaMigliaia = 0;
    qint16 limiteDomande = 0;  // a series has limiteDomande + 1 right answers
    numerazione::Fasce fasce{};
};

// Level 1 "facile", 2 "medio", 3 "difficile" of a drill.
const LivelloDifficolta& livello(Verso v, int n);

// Draws each place within the level's widths, again while the units
// digit equals the previous question's; then notes the new units digit.
Numero estraiNumero(const LivelloDifficolta& l, qint16& unitaPrecedente);

}  // namespace romani
