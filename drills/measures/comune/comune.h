#pragma once
// Pieces shared by the measures drills.

#include "frame/modulo.h"


namespace misure {

// A label sized to its text keeps its design right edge (Destra) or its
// design centre (Centro) through every change of text and every
// rescaling, instead of its left edge. The anchor is the label's design
// place when this is called, right after the form is built. Given dopo (a
// box to its left, in the same container), the label never starts left of
// the box's design right edge, so a long text is not hidden under the box.
void ancora(frame::Etichetta* e, const frame::FormBase* form, frame::Allinea a,
            const QWidget* dopo = nullptr);

// A label whose words wrap keeps its whole text inside it: a text too
// tall or too wide for the label is drawn in a smaller size of its font.
void testoNelRiquadro(QLabel* e);

}  // namespace misure
