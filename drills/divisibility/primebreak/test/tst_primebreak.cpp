// primebreak driven as a pupil would: a number drawn, the ladder typed box
// by box, the final form, OK and the ranking form.

#include "form1.h"
#include "tabelle.h"
#include "testi.h"

#include "prova/prova.h"

#include "frame/avvio.h"
#include "frame/clic.h"
#include "frame/piattaforma.h"

#include <QApplication>
#include <QPushButton>


using namespace frame;
using primebreak::Form1;
using primebreak::tabellaFattori;
namespace testi = primebreak::testi;

namespace {

using Banco = prova::Banco<Form1>;

bool primo(int n) {
    if (n < 2) return false;
    for (int d = 2; d * d <= n; ++d)
        if (n % d == 0) return false;
    return true;
}

// The draw of row r at the next VIA.
void scegli(Banco& b, int r) { b.s.caso.metti({(r + 0.5) / 21}); }

// The whole exercise typed right, from the first divisor to OK.
void percorri(Banco& b, int r) {
    const auto& e = tabellaFattori[static_cast<std::size_t>(r)];
    qint64 q = e.numero;
    for (int i = 1; e.scala[i]; ++i) {
        b.scrivi(QStringLiteral("Tx_%1").arg(i), QString::number(e.scala[i]));
        q /= e.scala[i];
        if (e.scala[i + 1]) b.scrivi(QStringLiteral("Txquoziente_%1").arg(i), QString::number(q));
    }
    for (int k = 1; e.fattori.cella(k); ++k)
        b.scrivi(QStringLiteral("Txrisultato_%1").arg(k), QString::number(e.fattori.cella(k)));
}

}  // namespace

class TstPrimebreak : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaApplicazione(); }

    // Each number is the product of its powers, the bases are primes in
    // ascending order, and the ladder lists them with their multiplicity.
    void tabella_data() {
        QTest::addColumn<int>("r");
        for (int r = 0; r < 21; ++r) QTest::addRow("%d", r) << r;
    }
    void tabella() {
        QFETCH(int, r);
        const auto& e = tabellaFattori[static_cast<std::size_t>(r)];
        QCOMPARE(e.fattori.prodotto(), qint64(e.numero));
        QList<int> scala;
        int base = 1;
        for (int j = 0; j < e.fattori.quante(); ++j) {
            const auto& p = e.fattori.p[static_cast<std::size_t>(j)];
            QVERIFY(primo(p.base) && p.base > base && p.esponente >= 1);
            base = p.base;
            for (int k = 0; k < p.esponente; ++k) scala << p.base;
        }
        QList<int> tabella;
        for (int i = 1; i <= 7 && e.scala[i]; ++i) tabella << e.scala[i];
        QCOMPARE(tabella, scala);
        QVERIFY(scala.size() >= 3 && scala.size() <= 6);
        for (int i = scala.size() + 1; i <= 7; ++i) QCOMPARE(e.scala[i], 0);
    }

    void avvio() {
        Banco b;
        QCOMPARE(b.testo("avviso"), testi::iniziare);
        QCOMPARE(b.s.lettore.nomi(), QStringList{"premivia"});
        for (const char* n : {"espressione", "Tx_1", "Txquoziente_1", "Txrisultato_1", "Command1", "Command2",
                              "LbTempo", "Label1", "Lbper_1"})
            QVERIFY2(!b.w(n)->isVisible(), n);
        QCOMPARE(b.testo("LbDomande"), QStringLiteral("domande"));
    }

    // Row 7, 88 = 2^3 * 11, with wrong entries on the way; then OK grades
    // the exercise and the next number comes.
    void esercizio() {
        Banco b;
        scegli(b, 7);
        b.clic("VIA");
        QVERIFY(!b.w("VIA")->isVisible());
        QCOMPARE(b.testo("espressione"), QStringLiteral("88"));
        QCOMPARE(b.testo("LbCodice"), QStringLiteral("7"));
        QCOMPARE(b.testo("LbDomande"), QStringLiteral("0"));
        QCOMPARE(b.w("avviso")->palette().color(QPalette::Window), colore(0xFFFFC0));
        QCOMPARE(b.testo("avviso"), testi::minorFattore);
        QCOMPARE(QApplication::focusWidget(), b.box("Tx_1"));

        // an empty or blank box is no answer; a true divisor that is not the
        // least, or the right one written otherwise, is wrong
        b.scrivi("Tx_1", "");
        b.scrivi("Tx_1", "   ");
        QCOMPARE(b.f->serie()->m.domande, 0);
        for (const char* t : {"4", " 2", "02", "2.0"}) {
            b.scrivi("Tx_1", t);
            QCOMPARE(b.box("Tx_1")->text(), QString());
            QCOMPARE(QApplication::focusWidget(), b.box("Tx_1"));
        }
        QCOMPARE(b.f->serie()->m.errori, 4);
        QVERIFY(!b.w("Txquoziente_1")->isVisible());
        b.scrivi("Tx_1", "2");
        QVERIFY(!b.box("Tx_1")->isEnabled());
        QCOMPARE(b.testo("avviso"), testi::quoziente);
        b.scrivi("Txquoziente_1", "044");
        QCOMPARE(QApplication::focusWidget(), b.box("Txquoziente_1"));
        b.scrivi("Txquoziente_1", "44");
        QCOMPARE(b.testo("avviso"), testi::minorFattore);
        b.scrivi("Tx_2", "2");
        QCOMPARE(b.testo("avviso"), testi::quozienteDueSpazi);
        b.scrivi("Txquoziente_2", "22");
        b.scrivi("Tx_3", "2");
        b.scrivi("Txquoziente_3", "11");
        b.scrivi("Tx_4", "11");
        // the ladder reaches 1: the last quotient is written, the final form opens
        QCOMPARE(b.box("Txquoziente_4")->text(), QStringLiteral("1"));
        QVERIFY(!b.box("Txquoziente_4")->isEnabled());
        QVERIFY(b.w("Label1")->isVisible() && b.w("Label2")->isVisible());
        QCOMPARE(b.testo("Label1"), QStringLiteral("88"));
        QCOMPARE(b.testo("avviso"), testi::baseFattori);
        QCOMPARE(QApplication::focusWidget(), b.box("Txrisultato_1"));

        b.scrivi("Txrisultato_1", "2");
        QCOMPARE(b.testo("avviso"), testi::esponente);
        b.scrivi("Txrisultato_2", "");  // no answer: the exponent 1 must be typed
        QCOMPARE(b.f->serie()->m.errori, 5);
        QVERIFY(!b.w("Lbper_1")->isVisible());
        b.scrivi("Txrisultato_2", "3");
        QVERIFY(b.w("Lbper_1")->isVisible());
        QCOMPARE(b.testo("avviso"), testi::baseFattori);
        b.scrivi("Txrisultato_3", "11");
        QVERIFY(!b.w("Command1")->isVisible());
        b.scrivi("Txrisultato_4", "1");
        QCOMPARE(b.box("Txrisultato_4")->text(), QString());  // typed, accepted, erased
        QCOMPARE(b.box("Txrisultato_2")->text(), QStringLiteral("3"));
        QVERIFY(!b.w("Txrisultato_5")->isVisible());
        QVERIFY(b.w("Command1")->isVisible());
        QCOMPARE(QApplication::focusWidget(), b.w("Command1"));
        QCOMPARE(b.testo("avviso"), testi::premiOk);
        QCOMPARE(b.f->serie()->m.domande, 11 + 5);
        QCOMPARE(b.testo("LbErrori"), QStringLiteral("5"));

        // OK: 5 errors grade "esercitati!"; the form is cleared, the next number drawn
        QString voto;
        prova::allaClassifica([&](QDialog* d) { voto = trova<QLabel>(d, "RISULTATO")->text(); });
        scegli(b, 0);
        b.clic("Command1");
        QCOMPARE(voto, QStringLiteral("esercitati!"));
        QCOMPARE(b.testo("LbDomande"), QStringLiteral("0"));
        QCOMPARE(b.testo("LbErrori"), QStringLiteral("0"));
        QCOMPARE(b.testo("espressione"), QStringLiteral("900"));
        QCOMPARE(b.w("avviso")->palette().color(QPalette::Window), colore(0xC0FFFF));
        for (int i = 1; i <= 8; ++i) {
            QVERIFY(!b.w(QStringLiteral("Txrisultato_%1").arg(i))->isVisible());
            QCOMPARE(b.box(QStringLiteral("Txrisultato_%1").arg(i))->text(), QString());
        }
        for (const char* n : {"Lbper_1", "Command1", "Label1", "Tx_2", "Txquoziente_1"}) QVERIFY2(!b.w(n)->isVisible(), n);
        // the form's focus, which it takes again once active
        QCOMPARE(b.f->focusWidget(), b.box("Tx_1"));
    }

    // Whole exercises typed right: the ladder length and the powers of the
    // row; a faultless exercise is graded "ottimo!!!".
    void percorsi_data() {
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("domande");
        QTest::newRow("tre divisori, 345") << 4 << 3 + 2 + 6;
        QTest::newRow("quattro potenze, 210") << 9 << 4 + 3 + 8;
        QTest::newRow("sei divisori, 400") << 16 << 6 + 5 + 4;
    }
    void percorsi() {
        QFETCH(int, r);
        QFETCH(int, domande);
        Banco b;
        scegli(b, r);
        b.clic("VIA");
        percorri(b, r);
        QCOMPARE(b.f->serie()->m.domande, domande);
        QCOMPARE(b.f->serie()->m.errori, 0);
        QVERIFY(b.w("Command1")->isVisible());
        const int potenze = tabellaFattori[static_cast<std::size_t>(r)].fattori.quante();
        for (int k = 1; k <= 3; ++k) QCOMPARE(b.w(QStringLiteral("Lbper_%1").arg(k))->isVisible(), k < potenze);
        QString voto;
        prova::allaClassifica([&](QDialog* d) { voto = trova<QLabel>(d, "RISULTATO")->text(); });
        b.clic("Command1");
        QCOMPARE(voto, QStringLiteral("ottimo!!!"));
    }

    // FINE in a feedback pause ends the program.
    void fineInPausa() {
        Banco b;
        b.clic("VIA");
        b.s.pausa.durante = [&] { clicReale(b.w("FINE")); };
        b.scrivi("Tx_1", "1");
        QVERIFY(!b.f->isVisible());
        QVERIFY(inChiusura());
    }

    void foto() {
        Banco b;
        scegli(b, 9);
        b.clic("VIA");
        for (const char* t : {"2", "105", "3", "35", "5", "7", "7", "2", "1", "3"}) b.scrivi(t);
        prova::foto(b.f.get(), "primebreak");
    }
};

QTEST_MAIN(TstPrimebreak)
#include "tst_primebreak.moc"
