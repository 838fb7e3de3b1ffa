// The operation-terms drill driven as a pupil would: via, clicks on the
// grid's cells, the ranking form closed with PROSEGUI, "voto" and Esc.

#include "signwords.h"

#include "frame/avvio.h"
#include "frame/clic.h"
#include "frame/falsi.h"
#include "frame/modulo.h"
#include "frame/piattaforma.h"
#include "frame/unita.h"

#include <QApplication>
#include <QPushButton>
#include <QSet>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <QTimer>

#include <memory>

using namespace frame;
using signwords::Form1;

namespace {

// The grid 7 + 5 = 12, 23 - 8 = 15, 12 x 3 = 36, then 13 : 4 drawn and
// redrawn as 28 : 7 = 4.
const QList<double> kGriglia = {0.325, 0.275, 0.675, 0.85, 0.125, 0.35, 0.175, 0.25, 0.925, 0.55};
// The plain grid 1 + 0 = 1, 10 - 0 = 10, 10 x 0 = 0, 10 : 2 = 5.
const QList<double> kSemplice = {0, 0, 0, 0, 0, 0, 0, 0};

struct Banco {
    ServiziFinti s;
    std::unique_ptr<Form1> f;

    Banco() {
        f = std::make_unique<Form1>();
        f->serie->timer()->stop();  // the test drives the clock
        f->show();
        f->activateWindow();
        if (!QTest::qWaitForWindowActive(f.get())) qFatal("form not active");
    }
    QString testo(const char* nome) const { return trova<QLabel>(f.get(), nome)->text(); }
    // The next grid and asked cell (1..15).
    void prossima(int cella, const QList<double>& griglia = kSemplice) {
        s.caso.coda.append(griglia);
        s.caso.metti({(cella - 0.5) / 15});
    }
    void clic(int i) { clicReale(f->tasto(i)); }
    // A right click (the praise takes a value), then `cella` asked.
    void giusta(int cella) {
        s.caso.metti({0.1});
        prossima(cella);
        clic(f->cellaChiesta);
    }
    void sbagliata() { clic(f->cellaChiesta == 15 ? 14 : 15); }
    void via() { QTest::mouseClick(trova<QPushButton>(f.get(), "via"), Qt::LeftButton); }
    void tick(double secondi) {
        s.orologio.avanza(secondi);
        f->Timer1_Timer();
    }
};

// Presses PROSEGUI on every ranking form while it lives, noting the grade.
struct Avanti {
    QTimer t;
    QStringList voti;
    Avanti() {
        QObject::connect(&t, &QTimer::timeout, [this] {
            if (auto* d = QApplication::activeModalWidget()) {
                voti << trova<QLabel>(d, "RISULTATO")->text();
                QTest::mouseClick(trova<QPushButton>(d, "Command1"), Qt::LeftButton);
            }
        });
        t.start(0);
    }
};

}  // namespace

class TstSignwords : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaApplicazione(); }

    void giuste_data() {
        QTest::addColumn<int>("chiesta");
        QTest::addColumn<QList<int>>("giuste");
        QTest::newRow("addendo") << 2 << QList<int>{0, 2};
        QTest::newRow("fattore") << 10 << QList<int>{8, 10};
        QTest::newRow("fattore primo") << 8 << QList<int>{8, 10};
        QTest::newRow("segno +") << 1 << QList<int>{1};
        QTest::newRow("somma") << 3 << QList<int>{3};
        QTest::newRow("sottraendo") << 6 << QList<int>{6};
        QTest::newRow("segno :") << 13 << QList<int>{13};
        QTest::newRow("quoziente") << 15 << QList<int>{15};
    }
    void giuste() {
        QFETCH(int, chiesta);
        QFETCH(QList<int>, giuste);
        for (int c = 0; c < signwords::kCelle; ++c) QCOMPARE(signwords::giusta(chiesta, c), giuste.contains(c));
    }

    // A series walked through the handlers: clicks before via do nothing,
    // the grid and the name asked, a wrong click (a click in its pause is
    // not judged), ten right clicks, the grade and the drill's record.
    void serie() {
        Banco b;
        Avanti p;
        QCOMPARE(b.testo("Label2"), QStringLiteral("CLICCA SUL TASTO  VIA"));
        QCOMPARE(b.s.lettore.nomi(), QStringList{"premivia"});
        b.clic(3);
        QVERIFY(b.f->tasto(3)->isEnabled());
        QVERIFY(b.s.pausa.pause.isEmpty());

        b.prossima(6, kGriglia);
        b.via();
        QStringList griglia;
        for (int i = 0; i < signwords::kCelle; ++i) griglia << b.f->tasto(i)->text();
        QCOMPARE(griglia.join(' '), QStringLiteral("7 + 5 12 23 - 8 15 12 x 3 36 28 : 7 4"));
        QCOMPARE(b.testo("Label2"), QStringLiteral("CLICCA ORA SU"));
        QCOMPARE(b.testo("Label3"), QStringLiteral(" il SOTTRAENDO "));
        QCOMPARE(b.testo("Label10"), QStringLiteral("0"));
        QCOMPARE(b.testo("Label6"), QString());
        QVERIFY(!trova(b.f.get(), "via")->isVisible());
        // cells are clicked: the form holds the focus, so a stray Enter
        // presses no "voto"
        QCOMPARE(QApplication::focusWidget(), b.f.get());
        QCOMPARE(b.f->serie->m.inizioSerie, 1000.0);
        QCOMPARE(b.f->serie->m.errori, 0);

        // wrong: the cell greys, both counts; the right cell clicked in the
        // pause is not judged
        b.s.pausa.durante = [&] {
            QCOMPARE(b.testo("Label4"), QStringLiteral("no RIPROVA"));
            QCOMPARE(b.f->sfondo(), colore(signwords::colori::errore));
            clicReale(b.f->tasto(6));
        };
        b.clic(4);
        QVERIFY(b.s.pausa.pause.last().lasciaEventi);
        QVERIFY(!b.f->tasto(4)->isEnabled());
        QVERIFY(b.f->tasto(6)->isEnabled());
        QCOMPARE(b.testo("Label6"), QStringLiteral("1"));
        QCOMPARE(b.testo("Label10"), QStringLiteral("1"));
        QCOMPARE(b.testo("Label4"), QStringLiteral(" "));
        QCOMPARE(b.f->sfondo(), colore(signwords::colori::sfondo));
        QCOMPARE(b.s.lettore.nomi().last(), QStringLiteral("sbagliato1"));
        QCOMPARE(b.s.lettore.bips, 1);
        QCOMPARE(b.f->cellaChiesta, 6);

        // eight right clicks: 9 answers; the next right one ends the series
        const int celle[] = {2, 3, 5, 7, 8, 9, 11, 12};
        for (int c : celle) b.giusta(c);
        QCOMPARE(b.f->serie->m.domande, 9);
        QCOMPARE(b.testo("Label4"), QString());
        b.tick(20);
        b.giusta(14);
        QCOMPARE(p.voti, QStringList{"distinto!! "});
        // errors: no record; every series times itself from its own end
        QCOMPARE(b.testo("Label8"), QString());
        QCOMPARE(b.f->inizio, b.s.orologio.t);
        QCOMPARE(b.f->serie->m.inizioSerie, std::round(b.s.orologio.t));
        QCOMPARE(b.testo("Label6"), QStringLiteral("0"));
        QCOMPARE(b.testo("Label10"), QStringLiteral("0"));

        // ten right clicks, the clock at 52 s: a record, shown at the next series
        for (int c : {15, 1, 2, 3, 4, 5, 6, 7, 8}) b.giusta(c);
        b.tick(52 - (b.s.orologio.t - b.f->inizio));
        QCOMPARE(b.testo("Label5"), QStringLiteral("52"));
        b.giusta(9);
        QCOMPARE(p.voti.last(), QStringLiteral("ottimo!!!"));
        QCOMPARE(b.f->recordAttuale, 52);
        QCOMPARE(b.testo("Label8"), QStringLiteral("Record attuale = 52 secondi"));
        QCOMPARE(b.testo("Label4"), QStringLiteral(" NUOVO RECORD ! "));
        QCOMPARE(b.testo("Label5"), QStringLiteral("0"));

        // the same time again is no record and no message
        for (int c : {10, 11, 12, 13, 14, 15, 1, 2, 3}) b.giusta(c);
        QCOMPARE(b.testo("Label4"), QString());
        b.tick(52 - (b.s.orologio.t - b.f->inizio));
        b.giusta(4);
        QCOMPARE(b.f->recordAttuale, 52);
        QCOMPARE(b.testo("Label4"), QStringLiteral(" "));
    }

    void chiudiNellaPausa_data() {
        QTest::addColumn<bool>("dallEsterno");
        QTest::addColumn<bool>("giusta");
        QTest::newRow("chiudi, wrong") << false << false;
        QTest::newRow("chiudi, right at the series end") << false << true;
        QTest::newRow("window, wrong") << true << false;
        QTest::newRow("window, right at the series end") << true << true;
    }
    // "chiudi", or the window closed from outside, inside a feedback pause
    // ends the program; the handler runs to its end and grades nothing.
    void chiudiNellaPausa() {
        QFETCH(bool, dallEsterno);
        QFETCH(bool, giusta);
        Banco b;
        mostraPienoSchermo(b.f.get());
        QVERIFY(QTest::qWaitForWindowExposed(b.f.get()));
        b.via();
        b.f->serie->m.domande = 10;
        QPointer<QWidget> vivo = b.f.get();
        b.s.pausa.durante = [&] {
            if (dallEsterno)
                b.f->windowHandle()->close();
            else
                clicReale(trova(b.f.get(), "Command1"));
            QVERIFY(inChiusura());
            QVERIFY(!b.f->isVisible());
        };
        if (giusta)
            b.giusta(3);
        else
            b.sbagliata();
        QVERIFY(!b.s.pausa.durante);
        QCOMPARE(b.s.pausa.pause.size(), 1);
        QCOMPARE(b.f->serie->m.contaGiudizi, (std::array<qint32, 5>{}));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(vivo);
    }

    void paroleIntere_data() {
        QTest::addColumn<QSize>("schermo");
        QTest::newRow("design") << QSize(px(11880), px(8535));
        QTest::newRow("1280x1024") << QSize(1280, 1024);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    // The feedback words stand whole on the screen at any size, and a
    // short one goes back to its place after a long one.
    void paroleIntere() {
        QFETCH(QSize, schermo);
        Banco b;
        b.f->resize(schermo);
        auto* l = trova<Etichetta>(b.f.get(), "Label4");
        const int posto = l->x();
        for (const QString& t : {signwords::testi::bene, signwords::testi::riprova, signwords::testi::nuovoRecord}) {
            l->setText(t);
            QVERIFY(l->width() >= l->fontMetrics().horizontalAdvance(t));
            QVERIFY2(l->x() >= 0 && l->geometry().right() < b.f->width(), qPrintable(t));
        }
        l->setText(signwords::testi::bene);
        QCOMPARE(l->x(), posto);
    }

    // "voto", and Esc, show the tallies only: no grade, the clocks go on.
    void voto() {
        Banco b;
        Avanti p;
        b.via();
        b.tick(30);
        QTest::keyClick(b.f.get(), Qt::Key_Escape);
        QTest::mouseClick(trova<QPushButton>(b.f.get(), "Command2"), Qt::LeftButton);
        QCOMPARE(p.voti, QStringList({"", ""}));
        QCOMPARE(b.f->serie->m.inizioSerie, 1000.0);
        QCOMPARE(b.f->inizio, 1000.0);
        QCOMPARE(b.f->serie->m.contaGiudizi, (std::array<qint32, 5>{}));
        b.tick(1);
        QCOMPARE(b.testo("Label5"), QStringLiteral("31"));
    }

    // The division is always whole and the draws never hang, even with a
    // generator stuck on one value; a name comes again only after at
    // least fourteen different ones.
    void estrazioni() {
        Banco b;
        Avanti p;
        b.s.caso.predefinito = 0.15;  // 13 : 3 for ever, cell 3 for ever
        b.via();
        QCOMPARE(b.f->tasto(12)->text().toInt() % b.f->tasto(14)->text().toInt(), 0);
        QCOMPARE(b.f->tasto(15)->text().toInt() * b.f->tasto(14)->text().toInt(), b.f->tasto(12)->text().toInt());
        QSet<int> viste{b.f->cellaChiesta};
        for (int i = 1; i < 14; ++i) {
            b.clic(b.f->cellaChiesta);
            viste << b.f->cellaChiesta;
        }
        QCOMPARE(viste.size(), 14);
    }
};

QTEST_MAIN(TstSignwords)
#include "tst_signwords.moc"
