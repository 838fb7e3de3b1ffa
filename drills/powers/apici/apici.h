#pragma once
// Expressions with powers on one line. Bases, signs and brackets stand on a
// common baseline; each exponent, in its own smaller font, is raised at the
// upper right of the piece before it (higher still after a bracket). The
// pieces are the form's own labels and boxes: only their places change, so
// the row follows every font size the screen scaling gives.

#include <QRect>
#include <QWidget>

#include <vector>

namespace apici {

enum class Ruolo {
    Termine,    // a base or a number on the baseline (a box: centred on it)
    Esponente,  // raised at the upper right of the piece before it
    Segno,      // an operator, centred on the middle of the digits, with room around
    Parentesi,  // a bracket, centred on the middle of the digits
};

struct Pezzo {
    QWidget* w;
    Ruolo ruolo;
};

enum class Ancora { Sinistra, Centro, Destra };

// Places the shown pieces (hidden widgets and empty labels are passed over)
// left to right on the baseline `linea`, so that the row's ink starts at,
// is centred on, or ends at x (pixels in the pieces' parent). Labels are
// set to top-left alignment. Returns the ink rectangle of the row.
QRect componi(const std::vector<Pezzo>& pezzi, int x, int linea, Ancora ancora);

// The ink of a shown piece in its parent's pixels: a label's drawn text,
// a box's whole rectangle.
QRect inchiostro(const QWidget* w);

// The baseline of a label's text in its parent's pixels (top-left alignment).
int lineaBase(const QWidget* w);

}  // namespace apici
