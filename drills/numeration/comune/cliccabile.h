#pragma once
// A label that answers clicks: the click runs when the left button is
// released over the label and the label is enabled. A disabled label
// ignores clicks; during a pause the frame drops them before they arrive.

#include <functional>

class QWidget;

namespace numerazione {

void cliccabile(QWidget* etichetta, std::function<void()> clic);

}  // namespace numerazione
