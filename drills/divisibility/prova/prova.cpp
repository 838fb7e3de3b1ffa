/*
 * Test helpers: allaClassifica answers a modal dialog that a later click opens, and foto saves
 * pictures of a form at three screen sizes.
 */
#include "prova.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>

namespace prova {

void allaClassifica(std::function<void(QDialog*)> fn, int* viste) {
    // The zero-delay timer fires only once events are processed, which is inside the modal
    // dialog's own loop, so the call must come before the click that opens the dialog.
    QTimer::singleShot(0, [fn, viste] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(d);
        if (viste) ++*viste;
        if (fn) fn(d);
        QTest::mouseClick(frame::trova<QPushButton>(d, QStringLiteral("Command1")), Qt::LeftButton);
    });
}

void foto(QWidget* form, const QString& nome) {
    const QString cartella = qEnvironmentVariable("DIVISIBILITA_FOTO");
    if (cartella.isEmpty()) return;
    const QSize prima = form->size();
    for (QSize d : {QSize(800, 600), QSize(1280, 1024), QSize(1920, 1080)}) {
        form->resize(d);
        QApplication::processEvents();
        form->grab().save(QStringLiteral("%1/%2-%3x%4.png").arg(cartella, nome).arg(d.width()).arg(d.height()));
    }
    form->resize(prima);
}

}  // namespace prova
