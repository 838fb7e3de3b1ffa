#pragma once
// A label whose text never spills out of it: a text wider than the label
// is drawn in a smaller size of the label's font, so it fits its width.

class QLabel;

namespace numerazione {

void testoAdattato(QLabel* etichetta);

}  // namespace numerazione
