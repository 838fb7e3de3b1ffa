/*
 * Test support that drives a drill form through its real window. An Arbitro watches every Show
 * event in the application, records each ranking dialog as the pupil saw it, and presses its
 * PROSEGUI on the next event-loop turn. rispetta reads a ratio stated in Italian words and checks
 * a rectangle against it.
 */
#include "banco.h"

#include "frame/modulo.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

namespace problemi::prova {

// Filtering on qApp catches the dialogs whatever their parent; the destructor removes the filter
// again.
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
        // tempo stays 0 unless modulo is set, as Banco does.
        if (modulo) c.tempo = c.orologio - modulo->inizioSerie;
        viste << c;
        // Deferred so the dialog is already running its own loop when clicked. With d as context,
        // the call is dropped if the dialog goes first.
        QTimer::singleShot(0, d, [this, d] {
            if (durante) durante(d);
            QTest::mouseClick(frame::trova<QPushButton>(d, QStringLiteral("Command1")), Qt::LeftButton);
        });
    }
    return false;
}

bool rispetta(const QString& domanda, int h, int b) {
    const QString d = domanda.toLower();
    const qsizetype i = d.indexOf(QStringLiteral("che ha "));
    if (i < 0) {
        QTest::qFail("no side", __FILE__, __LINE__);
        return false;
    }
    // Seven characters skip "che ha ".
    const QString resto = d.mid(i + 7);
    const int lato = resto.startsWith(QStringLiteral("l'altezza")) ? h : b;
    // "che ha l'altezza uguale a tre quinti della base." takes the height as the side and the base
    // as the reference.
    const int riferimento = resto.contains(QStringLiteral("perimetro")) ? 2 * (h + b)
                            : resto.endsWith(QStringLiteral("base.")) ? b
                                                                      : h;
    // the ratio, in words
    int num = 0, den = 0;
    const QStringList parole = resto.split(QRegularExpression(QStringLiteral("[ .]+")), Qt::SkipEmptyParts);
    const QStringList numeri = {"un", "due", "tre", "quattro", "cinque", "sei", "sette", "otto"};
    const QList<QPair<QString, int>> parti = {{"mezzi", 2},  {"terzi", 3},  {"terzo", 3},   {"quarti", 4},
                                              {"quarto", 4}, {"quinti", 5}, {"settimi", 7}, {"ottavi", 8},
                                              {"decimi", 10}};
    for (const QString& p : parole) {
        if (p == QLatin1String("doppio")) num = 2, den = 1;
        if (p == QLatin1String("triplo")) num = 3, den = 1;
        if (p == QStringLiteral("metà") || p == QLatin1String("mezza")) num = 1, den = 2;
        // A number word counts only while num is unset, so "doppio" or "metà" keep their own
        // values. "tre quinti" gives num 3 and den 5.
        if (const qsizetype n = numeri.indexOf(p); n >= 0 && !num) num = static_cast<int>(n) + 1;
        for (const auto& [parola, d] : parti)
            if (p == parola) den = d;
    }
    if (!num || !den) {
        QTest::qFail(qPrintable(QStringLiteral("no ratio in: ") + domanda), __FILE__, __LINE__);
        return false;
    }
    // Cross-multiplied, with no division: h 3 and b 5 give 3·5 == 5·3.
    return lato * den == riferimento * num;
}

void mostra(QWidget* form) {
    form->show();
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
}

void clic(QWidget* form, QWidget* w, std::optional<QPoint> punto) {
    QVERIFY2(w->isVisible(), qPrintable(w->objectName()));
    // The press goes to the window at the control's mapped point, so Qt's hit-testing picks the
    // receiver as it would for a real click.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, w->mapTo(form, punto.value_or(w->rect().center())));
}

}  // namespace problemi::prova
