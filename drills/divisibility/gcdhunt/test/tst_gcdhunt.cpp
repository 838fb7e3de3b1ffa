// gcdhunt driven as a pupil would: an exercise drawn, the GCD row and the
// LCM row typed box by box, the OK buttons, the next exercise and the
// ranking form.

#include "form1.h"
#include "tabelle.h"
#include "testi.h"

#include "prova/prova.h"

#include "frame/avvio.h"
#include "frame/clic.h"
#include "frame/piattaforma.h"
#include "frame/unita.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QWindow>

#include <numeric>

using namespace frame;
using gcdhunt::esercizi;
using gcdhunt::Form1;
namespace testi = gcdhunt::testi;

namespace {

using Banco = prova::Banco<Form1>;

bool primo(qint64 n) {
    if (n < 2) return false;
    for (qint64 d = 2; d * d <= n; ++d)
        if (n % d == 0) return false;
    return true;
}

// A product of powers with prime bases in ascending order.
void fattorizzazione(const fattori::Fattori& f) {
    int base = 1;
    for (int j = 0; j < f.quante(); ++j) {
        const auto& p = f.p[static_cast<std::size_t>(j)];
        QVERIFY(primo(p.base) && p.base > base && p.esponente >= 1);
        base = p.base;
    }
}

void scegli(Banco& b, int r) { b.s.caso.metti({(r + 0.5) / 21}); }

// The row's powers typed right, box by box.
void scriviRiga(Banco& b, const char* caselle, const fattori::Fattori& f) {
    for (int k = 1; f.cella(k) && k <= 10; ++k)
        b.scrivi(QStringLiteral("%1_%2").arg(caselle).arg(k), QString::number(f.cella(k)));
}

// A whole exercise typed right.
void risolvi(Banco& b, int r) {
    const auto& e = esercizi[static_cast<std::size_t>(r)];
    scriviRiga(b, "Text1", e.mcd.fattori);
    b.clic("Command1");
    scriviRiga(b, "Text2", e.mcm.fattori);
    if (e.mcm.fattori.quante() < 5) b.clic("Command2");
}

}  // namespace

class TstGcdhunt : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaApplicazione(); }

    // Every caption is the factorisation of its number; the GCD and LCM
    // cells are the gcd and lcm of the row, and the product of their powers.
    void tabella_data() {
        QTest::addColumn<int>("r");
        for (int r = 0; r < 21; ++r) QTest::addRow("%d", r) << r;
    }
    void tabella() {
        QFETCH(int, r);
        const auto& e = esercizi[static_cast<std::size_t>(r)];
        qint64 mcd = 0, mcm = 1;
        int quanti = 0;
        for (const auto& n : e.numeri) {
            if (n.valore == 0) {
                QCOMPARE(n.fattori.quante(), 0);
                continue;
            }
            ++quanti;
            fattorizzazione(n.fattori);
            QVERIFY(n.fattori.quante() <= 4);
            QCOMPARE(n.fattori.prodotto(), n.valore);
            mcd = std::gcd(mcd, n.valore);
            mcm = std::lcm(mcm, n.valore);
        }
        QVERIFY(quanti == 4 || (quanti == 3 && e.numeri[3].valore == 0 && r >= 1 && r <= 3));
        QCOMPARE(e.mcd.valore, mcd);
        QCOMPARE(e.mcm.valore, mcm);
        QCOMPARE(e.mcd.fattori.prodotto(), mcd);
        QCOMPARE(e.mcm.fattori.prodotto(), mcm);
        if (mcd == 1) {
            QCOMPARE(e.mcd.fattori.quante(), 1);
            QCOMPARE(e.mcd.fattori.cella(1), 1);
            QCOMPARE(e.mcd.fattori.cella(2), 1);
        } else {
            fattorizzazione(e.mcd.fattori);
        }
        fattorizzazione(e.mcm.fattori);
        QCOMPARE(e.mcd.fattori.cella(e.mcd.fattori.quante() * 2 + 1), 0);
    }

    // Typed through the window into the first GCD box: a word and an
    // almost whole base are wrong, each counted once, and empty the box.
    void senzaNumeroDallaFinestra() {
        Banco b;
        scegli(b, 0);
        b.clic("VIA");
        QCOMPARE(QApplication::focusWidget(), b.box("Text1_1"));
        const QString base = QString::number(esercizi[0].mcd.fattori.cella(1));
        QStringList visti;
        for (const QString& t : {QStringLiteral("due"), base + QStringLiteral(",0000000000000001")}) {
            b.s.pausa.durante = [&] { visti << b.testo("gratifica"); };
            scriviReale(b.f.get(), t);
            QCOMPARE(b.box("Text1_1")->text(), QString());
        }
        QCOMPARE(visti, QStringList(2, QStringLiteral("NO RIPROVA")));
        QCOMPARE(b.f->serie()->m.errori, 2);
        QCOMPARE(b.f->serie()->m.domande, 2);
        scriviReale(b.f.get(), base);
        QVERIFY(!b.box("Text1_1")->isEnabled());
        QCOMPARE(b.f->serie()->m.errori, 2);
    }

    void avvio() {
        Banco b;
        QCOMPARE(b.testo("avviso"), testi::iniziare);
        QCOMPARE(b.testo("avviso1"), QString());
        QCOMPARE(b.s.lettore.nomi(), QStringList{"premivia"});
        for (const char* n : {"Lb1_0", "Lb4_15", "lbMassimo", "Text1_1", "Text2_1", "Command1", "Command2", "Label1",
                              "Label3", "Lbminimo", "LbTempo"})
            QVERIFY2(!b.w(n)->isVisible(), n);
        QVERIFY(b.w("VIA")->isVisible());
    }

    // Row 0 with wrong steps on the way: 60, 350, 360, 14850; GCD 2 * 5,
    // LCM 2^3 * 3^3 * 5^2 * 7 * 11.
    void esercizio() {
        Banco b;
        scegli(b, 0);
        b.clic("VIA");
        QCOMPARE(b.testo("LbCodice"), QStringLiteral("0"));
        QCOMPARE(b.testo("LbDomande"), QStringLiteral("0"));
        const QStringList riga1 = {"60", "=", "2", "2", "*", "3", "", "*", "5", "", "", "", "", "", "", ""};
        for (int c = 0; c < 16; ++c) {
            QCOMPARE(b.testo(QStringLiteral("Lb1_%1").arg(c)), riga1[c]);
            QVERIFY(b.w(QStringLiteral("Lb1_%1").arg(c))->isVisible());
        }
        QCOMPARE(b.testo("Lb4_0"), QStringLiteral("14850"));
        QCOMPARE(b.testo("Lb4_14"), QString());
        QCOMPARE(b.testo("avviso1"), testi::massimo);
        QCOMPARE(b.w("avviso1")->palette().color(QPalette::WindowText), colore(0xFF0000));
        QCOMPARE(b.testo("avviso"), testi::scriviBase);
        QCOMPARE(QApplication::focusWidget(), b.box("Text1_1"));

        // an empty box: no answer; a 0 is emptied and wrong; the larger base first is wrong
        b.scrivi("Text1_1", "");
        QCOMPARE(b.f->serie()->m.domande, 0);
        b.s.pausa.durante = [&] { QCOMPARE(b.box("Text1_1")->text(), QString()); };
        b.scrivi("Text1_1", "00");
        b.s.pausa.durante = {};
        for (const char* t : {"5", " 2", "02", "+2", "2,0", "2a"}) b.scrivi("Text1_1", t);
        QCOMPARE(b.f->serie()->m.errori, 7);
        QCOMPARE(QApplication::focusWidget(), b.box("Text1_1"));
        b.scrivi("Text1_1", "2");
        QCOMPARE(b.testo("avviso"), testi::esponente);
        QVERIFY(!b.box("Text1_1")->isEnabled());
        QVERIFY(!b.w("Command1")->isVisible());
        b.scrivi("Text1_2", "1");
        QCOMPARE(b.box("Text1_2")->text(), QString());
        QCOMPARE(b.testo("Label1"), QStringLiteral("2"));
        for (const char* n : {"Label1", "lbuguale1", "Label3", "Command1"}) QVERIFY2(b.w(n)->isVisible(), n);
        QCOMPARE(b.testo("avviso"), testi::seHaiFinito);

        // OK before the row is complete: wrong, back to the open base box
        b.clic("Command1");
        QCOMPARE(b.f->serie()->m.errori, 8);
        QVERIFY(b.w("Command1")->isVisible());
        QCOMPARE(QApplication::focusWidget(), b.box("Text1_3"));
        QVERIFY(!b.w("per1")->isVisible());
        b.scrivi("Text1_3", "5");
        QVERIFY(b.w("per1")->isVisible());
        b.scrivi("Text1_4", "1");
        QCOMPARE(b.testo("Label1"), QStringLiteral("10"));
        // nothing is right after the last power
        b.scrivi("Text1_5", "7");
        QCOMPARE(b.f->serie()->m.errori, 9);
        QCOMPARE(QApplication::focusWidget(), b.box("Text1_5"));

        // the GCD confirmed: its open box closes, the LCM row opens
        b.clic("Command1");
        QVERIFY(!b.w("Command1")->isVisible());
        QVERIFY(!b.box("Text1_5")->isEnabled());
        QVERIFY(b.w("Lbminimo")->isVisible() && b.w("lbuguale2")->isVisible());
        QCOMPARE(b.testo("avviso1"), testi::minimo);
        QCOMPARE(b.w("avviso1")->palette().color(QPalette::WindowText), colore(0x0000C0));
        QCOMPARE(b.testo("avviso"), testi::scriviBase);
        QCOMPARE(QApplication::focusWidget(), b.box("Text2_1"));

        // the LCM row erases an accepted 1 before the praise
        for (const char* t : {"2", "3", "3", "3", "5", "2", "7"}) b.scrivi(t);
        QCOMPARE(b.testo("Label2"), QStringLiteral("5400"));
        QVERIFY(b.w("mol3")->isVisible() && !b.w("mol4")->isVisible());
        b.s.pausa.durante = [&] { QCOMPARE(b.box("Text2_8")->text(), QString()); };
        b.scrivi("Text2_8", "1");
        b.s.pausa.durante = {};
        QCOMPARE(b.testo("Label2"), QStringLiteral("37800"));
        b.clic("Command2");  // one power short
        QCOMPARE(QApplication::focusWidget(), b.box("Text2_9"));
        b.scrivi("Text2_9", "11");
        const int prima = b.f->serie()->m.domande;
        b.s.lettore.svuota();
        // the tenth box: two praises, the exercise done
        b.scrivi("Text2_10", "1");
        QCOMPARE(b.f->serie()->m.domande, prima + 2);
        QCOMPARE(b.testo("Label2"), QStringLiteral("415800"));
        QVERIFY(!b.w("Command2")->isVisible());
        QCOMPARE(b.testo("avviso"), testi::proseguire);
        QCOMPARE(b.s.lettore.nomi().last(), QStringLiteral("premivia"));
        QVERIFY(b.w("VIA")->isVisible());
        QCOMPARE(QApplication::focusWidget(), b.w("VIA"));
        QCOMPARE(b.f->serie()->m.errori, 10);
        QCOMPARE(b.f->serie()->m.domande, 10 + 5 + 11);

        // the next start grades the series, then clears both rows
        QString voto;
        prova::allaClassifica([&](QDialog* d) { voto = trova<QLabel>(d, "RISULTATO")->text(); });
        scegli(b, 1);
        b.clic("VIA");
        QCOMPARE(voto, QStringLiteral("esercitati!"));
        QCOMPARE(b.testo("LbDomande"), QStringLiteral("0"));
        QCOMPARE(b.testo("Lb4_0"), QString());
        QVERIFY(b.w("Lb4_0")->isVisible());
        for (const char* n : {"Command1", "Command2", "per1", "mol1", "Label1", "Label2", "Label3", "Lbminimo",
                              "Text2_1", "Text1_2"})
            QVERIFY2(!b.w(n)->isVisible(), n);
        QCOMPARE(b.box("Text1_1")->text(), QString());
        QCOMPARE(b.testo("avviso1"), testi::massimo);
    }

    // Whole exercises typed right: the results shown as plain digits; a
    // five-power LCM ends on its tenth box.
    void risultati_data() {
        QTest::addColumn<int>("r");
        QTest::addColumn<QString>("mcd");
        QTest::addColumn<QString>("mcm");
        QTest::newRow("m.c.m. 57788640") << 10 << "49" << "57788640";
        QTest::newRow("M.C.D. 1") << 5 << "1" << "1842750";
        QTest::newRow("tre numeri") << 1 << "560" << "274400";
    }
    void risultati() {
        QFETCH(int, r);
        QFETCH(QString, mcd);
        QFETCH(QString, mcm);
        Banco b;
        scegli(b, r);
        b.clic("VIA");
        risolvi(b, r);
        QCOMPARE(b.testo("Label1"), mcd);
        QCOMPARE(b.testo("Label2"), mcm);
        QCOMPARE(b.f->serie()->m.errori, 0);
        const auto& e = esercizi[static_cast<std::size_t>(r)];
        QCOMPARE(b.f->serie()->m.domande, 2 * e.mcd.fattori.quante() + 1 + 2 * e.mcm.fattori.quante() + 1);
        if (mcd == "1") QCOMPARE(b.box("Text1_1")->text(), QStringLiteral("1"));
        QVERIFY(b.w("VIA")->isVisible());
    }

    // "PROSEGUI" at a series' end restarts the series clock: a faultless
    // series is timed from there and can set a best time.
    void orologioDellaSerie() {
        Banco b;
        scegli(b, 13);
        b.clic("VIA");
        QCOMPARE(b.f->serie()->m.inizioSerie, b.s.orologio.t);
        b.s.orologio.avanza(500);
        risolvi(b, 13);
        prova::allaClassifica();
        scegli(b, 18);
        b.clic("VIA");
        const double inizio = b.s.orologio.t;
        QCOMPARE(b.f->serie()->m.inizioSerie, inizio);
        risolvi(b, 18);
        QString record;
        prova::allaClassifica([&](QDialog* d) { record = trova<QLabel>(d, "LbNuovoRecord")->text(); });
        scegli(b, 4);
        b.clic("VIA");
        QCOMPARE(record, QStringLiteral("Nuovo Record!"));
        QVERIFY(b.f->serie()->m.primato < 100);
    }

    // FINE, or the window closed from outside, inside a feedback pause:
    // the program ends, the form outlives its handler, and the handler
    // runs on without pausing or grading again.
    void chiusuraInPausa_data() {
        QTest::addColumn<bool>("finestra");
        QTest::newRow("FINE") << false;
        QTest::newRow("finestra") << true;
    }
    void chiusuraInPausa() {
        QFETCH(bool, finestra);
        Banco b;
        mostraPienoSchermo(b.f.get());
        scegli(b, 13);
        b.clic("VIA");
        const int pause = b.s.pausa.pause.size();
        b.s.pausa.durante = [&] {
            if (finestra)
                QVERIFY(b.f->windowHandle()->close());
            else
                clicReale(b.w("FINE"));
        };
        b.scrivi("Text1_1", "5");
        QVERIFY(inChiusura());
        QVERIFY(!b.f->isVisible());
        QPointer<QWidget> vivo = b.f.get();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(vivo);
        // nothing waits any more: a whole exercise runs without a pause
        b.s.pausa.durante = {};
        b.scrivi("Text1_1", "5");
        b.scrivi("Text1_2", "2");
        QCOMPARE(b.s.pausa.pause.size(), pause + 1);
    }

    void foto() {
        Banco b;
        scegli(b, 10);
        b.clic("VIA");
        for (const char* t : {"7", "2"}) b.scrivi(t);
        b.clic("Command1");
        for (const char* t : {"2", "5", "3", "4", "5", "1", "7", "3"}) b.scrivi(t);
        prova::foto(b.f.get(), "gcdhunt");
    }
};

QTEST_MAIN(TstGcdhunt)
#include "tst_gcdhunt.moc"
