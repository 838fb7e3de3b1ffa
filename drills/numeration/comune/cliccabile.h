#pragma once
// A label that answers clicks: the click runs when the left button is
// released over the label and the label is enabled. A disabled label
// shows its text greyed and ignores clicks; during a pause the frame drops
// clicks before they arrive.

#include <functional>

class QWidget;

namespace numerazione {

void cliccabile(QWidget* etichetta, std::function<void()> clic);

}  // namespace numerazione
