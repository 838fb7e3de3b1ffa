// partmorph and partshrink: the tables re-derived with exact fractions,
// the divisor rule as a table of cases, and exercises worked through the
// real form as a pupil would.

#include "divisore.h"
#include "form1.h"
#include "partmorph.h"
#include "partshrink.h"
#include "tabelle.h"
#include "testi.h"

#include "comune/prova.h"
#include "prova/banco.h"

#include "frame/unita.h"

#include <numeric>

using namespace frame;
using frazioni::Esito;
using frazioni::prova::Banco;
using frazioni::prova::Razionale;
using riduzione::Form1;

// Registers Esito with Qt's meta-type system so that it can be used as a QTest data column in
// divisore_data.
Q_DECLARE_METATYPE(frazioni::Esito)

namespace {

// Prime factors of n counted with multiplicity.
int fattori(qint64 n) {
    // The prime count is taken by trial division with every p from 2 up; a composite p never
    // divides, because its smaller prime factors were already divided out. For example, 3025 gives
    // 5, 5, 11, 11, so 4; 1 and 0 give 0.
    int c = 0;
    for (qint64 p = 2; n > 1; ++p)
        while (n % p == 0) n /= p, ++c;
    return c;
}

// Scripts the next draw: partmorph's factor, then the row.
void poni(Banco<Form1>& b, int riga, int moltiplicatore = 2) {
    // Each value sits in the middle of its step of 1/10 or 1/numeroRighe rather than on an edge.
    // For example, row 1 with factor 5 queues 0.35 and then 1.5/33.
    b.s.caso.metti({(moltiplicatore - 2 + 0.5) / 10, (riga + 0.5) / riduzione::numeroRighe});
}

// Joins the texts of the shown labels nome_0 to nome_4 with spaces, so a reduction in three rows
// reads as "16 8 2".
QString numeri(Banco<Form1>& b, const char* nome) {
    QStringList t;
    for (int k = 0; k <= 4; ++k)
        if (b.visibile(QStringLiteral("%1_%2").arg(QLatin1String(nome)).arg(k)))
            t << b.testo(QStringLiteral("%1_%2").arg(QLatin1String(nome)).arg(k));
    return t.join(u' ');
}

}  // namespace

class TstRiduzione : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaApplicazione(); }

    // Every row's lowest terms, reached within the four display rows;
    // partshrink never starts in lowest terms, partmorph in four rows.
    void tabelle() {
        // Collects, for each table (0 partmorph, 1 partshrink), the rows whose fraction is already
        // in lowest terms.
        QList<int> ridotte[2];
        for (int p = 0; p < 2; ++p)
            for (int r = 0; r < riduzione::numeroRighe; ++r) {
                const riduzione::Frazione& f = (p ? riduzione::tabellaShrink : riduzione::tabellaMorph)[r];
                // The table keeps the starting terms as strings, so they are parsed here to
                // compare them as numbers.
                const qint64 n = QByteArray(f.numeratore).toLongLong(), d = QByteArray(f.denominatore).toLongLong();
                QCOMPARE(Razionale(n, d), Razionale(f.numeratoreRidotto, f.denominatoreRidotto));
                QCOMPARE(std::gcd(f.numeratoreRidotto, f.denominatoreRidotto), 1);
                // At most four prime factors in the common factor lets dividing by primes finish
                // within the four display rows. For example, 12100/9075 has common factor 3025 =
                // 5·5·11·11.
                QVERIFY2(fattori(std::gcd(n, d)) <= 4, f.numeratore);
                // The fraction equals its lowest terms (checked above), so an equal numerator
                // means the denominator is equal too.
                if (n == f.numeratoreRidotto) ridotte[p] << r;
            }
        // partmorph's rows 0, 19, 25 and 27 (2/3, 10/7, 7/5, 4/7) start in lowest terms; these are
        // the rows that partshrink replaces, together with row 18.
        QCOMPARE(ridotte[0], (QList<int>{0, 19, 25, 27}));
        QVERIFY(ridotte[1].isEmpty());
        int diverse = 0;
        for (int r = 0; r < riduzione::numeroRighe; ++r)
            diverse += QByteArray(riduzione::tabellaMorph[r].numeratore) != riduzione::tabellaShrink[r].numeratore;
        QCOMPARE(diverse, 5);
    }

    // The common divisor of 16/40.
    void divisore_data() {
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<Esito>("esito");
        QTest::addColumn<qint64>("divisore");
        // The common divisors of 16/40 above 1 are 2, 4 and 8, since the gcd is 8. Every other
        // case is either an error or no answer at all.
        const Esito g = Esito::Giusto, s = Esito::Sbagliato, n = Esito::Nessuno;
        QTest::newRow("8") << "8" << g << qint64(8);
        QTest::newRow("2") << "2" << g << qint64(2);
        // Surrounding blanks, a leading zero, a comma decimal with a whole value and a leading
        // plus sign are all read as the plain integer.
        QTest::newRow("blank") << " 4 " << g << qint64(4);
        QTest::newRow("zero davanti") << "04" << g << qint64(4);
        QTest::newRow("2,0") << "2,0" << g << qint64(2);
        QTest::newRow("+2") << "+2" << g << qint64(2);
        // 16 divides only the numerator and 80 divides neither term. 0 and 1 are not accepted as
        // divisors.
        QTest::newRow("non comune") << "3" << s << qint64(0);
        QTest::newRow("solo del numeratore") << "16" << s << qint64(0);
        QTest::newRow("oltre i termini") << "80" << s << qint64(0);
        QTest::newRow("zero") << "0" << s << qint64(0);
        QTest::newRow("uno") << "1" << s << qint64(0);
        QTest::newRow("negativo") << "-2" << s << qint64(0);
        QTest::newRow("frazionario") << "2,5" << s << qint64(0);
        QTest::newRow("minuscolo") << "0,0001" << s << qint64(0);
        // A value that differs from an integer only far past the decimal point, or one too large
        // for the integer type or for a double, is judged wrong rather than rounded or wrapped.
        QTest::newRow("quasi intero") << "2.0000001" << s << qint64(0);
        QTest::newRow("oltre la precisione") << "2,00000000000000001" << s << qint64(0);
        QTest::newRow("enorme") << "99999999999999999999999" << s << qint64(0);
        QTest::newRow("oltre il double") << QString(400, u'9') << s << qint64(0);
        QTest::newRow("esponente") << "1e3" << s << qint64(0);
        QTest::newRow("lettere dopo") << "8x" << s << qint64(0);
        // Empty or blank input is Nessuno, which means no answer rather than a wrong one.
        QTest::newRow("vuoto") << "" << n << qint64(0);
        QTest::newRow("solo spazi") << "   " << n << qint64(0);
        QTest::newRow("parola") << "otto" << s << qint64(0);
        QTest::newRow("segno") << "-" << s << qint64(0);
    }
    void divisore() {
        QFETCH(QString, scritto);
        QFETCH(Esito, esito);
        QFETCH(qint64, divisore);
        // The judgement is made on the fraction 16 over 40, the same fraction as row 1 of the
        // tables.
        const riduzione::Divisione d = riduzione::giudicaDivisore(scritto, 16, 40);
        QCOMPARE(d.esito, esito);
        // The divisor is only meaningful when the answer is Giusto, so it is compared only in that
        // case.
        if (esito == Esito::Giusto) QCOMPARE(d.divisore, divisore);
    }

    // partmorph, row 1 (16/40), with wrong answers at every step; "FINE"
    // stays enabled throughout.
    void partmorph() {
        Banco<Form1> b(partmorph::variante());
        auto* fine = b.w("FINE");
        // Before VIA, neither the question nor the divisor box nor the numbers are shown.
        for (const char* n : {"Command1", "Command2", "Text1", "Label1", "Label2", "numeratore_0", "numfinale"})
            QVERIFY2(!b.visibile(n), n);
        // Scripts factor 5 and row 1 (16/40), so the expected extended denominator is 5 × 5 = 25.
        poni(b, 1, 5);
        b.clic("VIA");
        QCOMPARE(b.f->moltiplicatore(), 5);
        QCOMPARE(numeri(b, "numeratore"), QStringLiteral("16"));
        QCOMPARE(numeri(b, "denominatore"), QStringLiteral("40"));
        QCOMPARE(b.testo("avviso"), riduzione::testi::rispondi);
        QCOMPARE(b.testo("Label2"), QStringLiteral("LA FRAZIONE E' RIDOTTA AI partshrink?"));
        // The focus starts on "NO", which is the right answer for 16/40.
        QCOMPARE(QApplication::focusWidget(), b.w("Command2"));

        b.clic("Command1");  // "SI": wrong, and the divisor opens
        QCOMPARE(b.errori(), 1);
        QVERIFY(b.visibile("Label1") && b.visibile("Text1"));
        QVERIFY(!b.w("Command1")->isEnabled() && !b.w("Command2")->isEnabled());
        QCOMPARE(b.testo("avviso"), riduzione::testi::scriviDivisore);
        // Each wrong divisor counts as an error and leaves the box open, so the count goes from 1
        // to 6.
        for (const char* sbagliato : {"3", "0", "1", "-2", "2,5"}) QVERIFY(b.rispondi("Text1", sbagliato));
        QCOMPARE(b.errori(), 6);
        QVERIFY(fine->isEnabled());
        // Dividing by 2 writes 8/20 as the second display row and shows the bars of both rows.
        QVERIFY(b.rispondi("Text1", "2"));
        QCOMPARE(numeri(b, "numeratore"), QStringLiteral("16 8"));
        QCOMPARE(numeri(b, "denominatore"), QStringLiteral("40 20"));
        QVERIFY(b.visibile("barra_1") && b.visibile("barra_2") && !b.visibile("barra_3"));
        QVERIFY(!b.visibile("Text1") && b.w("Command2")->isEnabled());
        // passoDivisione counts the display rows in use, so after one division it is 2.
        QCOMPARE(b.f->passoDivisione(), 2);
        QVERIFY(fine->isEnabled());

        b.clic("Command2");  // "NO": right
        QVERIFY(b.rispondi("Text1", "4"));
        QCOMPARE(numeri(b, "numeratore"), QStringLiteral("16 8 2"));
        QCOMPARE(numeri(b, "denominatore"), QStringLiteral("40 20 5"));
        // 2/5 is already in lowest terms, so "NO" is an error; the focus then moves to "SI".
        b.clic("Command2");  // "NO" on 2/5: wrong
        QCOMPARE(b.testo("avviso"), riduzione::testi::giaRidotta);
        QCOMPARE(QApplication::focusWidget(), b.w("Command1"));
        QCOMPARE(b.errori(), 7);
        b.clic("Command1");
        QVERIFY(!b.visibile("Command1") && !b.visibile("Label2"));
        QVERIFY(b.visibile("LbUguale") && b.visibile("Lineafinale") && b.visibile("numfinale"));
        // The denominator 25 is the reduced denominator 5 times the factor 5 drawn at VIA.
        QCOMPARE(b.testo("denfinale"), QStringLiteral("25"));
        QCOMPARE(b.testo("avviso"), riduzione::testi::numeratoreMancante);
        QVERIFY(b.rispondi("numfinale", "2"));
        // 2 is the wrong numerator, and 10,5 is not an integer; the right answer is 2 × 5 = 10.
        QVERIFY(b.rispondi("numfinale", "10,5"));
        QCOMPARE(b.errori(), 9);
        // 13 answers so far: 2 clicks on SI, 5 wrong divisors, then 2, NO, 4, the wrong NO, SI,
        // then 2 and 10,5.
        QCOMPARE(b.domande(), 13);
        // 14 answers: the series of 20 is not over yet
        poni(b, 19, 3);
        // Queued before the factor 3 and row 19, so the correct answer consumes it first.
        b.s.caso.coda.prepend(0);  // the praise sound
        QVERIFY(b.rispondi("numfinale", "10"));
        QCOMPARE(b.domande(), 14);
        // Row 19 of partmorph is 10/7, which is already in lowest terms; only its first row is
        // shown.
        QCOMPARE(numeri(b, "numeratore"), QStringLiteral("10"));
        QVERIFY(!b.visibile("numfinale") && b.visibile("Command1"));
        // The background value is checked exactly as given, to test the colour of the prompt after
        // the praise.
        QCOMPARE(frazioni::prova::sfondo(b.w("avviso")), 0xC0FFFFu);
        QVERIFY(fine->isEnabled());
        QVERIFY(b.suoni().contains("sbagliato1") && b.suoni().contains("premivia"));
        QCOMPARE(motore::prova::suoniMancanti(b.suoni()), QString());
    }

    // partshrink: reducing step by step to the last display row, and a
    // whole result standing alone; the tenth answer ends the series.
    void partshrink_data() {
        QTest::addColumn<int>("riga");
        QTest::addColumn<QStringList>("divisori");  // each after a wrong "SI"
        QTest::addColumn<QString>("numeratori");
        QTest::addColumn<QString>("finale");  // numfinale / denfinale
        QTest::addColumn<bool>("classifica");
        // 3 is wrong for 12100/9075 and leaves the box open, so the next click on SI has no
        // effect. Each later click on SI is a wrong answer that opens the box again, so the last
        // SI is the tenth answer.
        QTest::newRow("riga 20, quattro righe") << 20 << QStringList{"3", "5", "5", "11", "11"}
                                                << "12100 2420 484 44 4" << "4/3" << true;
        // 216/54 divided by 54 gives the whole number 4, so denfinale stays empty and the fraction
        // line stays hidden.
        QTest::newRow("riga 22, intero") << 22 << QStringList{"54"} << "216 4" << "4/" << false;
        // 100/100 reduces through 10/10 to 1, a whole result like the row above.
        QTest::newRow("riga 25, 1") << 25 << QStringList{"10", "10"} << "100 10 1" << "1/" << false;
    }
    void partshrink() {
        QFETCH(int, riga);
        QFETCH(QStringList, divisori);
        QFETCH(QString, numeratori);
        QFETCH(QString, finale);
        QFETCH(bool, classifica);
        Banco<Form1> b(partshrink::variante());
        // partshrink draws no factor, so only the row is queued.
        b.s.caso.metti({(riga + 0.5) / riduzione::numeroRighe});
        b.clic("VIA");
        for (const QString& d : divisori) {
            b.clic("Command1");  // no effect while the divisor box is open
            QVERIFY(b.rispondi("Text1", d));
        }
        QCOMPARE(numeri(b, "numeratore"), numeratori);
        // A final fraction ending in "/" has no denominator, which means the result is a whole
        // number.
        const bool intero = finale.endsWith(u'/');
        // The check runs during the feedback pause that follows the final SI, while the result is
        // still on screen.
        b.s.pausa.durante = [&] {
            QCOMPARE(b.testo("numfinale") + u'/' + b.testo("denfinale"), finale);
            QVERIFY(b.visibile("LbUguale") && b.visibile("numfinale"));
            QCOMPARE(b.visibile("Lineafinale"), !intero);
        };
        QString voto;
        if (classifica) b.allaClassifica([&](QDialog* d) { voto = trova<QLabel>(d, "RISULTATO")->text(); });
        // The next draws after the final SI: 0, then row 0, which in partshrink's table is
        // 200/300, as checked below.
        b.s.caso.metti({0, 0.5 / riduzione::numeroRighe});
        const int domande = b.domande();
        b.clic("Command1");
        // The series of 10 is over only in the first case, which resets the count of answers; the
        // other cases add one answer.
        QCOMPARE(b.domande(), classifica ? 0 : domande + 1);
        QCOMPARE(voto, classifica ? QStringLiteral("esercitati!") : QString());
        QCOMPARE(b.f->esercizi().esercizioCorrente, 0);
        QCOMPARE(numeri(b, "numeratore"), QStringLiteral("200"));
        QVERIFY(!b.visibile("numfinale") && !b.visibile("Lineafinale"));
    }

    // "=" and the final fraction stand clear of a column of long numbers,
    // at every screen size, and back at their design place for short ones.
    void finaleStaccato_data() {
        QTest::addColumn<bool>("morph");
        QTest::addColumn<int>("riga");
        QTest::addColumn<QStringList>("divisori");
        // 1375/13750 keeps five digits in its denominator down to 10, which is wider than the
        // design's place of "=".
        QTest::newRow("partshrink 1375/13750") << false << 18 << QStringList{"5", "5", "5", "11"};
        // 12100/9075 divided by 5, 5, 11 and 11 reaches 4/3 through 2420/1815, 484/363 and 44/33.
        QTest::newRow("partmorph 12100/9075") << true << 20 << QStringList{"5", "5", "11", "11"};
    }
    void finaleStaccato() {
        QFETCH(bool, morph);
        QFETCH(int, riga);
        QFETCH(QStringList, divisori);
        Banco<Form1> b(morph ? partmorph::variante() : partshrink::variante());
        poni(b, riga);
        // poni queues a factor first, and partshrink draws none, so that value is dropped.
        if (!morph) b.s.caso.coda.removeFirst();
        b.clic("VIA");
        for (const QString& d : divisori) {
            b.clic("Command2");
            QVERIFY(b.rispondi("Text1", d));
        }
        // Checks at three window sizes that no shown number overlaps "=" and that the final
        // numerator starts to the right of it.
        const auto staccati = [&] {
            for (QSize s : {QSize(800, 600), QSize(1280, 1024), QSize(1920, 1080)}) {
                b.f->resize(s);
                const QRect uguale = b.w("LbUguale")->geometry();
                for (const char* n : {"numeratore", "denominatore"})
                    for (int k = 0; k <= 4; ++k) {
                        QWidget* e = b.w(QStringLiteral("%1_%2").arg(QLatin1String(n)).arg(k));
                        QVERIFY2(!e->isVisible() || !uguale.intersects(e->geometry()), qPrintable(e->objectName()));
                    }
                QVERIFY(b.w("numfinale")->x() > uguale.right());
            }
            // The window returns to 800×600 so that the geometry checks that follow start from the
            // same size.
            b.f->resize(800, 600);
        };
        if (morph) {
            b.clic("Command1");
            staccati();
            poni(b, 1);
            b.s.caso.coda.prepend(0);  // the praise sound
            // The right numerator is the factor drawn at VIA (2 by default in poni) times 4, the
            // numerator of 4/3.
            QVERIFY(b.rispondi("numfinale", QString::number(b.f->moltiplicatore() * 4)));
            for (const char* d : {"2", "2", "2"}) {
                b.clic("Command2");
                QVERIFY(b.rispondi("Text1", d));
            }
            b.clic("Command1");
        } else {
            // The checks run once, during the pause after SI on the long fraction. The callback
            // then clears itself, so the later pauses skip it.
            b.s.pausa.durante = [&] { staccati(); b.s.pausa.durante = {}; };
            b.s.caso.metti({0, (1 + 0.5) / riduzione::numeroRighe});
            b.clic("Command1");
            for (const char* d : {"2", "2", "2"}) {
                b.clic("Command2");
                QVERIFY(b.rispondi("Text1", d));
            }
            b.s.pausa.durante = [&] { QCOMPARE(b.w("LbUguale")->x(), px(1890)); };
            b.allaClassifica();  // the series of 10 is over
            b.clic("Command1");
        }
        // 1845 and 1890 are partmorph's and partshrink's sinistraUguale, so after a short fraction
        // "=" is back at its design place.
        QCOMPARE(b.w("LbUguale")->x(), px(morph ? 1845 : 1890));
    }
};

QTEST_MAIN(TstRiduzione)
#include "tst_riduzione.moc"
