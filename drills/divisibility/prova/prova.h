#pragma once
// Test support of the family: a form built on the fakes, shown and
// active; typing and Enter into a box; the ranking form pressed through.

#include "frame/falsi.h"
#include "frame/unita.h"
#include "frame/modulo.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QString>
#include <QTest>

#include <functional>
#include <memory>

namespace prova {

// Runs fn on the next modal form once it shows, then presses its
// "PROSEGUI"; counts the forms seen in *viste.
void allaClassifica(std::function<void(QDialog*)> fn = {}, int* viste = nullptr);
// Pictures of a form at the design size and at two wider screens, into
// the folder DIVISIBILITA_FOTO names (none when it is not set).
void foto(QWidget* form, const QString& nome);

// The fakes and one main form, shown and active.
template <class F>
struct Banco {
    frame::ServiziFinti s;
    std::unique_ptr<F> f;

    explicit Banco(QSize schermo = {frame::px(12000), frame::px(9000)}) {
        s.schermo.dimensione = schermo;
        f = std::make_unique<F>();
        f->show();
        f->activateWindow();
        if (!QTest::qWaitForWindowActive(f.get())) qFatal("form not active");
    }
    QWidget* w(const QString& nome) const { return frame::trova(f.get(), nome); }
    QString testo(const QString& nome) const { return frame::trova<QLabel>(f.get(), nome)->text(); }
    frame::Casella* box(const QString& nome) const { return frame::trova<frame::Casella>(f.get(), nome); }
    void clic(const QString& nome) { QTest::mouseClick(w(nome), Qt::LeftButton); }
    // The text typed into the box, then Enter; the pupil thinks a second first.
    void scrivi(frame::Casella* b, const QString& t) {
        s.orologio.avanza(1);
        b->setText(t);
        QTest::keyClick(b, Qt::Key_Return);
    }
    void scrivi(const QString& nome, const QString& t) { scrivi(box(nome), t); }
    // Into the box with the focus.
    void scrivi(const QString& t) {
        auto* b = qobject_cast<frame::Casella*>(QApplication::focusWidget());
        QVERIFY2(b, "no box has the focus");
        scrivi(b, t);
    }
};

}  // namespace prova
