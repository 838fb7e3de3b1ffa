/*
 * Sets a fixed grey for disabled text, then passes the widget and its handler to
 * frame::cliccabile.
 */
#include "cliccabile.h"

#include "frame/modulo.h"

#include <QPalette>
#include <QWidget>

namespace numerazione {

void cliccabile(QWidget* etichetta, std::function<void()> clic) {
    QPalette p = etichetta->palette();
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    etichetta->setPalette(p);
    frame::cliccabile(etichetta, std::move(clic));
}

}  // namespace numerazione
