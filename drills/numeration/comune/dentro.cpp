/*
 * Keeps a widget inside its parent's width: on move, resize and show it clamps the x last set from
 * outside to between 0 and the parent's width minus the widget's width.
 */
#include "dentro.h"

#include <QEvent>
#include <QWidget>

#include <algorithm>

namespace numerazione {

namespace {

class Dentro : public QObject {
public:
    explicit Dentro(QWidget* w) : QObject(w), w_(w), posto_(w->x()) {}
    bool eventFilter(QObject*, QEvent* e) override {
        const auto t = e->type();
        if (t != QEvent::Move && t != QEvent::Resize && t != QEvent::Show) return false;
        // The filter's own move raises Move; the flag stops that clamped x from replacing posto_.
        if (spostando_) return false;
        // a move made by someone else (the scaling) is the label's place
        if (t == QEvent::Move) posto_ = w_->x();
        const QWidget* p = w_->parentWidget();
        if (!p) return false;
        // For example, posto_ 500, parent 600 and widget 150 give x = 450.
        const int x = std::max(0, std::min(posto_, p->width() - w_->width()));
        if (x != w_->x()) {
            spostando_ = true;
            w_->move(x, w_->y());
            spostando_ = false;
        }
        return false;
    }
private:
    QWidget* w_;
    int posto_;
    bool spostando_ = false;
};

}  // namespace

void restaDentro(QWidget* etichetta) { etichetta->installEventFilter(new Dentro(etichetta)); }

}  // namespace numerazione
