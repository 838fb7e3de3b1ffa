#include "banco.h"

#include "frame/modulo.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>

namespace problemi::prova {

Arbitro::Arbitro(QWidget* form) : form_(form) { qApp->installEventFilter(this); }

Arbitro::~Arbitro() { qApp->removeEventFilter(this); }

bool Arbitro::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::Show && o->objectName() == QLatin1String("classificaform")) {
        auto* d = qobject_cast<QDialog*>(o);
        if (!d) return false;
        Classifica c;
        c.risultato = frame::trova<QLabel>(d, QStringLiteral("RISULTATO"))->text();
        c.nuovoRecord = frame::trova<QLabel>(d, QStringLiteral("LbNuovoRecord"))->text();
        c.avviso = frame::trova<QLabel>(form_, QStringLiteral("avviso"))->text();
        c.alto = d->y();
        c.intestazione = !frame::trova(d, QStringLiteral("Label1"))->isHidden();
        c.orologio = frame::orologio();
        viste << c;
        QTimer::singleShot(0, d, [this, d] {
            if (durante) durante(d);
            QTest::mouseClick(frame::trova<QPushButton>(d, QStringLiteral("Command1")), Qt::LeftButton);
        });
    }
    return false;
}

void mostra(QWidget* form) {
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
}

void clic(QWidget* form, QWidget* w, std::optional<QPoint> punto) {
    QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, w->mapTo(form, punto.value_or(w->rect().center())));
}

}  // namespace problemi::prova
