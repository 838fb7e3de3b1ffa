/*
 * Makes a widget answer a left-button press by running a callback, through an event filter
 * parented to the widget so it is deleted with it.
 */
#include "cliccabile.h"

#include <QEvent>
#include <QMouseEvent>

namespace frazioni {

namespace {

class Clic : public QObject {
public:
    Clic(QWidget* w, std::function<void()> f) : QObject(w), clic_(std::move(f)) {}

    bool eventFilter(QObject* o, QEvent* e) override {
        // A quick second press arrives as MouseButtonDblClick, so accepting it keeps each press of
        // a double click as its own click.
        if (e->type() != QEvent::MouseButtonPress && e->type() != QEvent::MouseButtonDblClick) return false;
        // Returning false passes the event on; returning true after the callback swallows it.
        if (static_cast<QMouseEvent*>(e)->button() != Qt::LeftButton || !static_cast<QWidget*>(o)->isEnabled())
            return false;
        clic_();
        return true;
    }

private:
    std::function<void()> clic_;
};

}  // namespace

void cliccabile(QWidget* w, std::function<void()> clic) { w->installEventFilter(new Clic(w, std::move(clic))); }

void trasparenteAlMouse(QWidget* w) { w->setAttribute(Qt::WA_TransparentForMouseEvents); }

}  // namespace frazioni
