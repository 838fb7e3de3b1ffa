// partproduct: the table re-derived with exact fractions, and exercises
// worked through the real form as a pupil would.

#include "form1.h"
#include "tabelle.h"
#include "testi.h"

#include "comune/prova.h"
#include "prova/banco.h"

#include "frame/unita.h"

#include <numeric>

using namespace frame;
using frazioni::prova::Banco;
using frazioni::prova::Razionale;
using partproduct::Form1;
using partproduct::tabella;

namespace {

// Fraction k (1 to 4) of the product: copied after "*", inverted after ":".
std::pair<QString, QString> termini(int riga, int k) {
    const auto& c = tabella[riga].celle;
    const int b = 3 * (k - 1);
    const bool inversa = k > 1 && QLatin1String(c[b - 1]) == QLatin1String(":");
    return inversa ? std::pair{QString(c[b + 1]), QString(c[b])} : std::pair{QString(c[b]), QString(c[b + 1])};
}

// The row's draw value.
double valore(int riga) { return (riga + 0.5) / partproduct::numeroRighe; }

// Poses row riga and writes the product right, box by box.
bool trasforma(Banco<Form1>& b, int riga) {
    b.s.caso.metti({valore(riga)});
    b.clic("VIA");
    if (b.f->esercizioCorrente() != riga) return false;
    for (int k = 1; k <= 4; ++k) {
        const auto [n, d] = termini(riga, k);
        if (!b.rispondi(QStringLiteral("Nx_%1").arg(2 * k - 1), n)) return false;
        if (!b.rispondi(QStringLiteral("Nx_%1").arg(2 * k), d)) return false;
    }
    return b.errori() == 0;
}

}  // namespace

class TstPartproduct : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaApplicazione(); }

    // Every row: the result is the product in lowest terms, and every
    // offered numerator shares with every offered denominator the factor
    // that both cells have removed.
    void tabelle_data() {
        QTest::addColumn<int>("riga");
        for (int r = 0; r < partproduct::numeroRighe; ++r) QTest::addRow("riga %d", r) << r;
    }
    void tabelle() {
        QFETCH(int, riga);
        const auto& e = partproduct::tabella[riga];
        for (int i : {2, 5, 8}) QVERIFY(QByteArray(e.celle[i]) == "*" || QByteArray(e.celle[i]) == ":");
        for (int i : {11, 12, 13}) QVERIFY(QByteArray(e.celle[i]).isEmpty());
        Razionale prodotto = 1;
        for (int k = 1; k <= 4; ++k) {
            const auto [n, d] = termini(riga, k);
            prodotto = prodotto * Razionale(n.toLongLong(), d.toLongLong());
        }
        QCOMPARE(QString::number(prodotto.n), QString(e.numeratore));
        QCOMPARE(QString::number(prodotto.d), QString(e.denominatore));

        QList<std::pair<qint64, qint64>> numeratori, denominatori;  // term, value after cancelling
        for (int k = 1; k <= 4; ++k) {
            const auto [n, d] = termini(riga, k);
            const int cn = e.semplificati[2 * k - 2], cd = e.semplificati[2 * k - 1];
            QVERIFY2(!(cn && cd), "a fraction with both terms offered");
            if (cn) numeratori.append({n.toLongLong(), cn});
            if (cd) denominatori.append({d.toLongLong(), cd});
        }
        QVERIFY(!numeratori.isEmpty() && !denominatori.isEmpty());
        for (auto [n, cn] : numeratori)
            for (auto [d, cd] : denominatori) {
                const qint64 g = std::gcd(n, d);
                QVERIFY2(g > 1 && n == cn * g && d == cd * g,
                         qPrintable(QStringLiteral("%1 with %2").arg(n).arg(d)));
            }
    }

    // Row 0 worked with wrong steps in every part, through the real
    // handlers; its end opens the ranking and poses the next exercise.
    void esercizio() {
        Banco<Form1> b;
        QCOMPARE(b.testo("avviso"), QStringLiteral("Clicca sul tasto VIA per iniziare."));
        QCOMPARE(b.s.lettore.nomi(), QStringList{"premivia"});
        for (const char* n : {"Frame2", "Frame3", "Frame4", "Command1", "Command2", "gratifica", "LbTempo",
                              "LbUguale", "dati_0", "linea_0"})
            QVERIFY2(!b.visibile(n), n);

        b.s.caso.metti({valore(0)});
        b.clic("VIA");
        QVERIFY(!b.visibile("VIA"));
        QCOMPARE(b.testo("avviso"), partproduct::testi::scriviTermini);
        QCOMPARE(frazioni::prova::sfondo(b.w("avviso")), 0xFFFFC0u);
        QCOMPARE(b.testo("LbCodice"), QStringLiteral("0"));
        QStringList posto;
        for (int i = 0; i <= 10; ++i) posto << b.testo(QStringLiteral("dati_%1").arg(i));
        QCOMPARE(posto.join(u' '), QStringLiteral("2 3 * 1 4 : 2 5 * 1 4"));
        QVERIFY(b.visibile("linea_3") && !b.visibile("linea_4"));
        // "*" stands lower than ":", at every scale
        QCOMPARE(b.w("dati_2")->y(), px(2060));
        QCOMPARE(b.w("dati_5")->y(), px(1890));
        b.f->resize(1600, 1200);
        QCOMPARE(b.w("dati_2")->y(), px(2 * 2060));
        b.f->resize(800, 600);

        // the transformation; the third fraction copied as posed is wrong
        for (auto [box, t] : {std::pair{1, "2"}, {2, "3"}, {3, "1"}, {4, "4"}}) QVERIFY(b.rispondi(QStringLiteral("Nx_%1").arg(box), t));
        QVERIFY(b.visibile("Lper_2") && b.visibile("espressione_2") && !b.visibile("Lper_3"));
        QVERIFY(b.rispondi("Nx_5", "2"));
        QCOMPARE(b.errori(), 1);
        QVERIFY(b.rispondi("Nx_5", ""));  // no answer
        QCOMPARE(b.domande(), 5);
        for (auto [box, t] : {std::pair{5, " 5"}, {6, "2"}, {7, "1"}, {8, "4"}}) QVERIFY(b.rispondi(QStringLiteral("Nx_%1").arg(box), t));
        QCOMPARE(b.testo("Lnum_3"), QStringLiteral("5"));
        QCOMPARE(b.testo("avviso"), partproduct::testi::cliccaTermine);
        QCOMPARE(QApplication::focusWidget(), b.w("Command3"));

        // the cancellation: a numerator that cannot be picked, then 2 with
        // the denominator 2 of the third fraction
        b.clic("Lnum_2");
        QCOMPARE(b.errori(), 2);
        b.clic("Lnum_1");
        QVERIFY(b.visibile("Lbarra_1") && b.visibile("Txsemp_1"));
        QCOMPARE(b.testo("avviso"), partproduct::testi::scriviNumeratore);
        b.clic("Lnum_3");  // a second numerator
        QCOMPARE(b.errori(), 3);
        QVERIFY(!b.visibile("Txsemp_5"));
        QVERIFY(b.rispondi("Txsemp_1", "01"));
        QCOMPARE(b.testo("avviso"), partproduct::testi::completa);
        QVERIFY(!b.w("Txsemp_1")->isEnabled());
        QCOMPARE(frazioni::prova::sfondo(b.w("Txsemp_1")), 0xC0FFC0u);
        b.clic("Lden_3");
        QCOMPARE(b.testo("avviso"), partproduct::testi::scriviDenominatore);
        const int prima = b.domande();
        QVERIFY(b.rispondi("Txsemp_6", "  "));  // blanks: no answer
        QCOMPARE(b.domande(), prima);
        QVERIFY(b.rispondi("Txsemp_6", "1,5"));
        QCOMPARE(b.errori(), 4);
        QVERIFY(b.rispondi("Txsemp_6", "+1"));
        QVERIFY(b.visibile("Frame4") && b.visibile("Lbuguale2") && !b.visibile("Text4"));
        QCOMPARE(b.testo("avviso"), partproduct::testi::risultatoFinale);

        // the result; the wrong denominator stays in view during its pause
        QVERIFY(b.rispondi("Text3", "5"));
        QVERIFY(b.visibile("Text4"));
        b.s.pausa.durante = [&] { QCOMPARE(frame::trova<QLineEdit>(b.f.get(), "Text4")->text(), QStringLiteral("048")); };
        QVERIFY(b.rispondi("Text4", "048"));
        QCOMPARE(b.errori(), 5);
        QCOMPARE(b.domande(), 18);
        QString voto;
        b.allaClassifica([&](QDialog* d) { voto = trova<QLabel>(d, "RISULTATO")->text(); });
        b.s.caso.metti({0, valore(15)});  // the praise sound, then the row
        QVERIFY(b.rispondi("Text4", " 48"));
        QCOMPARE(voto, QStringLiteral("esercitati!"));
        QCOMPARE(b.domande(), 0);
        QCOMPARE(b.testo("LbDomande"), QStringLiteral("0"));
        QCOMPARE(b.f->esercizioCorrente(), 15);
        QCOMPARE(frazioni::prova::sfondo(b.w("avviso")), 0xC0FFFFu);
        QVERIFY(!b.visibile("Frame4") && !b.visibile("Lnum_1") && !b.visibile("Txsemp_1") && b.visibile("Nx_1"));
        QVERIFY(b.w("Txsemp_1")->isEnabled());
        // row 15 is all "*" and ":": "*" lowered, ":" back at its place
        QCOMPARE(b.w("dati_2")->y(), px(2060));
        QCOMPARE(b.w("dati_5")->y(), px(1890));
        QVERIFY(b.suoni().contains("sbagliato1") && b.suoni().contains("esatto"));
        QCOMPARE(motore::prova::suoniMancanti(b.suoni()), QString());
    }

    // The values after cancelling depend on the terms picked alone; row 1
    // offers only the terms that share a factor.
    void cancellazioni_data() {
        QTest::addColumn<int>("riga");
        QTest::addColumn<int>("numeratore");  // the fraction whose numerator is picked
        QTest::addColumn<int>("valoreNumeratore");
        QTest::addColumn<int>("denominatore");
        QTest::addColumn<int>("valoreDenominatore");
        QTest::addColumn<QList<int>>("scartati");  // numerators that cannot be picked
        QTest::newRow("riga 1, 2 e 4") << 1 << 2 << 1 << 1 << 2 << QList<int>{1, 3, 4};
        QTest::newRow("riga 1, 2 e 10") << 1 << 2 << 1 << 4 << 5 << QList<int>{1};
        QTest::newRow("riga 2, 4 e 2") << 2 << 1 << 2 << 2 << 1 << QList<int>{3};
        QTest::newRow("riga 15, 5 e 20") << 15 << 2 << 1 << 4 << 4 << QList<int>{3};
        QTest::newRow("riga 15, 15 e 20") << 15 << 1 << 3 << 4 << 4 << QList<int>{};
    }
    void cancellazioni() {
        QFETCH(int, riga);
        QFETCH(int, numeratore);
        QFETCH(int, valoreNumeratore);
        QFETCH(int, denominatore);
        QFETCH(int, valoreDenominatore);
        QFETCH(QList<int>, scartati);
        Banco<Form1> b;
        QVERIFY(trasforma(b, riga));
        QCOMPARE(b.testo("avviso"), QByteArray(tabella[riga].celle[8]) == ":" ? partproduct::testi::cliccaTermini
                                                                        : partproduct::testi::cliccaTermine);
        for (int k : scartati) b.clic(QStringLiteral("Lnum_%1").arg(k));
        QCOMPARE(b.errori(), scartati.size());
        b.clic(QStringLiteral("Lden_%1").arg(denominatore));
        b.clic(QStringLiteral("Lnum_%1").arg(numeratore));
        QCOMPARE(b.errori(), scartati.size());
        // the box opened last has the focus
        QVERIFY(b.rispondi(QStringLiteral("Txsemp_%1").arg(2 * numeratore - 1), QString::number(valoreNumeratore)));
        b.clic(QStringLiteral("Txsemp_%1").arg(2 * denominatore));
        QVERIFY(b.rispondi(QStringLiteral("Txsemp_%1").arg(2 * denominatore), QString::number(valoreDenominatore)));
        QCOMPARE(b.errori(), scartati.size());
        QVERIFY(b.visibile("Frame4"));
        QCOMPARE(QApplication::focusWidget(), b.w("Text3"));
    }
};

QTEST_MAIN(TstPartproduct)
#include "tst_partproduct.moc"
