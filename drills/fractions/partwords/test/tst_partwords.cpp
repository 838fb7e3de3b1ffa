// partwords: the table's quotients and kinds re-derived with exact
// fractions, and questions answered through the real form with the mouse.

#include "form1.h"
#include "tabelle.h"
#include "testi.h"

#include "comune/prova.h"
#include "prova/banco.h"

using namespace frame;
using frazioni::prova::Banco;
using frazioni::prova::Razionale;
using partwords::Form1;

namespace {

// The draw of a question: the row, then (when given) the type tries.
void poni(Banco<Form1>& b, int riga, std::initializer_list<int> tipi) {
    b.s.caso.metti({(riga + 0.5) / partwords::numeroRighe});
    for (int t : tipi) b.s.caso.metti({(t - 1 + 0.5) / 4});
}

}  // namespace

class TstPartwords : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaApplicazione(); }

    void tabelle_data() {
        QTest::addColumn<int>("riga");
        QTest::addColumn<QString>("quoziente");
        QTest::addColumn<int>("tipo");
        const int p = partwords::propria, i = partwords::impropria, a = partwords::apparente;
        const std::pair<const char*, int> righe[] = {
            {"0,6666667", p}, {"1,5", i},       {"0,75", p},  {"1,333333", i},  {"1,666667", i},
            {"2", a},         {"2", a},         {"2,2", i},   {"0,4545455", p}, {"0,625", p},
            {"4,6", i},       {"2", a},         {"1", a},     {"0,8666667", p}, {"0,9", p},
            {"3,333333", i},  {"5", a},         {"1,117647", i}, {"0,8947368", p}, {"0,3333333", p}};
        for (int r = 0; r < partwords::numeroRighe; ++r)
            QTest::addRow("riga %d", r) << r << QString(righe[r].first) << righe[r].second;
    }
    void tabelle() {
        QFETCH(int, riga);
        QFETCH(QString, quoziente);
        QFETCH(int, tipo);
        const auto& f = partwords::tabellaFrazioni[riga];
        const int n = QByteArray(f.numeratore).toInt(), d = QByteArray(f.denominatore).toInt();
        QCOMPARE(partwords::quozienteTesto(n, d), quoziente);
        QCOMPARE(int(partwords::tipo(n, d)), tipo);
        // the same kind from the exact fraction
        const Razionale q(n, d);
        const int esatto = q.n < q.d ? partwords::propria : q.d == 1 ? partwords::apparente : partwords::impropria;
        QCOMPARE(esatto, tipo);
        // the text is the quotient to seven significant digits
        const double v = QString(quoziente).replace(u',', u'.').toDouble();
        QVERIFY(std::abs(v - double(n) / d) <= 5e-7 * std::max(1.0, double(n) / d));
    }

    // A question of each type, answered wrong and right with the mouse.
    void domande() {
        Banco<Form1> b;
        for (const char* n : {"numeratore", "denominatore", "quoziente", "Label1", "Text1", "Command1"})
            QVERIFY2(!b.visibile(n), n);
        poni(b, 5, {4});
        b.clic("VIA");
        QCOMPARE(b.testo("LbCodice"), QStringLiteral("5 4"));
        QCOMPARE(b.testo("avviso"), partwords::testi::tipoFrazione);
        QCOMPARE(b.testo("numeratore") + u'/' + b.testo("denominatore") + u'=' + b.testo("quoziente"),
                 QStringLiteral("6/3=2"));
        QVERIFY(b.visibile("Label1") && b.visibile("Label2") && b.visibile("Label3"));
        b.clic("Label2");
        b.clic("numeratore");
        QCOMPARE(b.errori(), 2);
        QVERIFY(b.visibile("Label1"));
        b.s.caso.metti({0});  // the praise sound
        poni(b, 0, {4, 3});  // type 4 is taken in this group: drawn again
        b.clic("Label3");
        QCOMPARE(b.domande(), 3);
        QCOMPARE(b.f->tipoDomanda(), 3);
        QCOMPARE(b.testo("avviso"), partwords::testi::cliccaQuoziente);
        QCOMPARE(b.testo("quoziente"), QStringLiteral("0,6666667"));
        QVERIFY(!b.visibile("Label1") && !b.visibile("Label3"));
        QCOMPARE(frazioni::prova::sfondo(b.w("avviso")), 0xC0FFFFu);
        b.clic("denominatore");
        QCOMPARE(b.errori(), 3);
        // the fifth answer: the next question opens with the ranking
        QString voto;
        b.allaClassifica([&](QDialog* d) { voto = trova<QLabel>(d, "RISULTATO")->text(); });
        b.s.caso.metti({0});
        poni(b, 0, {3, 4, 1});  // the third of the group: the one type left
        b.clic("quoziente");
        QCOMPARE(voto, QStringLiteral("sufficiente"));
        QCOMPARE(b.domande(), 0);
        QCOMPARE(b.testo("LbErrori"), QStringLiteral("0"));
        QCOMPARE(b.f->tipoDomanda(), 1);
        QCOMPARE(b.testo("avviso"), partwords::testi::cliccaNumeratore);
        // active again after the ranking, the form gives no button the focus
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(b.f.get());
        QVERIFY(!qobject_cast<QAbstractButton*>(QApplication::focusWidget()));
        b.s.caso.metti({0});
        poni(b, 12, {1});  // a new group: any type, the last one too
        b.clic("numeratore");
        QCOMPARE(b.testo("LbCodice"), QStringLiteral("12 1"));
        b.s.caso.metti({0});
        poni(b, 12, {4});
        b.clic("numeratore");
        b.clic("Label2");  // 7/7 is apparent
        QCOMPARE(b.errori(), 1);
        b.s.caso.metti({0});
        poni(b, 19, {2});
        b.clic("Label3");
        QCOMPARE(b.testo("avviso"), partwords::testi::cliccaDenominatore);
        QVERIFY(b.suoni().contains("sbagliato1") && b.suoni().contains("premivia"));
        QCOMPARE(motore::prova::suoniMancanti(b.suoni()), QString());
    }
};

QTEST_MAIN(TstPartwords)
#include "tst_partwords.moc"
