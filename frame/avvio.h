#pragma once
// Program start-up: the application, the design fonts, the start-up form.

#include <functional>

class QWidget;

namespace frame {

// Prepares the application (fonts, style); every program and test calls it.
void preparaApplicazione();

// Creates the application, builds the start-up form with crea (its load
// handler runs there), shows it full screen and runs until the end.
int esegui(int argc, char** argv, const std::function<QWidget*()>& crea);

}  // namespace frame
