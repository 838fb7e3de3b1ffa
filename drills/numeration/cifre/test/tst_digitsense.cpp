// The digit quiz driven as a pupil would: labels clicked, ticks confirmed
// with OK, the ranking form closed with PROSEGUI.

#include "digitsense.h"

#include "frame/avvio.h"
#include "frame/clic.h"
#include "frame/falsi.h"
#include "frame/modulo.h"
#include "frame/piattaforma.h"

#include <QApplication>
#include <QPushButton>
#include <QSet>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <QTimer>

#include <memory>

using namespace frame;
using digitsense::Form1;
using digitsense::chiaviRisposta;
using digitsense::cifreProposte;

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

    QPushButton* pulsante(const char* nome) const { return trova<QPushButton>(f.get(), nome); }
    QString testo(const char* nome) const { return trova<QLabel>(f.get(), nome)->text(); }
    bool mostrato(const char* nome) const { return trova(f.get(), nome)->isVisible(); }
    int flag(int k) const { return chiaviRisposta(f->gruppoCorrente, f->domandaCorrente, k); }
    bool perSpunta() const { return flag(0) == 1; }

    // The next question drawn: set g, question q.
    void prossima(int g, int q) { s.caso.metti({(g + 0.5) / 11, (q - 0.5) / 11}); }
    void clic(int k) { clicReale(f->CbDomande(k)); }
    void ok() { QTest::mouseClick(pulsante("Command1"), Qt::LeftButton); }
    void via() { QTest::mouseClick(pulsante("VIA"), Qt::LeftButton); }

    // The open question answered right (the praise sound takes a value),
    // then set g and question q drawn.
    void giusta(int g = -1, int q = -1) {
        s.caso.metti({0.1});
        if (g >= 0) prossima(g, q);
        if (!perSpunta()) {
            for (int k = 1; k <= 5; ++k)
                if (flag(k)) return clic(k);
        }
        for (int k = 1; k <= 5; ++k)
            if (flag(k)) clic(k);
        ok();
    }
    // The open question answered wrong: a wrong label, or OK with one
    // flagged label left out.
    void sbagliata() {
        if (!perSpunta()) {
            for (int k = 1; k <= 5; ++k)
                if (!flag(k)) return clic(k);
        }
        bool saltato = false;
        for (int k = 1; k <= 5; ++k) {
            if (!flag(k)) continue;
            if (saltato) clic(k);
            saltato = true;
        }
        ok();
    }
};

// Runs fn on the next ranking form once it shows, then presses PROSEGUI.
void allaClassifica(std::function<void(QDialog*)> fn) {
    auto* t = new QTimer;
    QObject::connect(t, &QTimer::timeout, [t, fn] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!d) return;
        t->stop();
        t->deleteLater();
        fn(d);
        QTest::mouseClick(trova<QPushButton>(d, "Command1"), Qt::LeftButton);
    });
    t->start(0);
}

// The rule each question's key follows, from the five digits.
bool regola(int q, const QString& cifre, int k) {
    const int c = cifre[k - 1].digitValue();
    int massimo = 0, minimo = 9;
    for (QChar x : cifre) massimo = std::max(massimo, x.digitValue()), minimo = std::min(minimo, x.digitValue());
    switch (q) {
    case 1: return c == massimo;
    case 2: return c == minimo;
    case 3: return QStringLiteral("0235689").contains(QChar(u'0' + c));
    case 4: return QStringLiteral("147").contains(QChar(u'0' + c));
    case 10: return c % 2 == 0;
    case 11: return c % 2 == 1;
    default: return k == q - 4;  // 5..9: labels 1..5
    }
}

}  // namespace

class TstDigitsense : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaApplicazione(); }

    // Every key of the table follows its question's rule; a click question
    // has one right label, a tick question at least one right and one wrong.
    void chiavi() {
        for (int g = 0; g < digitsense::kGruppi; ++g) {
            QString cifre;
            for (int k = 1; k <= 5; ++k) cifre += cifreProposte(g, k);
            for (int q = 1; q <= digitsense::kDomande; ++q) {
                const int tipo = chiaviRisposta(g, q, 0);
                QCOMPARE(tipo, (q == 3 || q == 4 || q == 10 || q == 11) ? 1 : 0);
                int giuste = 0;
                for (int k = 1; k <= 5; ++k) {
                    QVERIFY2(chiaviRisposta(g, q, k) == int(regola(q, cifre, k)),
                             qPrintable(QStringLiteral("set %1 question %2 label %3").arg(g).arg(q).arg(k)));
                    giuste += chiaviRisposta(g, q, k);
                }
                if (tipo == 0)
                    QCOMPARE(giuste, 1);
                else
                    QVERIFY(giuste >= 1 && giuste <= 4);
            }
        }
        QCOMPARE(cifreProposte(1, 3) + cifreProposte(1, 4) + cifreProposte(4, 5), QStringLiteral("776"));
        QCOMPARE(digitsense::testiDomande(1),
                 QStringLiteral("Clicca sulla cifra che rappresenta la quantità (numero)  MAGGIORE."));
    }

    // A series walked through the handlers: the start, a wrong click, the
    // ticks, RIFACCIO, a wrong and a right OK, and the grade of seven
    // right answers, three wrong and one more right (2).
    void serie() {
        Banco b;
        QCOMPARE(b.testo("avviso"), digitsense::testi::avvio);
        QCOMPARE(b.s.lettore.nomi(), QStringList{"premivia"});
        QVERIFY(!b.f->CbDomande(1)->isVisible());
        QVERIFY(!b.mostrato("Command1") && !b.mostrato("Command2"));
        QCOMPARE(b.testo("LbDomande"), QStringLiteral("domande"));

        b.prossima(4, 7);
        b.via();
        QVERIFY(!b.mostrato("VIA"));
        // digits are clicked: the form holds the focus, so a stray Enter
        // presses no CLASSIFICA
        QCOMPARE(QApplication::focusWidget(), b.f.get());
        QCOMPARE(b.testo("LbCodice"), QStringLiteral("4 7"));
        QCOMPARE(b.testo("avviso"), QStringLiteral("Clicca sulla cifra INTERMEDIA."));
        QStringList cifre;
        for (int k = 1; k <= 5; ++k) cifre << b.f->CbDomande(k)->text();
        QCOMPARE(cifre.join(""), QStringLiteral("28616"));
        QCOMPARE(b.testo("LbDomande"), QStringLiteral("0"));
        QCOMPARE(b.f->serie->m.inizioSerie, 1000.0);

        // a wrong click: both counts, 2 seconds tinted, the right label
        // clicked inside the pause is not judged
        b.s.pausa.durante = [&] {
            QCOMPARE(b.testo("gratifica"), QStringLiteral("NO RIPROVA"));
            clicReale(b.f->CbDomande(3));
        };
        b.clic(1);
        QCOMPARE(b.s.pausa.pause.last().secondi, 2.0);
        QCOMPARE(b.testo("LbDomande"), QStringLiteral("1"));
        QCOMPARE(b.testo("LbErrori"), QStringLiteral("1"));
        QVERIFY(b.f->CbDomande(1)->isEnabled());
        QVERIFY(b.f->CbDomande(3)->isEnabled());
        QCOMPARE(b.f->domandaCorrente, 7);

        // right: the next question, set 0 question 10 (even: labels 1, 3, 5)
        b.s.caso.metti({0.1});
        b.prossima(0, 10);
        b.clic(3);  // label 3 holds the intermediate digit
        QCOMPARE(b.f->serie->m.domande, 2);
        QCOMPARE(b.f->domandaCorrente, 10);

        // the first tick shows OK and RIFACCIO with the focus on OK; a
        // ticked label cannot be ticked again; RIFACCIO counts nothing
        b.clic(1);
        QVERIFY(b.mostrato("Command1") && b.mostrato("Command2"));
        QCOMPARE(QApplication::focusWidget(), b.pulsante("Command1"));
        QVERIFY(!b.f->CbDomande(1)->isEnabled());
        b.clic(1);
        QCOMPARE(b.f->scelti()[1], 1);
        b.clic(2);
        QTest::mouseClick(b.pulsante("Command2"), Qt::LeftButton);
        QCOMPARE(b.f->scelti(), std::vector<qint16>(6, 0));
        QVERIFY(b.f->CbDomande(1)->isEnabled());
        QVERIFY(b.mostrato("Command1"));
        QCOMPARE(b.f->serie->m.domande, 2);

        // one tick missing: wrong, every tick cleared
        b.clic(1);
        b.clic(3);
        b.ok();
        QCOMPARE(b.f->serie->m.errori, 2);
        QCOMPARE(b.f->scelti(), std::vector<qint16>(6, 0));
        for (int k = 1; k <= 5; ++k) QVERIFY(b.f->CbDomande(k)->isEnabled());
        // one tick too many: wrong; then OK with no tick: wrong
        for (int k : {1, 2, 3, 5}) b.clic(k);
        b.ok();
        b.ok();
        QCOMPARE(b.f->serie->m.errori, 4);
        QCOMPARE(b.f->serie->m.domande, 5);

        // exactly the flagged labels: right
        b.giusta(9, 2);
        QCOMPARE(b.f->serie->m.domande, 6);
        QVERIFY(!b.mostrato("Command1"));

        // four more right: ten answers, the last one right ends the series
        // with grade 1 (four errors)
        const int g[] = {1, 2, 3}, q[] = {1, 3, 4};
        for (int i = 0; i < 3; ++i) {
            b.giusta(g[i], q[i]);
        }
        QCOMPARE(b.f->serie->m.domande, 9);
        b.s.orologio.avanza(40);
        QString voto;
        allaClassifica([&](QDialog* d) { voto = trova<QLabel>(d, "RISULTATO")->text(); });
        b.giusta(5, 5);
        QCOMPARE(voto, QStringLiteral("esercitati!"));
        QCOMPARE(b.testo("LbDomande"), QStringLiteral("0"));
        QCOMPARE(b.testo("LbErrori"), QStringLiteral("0"));
        // the marks of the finished series are cleared: set 5 and question 5
        // come again at once
        QCOMPARE(b.f->gruppoCorrente, 5);
        QCOMPARE(b.f->domandaCorrente, 5);
        QCOMPARE(std::count(b.f->gruppoUsato.begin(), b.f->gruppoUsato.end(), 1), 1);

        // seven right, three wrong, one more right: grade 2
        const int g2[] = {0, 1, 2, 3, 4, 6, 7}, q2[] = {6, 7, 8, 9, 10, 11, 1};
        for (int i = 0; i < 7; ++i) {
            b.giusta(g2[i], q2[i]);
        }
        for (int i = 0; i < 3; ++i) b.sbagliata();
        QCOMPARE(b.f->serie->m.domande, 10);
        QCOMPARE(b.f->domandaCorrente, 1);
        allaClassifica([&](QDialog* d) { voto = trova<QLabel>(d, "RISULTATO")->text(); });
        b.giusta(9, 2);
        QCOMPARE(voto, QStringLiteral("sufficiente"));
        QCOMPARE(b.f->serie->m.contaGiudizi, (std::array<qint32, 5>{0, 0, 0, 1, 1}));
    }

    // Within a series no set and no question comes twice, even when the
    // draw keeps pointing at used ones; a generator stuck on one value
    // never hangs the draw.
    void ciclo() {
        Banco b;
        b.s.caso.predefinito = 0.0;  // always set 0, question 1
        QSet<int> gruppi, domande;
        b.via();
        for (int i = 0; i < 10; ++i) {
            QVERIFY(!gruppi.contains(b.f->gruppoCorrente));
            QVERIFY(!domande.contains(b.f->domandaCorrente));
            gruppi << b.f->gruppoCorrente;
            domande << b.f->domandaCorrente;
            if (i < 9) b.giusta();
        }
        QCOMPARE(gruppi.size(), 10);
        QVERIFY(*std::max_element(domande.begin(), domande.end()) <= 11);
        QVERIFY(!domande.contains(0));
    }

    void chiudiNellaPausa_data() {
        QTest::addColumn<bool>("dallEsterno");
        QTest::addColumn<bool>("giusta");
        QTest::newRow("FINE, wrong") << false << false;
        QTest::newRow("FINE, right at the series end") << false << true;
        QTest::newRow("window, wrong") << true << false;
        QTest::newRow("window, right at the series end") << true << true;
    }
    // FINE, or the window closed from outside, inside a feedback pause
    // ends the program; the handler runs to its end on the live form and
    // no ranking form opens.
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
                clicReale(b.pulsante("FINE"));
            QVERIFY(inChiusura());
            QVERIFY(!b.f->isVisible());
        };
        if (giusta)
            b.giusta();
        else
            b.sbagliata();
        QVERIFY(!b.s.pausa.durante);
        QCOMPARE(b.s.pausa.pause.size(), 1);
        QCOMPARE(b.f->serie->m.contaGiudizi, (std::array<qint32, 5>{}));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(vivo);
    }

    // CLASSIFICA shows the tallies only and leaves the series clock alone.
    void classificaSolo() {
        Banco b;
        b.via();
        b.s.orologio.avanza(30);
        QString voto = "x";
        allaClassifica([&](QDialog* d) { voto = trova<QLabel>(d, "RISULTATO")->text(); });
        QTest::mouseClick(b.pulsante("Command3"), Qt::LeftButton);
        QCOMPARE(voto, QString());
        QCOMPARE(b.f->serie->m.inizioSerie, 1000.0);
    }
};

QTEST_MAIN(TstDigitsense)
#include "tst_digitsense.moc"
