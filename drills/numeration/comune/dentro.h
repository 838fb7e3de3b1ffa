#pragma once
// A label that stays whole inside its parent: when its text would run
// past the parent's right edge, the label moves left until it ends there
// (never past the left edge). It keeps following every text change and
// every rescaling.

class QWidget;

namespace numerazione {

void restaDentro(QWidget* etichetta);

}  // namespace numerazione
