/*
 * Draws a label's text itself through a paint filter: each paint measures the text in the label's
 * font and, when it is wider than the contents rectangle, draws it at a proportionally smaller
 * point size.
 */
#include "adattato.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>

namespace numerazione {

namespace {

class Adatta : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Paint) return false;
        auto* l = static_cast<QLabel*>(o);
        const QRect r = l->contentsRect();
        QFont f = l->font();
        const int largo = QFontMetrics(f).horizontalAdvance(l->text());
        if (largo > r.width() && largo > 0)
            f.setPointSizeF(std::max(1.0, f.pointSizeF() * 0.97 * r.width() / largo));
        QPainter p(l);
        p.setFont(f);
        p.setPen(l->palette().color(l->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        // Returning true stops QLabel's own paint, so the text is not drawn twice.
        p.drawText(r, static_cast<int>(l->alignment()), l->text());
        return true;
    }
};

}  // namespace

void testoAdattato(QLabel* etichetta) { etichetta->installEventFilter(new Adatta(etichetta)); }

}  // namespace numerazione
