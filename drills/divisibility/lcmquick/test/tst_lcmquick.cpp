// lcmquick driven as a pupil would: a list drawn, numbers struck, OK,
// RIFACCIO, the LCM typed, the next list and the ranking form.

#include "form1.h"
#include "tabelle.h"
#include "testi.h"

#include "prova/prova.h"

#include "frame/avvio.h"
#include "frame/clic.h"
#include "frame/piattaforma.h"
#include "frame/unita.h"

#include <QApplication>
#include <QPushButton>

#include <numeric>

using namespace frame;
using lcmquick::Form1;
using lcmquick::tabellaMcm;
namespace testi = lcmquick::testi;

namespace {

using Banco = prova::Banco<Form1>;

void scegli(Banco& b, int r) { b.s.caso.metti({(r + 0.5) / 21}); }
QWidget* cella(Banco& b, int k) { return b.f->scelte()->cella(k); }
void colpisci(Banco& b, std::initializer_list<int> celle) {
    for (int k : celle) QTest::mouseClick(cella(b, k), Qt::LeftButton);
}

}  // namespace

class TstLcmquick : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaApplicazione(); }

    // The captions spell the list; the numbers to strike are those that
    // divide another one; the LCM is that of the list and of what is left.
    void tabella_data() {
        QTest::addColumn<int>("r");
        for (int r = 0; r < 21; ++r) QTest::addRow("%d", r) << r;
    }
    void tabella() {
        QFETCH(int, r);
        const auto& e = tabellaMcm[static_cast<std::size_t>(r)];
        QCOMPARE(QString(e.caselle[1]), QStringLiteral("("));
        QList<int> numeri;
        int k = 2;
        for (; k <= 7; ++k) {
            QString c = e.caselle[static_cast<std::size_t>(k)];
            if (c == ")") break;
            const bool virgola = c.endsWith(',');
            if (virgola) c.chop(1);
            bool ok = false;
            numeri << c.toInt(&ok);
            QVERIFY2(ok, e.caselle[static_cast<std::size_t>(k)]);
            const bool ultimo = QString(e.caselle[static_cast<std::size_t>(k + 1)]) == ")";
            QCOMPARE(virgola, !ultimo);  // no comma before ")"
        }
        QVERIFY(numeri.size() >= 4 && numeri.size() <= 6);
        QCOMPARE(QString(e.caselle[static_cast<std::size_t>(k)]), QStringLiteral(")"));
        for (int j = k + 1; j <= 8; ++j) QCOMPARE(QString(e.caselle[static_cast<std::size_t>(j)]), QString());
        qint64 tutti = 1, rimasti = 1;
        for (int p = 0; p < numeri.size(); ++p) {
            bool divide = false;
            for (int q = 0; q < numeri.size(); ++q) divide = divide || (q != p && numeri[q] % numeri[p] == 0);
            QCOMPARE(e.daTogliere(p + 2), qint16(divide));
            tutti = std::lcm(tutti, numeri[p]);
            if (!divide) rimasti = std::lcm(rimasti, numeri[p]);
        }
        for (int c = numeri.size() + 2; c <= 7; ++c) QCOMPARE(e.daTogliere(c), qint16(0));
        QCOMPARE(qint64(e.mcm), tutti);
        QCOMPARE(qint64(e.mcm), rimasti);
    }

    void avvio() {
        Banco b;
        QCOMPARE(b.testo("avviso"), testi::iniziare);
        QCOMPARE(b.s.lettore.nomi(), QStringList{"premivia"});
        for (const char* n : {"Label1", "CbDomande_1", "Frame2", "LbTempo"}) QVERIFY2(!b.w(n)->isVisible(), n);
        QVERIFY(b.w("Command1")->isVisible() && !b.w("Command1")->isEnabled());
        QVERIFY(b.w("Command2")->isVisible() && !b.w("Command2")->isEnabled());
    }

    // Row 0, (4, 10, 5, 3, 30, 15): a wrong strike, RIFACCIO, the right
    // strikes, wrong answers, then 60; the sixth step grades the series.
    void esercizio() {
        Banco b;
        scegli(b, 0);
        b.clic("VIA");
        QVERIFY(!b.w("VIA")->isVisible());
        QCOMPARE(b.testo("LbCodice"), QStringLiteral("0"));
        QCOMPARE(b.testo("avviso"), testi::sottomultipli);
        QCOMPARE(b.testo("CbDomande_3"), QStringLiteral("10,"));
        QCOMPARE(b.testo("CbDomande_8"), QStringLiteral(")"));
        QVERIFY(b.w("Label1")->isVisible() && b.w("Command1")->isEnabled());

        // too few struck: wrong, with the two-second pause; every strike undone
        colpisci(b, {3, 4});
        QVERIFY(b.w("LbTempo")->isVisible());
        QVERIFY(!cella(b, 3)->isEnabled());
        QCOMPARE(QApplication::focusWidget(), b.w("Command1"));
        b.clic("Command1");
        QCOMPARE(b.s.pausa.pause.last().secondi, 2.0);
        QCOMPARE(b.f->serie()->m.errori, 1);
        QCOMPARE(b.f->scelte()->scelti, std::vector<qint16>(9, 0));
        QVERIFY(cella(b, 3)->isEnabled());

        // RIFACCIO counts nothing
        colpisci(b, {2});
        b.clic("Command2");
        QVERIFY(cella(b, 2)->isEnabled());
        QCOMPARE(b.f->serie()->m.domande, 1);

        // the brackets are not judged
        colpisci(b, {1, 3, 4, 5, 7, 8});
        QVERIFY(cella(b, 1)->isEnabled());
        b.clic("Command1");
        QCOMPARE(b.f->serie()->m.domande, 2);
        QVERIFY(b.w("Frame2")->isVisible());
        QVERIFY(!b.w("Command1")->isVisible() && !b.w("Command2")->isVisible());
        QCOMPARE(b.testo("avviso"), testi::scriviMcm);
        QCOMPARE(b.w("avviso")->palette().color(QPalette::Window), colore(0xFFFFC0));
        QCOMPARE(QApplication::focusWidget(), b.box("Text1"));

        // a click on a number left changes nothing now
        colpisci(b, {2, 6});
        QVERIFY(cella(b, 2)->isEnabled() && cella(b, 6)->isEnabled());
        QCOMPARE(b.f->scelte()->scelti, std::vector<qint16>({0, 1, 0, 1, 1, 1, 0, 1, 1}));
        QVERIFY(b.w("Frame2")->isVisible());
        QCOMPARE(QApplication::focusWidget(), b.box("Text1"));

        // an empty box is no answer; a word, a fraction, an almost whole or
        // a huge number is wrong
        b.scrivi("Text1", "");
        b.scrivi("Text1", "   ");
        QCOMPARE(b.f->serie()->m.domande, 2);
        for (const char* t : {"sessanta", "60,4", "59.5", "60,0000000000000001", "99999999999999999999"}) {
            b.scrivi("Text1", t);
            QCOMPARE(b.box("Text1")->text(), QString());
        }
        QCOMPARE(b.f->serie()->m.errori, 6);
        QCOMPARE(b.f->serie()->m.domande, 7);

        QString voto;
        prova::allaClassifica([&](QDialog* d) { voto = trova<QLabel>(d, "RISULTATO")->text(); });
        b.s.caso.metti({0.1});  // the praise sound
        scegli(b, 18);
        b.scrivi("Text1", " 60 ");
        QCOMPARE(voto, QStringLiteral("esercitati!"));
        QCOMPARE(b.testo("LbDomande"), QStringLiteral("0"));
        QCOMPARE(b.testo("LbErrori"), QStringLiteral("0"));
        QCOMPARE(b.testo("LbCodice"), QStringLiteral("18"));
        QVERIFY(!b.w("Frame2")->isVisible());
        QVERIFY(b.w("Command1")->isVisible() && b.w("Command1")->isEnabled());
        for (int k = 1; k <= 8; ++k) QVERIFY(cella(b, k)->isEnabled());
        QCOMPARE(b.box("Text1")->text(), QString());
    }

    // Stored as shown, without the comma before ")".
    void didascalie_data() {
        QTest::addColumn<int>("r");
        QTest::addColumn<QString>("lista");
        QTest::newRow("14") << 14 << "(55,2,5,11,10)";
        QTest::newRow("19") << 19 << "(2,5,10,11)";
        QTest::newRow("20") << 20 << "(2,10,5,19)";
        QTest::newRow("8") << 8 << "(4,5,2,7,5,20)";
    }
    void didascalie() {
        QFETCH(int, r);
        QFETCH(QString, lista);
        Banco b;
        scegli(b, r);
        b.clic("VIA");
        QString s;
        for (int k = 1; k <= 8; ++k) s += b.testo(QStringLiteral("CbDomande_%1").arg(k));
        QCOMPARE(s, lista);
    }

    // The cells of a long list never cover one another, at any size.
    void celleSenzaSovrapporsi() {
        Banco b;
        scegli(b, 18);  // (13, 65, 10, 2, 5, 130)
        b.clic("VIA");
        for (QSize d : {QSize(800, 600), QSize(1280, 1024), QSize(1920, 1080), QSize(640, 600)}) {
            b.f->resize(d);
            for (int k = 2; k <= 8; ++k) QVERIFY(cella(b, k)->x() > cella(b, k - 1)->geometry().right());
        }
    }

    // The rows come in cycles of all 21, then every mark is cleared and
    // the next cycle starts from the row drawn.
    void ciclo() {
        Banco b;
        for (int r = 20; r >= 0; --r) {
            scegli(b, r);
            QCOMPARE(b.f->estraiRiga(), r);
        }
        b.s.caso.predefinito = 0.5;  // stuck on row 10
        QCOMPARE(b.f->estraiRiga(), 10);
        for (int r = 0; r < 21; ++r) QCOMPARE(b.f->esercizioUsato[static_cast<std::size_t>(r)], qint16(r == 10));
    }

    void fineInPausa() {
        Banco b;
        b.clic("VIA");
        b.s.pausa.durante = [&] { clicReale(b.w("FINE")); };
        b.clic("Command1");
        QVERIFY(!b.f->isVisible());
        QVERIFY(inChiusura());
    }

    void foto() {
        Banco b;
        scegli(b, 18);
        b.clic("VIA");
        colpisci(b, {2, 4, 5});
        prova::foto(b.f.get(), "lcmquick-barrati");
        colpisci(b, {3, 6});
        b.clic("Command1");
        b.box("Text1")->setText("13");
        prova::foto(b.f.get(), "lcmquick-risposta");
    }
};

QTEST_MAIN(TstLcmquick)
#include "tst_lcmquick.moc"
