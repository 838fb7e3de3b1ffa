// The place-value drill driven as a pupil would: via, clicks on the digit
// labels, series timed into the four bands.

#include "placeslots.h"

#include "frame/avvio.h"
#include "frame/clic.h"
#include "frame/falsi.h"
#include "frame/modulo.h"
#include "frame/piattaforma.h"
#include "frame/unita.h"

#include <QPushButton>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <QTimer>

#include <memory>

using namespace frame;
using placeslots::Form1;
using placeslots::posti;

namespace {

struct Banco {
    ServiziFinti s;
    std::unique_ptr<Form1> f;

    Banco() {
        f = std::make_unique<Form1>();
        f->timer1()->stop();  // the test drives the clock
        f->show();
        if (!QTest::qWaitForWindowExposed(f.get())) qFatal("form not shown");
    }
    QString testo(const QString& nome) const { return trova<QLabel>(f.get(), nome)->text(); }
    QWidget* cifra(int p) const { return trova(f.get(), QString::fromUtf8(posti[p].etichetta)); }
    QString numero() const {
        QString n;
        for (int p = 1; p <= 7; ++p) n += (p == 5 ? "," : "") + cifra(p)->property("text").toString();
        return n;
    }
    QList<int> tally() const {
        QList<int> t;
        for (int k = 0; k < 4; ++k) t << testo(QStringLiteral("Label15_%1").arg(k)).toInt();
        return t;
    }
    // The next number (seven digits) and place asked.
    void prossima(int posto, const QString& cifre = "1234567") {
        s.caso.metti({(cifre[0].digitValue() - 0.5) / 9});
        for (int i = 1; i < 7; ++i) s.caso.metti({(cifre[i].digitValue() + 0.5) / 10});
        s.caso.metti({(posto - 0.5) / 7});
    }
    void clic(int p) { clicReale(cifra(p)); }
    void via() { QTest::mouseClick(trova<QPushButton>(f.get(), "via"), Qt::LeftButton); }
    // A right click (the praise takes a value), then `posto` asked.
    void giusta(int posto) {
        s.caso.metti({0.1});
        prossima(posto);
        clic(f->postoChiesto);
    }
    void tick() { f->Timer1_Timer(); }
};

}  // namespace

class TstPlaceslots : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaApplicazione(); }

    // A series walked through the handlers: a click before via, the number
    // and the place asked, a wrong click with its penalty (a click in its
    // pause is not judged), six right clicks and the series end.
    void serie() {
        Banco b;
        QCOMPARE(b.testo("lbricomincia"), placeslots::testi::premiVia);
        QCOMPARE(b.testo("Tscorre"), QStringLiteral("0"));
        QCOMPARE(b.testo("Label2"), QStringLiteral("0"));
        QCOMPARE(b.s.lettore.nomi(), QStringList{"premivia"});

        // before via every click is wrong and greys its label
        b.clic(2);
        QCOMPARE(b.s.lettore.nomi().last(), QStringLiteral("sbagliato1"));
        QVERIFY(!b.cifra(2)->isEnabled());
        b.s.orologio.avanza(10);

        b.prossima(2, "3055301");
        b.via();
        QCOMPARE(b.numero(), QStringLiteral("3055,301"));
        QCOMPARE(b.testo("quesito"), QStringLiteral("clicca sulla cifra delle centinaia"));
        QVERIFY(b.cifra(2)->isEnabled());
        QVERIFY(!trova(b.f.get(), "via")->isVisible());
        QCOMPARE(b.f->inizio, b.s.orologio.t);  // the series starts at 0

        // wrong: the same digit in another place; the right label clicked
        // inside the pause is not judged
        b.s.pausa.durante = [&] {
            QCOMPARE(b.testo("gratificazione"), QStringLiteral("NO RIPROVA"));
            QCOMPARE(b.f->sfondo(), colore(placeslots::colori::errore));
            clicReale(b.cifra(2));
        };
        b.clic(5);
        QVERIFY(b.s.pausa.pause.last().lasciaEventi);
        QVERIFY(!b.cifra(5)->isEnabled());
        QVERIFY(b.cifra(2)->isEnabled());
        QCOMPARE(b.f->domandeFatte, 0);
        QCOMPARE(b.testo("gratificazione"), QString());
        QCOMPARE(b.f->sfondo(), colore(placeslots::colori::sfondo));
        b.tick();
        QCOMPARE(b.testo("Tscorre"), QStringLiteral("4"));  // 1 s of pause, 3 of penalty

        // a greyed label ignores clicks
        b.clic(5);
        QCOMPARE(b.s.pausa.pause.size(), 2);

        for (int p : {7, 1, 4, 6, 3}) {
            b.giusta(p);
            QCOMPARE(b.f->postoChiesto, p);
            QCOMPARE(b.testo("quesito"), QString::fromUtf8(posti[p].domanda));
        }
        QCOMPARE(b.testo("Label2"), QStringLiteral("5"));
        b.s.orologio.avanza(20);
        b.tick();
        b.s.caso.metti({0.1});
        b.clic(3);
        // 4 + 5 pauses + 20 = 29 s: "sufficiente", a new record
        QCOMPARE(b.tally(), QList<int>({0, 0, 1, 0}));
        QCOMPARE(b.testo("lbfine"), QStringLiteral("Nuovo Record!"));
        QCOMPARE(b.f->primatoSerie, 29);
        QCOMPARE(b.testo("Label2"), QStringLiteral("6"));
        QCOMPARE(b.testo("lbricomincia"), placeslots::testi::premiVia);
        QCOMPARE(b.s.lettore.nomi().last(), QStringLiteral("premivia"));
        QVERIFY(trova(b.f.get(), "via")->isVisible());
        QVERIFY(!b.cifra(3)->isEnabled());
        QCOMPARE(b.testo("Tscorre"), QStringLiteral("29"));
        b.s.orologio.avanza(5);
        b.tick();
        QCOMPARE(b.testo("Tscorre"), QStringLiteral("29"));
        // after the end no place is asked: every click is wrong
        b.clic(4);
        QCOMPARE(b.testo("Label2"), QStringLiteral("6"));

        // the next series: the same place as the last one is never asked twice
        b.prossima(3);
        b.s.caso.metti({(5 - 0.5) / 7});
        b.via();
        QCOMPARE(b.f->postoChiesto, 5);
        QCOMPARE(b.testo("Label2"), QStringLiteral("0"));
        QCOMPARE(b.testo("lbfine"), QString());
    }

    void chiudiNellaPausa_data() {
        QTest::addColumn<bool>("dallEsterno");
        QTest::newRow("chiudi") << false;
        QTest::newRow("window") << true;
    }
    // "chiudi", or the window closed from outside, inside a feedback pause
    // ends the program; the handler runs to its end on the live form.
    void chiudiNellaPausa() {
        QFETCH(bool, dallEsterno);
        Banco b;
        mostraPienoSchermo(b.f.get());
        QVERIFY(QTest::qWaitForWindowExposed(b.f.get()));
        b.via();
        QPointer<QWidget> vivo = b.f.get();
        b.s.pausa.durante = [&] {
            if (dallEsterno)
                b.f->windowHandle()->close();
            else
                clicReale(trova(b.f.get(), "chiudi"));
            QVERIFY(inChiusura());
            QVERIFY(!b.f->isVisible());
        };
        b.clic(b.f->postoChiesto == 1 ? 2 : 1);
        QVERIFY(!b.s.pausa.durante);
        QCOMPARE(b.s.pausa.pause.size(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(vivo);
    }

    // The keyboard never reaches "chiudi": Enter and a blank during a
    // series end nothing, and after the series Enter starts the next one.
    void tastiera() {
        Banco b;
        b.f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(b.f.get()));
        b.via();
        for (int i = 0; i < 6; ++i) {
            for (Qt::Key k : {Qt::Key_Return, Qt::Key_Space}) QTest::keyClick(b.f->windowHandle(), k);
            QVERIFY(b.f->isVisible());
            QVERIFY(!inChiusura());
            b.giusta(1 + (b.f->postoChiesto % 7));
        }
        QVERIFY(!b.f->inCorso);
        QTest::keyClick(b.f->windowHandle(), Qt::Key_Return);
        QTRY_VERIFY(b.f->inCorso);
        QVERIFY(b.f->isVisible());
    }

    // Every finished series falls in one band; the record needs a
    // strictly faster time.
    void fasce_data() {
        QTest::addColumn<int>("tempo");
        QTest::addColumn<int>("fascia");
        QTest::newRow("15") << 15 << 0;
        QTest::newRow("16") << 16 << 1;
        QTest::newRow("25") << 25 << 1;
        QTest::newRow("26") << 26 << 2;
        QTest::newRow("50") << 50 << 2;
        QTest::newRow("51") << 51 << 3;
        QTest::newRow("400") << 400 << 3;
        QTest::newRow("401") << 401 << 3;
        QTest::newRow("5000") << 5000 << 3;
    }
    void fasce() {
        QFETCH(int, tempo);
        QFETCH(int, fascia);
        Banco b;
        for (int serie = 0; serie < 2; ++serie) {
            b.via();
            for (int i = 0; i < 5; ++i) b.giusta(1 + (b.f->postoChiesto % 7));
            b.s.orologio.t = b.f->inizio + tempo;
            b.tick();
            b.s.caso.metti({0.1});
            b.clic(b.f->postoChiesto);
            QList<int> t{0, 0, 0, 0};
            t[fascia] = serie + 1;
            QCOMPARE(b.tally(), t);
            QCOMPARE(b.testo("lbfine"), serie == 0 && tempo < 300 ? QStringLiteral("Nuovo Record!") : QString());
        }
    }

    // A generator stuck on one value never hangs the place draw, and two
    // questions in a row never ask the same place.
    void estrazioneBloccata() {
        Banco b;
        b.s.caso.predefinito = 0.5;
        b.via();
        int prima = b.f->postoChiesto;
        for (int i = 0; i < 4; ++i) {
            b.clic(b.f->postoChiesto);
            QVERIFY(b.f->postoChiesto != prima);
            prima = b.f->postoChiesto;
        }
    }
};

QTEST_MAIN(TstPlaceslots)
#include "tst_placeslots.moc"
