#pragma once
// For tests: input sent through the window, as a real display delivers
// it (the window first, then the widget under the pointer or with the
// focus), so an application-wide filter sees what it sees for real.

#include <QTest>
#include <QWidget>
#include <QWindow>

namespace frame {

// A click at the middle of w, through its window.
inline void clicReale(QWidget* w, Qt::MouseButton tasto = Qt::LeftButton) {
    QWidget* f = w->window();
    QTest::mouseClick(f->windowHandle(), tasto, {}, w->mapTo(f, w->rect().center()));
}

// A key through the window of w (it goes to the widget with the focus).
inline void tastoReale(QWidget* w, Qt::Key tasto) { QTest::keyClick(w->window()->windowHandle(), tasto); }
inline void tastoReale(QWidget* w, char tasto) { QTest::keyClick(w->window()->windowHandle(), tasto); }

// Text typed key by key through the window of w into the control with the
// focus, then Enter.
inline void scriviReale(QWidget* w, const QString& testo) {
    QWindow* f = w->window()->windowHandle();
    for (QChar c : testo) QTest::keyClick(f, c.toLatin1());
    QTest::keyClick(f, Qt::Key_Return);
}

}  // namespace frame
