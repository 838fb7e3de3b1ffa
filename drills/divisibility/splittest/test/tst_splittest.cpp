// splittest driven as a pupil would: a question drawn, numbers picked,
// OK, RIFACCIO, the next question and the ranking form.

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
#include <QSet>

using namespace frame;
using splittest::Form1;
using splittest::tabellaDivisibilita;
namespace testi = splittest::testi;

namespace {

using Banco = prova::Banco<Form1>;

// The draw of kind t and row r at the next question.
void scegli(Banco& b, int t, int r) { b.s.caso.metti({(t - 0.5) / 5, (r + 0.5) / 11}); }
void scegliNumeri(Banco& b, std::initializer_list<int> posizioni) {
    for (int k : posizioni) QTest::mouseClick(b.f->scelte()->cella(k), Qt::LeftButton);
}
// Picks the expected numbers of the open question and confirms.
void rispondiGiusto(Banco& b) {
    const auto& r = tabellaDivisibilita[static_cast<std::size_t>(b.f->rigaDomanda())];
    for (int k = 1; k <= 9; ++k)
        if (r.attesa(b.f->tipoDomanda(), k)) QTest::mouseClick(b.f->scelte()->cella(k), Qt::LeftButton);
    b.clic("Command1");
}

bool primo(int n) {
    if (n < 2) return false;
    for (int d = 2; d * d <= n; ++d)
        if (n % d == 0) return false;
    return true;
}

}  // namespace

class TstSplittest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaApplicazione(); }

    // Every stored flag follows the rule of its kind; every row has a
    // number to pick for every kind.
    void tabella_data() {
        QTest::addColumn<int>("r");
        for (int r = 0; r < 11; ++r) QTest::addRow("%d", r) << r;
    }
    void tabella() {
        QFETCH(int, r);
        const auto& riga = tabellaDivisibilita[static_cast<std::size_t>(r)];
        const std::function<bool(int)> regole[5] = {primo, [](int n) { return n % 2 == 0; },
                                                    [](int n) { return n % 3 == 0; }, [](int n) { return n % 5 == 0; },
                                                    [](int n) { return n % 2 == 0 && n % 5 == 0; }};
        for (int t = 1; t <= 5; ++t) {
            QCOMPARE(qstrlen(riga.attese[static_cast<std::size_t>(t - 1)]), 9u);
            int quante = 0;
            for (int k = 1; k <= 9; ++k) {
                QCOMPARE(riga.attesa(t, k), regole[t - 1](riga.numero(k)));
                quante += riga.attesa(t, k);
            }
            QVERIFY(quante > 0);
        }
    }

    void avvio() {
        Banco b;
        QCOMPARE(b.testo("avviso"), testi::iniziare);
        QCOMPARE(b.s.lettore.nomi(), QStringList{"premivia"});
        for (int k = 1; k <= 9; ++k) QVERIFY(!b.f->scelte()->cella(k)->isEnabled());
        QVERIFY(!b.w("Command1")->isEnabled() && !b.w("Command2")->isEnabled());
        QVERIFY(!b.w("LbTempo")->isVisible());
    }

    // Row 1 (6, 10, 11, 330, 50, 12, 6, 17, 21), the multiples of 2.
    void domanda() {
        Banco b;
        scegli(b, 2, 1);
        b.clic("VIA");
        QVERIFY(!b.w("VIA")->isVisible());
        QCOMPARE(b.testo("LbCodice"), QStringLiteral("1-2"));
        QCOMPARE(b.testo("avviso"), testi::domande[1]);
        QCOMPARE(b.w("avviso")->palette().color(QPalette::Window), colore(0xFFFFC0));
        QCOMPARE(trova<QPushButton>(b.f.get(), "CbDomande_4")->text(), QStringLiteral("330"));

        // nothing picked: wrong, with the two-second pause
        b.clic("Command1");
        QCOMPARE(b.s.pausa.pause.last().secondi, 2.0);
        // the second 6 missing: wrong; the selection undone
        scegliNumeri(b, {1, 2, 4, 5, 6});
        QVERIFY(b.w("LbTempo")->isVisible());
        QVERIFY(!b.f->scelte()->cella(1)->isEnabled());
        QCOMPARE(b.f->scelte()->cella(1)->palette().color(QPalette::Button), colore(0xFFFF00));
        QCOMPARE(QApplication::focusWidget(), b.w("Command1"));
        b.clic("Command1");
        QCOMPARE(b.f->serie()->m.errori, 2);
        QCOMPARE(b.f->scelte()->scelti, std::vector<qint16>(10, 0));
        QVERIFY(b.f->scelte()->cella(1)->isEnabled());
        QCOMPARE(b.testo("LbCodice"), QStringLiteral("1-2"));
        // one too many: RIFACCIO first counts nothing
        scegliNumeri(b, {1, 3});
        b.clic("Command2");
        QCOMPARE(b.f->scelte()->scelti, std::vector<qint16>(10, 0));
        QCOMPARE(b.f->serie()->m.domande, 2);
        scegliNumeri(b, {1, 2, 4, 5, 6, 7, 8});
        b.clic("Command1");
        QCOMPARE(b.f->serie()->m.errori, 3);

        b.s.caso.metti({0.1});  // the praise sound
        scegli(b, 5, 0);
        scegliNumeri(b, {7, 1, 2, 4, 5, 6});
        b.clic("Command1");
        QCOMPARE(b.f->serie()->m.domande, 4);
        QCOMPARE(b.testo("LbCodice"), QStringLiteral("0-5"));
        QCOMPARE(b.testo("avviso"), testi::domande[4]);
        QCOMPARE(b.w("avviso")->palette().color(QPalette::Window), colore(0xC0FFFF));
        QCOMPARE(b.f->scelte()->scelti, std::vector<qint16>(10, 0));
        for (int k = 1; k <= 9; ++k) QVERIFY(b.f->scelte()->cella(k)->isEnabled());
    }

    // A series is graded at the first right answer that makes ten.
    void serie() {
        Banco b;
        b.clic("VIA");
        for (int i = 0; i < 9; ++i) b.clic("Command1");
        QCOMPARE(b.f->serie()->m.domande, 9);
        int viste = 0;
        QString voto;
        prova::allaClassifica([&](QDialog* d) { voto = trova<QLabel>(d, "RISULTATO")->text(); }, &viste);
        rispondiGiusto(b);
        QCOMPARE(viste, 1);
        QCOMPARE(voto, QStringLiteral("esercitati!"));
        QCOMPARE(b.testo("LbDomande"), QStringLiteral("0"));
        QCOMPARE(b.testo("LbErrori"), QStringLiteral("0"));
    }

    // The kinds come in cycles of five, also from a generator stuck on one
    // value; after a cycle any kind may come.
    void cicloDeiTipi() {
        Banco b;
        b.s.caso.predefinito = 0.5;
        QSet<int> tipi;
        for (int i = 0; i < 5; ++i) {
            b.f->estraiDomanda();
            tipi << b.f->tipoDomanda();
            QCOMPARE(b.f->rigaDomanda(), 5);
        }
        QCOMPARE(tipi.size(), 5);
        b.f->estraiDomanda();
        QCOMPARE(b.f->tipoDomanda(), 3);
        QCOMPARE(int(std::count(b.f->tipoUsato.begin(), b.f->tipoUsato.end(), 1)), 1);
    }

    // OK pressed with Enter judges at once: a click on OK that follows at
    // once lands in the feedback pause and is dropped, so one answer counts
    // once. A number clicked in that pause is not picked and does not take
    // the focus.
    void invioSuOk() {
        Banco b;
        scegli(b, 2, 1);
        b.clic("VIA");
        scegliNumeri(b, {1});
        QCOMPARE(QApplication::focusWidget(), b.w("Command1"));
        b.s.pausa.durante = [&] {
            clicReale(b.w("Command1"));
            clicReale(b.f->scelte()->cella(3));
            QCOMPARE(QApplication::focusWidget(), b.w("Command1"));
        };
        tastoReale(b.f.get(), Qt::Key_Return);
        QCOMPARE(b.f->serie()->m.domande, 1);
        QCOMPARE(b.f->serie()->m.errori, 1);
        QCoreApplication::processEvents();
        QCOMPARE(b.f->serie()->m.domande, 1);
        QCOMPARE(b.f->scelte()->scelti, std::vector<qint16>(10, 0));
        QCOMPARE(QApplication::focusWidget(), b.w("Command1"));
    }

    // CLASSIFICA pressed with Enter shows the tally at once; the wrong
    // answer given right after opens no ranking form in its pause; then
    // CLASSIFICA and PROSEGUI work.
    void invioSuClassifica() {
        Banco b;
        scegli(b, 2, 1);
        b.clic("VIA");
        int viste = 0;
        b.w("Command3")->setFocus();
        prova::allaClassifica({}, &viste);
        tastoReale(b.f.get(), Qt::Key_Return);
        QCOMPARE(viste, 1);
        b.s.pausa.durante = [&] {
            QCoreApplication::processEvents();
            QVERIFY(!QApplication::activeModalWidget());
        };
        clicReale(b.w("Command1"));
        QCOMPARE(b.s.pausa.pause.size(), 1);
        QCOMPARE(b.f->serie()->m.errori, 1);
        prova::allaClassifica({}, &viste);
        clicReale(b.w("Command3"));
        QCOMPARE(viste, 2);
        QVERIFY(!QApplication::activeModalWidget());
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
        scegli(b, 3, 5);
        b.clic("VIA");
        scegliNumeri(b, {1, 4, 6});
        prova::foto(b.f.get(), "splittest");
    }
};

QTEST_MAIN(TstSplittest)
#include "tst_splittest.moc"
