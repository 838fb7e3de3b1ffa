// partsum: the table re-derived with exact fractions, and exercises
// worked through the real form as a pupil would.

#include "form1.h"
#include "tabelle.h"
#include "testi.h"

#include "comune/prova.h"
#include "prova/banco.h"

#include "frame/clic.h"

#include <QPointer>

#include <numeric>

using namespace frame;
using frazioni::prova::Banco;
using frazioni::prova::Razionale;
using partsum::Form1;

namespace {

// Returns the middle of row riga's share of [0, 1); poni queues it as the next random value. For
// row 2 of 11 it is 2.5 / 11, about 0.227, well inside that row's slice.
double valore(int riga) { return (riga + 0.5) / partsum::numeroRighe; }

// Returns a solution cell as a QString. An empty cell gives an empty QString, so it compares equal
// to QString().
QString cella(int riga, int colonna) { return QString::fromUtf8(partsum::tabella[riga].soluzioni[colonna]); }

// Poses row riga (the first value a praise sound takes, when one comes).
void poni(Banco<Form1>& b, int riga, bool dopoPremio) {
    if (dopoPremio) b.s.caso.metti({0});
    b.s.caso.metti({valore(riga)});
}

}  // namespace

// tabelle recomputes every table row from its cells alone. The other slots drive Form1 through
// Banco, with the draws queued beforehand by poni.
class TstPartsum : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaApplicazione(); }

    void tabelle_data() {
        QTest::addColumn<int>("riga");
        // Adds one data row for each table row.
        for (int r = 0; r < partsum::numeroRighe; ++r) QTest::addRow("riga %d", r) << r;
    }
    void tabelle() {
        QFETCH(int, riga);
        const auto& c = partsum::tabella[riga].celle;
        // mcm is the least common multiple of the five denominators, and an empty denominator (a
        // whole number) counts as 1. In row 0 the denominators are 2, 3, 5, 3 and 3, which gives
        // 30, as in cell 0.
        qint64 mcm = 1;
        for (int k = 0; k < 5; ++k) {
            const QByteArray d(c[3 * k + 1]);
            mcm = std::lcm(mcm, d.isEmpty() ? 1 : d.toLongLong());
            // The operator cells 2, 5, 8 and 11 stand before terms 2 to 5, so they are checked
            // only from k = 1.
            if (k) QVERIFY(QByteArray(c[3 * k - 1]) == "+" || QByteArray(c[3 * k - 1]) == "-");
        }
        QCOMPARE(cella(riga, 0), QString::number(mcm));
        QCOMPARE(cella(riga, 7), QString::number(mcm));
        Razionale somma;
        qint64 numeratore = 0;
        for (int k = 0; k < 5; ++k) {
            // Each term's numerator is rescaled to the denominator mcm. In row 8 (mcm 20), 5/4
            // gives 25 and 1/5 gives 4, matching cells 1 and 2.
            const Razionale t = Razionale::da(c[3 * k], c[3 * k + 1]);
            const qint64 n = t.n * (mcm / t.d);
            QCOMPARE(cella(riga, k + 1), QString::number(n));
            // The first term has no operator before it and is always added.
            const bool meno = k && QByteArray(c[3 * k - 1]) == "-";
            somma = meno ? somma - t : somma + t;
            numeratore += meno ? -n : n;
        }
        // The numerator summed over mcm must equal the exact sum. In row 8 that is 25 - 4 - 8 - 8
        // - 5 = 0.
        QCOMPARE(Razionale(numeratore, mcm), somma);
        QCOMPARE(cella(riga, 6), QString::number(numeratore));
        // In row 2 the numerator is 4 over 10, and gcd 2 means it is not in lowest terms, so cells
        // 8 and 9 must read 2 and 5. In row 8 it is 0 over 20, so cell 8 is "0" and cell 9 stays
        // empty.
        const bool ridotta = std::gcd(numeratore, mcm) == 1;
        QCOMPARE(cella(riga, 8), ridotta ? QString() : QString::number(somma.n));
        QCOMPARE(cella(riga, 9), ridotta || somma.d == 1 ? QString() : QString::number(somma.d));
    }

    // Row 2 worked with a wrong step, through the real handlers; its end
    // opens the ranking and poses the next exercise.
    void esercizio() {
        Banco<Form1> b;
        for (const char* n : {"Frame2", "Frame3", "Frame4", "Command1", "Command2", "LbTempo", "dati_0", "Text1"})
            QVERIFY2(!b.visibile(n), n);
        // Poses row 2 (4/5 + 6/5 - 3/10 - 2/5 - 9/10) with no praise before it.
        poni(b, 2, false);
        b.clic("VIA");
        QVERIFY(!b.visibile("VIA"));
        QCOMPARE(b.testo("avviso"), partsum::testi::scriviMcm);
        QCOMPARE(frazioni::prova::sfondo(b.w("avviso")), 0xFFFFC0u);
        QStringList posto;
        for (int i = 0; i <= 13; ++i) posto << b.testo(QStringLiteral("dati_%1").arg(i));
        QCOMPARE(posto.join(u' '), QStringLiteral("4 5 + 6 5 - 3 10 - 2 5 - 9 10"));
        QVERIFY(b.visibile("Frame2") && b.visibile("espressione") && !b.visibile("Nx_1"));

        // The mcm of row 2 is 10. Once it is right, the box is locked and turns green.
        QVERIFY(b.rispondi("Text1", "10"));
        QVERIFY(!b.w("Text1")->isEnabled());
        QCOMPARE(frazioni::prova::sfondo(b.w("Text1")), 0xC0FFC0u);
        QCOMPARE(b.testo("avviso"), partsum::testi::calcolaNumeratore);
        // an Enter in the pause of a praise is dropped, not judged later
        b.s.pausa.durante = [&] {
            QTest::keyClicks(b.w("Nx_2"), QStringLiteral("12"));
            QTest::keyClick(b.w("Nx_2"), Qt::Key_Return);
        };
        QVERIFY(b.rispondi("Nx_1", "8"));
        QCOMPARE(b.domande(), 2);
        QVERIFY(b.rispondi("Nx_2", "12"));
        QVERIFY(b.visibile("segno_2") && !b.visibile("segno_3"));
        QCOMPARE(b.testo("segno_2"), QStringLiteral("-"));
        // "03" is equal to 3 as a number, yet it is judged wrong and the box stays open for a new
        // try.
        QVERIFY(b.rispondi("Nx_3", "03"));  // compared as text
        QCOMPARE(b.errori(), 1);
        QVERIFY(b.w("Nx_3")->isEnabled());
        // Blanks around the text are accepted.
        QVERIFY(b.rispondi("Nx_3", " 3 "));
        QVERIFY(b.rispondi("Nx_4", "4"));
        QVERIFY(b.rispondi("Nx_5", "9"));
        QVERIFY(b.visibile("Frame3"));
        QCOMPARE(b.testo("Label6"), QStringLiteral("10"));
        // The result is 4/10, which is not in lowest terms, so the reduction frame opens. Its
        // denominator box appears only after the numerator box has been answered.
        QVERIFY(b.rispondi("Text2", "4"));
        QVERIFY(b.visibile("Frame4") && !b.visibile("Text4") && !b.visibile("Label8"));
        QCOMPARE(b.testo("avviso"), partsum::testi::riduci);
        QVERIFY(b.rispondi("Text3", "2"));
        QVERIFY(b.visibile("Text4") && b.visibile("Label8"));
        QCOMPARE(b.domande(), 9);

        QString voto;
        // The callback reads the grade from the ranking dialog while that dialog is open.
        b.allaClassifica([&](QDialog* d) { voto = trova<QLabel>(d, "RISULTATO")->text(); });
        // Queues row 4 for the exercise that follows, with the praise sound's value first.
        poni(b, 4, true);
        QVERIFY(b.rispondi("Text4", "5"));
        QCOMPARE(voto, QStringLiteral("distinto!! "));
        QCOMPARE(b.domande(), 0);
        QCOMPARE(b.testo("LbErrori"), QStringLiteral("0"));
        QCOMPARE(b.testo("LbCodice"), QStringLiteral("4"));
        QCOMPARE(frazioni::prova::sfondo(b.w("avviso")), 0xC0FFFFu);
        QVERIFY(!b.visibile("Frame3") && !b.visibile("Frame4") && !b.visibile("Nx_1"));
        QCOMPARE(b.f->focusWidget(), b.w("Text1"));
        QCOMPARE(frazioni::prova::sfondo(b.w("Text1")), 0xFFFFFFu);
        // row 4: the whole number 3 stands without bar
        QCOMPARE(b.testo("dati_3"), QStringLiteral("3"));
        QCOMPARE(b.testo("dati_4"), QString());
        // Term 2 of row 4 is the whole number 3, so its bar linea_1 is hidden.
        QVERIFY(!b.visibile("linea_1") && b.visibile("linea_0") && b.visibile("linea_2"));
        QVERIFY(b.suoni().contains("sbagliato1") && b.suoni().contains("premivia"));
        QCOMPARE(motore::prova::suoniMancanti(b.suoni()), QString());
    }

    // Where an exercise ends: after the numerator of the result when it is
    // in lowest terms, after the reduced numerator of a whole result.
    void fine_data() {
        QTest::addColumn<int>("riga");
        QTest::addColumn<QStringList>("risultato");  // Text2, Text3, Text4
        // 13/30 is already in lowest terms, so the exercise ends on Text2.
        QTest::newRow("riga 0, 13/30") << 0 << QStringList{"13"};
        // 4/4 reduces to the whole number 1, so Text4 is never asked.
        QTest::newRow("riga 5, 4/4 = 1") << 5 << QStringList{"4", "1"};
        QTest::newRow("riga 8, 0") << 8 << QStringList{"0", "0"};
        QTest::newRow("riga 10, 8/14 = 4/7") << 10 << QStringList{"8", "4", "7"};
    }
    void fine() {
        QFETCH(int, riga);
        QFETCH(QStringList, risultato);
        Banco<Form1> b;
        poni(b, riga, false);
        b.clic("VIA");
        QVERIFY(b.rispondi("Text1", cella(riga, 0)));
        for (int k = 1; k <= 5; ++k) QVERIFY(b.rispondi(QStringLiteral("Nx_%1").arg(k), cella(riga, k)));
        const QStringList box{"Text2", "Text3", "Text4"};
        for (int i = 0; i < risultato.size(); ++i) {
            // The last answer ends the exercise, so the ranking handler and the draw of row 3 are
            // queued just before it.
            if (i + 1 == risultato.size()) {
                b.allaClassifica();
                poni(b, 3, true);
            }
            QVERIFY(b.rispondi(box[i], risultato[i]));
        }
        // Row 3 being current shows that the next exercise has been posed.
        QCOMPARE(b.f->esercizi().esercizioCorrente, 3);
        QCOMPARE(b.domande(), 0);
        QCOMPARE(b.s.lettore.nomi().count(QStringLiteral("sbagliato1")), 0);
    }

    // "FINE" or a close from the window manager inside the praise that
    // ends an exercise: the program ends, the form outlives its handler,
    // and no ranking form opens.
    void chiudiNellaPausa_data() {
        QTest::addColumn<bool>("dallEsterno");
        QTest::newRow("FINE") << false;
        QTest::newRow("window manager") << true;
    }
    void chiudiNellaPausa() {
        QFETCH(bool, dallEsterno);
        Banco<Form1> b;
        // The window must be shown and exposed so that windowHandle() exists for the window
        // manager's close.
        mostraPienoSchermo(b.f.get());
        QVERIFY(QTest::qWaitForWindowExposed(b.f.get()));
        poni(b, 0, false);
        b.clic("VIA");
        QVERIFY(b.rispondi("Text1", "30"));
        for (int k = 1; k <= 5; ++k) QVERIFY(b.rispondi(QStringLiteral("Nx_%1").arg(k), cella(0, k)));
        // The QPointer becomes null if the form is deleted.
        QPointer<QWidget> vivo = b.f.get();
        b.s.pausa.durante = [&] {
            QVERIFY(!inChiusura());
            if (dallEsterno)
                b.f->windowHandle()->close();
            else
                clicReale(b.w("FINE"));
            QVERIFY(inChiusura());
        };
        bool classifica = false;
        // The zero timer runs inside the event loop, so it records whether a modal ranking dialog
        // opened.
        QTimer::singleShot(0, [&] { classifica = QApplication::activeModalWidget(); });
        QVERIFY(b.rispondi("Text2", "13"));
        QVERIFY(!b.s.pausa.durante);
        // Deferred deletions are flushed so that a deleteLater on the form would already have
        // taken effect before vivo is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(vivo);
        QCoreApplication::processEvents();
        QVERIFY(!classifica);
        // Every grade counter stays at zero: no ranking was scored.
        QCOMPARE(b.f->serie()->m.contaGiudizi, (std::array<qint32, 5>{}));
    }
};

QTEST_MAIN(TstPartsum)
#include "tst_partsum.moc"
