#include <QTest>
class TstProblemi : public QObject { Q_OBJECT };
QTEST_MAIN(TstProblemi)
#include "tst_problemi.moc"
