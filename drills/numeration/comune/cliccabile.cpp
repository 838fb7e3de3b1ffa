#include "cliccabile.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QWidget>

namespace numerazione {

namespace {

class Clic : public QObject {
public:
    Clic(QWidget* w, std::function<void()> f) : QObject(w), w_(w), f_(std::move(f)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        if (o != w_) return false;
        const auto t = e->type();
        if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonRelease &&
            t != QEvent::MouseButtonDblClick)
            return false;
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton) return false;
        if (!w_->isEnabled() || !w_->isVisible()) return true;
        // a double click is a second click
        if (t == QEvent::MouseButtonRelease && w_->rect().contains(m->position().toPoint())) f_();
        return true;
    }
private:
    QWidget* w_;
    std::function<void()> f_;
};

}  // namespace

void cliccabile(QWidget* etichetta, std::function<void()> clic) {
    QPalette p = etichetta->palette();
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(128, 128, 128));
    etichetta->setPalette(p);
    etichetta->installEventFilter(new Clic(etichetta, std::move(clic)));
}

}  // namespace numerazione
