#pragma once
// The splash form: the title for 15 seconds or until a click, then the
// main form.

#include "principale.h"

#include "frame/modulo.h"

#include <QPointer>

class QTimer;

namespace longshare {

class presentazione : public frame::FormBase {
public:
    presentazione();  // the load handler

    void Form_Click();
    void Timer1_Timer();

    QTimer* Timer1 = nullptr;
    // The main form once the splash has ended.
    principale* aperto() const { return aperto_; }

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void termina();
    QPointer<principale> aperto_;
    bool finito_ = false;
};

}  // namespace longshare
