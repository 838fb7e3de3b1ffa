#include "ridimschermo.h"

#include "modulo.h"
#include "piattaforma.h"
#include "unita.h"

#include <QtDebug>

namespace frame {

RegistroControlli& registro() {
    static RegistroControlli r;
    return r;
}

void preparaElenchi() {
    RegistroControlli& r = registro();
    const std::size_t n = static_cast<std::size_t>(std::max(0, r.numeroControlli)) + 1;
    r.elencoControlli.assign(n, nullptr);
    for (auto* l : {&r.sinistraIniziale, &r.altoIniziale, &r.larghezzaIniziale, &r.altezzaIniziale,
                    &r.carattereIniziale})
        l->assign(n, std::nullopt);
    r.formRegistrato = nullptr;
    r.larghezzaBase = r.altezzaBase = 0;
    r.adattato = false;
}

namespace {

// Moves every registered control by the ratios; false when a step failed
// in a registry without skipping.
void scala(RegistroControlli& r, double sx, double sy) {
    for (int i = 1; i <= r.numeroControlli; ++i) {
        QWidget* w = r.elencoControlli[i];
        const bool completo = w && r.sinistraIniziale[i] && r.altoIniziale[i] &&
                              r.larghezzaIniziale[i] && r.altezzaIniziale[i];
        if (!completo) {
            if (r.conSalto) continue;
            qWarning("riadatta: slot %d has no control; pass stopped", i);
            return;
        }
        w->setGeometry(rettangoloPx(QRectF(*r.sinistraIniziale[i] * sx, *r.altoIniziale[i] * sy,
                                           *r.larghezzaIniziale[i] * sx, *r.altezzaIniziale[i] * sy)));
        if (r.carattereIniziale[i]) {
            QFont f = w->font();
            // the vertical ratio; on a screen narrower than the design's
            // proportions the horizontal one, so no caption is cut off
            f.setPointSizeF(std::max(1.0, *r.carattereIniziale[i] * std::min(sx, sy)));
            w->setFont(f);
        } else if (!r.conSalto) {
            qWarning("riadatta: slot %d has no font size; pass stopped", i);
            return;
        }
        // a label sized to its text keeps fitting it, whatever the ratios
        if (auto* e = qobject_cast<Etichetta*>(w); e && e->adatta()) e->adattaAlTesto();
    }
}

}  // namespace

void adattaSchermo() {
    RegistroControlli& r = registro();
    QWidget* form = r.formRegistrato;
    if (!form) return;
    const QRectF base = geometriaDesign(form);
    r.larghezzaBase = base.width();
    r.altezzaBase = base.height();
    // the design geometry of every slot, read before anything moves
    for (int i = 1; i <= r.numeroControlli; ++i) {
        QWidget* w = r.elencoControlli[i];
        if (!w) continue;
        const QRectF g = geometriaDesign(w);
        r.sinistraIniziale[i] = g.left();
        r.altoIniziale[i] = g.top();
        r.larghezzaIniziale[i] = g.width();
        r.altezzaIniziale[i] = g.height();
        r.carattereIniziale[i] = carattereDesign(w);
    }
    form->setProperty("palestraRegistrante", true);
    const QSize schermo = servizi().schermo->pixel();
    r.adattato = r.larghezzaBase > 0 && r.altezzaBase > 0;
    if (!r.adattato) return;
    scala(r, twips(schermo.width()) / r.larghezzaBase, twips(schermo.height()) / r.altezzaBase);
    // maximised at the top left corner
    const bool bloccati = form->signalsBlocked();
    form->setGeometry(0, 0, schermo.width(), schermo.height());
    form->blockSignals(bloccati);
}

void riadatta() {
    RegistroControlli& r = registro();
    QWidget* form = r.formRegistrato;
    // nothing before adattaSchermo, nothing for a form that has gone
    if (!r.adattato || !form) return;
    scala(r, twips(form->width()) / r.larghezzaBase, twips(form->height()) / r.altezzaBase);
}

void registraForm(QWidget* form, const QStringList& nomi, bool conSalto) {
    RegistroControlli& r = registro();
    r.numeroControlli = static_cast<int>(nomi.size());
    preparaElenchi();
    r.conSalto = conSalto;
    r.formRegistrato = form;
    for (int i = 0; i < nomi.size(); ++i) {
        if (nomi[i].isEmpty()) continue;
        QWidget* w = form->findChild<QWidget*>(nomi[i]);
        Q_ASSERT_X(w, "registraForm", qPrintable(nomi[i]));
        r.elencoControlli[i + 1] = w;
    }
    adattaSchermo();
}

}  // namespace frame
