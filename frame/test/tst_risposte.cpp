/*
 * Qt Test suite for the answer rules of frame::risposte. One data table judges each typed text by
 * two rules side by side: the leading number read by decimaleIniziale and compared with uguale,
 * and the whole-text integer rule of interoSerie. Further slots check the exact Decimale type on
 * its own: comparisons with doubles, conversions, ordering, nearest-double values, the testo()
 * rendering, and the decimale formatter. Each _data slot fills named columns that the slot of the
 * same name fetches with QFETCH, one run per row.
 */
#include "frame/risposte.h"

#include <QTest>

#include <cmath>

using namespace frame::risposte;
using frame::risposte::Decimale;

class TstRisposte : public QObject {
    Q_OBJECT
private slots:
    // One table for the two number rules: the lenient leading number of the
    // timed drills and the whole-text whole number of the question series.
    // "-": no answer; "giusta" and "sbagliata" as judged against atteso.
    void verdetti_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("atteso");
        QTest::addColumn<QString>("iniziale");
        QTest::addColumn<QString>("intero");
        // The three verdict strings expected in the iniziale and intero columns; verdetti turns
        // each optional<bool> result into one of them before comparing.
        const QString n = QStringLiteral("-"), g = QStringLiteral("giusta"), s = QStringLiteral("sbagliata");
        // Empty and blank-only texts give no verdict under either rule: verdetti never calls
        // uguale when vuota is true, and interoSerie must return nullopt.
        QTest::newRow("vuota") << "" << 0 << n << n;
        QTest::newRow("solo blank") << " \t  " << 0 << n << n;
        // no number: wrong, also where the answer is 0
        QTest::newRow("lettere") << "abc" << 0 << s << s;
        QTest::newRow("segno solo") << "-" << 0 << s << s;
        QTest::newRow("virgola sola") << "," << 0 << s << s;
        QTest::newRow("parola") << "uno" << 0 << s << s;
        QTest::newRow("esponente solo") << "e5" << 0 << s << s;
        QTest::newRow("lettere prima") << "x5" << 0 << s << s;
        QTest::newRow("zero") << "0" << 0 << g << g;
        // whole answers read exactly
        QTest::newRow("quasi intero") << "2.0000000000000001" << 2 << s << s;
        QTest::newRow("quasi intero virgola") << "22,0000000000000001" << 22 << s << s;
        QTest::newRow("zeri decimali") << "22,000" << 22 << g << g;
        QTest::newRow("frazione") << "6,5" << 6 << s << s;
        // A 400-digit number is compared at full length and is not cut or overflowed into a match
        // with 0.
        QTest::newRow("400 cifre") << QString(400, u'9') << 0 << s << s;
        // 399 leading zeros followed by 7 still read as 7 under both rules, so leading zeros count
        // toward no length limit.
        QTest::newRow("400 cifre con zeri davanti") << QString(399, u'0') + u'7' << 7 << g << g;
        QTest::newRow("esponente enorme") << "1e999" << 0 << s << s;
        // The leading rule accepts the exponent and reads 1000, which is right; the whole-number
        // rule does not accept an exponent form, so the same text is wrong there.
        QTest::newRow("esponente") << "1e3" << 1000 << g << s;
        // the rules' own forms
        QTest::newRow("blank davanti e dietro") << "  5 " << 5 << g << g;
        QTest::newRow("zero davanti e segno") << "+05" << 5 << g << g;
        QTest::newRow("negativo") << "-12" << -12 << g << g;
        // The leading rule reads past the interior blank and gets 12, as in the " 3 5,50 cm" row
        // below; the whole-text rule rejects the blank.
        QTest::newRow("blank interno") << " 1 2" << 12 << g << s;
        QTest::newRow("lettere dopo") << "12abc" << 12 << g << s;
        QTest::newRow("con unità") << "16 cm" << 16 << g << s;
        // 40000 wrapped to 16 bits is 40000 - 65536 = -25536; both rules judge it wrong, so no
        // reading truncates to 16 bits.
        QTest::newRow("oltre 16 bit") << "40000" << -25536 << s << s;
    }
    void verdetti() {
        QFETCH(QString, testo);
        QFETCH(int, atteso);
        QFETCH(QString, iniziale);
        QFETCH(QString, intero);
        // nullopt maps to "-", true to "giusta", false to "sbagliata".
        const auto verdetto = [](std::optional<bool> g) {
            return !g ? QStringLiteral("-") : *g ? QStringLiteral("giusta") : QStringLiteral("sbagliata");
        };
        std::optional<bool> lenta;
        // lenta stays nullopt for empty or blank text, which is what the "-" in the iniziale
        // column expects.
        if (!vuota(testo)) lenta = uguale(frame::risposte::decimaleIniziale(testo), atteso);
        QCOMPARE(verdetto(lenta), iniziale);
        QCOMPARE(verdetto(interoSerie(testo, atteso)), intero);
        // the whole-text reading agrees with the series rule
        if (!vuota(testo)) QCOMPARE(uguale(decimaleIntero(testo), atteso), intero == QStringLiteral("giusta"));
    }

    // uguale compares an optional Decimale with a double exactly; Decimale::di converts a double
    // and gives no value for NaN.
    void confronto() {
        const auto letto = [](const char* t) { return frame::risposte::decimaleIniziale(QString::fromLatin1(t)); };
        QVERIFY(uguale(letto("10"), 10));
        QVERIFY(!uguale(letto("2,5"), 2));  // never rounded into a right answer
        QVERIFY(!uguale(letto("99999999999999999999"), 100000));
        QVERIFY(uguale(letto("0,1"), 0.1));  // the decimal the program means
        QVERIFY(!uguale(letto("0,10000000000000001"), 0.1));
        // A finite reading never equals infinity.
        QVERIFY(!uguale(letto("5"), qInf()));
        // No number read (nullopt) is never equal, not even to 0.
        QVERIFY(!uguale(std::nullopt, 0));
        // da(m, e) is m times 10^e, so da(1, 20) is the exact value of the double 1e20.
        QCOMPARE(Decimale::di(1e20).value(), Decimale::da(1, 20));
        // Negative zero converts to the default Decimale, so there is one zero.
        QCOMPARE(Decimale::di(-0.0).value(), Decimale{});
        QVERIFY(!Decimale::di(qQNaN()));
        // whole values that fit 64 bits
        QCOMPARE(letto("-42,0").value().intero(), std::optional<qint64>(-42));
        QCOMPARE(letto("9223372036854775807").value().intero(), std::optional<qint64>(9223372036854775807));
        QVERIFY(!letto("9223372036854775808").value().intero());
        QVERIFY(!letto("1e999").value().intero());
        QVERIFY(!letto("3,5").value().intero());
    }
    // The exact reading: digits, exponent and sign as typed, compared with
    // the exact value; no length or exponent overflows.
    void decimaleIniziale_data() {
        // The italiano column is the expected testo() of the value read: comma as the decimal
        // mark, trailing zeros dropped, and very large values in E+ form.
        QTest::addColumn<QString>("testo");
        QTest::addColumn<bool>("risposta");
        QTest::addColumn<QString>("italiano");  // testo() of the value read
        QTest::newRow("vuoto") << "" << false << "";
        QTest::newRow("senza cifre") << " ,- " << false << "";
        QTest::newRow("lettere prima") << "x5" << false << "";
        // The sign is dropped on a zero, so "-0,000" reads as "0".
        QTest::newRow("zero negativo") << "-0,000" << true << "0";
        QTest::newRow("virgola") << "0,07" << true << "0,07";
        QTest::newRow("punto e zeri") << "2000.0" << true << "2000";
        QTest::newRow("blank e lettere") << " 3 5,50 cm" << true << "35,5";
        QTest::newRow("diciassette cifre") << "70000000000000000" << true << "70000000000000000";
        QTest::newRow("piccolissimo") << "0,00000000000000000001" << true << "0,00000000000000000001";
        QTest::newRow("esponente") << "7e16" << true << "70000000000000000";
        QTest::newRow("esponente D negativo") << "-35D-3" << true << "-0,035";
        // A trailing e with no digits after it is ignored, and the value is 4.
        QTest::newRow("e senza cifre") << "4e" << true << "4";
        QTest::newRow("enorme") << "1e999" << true << "1E+999";
        // An exponent too large for any integer type does not overflow: testo() shows it held at a
        // fixed ceiling.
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
        // letto dereferences the result, so every text used with it must hold a number.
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
        // Ordering is by exact value, so the trailing zero of "3,50" does not matter: it equals 35
        // times 10^-1.
        QCOMPARE(letto("3,50") <=> D::da(35, -1), std::strong_ordering::equal);
        // the nearest double
        QCOMPARE(letto("0,07").valore(), 0.07);
        QCOMPARE(letto("-2e3").valore(), -2000.0);
        QCOMPARE(letto("1e999").valore(), qInf());
        QCOMPARE(letto("1e-999").valore(), 0.0);
    }
    void decimale() {
        // decimale formats a double with a comma and leaves out a zero fractional part: 45.0 gives
        // "45".
        QCOMPARE(frame::risposte::decimale(45.3), QStringLiteral("45,3"));
        QCOMPARE(frame::risposte::decimale(45.0), QStringLiteral("45"));
        QCOMPARE(frame::risposte::decimale(200), QStringLiteral("200"));
    }
};

QTEST_GUILESS_MAIN(TstRisposte)
#include "tst_risposte.moc"
