#pragma once
// For the fraction drills' tests: exact fractions to re-derive the tables,
// and a pupil at a drill's form on the fake services (the fake clock, the
// scripted chance, pauses that do not sleep).
//
//   frazioni::prova::Banco<partsum::Form1> b;
//   b.s.caso.metti({riga / 11.0 + 0.01});   // the row of the draw
//   b.clic("VIA");
//   QVERIFY(b.rispondi("Text1", "30"));      // typed into the focused box, then Enter

#include "frame/avvio.h"
#include "frame/falsi.h"
#include "frame/modulo.h"
#include "frame/serie.h"

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <numeric>

namespace frazioni::prova {

// An exact fraction in lowest terms with a positive denominator.
struct Razionale {
    qint64 n = 0;
    qint64 d = 1;

    constexpr Razionale(qint64 num = 0, qint64 den = 1) : n(num), d(den) {
        if (d < 0) n = -n, d = -d;
        const qint64 g = std::gcd(n, d);
        if (g > 1) n /= g, d /= g;
    }
    // From two table cells; an empty denominator is a whole number.
    static Razionale da(const char* num, const char* den) {
        const QByteArray b(den);
        return {QByteArray(num).toLongLong(), b.isEmpty() ? 1 : b.toLongLong()};
    }
    friend constexpr Razionale operator+(Razionale a, Razionale b) { return {a.n * b.d + b.n * a.d, a.d * b.d}; }
    friend constexpr Razionale operator-(Razionale a, Razionale b) { return {a.n * b.d - b.n * a.d, a.d * b.d}; }
    friend constexpr Razionale operator*(Razionale a, Razionale b) { return {a.n * b.n, a.d * b.d}; }
    friend constexpr bool operator==(Razionale a, Razionale b) { return a.n == b.n && a.d == b.d; }
};

inline QString testo(const char* s) { return QString::fromUtf8(s); }

// The drill's form F, built on the fake services at its design size and
// shown, as the pupil sees it.
template <class F>
struct Banco {
    frame::ServiziFinti s;
    std::unique_ptr<F> f;

    template <class... A>
    explicit Banco(A&&... argomenti) {
        s.schermo.dimensione = {800, 600};
        f = std::make_unique<F>(std::forward<A>(argomenti)...);
        f->show();
        f->activateWindow();
        if (!QTest::qWaitForWindowActive(f.get())) qFatal("form not active");
    }

    QWidget* w(const QString& nome) const { return frame::trova(f.get(), nome); }
    QString testo(const QString& nome) const { return frame::trova<QLabel>(f.get(), nome)->text(); }
    bool visibile(const QString& nome) const { return w(nome)->isVisibleTo(f.get()); }
    int domande() const { return f->serie()->m.domande; }
    int errori() const { return f->serie()->m.errori; }
    // The sounds played so far, by name.
    QSet<QString> suoni() const {
        const QStringList n = s.lettore.nomi();
        return {n.begin(), n.end()};
    }

    // A click through the window at the control's centre, as the mouse
    // gives it: a control laid over it takes it first.
    void clic(QWidget* x) {
        s.orologio.avanza(2);
        QTest::mouseClick(f->windowHandle(), Qt::LeftButton, {}, x->mapTo(f.get(), x->rect().center()));
    }
    void clic(const QString& nome) { clic(w(nome)); }

    // Types into the box that has the form's focus, which must be box,
    // then Enter. (Back from a modal form, or shown full screen, the
    // offscreen window may stay inactive; a window manager would give the
    // focus back to the form's focus widget.)
    [[nodiscard]] bool rispondi(const QString& box, const QString& t) {
        auto* c = frame::trova<QLineEdit>(f.get(), box);
        QWidget* fuoco = QApplication::activeWindow() == f.get() ? QApplication::focusWidget() : f->focusWidget();
        if (fuoco != c) {
            qWarning("focus on %s, not on %s", fuoco ? qPrintable(fuoco->objectName()) : "nothing", qPrintable(box));
            return false;
        }
        s.orologio.avanza(2);
        QTest::keyClicks(c, t);
        QTest::keyClick(c, Qt::Key_Return);
        return true;
    }

    // Runs fn on the ranking form when it opens, then presses "PROSEGUI".
    void allaClassifica(std::function<void(QDialog*)> fn = {}) {
        QTimer::singleShot(0, [fn] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            if (fn) fn(d);
            QTest::mouseClick(frame::trova<QPushButton>(d, QStringLiteral("Command1")), Qt::LeftButton);
        });
    }
};

// The back colour of a control as &H00BBGGRR&.
inline quint32 sfondo(const QWidget* w) {
    const QColor c = w->palette().color(qobject_cast<const QLineEdit*>(w) ? QPalette::Base : QPalette::Window);
    return quint32(c.blue()) << 16 | quint32(c.green()) << 8 | quint32(c.red());
}

}  // namespace frazioni::prova
