#include "form1.h"
#include <QTest>
class TstRaisechain : public QObject {
    Q_OBJECT
private slots:
    void nulla() {}
};
QTEST_MAIN(TstRaisechain)
#include "tst_raisechain.moc"
