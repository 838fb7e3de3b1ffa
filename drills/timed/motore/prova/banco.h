#pragma once
// Test support for the drills on the timed series engine: one drill form
// on the fakes, and the check that every sound played is on disk.

#include "motore.h"

#include "frame/falsi.h"
#include "frame/unita.h"

#include <QList>
#include <QSet>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

class QWidget;

namespace motore::prova {

// Every sound name played under a Banco in this test program.
QSet<QString>& suonati();

// The fakes and one drill form built from its profile, shown and active,
// with timer1 stopped: the tests drive the ticks. On destruction the
// sounds it played go into suonati().
struct Banco {
    frame::ServiziFinti s;
    std::unique_ptr<FormEsercizio> f;

    // `schermo` is the fake screen's size; an invalid size keeps the fake's own.
    explicit Banco(const std::function<ProfiloEsercizio()>& profilo,
                   QSize schermo = {frame::px(12000), frame::px(9210)});
    ~Banco();
    Banco(const Banco&) = delete;
    Banco& operator=(const Banco&) = delete;

    QString testo(const QString& nome) const;  // a label's caption
    QWidget* w(const QString& nome) const;
    frame::Casella* box(int i = 0) const;      // answer box i of the profile
    QList<int> tally() const;                  // Label15_0 .. Label15_3
};

// What is wrong with <PALESTRA_BIN>/suoni for these sound names, for
// QVERIFY2: empty when every <name>.wav is there.
QString suoniMancanti(const QSet<QString>& nomi);

}  // namespace motore::prova
