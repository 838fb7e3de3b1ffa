#pragma once
// Pieces shared by the measures drills.

#include "frame/modulo.h"

#include <functional>

namespace misure {

// A label sized to its text keeps its design right edge (Destra) or its
// design centre (Centro) through every change of text and every
// rescaling, instead of its left edge. The anchor is the label's design
// place when this is called, right after the form is built.
void ancora(frame::Etichetta* e, const frame::FormBase* form, frame::Allinea a);

// A label whose words wrap keeps its whole text inside it: a text too
// tall or too wide for the label is drawn in a smaller size of its font.
void testoNelRiquadro(QLabel* e);

// Builds one design row as the widget that crea makes (a kind the table
// builder has no row for: an option button, a picture), with the place,
// font, colours, visibility and design values that costruisci gives a row.
QWidget* costruisciCome(QWidget* form, const frame::Controllo& riga,
                        const std::function<QWidget*(QWidget* padre)>& crea);

template <class T>
T* costruisciCome(QWidget* form, const frame::Controllo& riga) {
    return static_cast<T*>(costruisciCome(form, riga, [](QWidget* p) { return new T(p); }));
}

}  // namespace misure
