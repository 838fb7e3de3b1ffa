#include "frame/risposte.h"

#include <QTest>

#include <cmath>

using namespace frame::risposte;

class TstRisposte : public QObject {
    Q_OBJECT
private slots:
    void numeroIniziale_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("risposta");
        QTest::addColumn<double>("valore");
        QTest::newRow("vuoto") << "" << false << 0.0;
        QTest::newRow("solo blank") << "   " << false << 0.0;
        QTest::newRow("lettere") << "abc" << false << 0.0;
        QTest::newRow("segno solo") << "-" << false << 0.0;
        QTest::newRow("intero") << "42" << true << 42.0;
        QTest::newRow("blank interno") << " 1 2" << true << 12.0;
        QTest::newRow("lettere dopo") << "12abc" << true << 12.0;
        QTest::newRow("lettere prima") << "x5" << true << 0.0;
        QTest::newRow("virgola") << "2,5" << true << 2.5;
        QTest::newRow("punto") << "3.5" << true << 3.5;
        QTest::newRow("negativo") << "-7" << true << -7.0;
        QTest::newRow("esponente") << "1e3" << true << 1000.0;
        QTest::newRow("e senza cifre") << "4e" << true << 4.0;
        QTest::newRow("enorme") << "9e999" << true << qInf();
    }
    void numeroIniziale() {
        QFETCH(QString, testo);
        QFETCH(bool, risposta);
        QFETCH(double, valore);
        const auto v = frame::risposte::numeroIniziale(testo);
        QCOMPARE(v.has_value(), risposta);
        if (risposta) QCOMPARE(*v, valore);
    }
    void confronto() {
        QVERIFY(uguale(*frame::risposte::numeroIniziale("10"), 10));
        QVERIFY(!uguale(*frame::risposte::numeroIniziale("2,5"), 2));  // never rounded into a right answer
        QVERIFY(!uguale(*frame::risposte::numeroIniziale("9e999"), 9));
        QVERIFY(!uguale(*frame::risposte::numeroIniziale("99999999999999999999"), 100000));
    }
    void numeroIntero() {
        QCOMPARE(frame::risposte::numeroIntero(" 12 ").value(), 12.0);
        QCOMPARE(frame::risposte::numeroIntero("0,5").value(), 0.5);
        QVERIFY(!frame::risposte::numeroIntero("12a").has_value());
        QVERIFY(!frame::risposte::numeroIntero("").has_value());
    }
    void decimale() {
        QCOMPARE(frame::risposte::decimale(45.3), QStringLiteral("45,3"));
        QCOMPARE(frame::risposte::decimale(45.0), QStringLiteral("45"));
        QCOMPARE(frame::risposte::decimale(200), QStringLiteral("200"));
    }
};

QTEST_GUILESS_MAIN(TstRisposte)
#include "tst_risposte.moc"
