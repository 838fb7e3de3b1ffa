#pragma once
// A command button whose caption wraps onto several lines, as the
// design's long captions do ("Se desideri registrare il primato, ...").

#include "frame/modulo.h"

namespace motore {

class PulsanteACapo : public frame::Pulsante {
    Q_OBJECT
public:
    using frame::Pulsante::Pulsante;
protected:
    void paintEvent(QPaintEvent*) override;
};

// Puts a wrapping button in the place of the built button `nome`, with
// its name, place, font, colours, visibility and design properties.
PulsanteACapo* aCapo(QWidget* form, const QString& nome);

}  // namespace motore
