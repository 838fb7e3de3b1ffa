// The pieces the word-problem drills share: the reading of a whole answer
// and the geometry of the figures, on the worked examples.

#include "pittori.h"
#include "problemi.h"

#include <QTest>

using namespace problemi;

// Registers Esito with Qt's meta-type system so it can be a column of the data table.
Q_DECLARE_METATYPE(problemi::Esito)

class TstProblemi : public QObject {
    Q_OBJECT
private slots:
    // The frame's whole-number rule, as the three outcomes the drills switch on.
    void giudica_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("atteso");
        QTest::addColumn<Esito>("esito");
        QTest::newRow("giusto") << "8" << 8 << Esito::Giusto;
        QTest::newRow("frazione") << "8,5" << 8 << Esito::Sbagliato;
        // This text parses to exactly 8 as a double, so the wrong verdict cannot come from the
        // parsed value alone.
        QTest::newRow("quasi intero") << "8,0000000000000001" << 8 << Esito::Sbagliato;
        QTest::newRow("senza cifre") << "cm" << 8 << Esito::Sbagliato;
        // A box of only spaces counts as no answer, not as a wrong one.
        QTest::newRow("solo spazi") << "  " << 8 << Esito::Nessuno;
    }
    void giudica() {
        QFETCH(QString, testo);
        QFETCH(int, atteso);
        QFETCH(Esito, esito);
        QCOMPARE(problemi::giudica(testo, atteso), esito);
    }

    // A screen 12000 twips wide: pitch 600, thickness 60.
    void segmento_data() {
        QTest::addColumn<int>("parti");
        QTest::addColumn<double>("lungo");
        // Part i starts at i·600 and is 540 long, so the frame is (parts−1)·600+540. For eight
        // parts that is 7·600+540 = 4740.
        QTest::newRow("primo") << 8 << 4740.0;
        QTest::newRow("secondo") << 10 << 5940.0;
        QTest::newRow("terzo") << 6 << 3540.0;
    }
    void segmento() {
        QFETCH(int, parti);
        QFETCH(double, lungo);
        const auto d = disegnoSegmento(12000, 1, parti);
        QVERIFY(d);
        QCOMPARE(d->intervallo, 600.0);
        QCOMPARE(d->spessore, 60.0);
        QCOMPARE(d->cornice, QSizeF(lungo, 60));
        QCOMPARE(d->parti.size(), std::size_t(parti));
        // Each part is the pitch less the 60-twip gap: 600−60 = 540.
        for (int i = 0; i < parti; ++i) QCOMPARE(d->parti[i], QRectF(600.0 * i, 0, 540, 60));
        // the last part ends at the far edge
        QCOMPARE(d->parti.back().right(), lungo);
        // upright: the same figure turned
        const auto v = disegnoSegmento(12000, 0, parti);
        // Orientation 0 swaps the axes: the frame is 60 wide, and part 1 starts 600 down.
        QCOMPARE(v->cornice, QSizeF(60, lungo));
        QCOMPARE(v->parti[1], QRectF(0, 600, 60, 540));
    }

    void rettangolo_data() {
        QTest::addColumn<double>("schermo");
        QTest::addColumn<int>("h");
        QTest::addColumn<int>("b");
        QTest::addColumn<double>("u");
        QTest::addColumn<QSizeF>("cornice");
        // The longer side gets a sixth of the screen: 12000/6 = 2000 over 5 units gives u = 400,
        // and the height is 3·400 = 1200. The width is b·u plus 140: 2000+140 = 2140.
        QTest::newRow("3 per 5") << 12000.0 << 3 << 5 << 400.0 << QSizeF(2140, 1200);
        QTest::newRow("3 per 5, più largo") << 15360.0 << 3 << 5 << 512.0 << QSizeF(2700, 1536);
        QTest::newRow("quadrato") << 12000.0 << 4 << 4 << 500.0 << QSizeF(2140, 2000);
        // Here the height is the longer side: 2000/8 = 250, so the width is 2·250+140 = 640.
        QTest::newRow("più alto") << 12000.0 << 8 << 2 << 250.0 << QSizeF(640, 2000);
    }
    void rettangolo() {
        QFETCH(double, schermo);
        QFETCH(int, h);
        QFETCH(int, b);
        QFETCH(double, u);
        QFETCH(QSizeF, cornice);
        const auto d = disegnoRettangolo(schermo, h, b);
        QVERIFY(d);
        QCOMPARE(d->unita, u);
        QCOMPARE(d->cornice, cornice);
        QCOMPARE(d->sinistra.size(), std::size_t(h));
        QCOMPARE(d->destra.size(), std::size_t(h));
        QCOMPARE(d->sotto.size(), std::size_t(b));
        QCOMPARE(d->sopra.size(), std::size_t(b));
        for (int i = 0; i < h; ++i) {
            QCOMPARE(d->sinistra[i], QRectF(0, i * u, 60, u));
            // The right column starts 62 twips past b·u, and the bottom row sits 62 above h·u,
            // both inside the frame.
            QCOMPARE(d->destra[i], QRectF(b * u + 62, i * u, 60, u));
        }
        for (int i = 0; i < b; ++i) {
            QCOMPARE(d->sotto[i], QRectF(62 + i * u, h * u - 62, u, 60));
            QCOMPARE(d->sopra[i], QRectF(62 + i * u, 0, u, 60));
        }
    }

    // The worked example's places on a screen 15360 twips wide.
    void rettangoloEsempio() {
        const auto d = disegnoRettangolo(15360, 3, 5);
        // With u = 512: 5·512+62 = 2622, the bottom pieces start at 62+512·i, and their top is
        // 3·512−62 = 1474.
        QCOMPARE(d->destra[0].left(), 2622.0);
        QList<double> sinistre;
        for (const QRectF& r : d->sotto) sinistre << r.left();
        QCOMPARE(sinistre, (QList<double>{62, 574, 1086, 1598, 2110}));
        QCOMPARE(d->sotto[0].top(), 1474.0);
    }

    // There are ten parts and eight pieces a side: nothing beyond is drawn.
    void fuoriMisura() {
        // Counts of 0 and 11 and orientation 2 give nothing. Ten parts, and eight pieces a side,
        // are the most that get drawn.
        QVERIFY(!disegnoSegmento(12000, 1, 0));
        QVERIFY(!disegnoSegmento(12000, 1, 11));
        QVERIFY(!disegnoSegmento(12000, 2, 8));
        QVERIFY(disegnoSegmento(12000, 1, 10));
        QVERIFY(!disegnoRettangolo(12000, 0, 3));
        QVERIFY(!disegnoRettangolo(12000, 3, 9));
        QVERIFY(!disegnoRettangolo(12000, -1, 3));
        QVERIFY(disegnoRettangolo(12000, 8, 8));
    }
};

QTEST_MAIN(TstProblemi)
#include "tst_problemi.moc"
