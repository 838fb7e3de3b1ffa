// primeassist driven as a pupil would: a level chosen, numbers drawn,
// prime divisors typed row by row, series timed into the four bands.

#include "form1.h"
#include "livelli.h"
#include "testi.h"

#include "prova/prova.h"

#include "frame/avvio.h"
#include "frame/clic.h"
#include "frame/piattaforma.h"
#include "frame/unita.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>

using namespace frame;
using primeassist::Form1;
using primeassist::livelli;
namespace testi = primeassist::testi;

namespace {

using Banco = prova::Banco<Form1>;

void livello(Banco& b, int l) { b.clic(QStringLiteral("Check%1").arg(l)); }
// The draw d (the number before the level's multiplier) at the next number.
void scegli(Banco& b, int l, int d) {
    b.s.caso.metti({(d - 2 + 0.5) / livelli[static_cast<std::size_t>(l - 1)].ampiezzaEstrazione});
}

}  // namespace

class TstPrimeassist : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaApplicazione(); }

    // The bands of each level; the last one has no upper bound.
    void fasce_data() {
        QTest::addColumn<int>("livello");
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("fascia");
        const int limiti[3][3] = {{15, 29, 49}, {19, 39, 69}, {29, 49, 79}};
        for (int l = 1; l <= 3; ++l) {
            QTest::addRow("%d: 0", l) << l << 0 << 0;
            for (int f = 0; f < 3; ++f) {
                QTest::addRow("%d: %d", l, limiti[l - 1][f]) << l << limiti[l - 1][f] << f;
                QTest::addRow("%d: %d", l, limiti[l - 1][f] + 1) << l << limiti[l - 1][f] + 1 << f + 1;
            }
            QTest::addRow("%d: 600", l) << l << 600 << 3;
            QTest::addRow("%d: 601", l) << l << 601 << 3;
            QTest::addRow("%d: 100000", l) << l << 100000 << 3;
        }
    }
    void fasce() {
        QFETCH(int, livello);
        QFETCH(int, tempo);
        QFETCH(int, fascia);
        const auto& f = livelli[static_cast<std::size_t>(livello - 1)].fasce;
        for (int i = 0; i < 4; ++i) QCOMPARE(f[static_cast<std::size_t>(i)].contiene(tempo), i == fascia);
    }

    // The range of each level's numbers, and no number twice in a row.
    void estrazioni_data() {
        QTest::addColumn<int>("l");
        QTest::addColumn<int>("minimo");
        QTest::addColumn<int>("massimo");
        QTest::newRow("facile") << 1 << 2 << 38;
        QTest::newRow("medio") << 2 << 4 << 52;
        QTest::newRow("difficile") << 3 << 12 << 168;
    }
    void estrazioni() {
        QFETCH(int, l);
        QFETCH(int, minimo);
        QFETCH(int, massimo);
        Banco b;
        livello(b, l);
        b.s.caso.metti({0.0});
        b.clic("via");
        QCOMPARE(b.f->numeroEstratto(), minimo);
        QCOMPARE(b.testo("LbNN"), QString::number(minimo));
        livello(b, l);  // the level again: via shows, the open number is dropped
        b.s.caso.metti({0.0, 0.0, 0.9999});
        b.clic("via");
        QCOMPARE(b.f->numeroEstratto(), massimo);
    }

    void avvio() {
        Banco b;
        QCOMPARE(b.testo("lbricomincia"), testi::scegliLivello);
        QVERIFY(b.s.lettore.nomi().isEmpty());
        QVERIFY(!b.w("via")->isVisible());
        for (int k = 1; k <= 6; ++k) QVERIFY(!b.f->casella(k)->isEnabled());
        for (int l = 1; l <= 3; ++l) QVERIFY(b.w(QStringLiteral("Check%1").arg(l))->isVisible());
        QCOMPARE(b.testo("Tscorre"), QStringLiteral("0"));
        QCOMPARE(b.f->fasce()[3].da, 70);
        // the focus is on the first level, and Enter there ends nothing
        QCOMPARE(QApplication::focusWidget(), b.w("Check1"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!inChiusura());
        QVERIFY(b.f->isVisible());
    }

    // 12 at medio, with refused entries on the way.
    void numero() {
        Banco b;
        livello(b, 2);
        QVERIFY(!b.w("Check1")->isVisible() && !b.w("Check3")->isVisible());
        QVERIFY(b.w("via")->isVisible());
        QCOMPARE(QApplication::focusWidget(), b.w("via"));
        QCOMPARE(b.testo("lbricomincia"), testi::perPartire);
        QCOMPARE(b.s.lettore.nomi(), QStringList{"premivia"});
        scegli(b, 2, 6);
        b.clic("via");
        QVERIFY(!b.w("via")->isVisible());
        QCOMPARE(b.testo("LbNN"), QStringLiteral("12"));
        QCOMPARE(QApplication::focusWidget(), b.f->casella(1));
        const double inizio = b.f->inizioNumero();
        b.s.lettore.svuota();

        b.scrivi("Text1", "");  // an empty or blank box: no answer
        b.scrivi("Text1", "  ");
        QCOMPARE(b.f->inizioNumero(), inizio);
        QVERIFY(b.s.lettore.nomi().isEmpty());
        // not a small whole prime (no number at all included): refused, 3
        // seconds more each
        const QStringList nonPrimi = {"1",    "4",   "41",  "2.5", "2,5", "-3", "1e400", "99999999999999999999", "0",
                                      "tre", "x3", "3,0000000000000001"};
        for (const QString& t : nonPrimi) {
            b.scrivi("Text1", t);
            QCOMPARE(b.testo("lbricomincia"), testi::soloPrimi);
            QCOMPARE(b.box("Text1")->text(), QString());
        }
        b.scrivi("Text1", "5");
        QCOMPARE(b.testo("lbricomincia"), testi::riprova);
        QCOMPARE(b.f->inizioNumero(), inizio - 3 * (nonPrimi.size() + 1));
        QCOMPARE(b.s.lettore.nomi(), QStringList(nonPrimi.size() + 1, "sbagliato1"));
        QCOMPARE(QApplication::focusWidget(), b.f->casella(1));

        // any other key blanks the message
        QTest::keyClick(b.f->casella(1), Qt::Key_3);
        QCOMPARE(b.testo("lbricomincia"), testi::vuoto);

        b.scrivi("Text1", "3.0");
        QCOMPARE(b.testo("LBNN1"), QStringLiteral("4"));
        QCOMPARE(b.testo("lbricomincia"), testi::prosegui);
        QVERIFY(!b.f->casella(1)->isEnabled());
        QCOMPARE(b.box("Text1")->text(), QStringLiteral("3.0"));
        QCOMPARE(QApplication::focusWidget(), b.f->casella(2));
        b.scrivi("Text2", " 2");
        QCOMPARE(b.testo("LbNN2"), QStringLiteral("2"));

        // the quotient 1: the number closes, its time counted, the next one drawn
        b.s.pausa.durante = [&] {
            QCOMPARE(b.testo("gratificazione"), testi::bene);
            for (int k = 1; k <= 6; ++k) QVERIFY(!b.f->casella(k)->isEnabled());
            // the focus is not pushed on to "chiudi", so a second Enter ends nothing
            QCOMPARE(QApplication::focusWidget(), b.f.get());
        };
        scegli(b, 2, 7);
        b.s.caso.metti({0.1});
        b.s.caso.coda.move(1, 0);  // the praise sound draws before the number
        const double fine = b.s.orologio.t + 1;
        b.scrivi("Text3", "2x");
        QCOMPARE(b.f->tempoTotale(), qint64(std::floor(fine - inizio + 3 * (nonPrimi.size() + 1))));
        QCOMPARE(b.testo("Lbtempo"), QString::number(b.f->tempoTotale()));
        QCOMPARE(b.testo("Lbrisposta"), QStringLiteral("1"));
        QCOMPARE(b.testo("gratificazione"), QString());
        QCOMPARE(b.testo("LbNN"), QStringLiteral("14"));
        QCOMPARE(b.testo("LBNN1"), QString());
        for (int k = 1; k <= 6; ++k) QVERIFY(b.f->casella(k)->isEnabled() && b.box(QStringLiteral("Text%1").arg(k))->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), b.f->casella(1));
    }

    // Rows may be skipped; the sixth row closes its own box.
    void righeSaltate() {
        Banco b;
        livello(b, 3);
        scegli(b, 3, 8);  // 48 = 2^4 * 3
        b.clic("via");
        b.scrivi("Text6", "2");
        QCOMPARE(b.testo("LBNN6"), QStringLiteral("24"));
        QVERIFY(!b.f->casella(6)->isEnabled());
        QCOMPARE(QApplication::focusWidget(), b.f->casella(1));
        b.scrivi("Text4", "2");
        QCOMPARE(QApplication::focusWidget(), b.f->casella(5));
        b.scrivi("Text5", "2");
        QCOMPARE(QApplication::focusWidget(), b.f->casella(1));
        QCOMPARE(b.f->numeroResiduo(), 6);
    }

    // Series of five numbers: the time falls into a band, a faster time is
    // a record; a very slow series counts in the last band.
    void serie() {
        Banco b;
        livello(b, 1);
        // five primes in turn, each number taking the seconds given
        const auto unaSerie = [&](double secondi, int primo, int altro) {
            scegli(b, 1, primo);
            b.clic("via");
            for (int i = 0; i < 5; ++i) {
                b.s.caso.metti({0.1});  // the praise sound
                if (i < 4) scegli(b, 1, i % 2 ? primo : altro);
                b.s.orologio.avanza(secondi - 1);
                b.scrivi(QStringLiteral("Text1"), QString::number(i % 2 ? altro : primo));
            }
        };
        unaSerie(3, 37, 31);
        QCOMPARE(b.f->tempoTotale(), 15);
        QCOMPARE(b.testo("eccezionale"), QStringLiteral("1"));
        QCOMPARE(b.testo("Lbrecord"), QStringLiteral("15"));
        QCOMPARE(b.testo("lbfine"), testi::nuovoRecord);
        QVERIFY(b.w("via")->isVisible());
        QCOMPARE(QApplication::focusWidget(), b.w("via"));
        QCOMPARE(b.testo("lbricomincia"), testi::perPartire);
        QCOMPARE(b.s.lettore.nomi().last(), QStringLiteral("premivia"));
        for (int k = 1; k <= 6; ++k) QVERIFY(!b.f->casella(k)->isEnabled());
        QCOMPARE(b.testo("Lbrisposta"), QStringLiteral("5"));

        unaSerie(200, 31, 37);
        QCOMPARE(b.testo("Lbrisposta"), QStringLiteral("5"));
        QCOMPARE(b.f->tempoTotale(), 1000);
        QCOMPARE(b.testo("insuf"), QStringLiteral("1"));
        QCOMPARE(b.testo("eccezionale"), QStringLiteral("1"));
        QCOMPARE(b.f->primatoSerie(), 15);
        QCOMPARE(b.testo("Lbrecord"), QStringLiteral("15"));

        // the next via starts a new series
        scegli(b, 1, 5);
        b.clic("via");
        QCOMPARE(b.testo("LbNN"), QStringLiteral("5"));
        QCOMPARE(b.testo("Lbtempo"), QStringLiteral("0"));
        QCOMPARE(b.testo("Lbrisposta"), QStringLiteral("0"));
    }

    void orologio() {
        Banco b;
        livello(b, 2);
        b.clic("via");
        b.s.orologio.avanza(7.6);
        b.f->Timer1_Timer();
        QCOMPARE(b.testo("Tscorre"), QStringLiteral("7"));
        b.scrivi("Text1", "9");
        b.f->Timer1_Timer();
        QCOMPARE(b.testo("Tscorre"), QStringLiteral("11"));
    }

    void chiudiInPausa() {
        Banco b;
        livello(b, 1);
        scegli(b, 1, 5);
        b.clic("via");
        b.s.pausa.durante = [&] { clicReale(b.w("chiudi")); };
        b.scrivi("Text1", "5");
        QVERIFY(!b.f->isVisible());
        QVERIFY(inChiusura());
    }

    void foto() {
        Banco b;
        livello(b, 3);
        scegli(b, 3, 24);  // 144
        b.clic("via");
        for (const char* t : {"2", "2", "9"}) b.scrivi(t);
        prova::foto(b.f.get(), "primeassist");
    }
};

QTEST_MAIN(TstPrimeassist)
#include "tst_primeassist.moc"
