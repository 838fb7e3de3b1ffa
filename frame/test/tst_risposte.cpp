#include "frame/risposte.h"

#include <QTest>

#include <cmath>

using namespace frame::risposte;
using frame::risposte::Decimale;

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
    // The whole-number rule of the question series: 1 right, 0 wrong,
    // -1 no answer.
    void interoSerie_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("atteso");
        QTest::addColumn<int>("esito");
        QTest::newRow("giusto") << "5" << 5 << 1;
        QTest::newRow("blank") << "  5 " << 5 << 1;
        QTest::newRow("zero davanti") << "05" << 5 << 1;
        QTest::newRow("segno") << "+5" << 5 << 1;
        QTest::newRow("negativo") << "-12" << -12 << 1;
        QTest::newRow("decimale intero") << "6,0" << 6 << 1;
        QTest::newRow("altro numero") << "101" << 5 << 0;
        // a fraction is never rounded into the whole answer
        QTest::newRow("frazione") << "6.5" << 6 << 0;
        QTest::newRow("frazione virgola") << "7,5" << 8 << 0;
        QTest::newRow("frazione vicina") << "15,6" << 16 << 0;
        QTest::newRow("con unità") << "16 cm" << 16 << 0;
        QTest::newRow("lettere dopo") << "5a" << 5 << 0;
        QTest::newRow("oltre 16 bit") << "40000" << -25536 << 0;
        QTest::newRow("enorme") << "99999999999999999999999" << 8 << 0;
        QTest::newRow("vuota") << "" << 8 << -1;
        QTest::newRow("solo blank") << "   " << 8 << -1;
        QTest::newRow("senza cifre") << "cm" << 8 << -1;
        QTest::newRow("segno solo") << "-" << 8 << -1;
    }
    void interoSerie() {
        QFETCH(QString, testo);
        QFETCH(int, atteso);
        QFETCH(int, esito);
        const std::optional<bool> g = frame::risposte::interoSerie(testo, atteso);
        QCOMPARE(g.has_value() ? int(*g) : -1, esito);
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
    // The exact reading: digits, exponent and sign as typed, compared with
    // the exact value; no length or exponent overflows.
    void decimaleIniziale_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("risposta");
        QTest::addColumn<QString>("italiano");  // testo() of the value read
        QTest::newRow("vuoto") << "" << false << "";
        QTest::newRow("senza cifre") << " ,- " << false << "";
        QTest::newRow("lettere prima") << "x5" << true << "0";
        QTest::newRow("zero negativo") << "-0,000" << true << "0";
        QTest::newRow("virgola") << "0,07" << true << "0,07";
        QTest::newRow("punto e zeri") << "2000.0" << true << "2000";
        QTest::newRow("blank e lettere") << " 3 5,50 cm" << true << "35,5";
        QTest::newRow("diciassette cifre") << "70000000000000000" << true << "70000000000000000";
        QTest::newRow("piccolissimo") << "0,00000000000000000001" << true << "0,00000000000000000001";
        QTest::newRow("esponente") << "7e16" << true << "70000000000000000";
        QTest::newRow("esponente D negativo") << "-35D-3" << true << "-0,035";
        QTest::newRow("e senza cifre") << "4e" << true << "4";
        QTest::newRow("enorme") << "1e999" << true << "1E+999";
        QTest::newRow("esponente infinito") << "1e99999999999999999999999" << true << "1E+1152921504606846976";
    }
    void decimaleIniziale() {
        QFETCH(QString, testo);
        QFETCH(bool, risposta);
        QFETCH(QString, italiano);
        const auto d = frame::risposte::decimaleIniziale(testo);
        QCOMPARE(d.has_value(), risposta);
        if (risposta) QCOMPARE(d->testo(), italiano);
    }
    void decimaleEsatto() {
        using D = Decimale;
        const auto letto = [](const char* t) { return *frame::risposte::decimaleIniziale(QString::fromLatin1(t)); };
        // 0,07 x 1000^6 and 0,01 : 1000^6, where doubles are not exact
        QCOMPARE(letto("70000000000000000"), D::da(7, -2).per10(18));
        QVERIFY(letto("70000000000000001") != D::da(7, -2).per10(18));
        QCOMPARE(letto("1e-20"), D::da(1, -2).per10(-18));
        QVERIFY(letto("0") != D::da(1, -2).per10(-18));
        QCOMPARE(letto("29"), D::da(29, -2).per10(2));
        QVERIFY(0.29 * 100 != 29.0);  // why the check is exact
        // order
        QVERIFY(letto("0,002") < D::da(2));
        QVERIFY(letto("20") > D::da(2));
        QVERIFY(letto("-3") < letto("-2,5"));
        QVERIFY(letto("-0,5") < letto("0"));
        QVERIFY(letto("1e999") > D::da(100).per10(18));
        QVERIFY(letto("1,5") > letto("1,25"));
        QCOMPARE(letto("3,50") <=> D::da(35, -1), std::strong_ordering::equal);
        // the nearest double
        QCOMPARE(letto("0,07").valore(), 0.07);
        QCOMPARE(letto("-2e3").valore(), -2000.0);
        QCOMPARE(letto("1e999").valore(), qInf());
        QCOMPARE(letto("1e-999").valore(), 0.0);
    }
    void decimale() {
        QCOMPARE(frame::risposte::decimale(45.3), QStringLiteral("45,3"));
        QCOMPARE(frame::risposte::decimale(45.0), QStringLiteral("45"));
        QCOMPARE(frame::risposte::decimale(200), QStringLiteral("200"));
    }
};

QTEST_GUILESS_MAIN(TstRisposte)
#include "tst_risposte.moc"
