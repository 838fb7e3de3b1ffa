#pragma once
// Option buttons from design rows: the design tables build labels, buttons
// and frames; an option button is made here from a row of the same kind,
// with its design place and font kept for the screen scaling.

#include "frame/modulo.h"

#include <QRadioButton>

#include <span>

namespace numerazione {

// One option button per row, inside the row's parent, in table order.
void costruisciOpzioni(QWidget* form, std::span<const frame::Controllo> righe);

}  // namespace numerazione
