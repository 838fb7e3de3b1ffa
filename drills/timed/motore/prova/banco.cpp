/*
 * Builds one drill form on the fake services: s is a member built before the body, so the screen
 * size set here is in place when the form is made. The form is shown, awaited until active and its
 * timer stopped, so tests drive the ticks. On destruction every name in s.lettore joins a set kept
 * for the whole test program, which suoniMancanti checks against the sound folder.
 */
#include "banco.h"

#include "frame/modulo.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace motore::prova {

QSet<QString>& suonati() {
    static QSet<QString> s;
    return s;
}

Banco::Banco(const std::function<ProfiloEsercizio()>& profilo, QSize schermo) {
    if (schermo.isValid()) s.schermo.dimensione = schermo;
    f = std::make_unique<FormEsercizio>(profilo());
    f->show();
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.get()));
    f->timer1()->stop();
}

Banco::~Banco() {
    for (const QString& n : s.lettore.nomi()) suonati().insert(n);
}

QString Banco::testo(const QString& nome) const { return frame::trova<QLabel>(f.get(), nome)->text(); }
QWidget* Banco::w(const QString& nome) const { return frame::trova<QWidget>(f.get(), nome); }
frame::Casella* Banco::box(int i) const { return f->casella(i); }

QList<int> Banco::tally() const {
    QList<int> t;
    for (int k = 0; k < 4; ++k) t << testo(QStringLiteral("Label15_%1").arg(k)).toInt();
    return t;
}

QString suoniMancanti(const QSet<QString>& nomi) {
    const QString bin = qEnvironmentVariable("PALESTRA_BIN");
    if (bin.isEmpty()) return QStringLiteral("PALESTRA_BIN is not set");
    const QDir cartella(QDir(bin).filePath(QStringLiteral("suoni")));
    QStringList mancanti;
    for (const QString& n : nomi)
        if (!QFile::exists(cartella.filePath(n + QStringLiteral(".wav")))) mancanti << n;
    if (mancanti.isEmpty()) return {};
    // Sorted so the message lists the names in a stable order.
    std::sort(mancanti.begin(), mancanti.end());
    return QStringLiteral("not in %1: %2").arg(cartella.path(), mancanti.join(QStringLiteral(", ")));
}

}  // namespace motore::prova
