#pragma once
// A label that answers clicks as the frame's clickable controls do
// (frame::cliccabile), and shows its text greyed while it is disabled.

#include <functional>

class QWidget;

namespace numerazione {

void cliccabile(QWidget* etichetta, std::function<void()> clic);

}  // namespace numerazione
