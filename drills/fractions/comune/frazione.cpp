/*
 * Shows or hides a fraction's three labels together, writing captions through scrivi, which calls
 * Etichetta's own setText when the label is one.
 */
#include "frazione.h"

namespace frazioni {

void scrivi(QLabel* l, const QString& testo) {
    if (auto* e = qobject_cast<frame::Etichetta*>(l))
        e->setText(testo);
    else
        l->setText(testo);
}

void Frazione::mostra(const QString& n, const QString& d) const {
    scrivi(numeratore, n);
    scrivi(denominatore, d);
    numeratore->show();
    denominatore->show();
    barra->setVisible(!d.isEmpty());
}

void Frazione::nascondi() const {
    numeratore->hide();
    barra->hide();
    denominatore->hide();
}

}  // namespace frazioni
