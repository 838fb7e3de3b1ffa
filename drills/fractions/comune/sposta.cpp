/*
 * Moves a control to a new place given in design twips. It writes that place into every registry
 * slot holding the control, then places the control at the form's present scale, or unscaled when
 * the registry can't scale it.
 */
#include "sposta.h"

#include "frame/modulo.h"
#include "frame/ridimschermo.h"
#include "frame/unita.h"

namespace frazioni {

void spostaDesign(QWidget* w, std::optional<double> sinistra, std::optional<double> alto) {
    frame::RegistroControlli& r = frame::registro();
    std::optional<QRectF> design;
    // Slot 0 is skipped. Each slot holding w gets the new values, and the rectangle comes from the
    // last such slot that has all four.
    for (int i = 1; i < static_cast<int>(r.elencoControlli.size()); ++i) {
        if (r.elencoControlli[i] != w) continue;
        if (sinistra) r.sinistraIniziale[i] = *sinistra;
        if (alto) r.altoIniziale[i] = *alto;
        if (r.sinistraIniziale[i] && r.altoIniziale[i] && r.larghezzaIniziale[i] && r.altezzaIniziale[i])
            design = QRectF(*r.sinistraIniziale[i], *r.altoIniziale[i], *r.larghezzaIniziale[i],
                            *r.altezzaIniziale[i]);
    }
    QWidget* form = r.formRegistrato;
    // Scaling needs a full rectangle, a fitted registry and positive base sizes, which keep the
    // divisions defined. For example, a form 24000 twips wide on base 12000 gives sx = 2, so left
    // 1935 lands at 3870 twips.
    if (design && r.adattato && form && r.larghezzaBase > 0 && r.altezzaBase > 0) {
        // where riadatta would put it at the form's present size
        const double sx = frame::twips(form->width()) / r.larghezzaBase;
        const double sy = frame::twips(form->height()) / r.altezzaBase;
        const QRect g = frame::rettangoloPx(
            QRectF(design->left() * sx, design->top() * sy, design->width() * sx, design->height() * sy));
        w->move(g.topLeft());
        return;
    }
    // A missing coordinate keeps the present position.
    w->move(sinistra ? frame::px(*sinistra) : w->x(), alto ? frame::px(*alto) : w->y());
}

}  // namespace frazioni
