/*
 * Swaps a form's push button for one that draws its own caption with word wrap, copying the old
 * button's look and place before deleting it.
 */
#include "acapo.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace motore {

void PulsanteACapo::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton o;
    initStyleOption(&o);
    // Cleared so the style paints only the button face; the caption is drawn below with wrapping.
    o.text.clear();
    if (tinta())
        disegnaTinta(p);
    else
        p.drawControl(QStyle::CE_PushButton, o);
    p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : QColor(128, 128, 128));
    p.setFont(font());
    const int m = style()->pixelMetric(QStyle::PM_ButtonMargin, &o, this) / 2 + 1;
    p.drawText(rect().adjusted(m, 0, -m, 0), Qt::AlignCenter | Qt::TextWordWrap, text());
}

PulsanteACapo* aCapo(QWidget* form, const QString& nome) {
    auto* vecchio = frame::trova<QPushButton>(form, nome);
    auto* b = new PulsanteACapo(vecchio->text(), vecchio->parentWidget());
    b->setAutoDefault(false);
    for (const QByteArray& p : vecchio->dynamicPropertyNames()) b->setProperty(p.constData(), vecchio->property(p.constData()));
    b->setFont(vecchio->font());
    b->setPalette(vecchio->palette());
    b->setAutoFillBackground(vecchio->autoFillBackground());
    b->setGeometry(vecchio->geometry());
    b->setVisible(!vecchio->isHidden());
    b->stackUnder(vecchio);
    delete vecchio;
    // Named only after the old button is deleted, so a lookup by this name finds just the new one.
    b->setObjectName(nome);
    return b;
}

}  // namespace motore
