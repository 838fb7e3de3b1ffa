#pragma once
// For the tests: whether a row of pieces reads as an expression with
// powers, each exponent smaller than its base and raised at its upper right.

#include "apici.h"

#include <QFontInfo>
#include <QLabel>
#include <QString>

#include <vector>

namespace apici::prova {

// "" when the shown pieces stand left to right without overlapping, inside
// the area, every exponent in a smaller font than the piece before it,
// raised above that piece's middle, right after it, and at least nine
// pixels high; otherwise what is wrong.
inline QString verificaRiga(const std::vector<Pezzo>& pezzi, const QRect& area) {
    const Pezzo* prima = nullptr;
    QRect inkPrima;
    for (const Pezzo& p : pezzi) {
        if (p.w->isHidden()) continue;
        if (auto* l = qobject_cast<const QLabel*>(p.w); l && l->text().isEmpty()) continue;
        const QRect ink = inchiostro(p.w);
        const QString nome = p.w->objectName();
        if (!area.contains(ink)) return nome + " outside the area";
        if (prima) {
            if (ink.left() < inkPrima.right()) return nome + " overlaps " + prima->w->objectName();
            if (p.ruolo == Ruolo::Esponente) {
                if (qobject_cast<const QLabel*>(p.w) && p.w->font().pointSizeF() >= prima->w->font().pointSizeF())
                    return nome + " not smaller than " + prima->w->objectName();
                if (ink.bottom() >= inkPrima.top() + inkPrima.height() / 2)
                    return nome + " not raised";
                if (ink.left() - inkPrima.right() > inkPrima.height() / 2) return nome + " far from its base";
                if (QFontInfo(p.w->font()).pixelSize() < 9) return nome + " too small to read";
            }
        }
        prima = &p;
        inkPrima = ink;
    }
    return {};
}

}  // namespace apici::prova
