// partraise: the draw of the fraction and its exponent, and exercises
// worked through the real form as a pupil would.

#include "form1.h"
#include "testi.h"

#include "comune/prova.h"
#include "frame/clic.h"
#include "prova/banco.h"

#include <QSet>

#include <random>

using namespace frame;
using frazioni::prova::Banco;
using partraise::Form1;
using partraise::Potenza;

Q_DECLARE_METATYPE(QList<double>)

namespace {

// The chance values that draw exponent e, numerator n and denominator d
// in one pass (d as drawn, before a clash with n moves it).
QList<double> passo(int e, int n, int d) { return {(e + 0.5) / 11, (n + 0.5) / 11, (d - 1 + 0.5) / 10}; }

}  // namespace

class TstPartraise : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaApplicazione(); }

    // Scripted passes of the draw: what each rule refuses or changes.
    void estrazione_data() {
        QTest::addColumn<int>("precedente");
        QTest::addColumn<QList<double>>("valori");
        QTest::addColumn<QString>("potenza");  // "n/d^e"
        QTest::newRow("accettata") << 0 << passo(2, 2, 3) << "2/3^2";
        QTest::newRow("mai esponente 0 al primo") << 0 << passo(0, 3, 4) + passo(2, 3, 4) << "3/4^2";
        QTest::newRow("esponente ripetuto") << 2 << passo(2, 1, 2) + passo(3, 1, 2) << "1/2^3";
        QTest::newRow("zero alla zero") << 5 << QList<double>{0.5 / 11, 0.5 / 11, 5.5 / 6, 0.05} << "0/1^7";
        // 5 cubed is refused before the denominator is drawn
        QTest::newRow("numeratore oltre 100") << 0 << QList<double>{3.5 / 11, 5.5 / 11} + passo(2, 5, 2) << "5/2^2";
        QTest::newRow("denominatore oltre 100") << 0 << passo(3, 1, 5) + passo(2, 1, 5) << "1/5^2";
        QTest::newRow("denominatore uguale") << 0 << passo(2, 4, 4) << "4/5^2";
        QTest::newRow("frazione impropria") << 0 << passo(1, 7, 2) << "7/2^1";
        QTest::newRow("esponente 0 dopo") << 3 << passo(0, 6, 9) << "6/9^0";
        // a source stuck on a value that no pass accepts
        QTest::newRow("bloccato") << 2 << QList<double>{} << "1/2^3";
    }
    void estrazione() {
        QFETCH(int, precedente);
        QFETCH(QList<double>, valori);
        QFETCH(QString, potenza);
        ServiziFinti s;
        s.caso.coda = valori;
        s.caso.predefinito = 0.999;
        const Potenza p = partraise::estraiPotenza(precedente);
        QCOMPARE(QStringLiteral("%1/%2^%3").arg(p.numeratore).arg(p.denominatore).arg(p.esponente), potenza);
    }

    // Many draws from a long random sequence keep every rule.
    void regole() {
        ServiziFinti s;
        std::mt19937 g(20261213);
        std::uniform_real_distribution<double> u(0, 1);
        for (int i = 0; i < 200000; ++i) s.caso.coda.append(u(g));
        int precedente = 0;
        QSet<int> esponenti;
        for (int i = 0; i < 2000; ++i) {
            const Potenza p = partraise::estraiPotenza(precedente);
            QVERIFY(p.esponente != precedente);
            QVERIFY(p.numeratore != p.denominatore);
            QVERIFY(p.numeratore >= 0 && p.numeratore <= 10 && p.denominatore >= 1 && p.denominatore <= 11);
            QVERIFY(!(p.numeratore == 0 && p.esponente == 0));
            QVERIFY(partraise::elevato(p.numeratore, p.esponente) <= 100);
            QVERIFY(partraise::elevato(p.denominatore, p.esponente) <= 100);
            esponenti << p.esponente;
            precedente = p.esponente;
        }
        QCOMPARE(esponenti.size(), 11);
        QVERIFY(s.caso.coda.size() > 0);
    }

    // Typed through the window: a word and an almost whole number in the
    // numerator box get "NO RIPROVA", each counted as an error, and empty
    // the box.
    void senzaNumeroDallaFinestra() {
        Banco<Form1> b;
        b.s.caso.coda += passo(2, 2, 3);
        b.clic("VIA");
        QCOMPARE(QApplication::focusWidget(), b.w("Text1"));
        QStringList visti;
        for (const char* t : {"quattro", "4,0000000000000001"}) {
            b.s.pausa.durante = [&] { visti << b.testo("gratifica"); };
            frame::scriviReale(b.f.get(), QString::fromLatin1(t));
            QCOMPARE(frame::trova<QLineEdit>(b.f.get(), "Text1")->text(), QString());
        }
        QCOMPARE(visti, QStringList(2, QStringLiteral("NO RIPROVA")));
        QCOMPARE(b.errori(), 2);
        QCOMPARE(b.domande(), 2);
        frame::scriviReale(b.f.get(), "4");
        QCOMPARE(b.testo("avviso"), partraise::testi::scriviDenominatore);
    }

    // (2/3)^2 with wrong answers in both boxes, judged alike; the tally in
    // between gives the focus back to the open box.
    void esercizio() {
        Banco<Form1> b;
        for (const char* n : {"Text1", "Text2", "espressione", "Label1", "Label2", "LbCodice", "Command1", "LbTempo"})
            QVERIFY2(!b.visibile(n), n);
        b.s.caso.coda += passo(2, 2, 3);
        b.clic("VIA");
        QCOMPARE(b.testo("espressione") + u'/' + b.testo("Label2") + u'^' + b.testo("Label1"), QStringLiteral("2/3^2"));
        QCOMPARE(b.testo("avviso"), partraise::testi::scriviNumeratore);
        QCOMPARE(frazioni::prova::sfondo(b.w("avviso")), 0xFFFFC0u);
        QVERIFY(b.visibile("parentesi1") && b.visibile("Label4") && b.visibile("base") && !b.visibile("Text2"));
        QVERIFY(!b.visibile("LbCodice"));
        QVERIFY(b.rispondi("Text1", "  "));  // blanks: no answer
        QCOMPARE(b.domande(), 0);
        for (const char* t : {"4,4", "-4", "4a"}) QVERIFY(b.rispondi("Text1", t));
        QCOMPARE(b.errori(), 3);
        QVERIFY(b.rispondi("Text1", "04"));
        QCOMPARE(b.testo("avviso"), partraise::testi::scriviDenominatore);
        QVERIFY(!b.w("Text1")->isEnabled());
        QCOMPARE(frame::trova<QLineEdit>(b.f.get(), "Text1")->text(), QStringLiteral("04"));

        b.allaClassifica();
        b.clic("Command3");
        QCOMPARE(b.domande(), 4);
        QCOMPARE(b.f->focusWidget(), b.w("Text2"));

        // 8,6 is not 9, nor is 9.0000001
        for (const char* t : {"8,6", "9.0000001", "8.5"}) QVERIFY(b.rispondi("Text2", t));
        QCOMPARE(b.errori(), 6);
        QCOMPARE(b.domande(), 7);
        b.s.caso.metti({0});
        b.s.caso.coda += passo(3, 1, 2);
        QVERIFY(b.rispondi("Text2", " 9 "));
        QCOMPARE(b.domande(), 8);
        QCOMPARE(b.testo("espressione") + u'/' + b.testo("Label2") + u'^' + b.testo("Label1"), QStringLiteral("1/2^3"));
        QCOMPARE(frazioni::prova::sfondo(b.w("avviso")), 0xC0FFFFu);
        QVERIFY(!b.visibile("Text2") && b.w("Text1")->isEnabled());
        QCOMPARE(frame::trova<QLineEdit>(b.f.get(), "Text1")->text(), QString());

        // the tenth answer closes the series: the next exercise opens with
        // the ranking
        QVERIFY(b.rispondi("Text1", "1"));
        QString voto;
        b.allaClassifica([&](QDialog* d) { voto = trova<QLabel>(d, "RISULTATO")->text(); });
        b.s.caso.metti({0});
        b.s.caso.coda += passo(2, 1, 2);
        QVERIFY(b.rispondi("Text2", "8"));
        QCOMPARE(voto, QStringLiteral("esercitati!"));
        QCOMPARE(b.domande(), 0);
        QCOMPARE(b.errori(), 0);
        QCOMPARE(b.testo("LbDomande"), QStringLiteral("0"));
        QCOMPARE(b.f->potenzaDenominatore(), 4);
        QVERIFY(b.suoni().contains("sbagliato1") && b.suoni().contains("premivia"));
        QCOMPARE(motore::prova::suoniMancanti(b.suoni()), QString());
    }
};

QTEST_MAIN(TstPartraise)
#include "tst_partraise.moc"
