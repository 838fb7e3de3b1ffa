/*
 * Bands are tried in order 0 to 3, and only the first one holding t counts; the tally exists only
 * as label text, which is read back, incremented and rewritten.
 */
#include "fasce.h"

#include "frame/modulo.h"

namespace numerazione {

int contaInFascia(QWidget* form, const Fasce& fasce, qint64 t) {
    for (int k = 0; k < 4; ++k) {
        if (!fasce[k].contiene(t)) continue;
        auto* e = frame::trova<frame::Etichetta>(form, QStringLiteral("Label15_%1").arg(k));
        e->setText(QString::number(e->text().trimmed().toLongLong() + 1));
        return k;
    }
    return -1;
}

}  // namespace numerazione
