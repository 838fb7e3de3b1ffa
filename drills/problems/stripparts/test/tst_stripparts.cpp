#include <QTest>
class TstStripparts : public QObject { Q_OBJECT };
QTEST_MAIN(TstStripparts)
#include "tst_stripparts.moc"
