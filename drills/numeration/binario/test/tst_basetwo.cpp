// The binary drill driven as a pupil would: VIA, answers typed into the
// box and confirmed with Enter, the ranking form closed with PROSEGUI.

#include "basetwo.h"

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
using basetwo::Form1;

namespace {

struct Banco {
    ServiziFinti s;
    std::unique_ptr<Form1> f;

    Banco() {
        f = std::make_unique<Form1>();
        f->show();
        f->activateWindow();
        if (!QTest::qWaitForWindowActive(f.get())) qFatal("form not active");
    }
    QString testo(const char* nome) const { return trova<QLabel>(f.get(), nome)->text(); }
    Casella* box() const { return trova<Casella>(f.get(), "Text1"); }
    QString binario() const {
        QString b;
        for (int i = 3; i >= 0; --i) b += testo(qPrintable(QStringLiteral("espressione_%1").arg(i)));
        return b;
    }
    // The next number drawn.
    void prossimo(int n) { s.caso.metti({(n + 0.5) / 16}); }
    void scrivi(const QString& t) {
        box()->setText(t);
        QTest::keyClick(box(), Qt::Key_Return);
    }
    // A right answer (the praise sound takes a value), then n drawn.
    void giusta(int n) {
        s.caso.metti({0.1});
        prossimo(n);
        scrivi(QString::number(f->numeroEstratto));
    }
};

}  // namespace

class TstBasetwo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaApplicazione(); }

    // A series walked through the handlers: the digits with their leading
    // zeros, the colour turn, an empty Enter, a wrong answer (an Enter in
    // its pause is dropped), and the grade once ten answers are counted.
    void serie() {
        Banco b;
        QCOMPARE(b.testo("avviso"), basetwo::testi::avvio);
        QCOMPARE(b.s.lettore.nomi(), QStringList{"premivia"});
        QVERIFY(!b.box()->isVisible() && !trova(b.f.get(), "espressione_0")->isVisible());
        QVERIFY(!trova(b.f.get(), "Command1")->isVisible());

        b.prossimo(5);
        QTest::mouseClick(trova<QPushButton>(b.f.get(), "VIA"), Qt::LeftButton);
        QCOMPARE(b.binario(), QStringLiteral("0101"));
        QCOMPARE(b.testo("avviso"), basetwo::testi::scrivi);
        QCOMPARE(trova(b.f.get(), "avviso")->palette().color(QPalette::Window), colore(basetwo::colori::azzurro));
        QVERIFY(!trova(b.f.get(), "LbCodice")->isVisible() && !trova(b.f.get(), "VIA")->isVisible());
        QVERIFY(trova(b.f.get(), "Command1")->isEnabled() && !trova(b.f.get(), "Command1")->isVisible());
        QCOMPARE(QApplication::focusWidget(), b.box());
        QCOMPARE(b.testo("LbDomande"), QStringLiteral("0"));

        // an empty box is no answer
        b.scrivi("");
        QCOMPARE(b.f->serie->m.domande, 0);
        QVERIFY(b.s.pausa.pause.isEmpty());

        // 101 is the digits, not the value: wrong; the right value typed in
        // the pause is not taken
        b.s.pausa.durante = [&] {
            b.box()->setText("5");
            tastoReale(b.box(), Qt::Key_Return);
        };
        b.scrivi("101");
        QCOMPARE(b.testo("LbErrori"), QStringLiteral("1"));
        QCOMPARE(b.f->serie->m.domande, 1);
        QCOMPARE(b.box()->text(), QString());
        QCOMPARE(QApplication::focusWidget(), b.box());
        QCOMPARE(b.binario(), QStringLiteral("0101"));

        b.giusta(0);
        QCOMPARE(b.binario(), QStringLiteral("0000"));
        QCOMPARE(trova(b.f.get(), "avviso")->palette().color(QPalette::Window), colore(basetwo::colori::giallino));
        b.giusta(15);
        QCOMPARE(b.binario(), QStringLiteral("1111"));
        QCOMPARE(trova(b.f.get(), "avviso")->palette().color(QPalette::Window), colore(basetwo::colori::azzurro));

        // to nine answers, then a wrong tenth: the series goes on
        for (int n : {1, 2, 3, 4, 6}) b.giusta(n);
        b.scrivi("99");
        QCOMPARE(b.f->serie->m.domande, 9);
        b.scrivi("99");
        QCOMPARE(b.f->serie->m.domande, 10);
        QCOMPARE(b.f->serie->m.errori, 3);

        // the next right answer grades the series: three errors, "sufficiente"
        QString voto;
        QTimer::singleShot(0, [&] {
            auto* d = QApplication::activeModalWidget();
            QVERIFY(d);
            voto = trova<QLabel>(d, "RISULTATO")->text();
            QTest::mouseClick(trova<QPushButton>(d, "Command1"), Qt::LeftButton);
        });
        b.giusta(7);
        QCOMPARE(voto, QStringLiteral("sufficiente"));
        QCOMPARE(b.testo("LbDomande"), QStringLiteral("0"));
        QCOMPARE(b.testo("LbErrori"), QStringLiteral("0"));
        QCOMPARE(b.f->numeroEstratto, 7);
    }

    // Typed through the window: a word and an almost whole number get "NO
    // RIPROVA", each counted as an answer and an error; blanks are no answer.
    void senzaNumeroDallaFinestra() {
        Banco b;
        b.prossimo(5);
        clicReale(trova(b.f.get(), "VIA"));
        QCOMPARE(QApplication::focusWidget(), b.box());
        QStringList visti;
        for (const char* t : {"cinque", "5,0000000000000001"}) {
            b.s.pausa.durante = [&] { visti << b.testo("gratifica"); };
            scriviReale(b.f.get(), QString::fromLatin1(t));
            QCOMPARE(b.box()->text(), QString());
        }
        QCOMPARE(visti, QStringList(2, QStringLiteral("NO RIPROVA")));
        QCOMPARE(b.testo("LbErrori"), QStringLiteral("2"));
        QCOMPARE(b.f->serie->m.domande, 2);
        scriviReale(b.f.get(), "   ");
        QCOMPARE(b.f->serie->m.domande, 2);
        b.box()->clear();
        b.s.caso.metti({0.1});
        b.prossimo(3);
        scriviReale(b.f.get(), "5");
        QCOMPARE(b.f->serie->m.domande, 3);
        QCOMPARE(b.f->serie->m.errori, 2);
    }

    void chiudiNellaPausa_data() {
        QTest::addColumn<bool>("dallEsterno");
        QTest::newRow("FINE") << false;
        QTest::newRow("window") << true;
    }
    // FINE, or the window closed from outside, inside a feedback pause
    // ends the program; the handler runs to its end on the live form.
    void chiudiNellaPausa() {
        QFETCH(bool, dallEsterno);
        Banco b;
        mostraPienoSchermo(b.f.get());
        QVERIFY(QTest::qWaitForWindowExposed(b.f.get()));
        QTest::mouseClick(trova<QPushButton>(b.f.get(), "VIA"), Qt::LeftButton);
        QPointer<QWidget> vivo = b.f.get();
        b.s.pausa.durante = [&] {
            if (dallEsterno)
                b.f->windowHandle()->close();
            else
                clicReale(trova(b.f.get(), "FINE"));
            QVERIFY(inChiusura());
            QVERIFY(!b.f->isVisible());
        };
        b.scrivi("99");
        QVERIFY(!b.s.pausa.durante);
        QCOMPARE(b.s.pausa.pause.size(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(vivo);
    }

    // Fifteen different numbers come before any repeats, however the
    // draw keeps pointing at used ones, across the end of a series.
    void ciclo() {
        Banco b;
        b.s.caso.predefinito = 0.3;
        QTimer prosegui;
        QObject::connect(&prosegui, &QTimer::timeout, [] {
            if (auto* d = QApplication::activeModalWidget())
                QTest::mouseClick(trova<QPushButton>(d, "Command1"), Qt::LeftButton);
        });
        prosegui.start(0);
        QTest::mouseClick(trova<QPushButton>(b.f.get(), "VIA"), Qt::LeftButton);
        QSet<int> visti{b.f->numeroEstratto};
        for (int i = 1; i < 15; ++i) {
            b.scrivi(QString::number(b.f->numeroEstratto));
            QVERIFY(!visti.contains(b.f->numeroEstratto));
            visti << b.f->numeroEstratto;
        }
        QCOMPARE(visti.size(), 15);
    }
};

QTEST_MAIN(TstBasetwo)
#include "tst_basetwo.moc"
