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

}  // namespace frame
