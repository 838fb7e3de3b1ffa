/*
 * Keeps scaled labels readable and in place. Ancora records a label's right edge or center in
 * design units. On every move, resize or show it puts the label back at that point times the
 * form's current width ratio, never left of an optional neighbour's right edge. Riquadro paints a
 * wrapped label's text in a smaller font whenever it would overflow. Both objects are children of
 * their label, so they are deleted with it.
 */
#include "comune.h"

#include "frame/unita.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <optional>
#include <span>

namespace misure {

namespace {

class Ancora : public QObject {
public:
    Ancora(frame::Etichetta* e, const frame::FormBase* form, frame::Allinea a, const QWidget* dopo)
        : QObject(e), e_(e), form_(form), a_(a) {
        const QRectF g = frame::geometriaDesign(e);
        // For Destra the anchor is the right edge; for any other alignment it is the horizontal
        // center.
        punto_ = a == frame::Allinea::Destra ? g.right() : g.center().x();
        if (dopo) limite_ = frame::geometriaDesign(dopo).right();
        e->installEventFilter(this);
        sistema();
    }

    bool eventFilter(QObject*, QEvent* ev) override {
        switch (ev->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
            sistema();
            break;
        default:
            break;
        }
        // Returning false lets the label still handle the event itself.
        return false;
    }

private:
    void sistema() {
        // the ratio the screen scaling gives the form's width
        const double sx = form_->larghezzaDesign() > 0 ? frame::twips(form_->width()) / form_->larghezzaDesign() : 1.0;
        const int punto = frame::px(punto_ * sx);
        int x = a_ == frame::Allinea::Destra ? punto - e_->width() : punto - e_->width() / 2;
        // The label is never placed left of the right edge of the dopo widget.
        if (limite_) x = std::max(x, frame::px(*limite_ * sx));
        // Moving only when x changes stops the Move event this sends from triggering endless
        // repositioning.
        if (x != e_->x()) e_->move(x, e_->y());
    }

    frame::Etichetta* e_;
    const frame::FormBase* form_;
    frame::Allinea a_;
    double punto_ = 0;
    std::optional<double> limite_;
};

class Riquadro : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* ev) override {
        if (ev->type() != QEvent::Paint) return false;
        auto* l = static_cast<QLabel*>(o);
        const QRect r = l->contentsRect();
        const int flags = static_cast<int>(l->alignment()) | Qt::TextWordWrap;
        QFont f = l->font();
        const auto entra = [&] {
            const QRect b = QFontMetrics(f).boundingRect(r, flags, l->text());
            return b.height() <= r.height() && b.width() <= r.width();
        };
        // If the text already fits, QLabel paints it normally.
        if (entra()) return false;
        // Each step shrinks the font by 5%, never below 1 point, for at most 40 steps. 48 points
        // can go down to about 6.2 points.
        for (int i = 0; i < 40 && f.pointSizeF() > 1 && !entra(); ++i)
            f.setPointSizeF(std::max(1.0, f.pointSizeF() * 0.95));
        QPainter p(l);
        p.setFont(f);
        p.setPen(l->palette().color(l->isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
        p.drawText(r, flags, l->text());
        // Returning true stops QLabel from painting the same text again at full size.
        return true;
    }
};

}  // namespace

void testoNelRiquadro(QLabel* e) {
    e->setWordWrap(true);
    e->installEventFilter(new Riquadro(e));
}

void ancora(frame::Etichetta* e, const frame::FormBase* form, frame::Allinea a, const QWidget* dopo) {
    // Left-aligned labels get no anchor.
    if (a == frame::Allinea::Sinistra) return;
    new Ancora(e, form, a, dopo);
}

}  // namespace misure
