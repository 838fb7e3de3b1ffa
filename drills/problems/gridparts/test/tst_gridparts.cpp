// The rectangle drill driven as a pupil would: its bank recomputed from
// the texts and the figures, one problem with wrong tries and the chosen
// rectangle on a resized screen, and the ends of the bank.

#include "banca.h"
#include "form1.h"

#include "frame/avvio.h"
#include "frame/ridimschermo.h"
#include "prova/banco.h"

#include <QApplication>
#include <QRegularExpression>

using namespace frame;
using namespace gridparts;
using problemi::prova::Banco;

namespace {

const QSize kSchermo = {px(12000), px(9000)};
const char* const kRiquadri[] = {"FrRet2", "FrRet1", "FrRet3"};  // rectangles 1, 2, 3

struct Aula : Banco<Form1> {
    explicit Aula(QSize schermo = kSchermo) : Banco<Form1>(kProblemi, schermo) {}

    const Problema& aperto() const { return tabDomande[static_cast<std::size_t>(f->problemaCorrente())]; }

    // The right rectangle and the four right answers; the next draw takes `dopo`.
    void giusta(int dopo) {
        const Problema& p = aperto();
        clic(kRiquadri[p.rettangolo - 1]);
        rispondi("Inp1", QString::number(p.unitaFrazionaria));
        rispondi("Inp2", QString::number(p.risposte[0].valore));
        rispondi("Inp3", QString::number(p.risposte[1].valore));
        prossima(dopo);
        rispondi("Inp4", QString::number(p.risposte[2].valore));
    }
};

// A quantity of a rectangle of h by b parts: how many parts, and whether
// it is asked as a measure.
struct Quantita {
    int parti = 0;
    bool misura = false;
};

Quantita quantita(const QString& testo, int h, int b) {
    const QString t = testo.toLower();
    Quantita q;
    q.misura = !t.contains("unità frazionarie");
    if (t.contains("semiperimetro"))
        q.parti = h + b;
    else if (t.contains("perimetro"))
        q.parti = 2 * (h + b);
    else if (t.contains("differenza"))
        q.parti = std::abs(h - b);
    else if (t.contains("somma") || t.contains("più"))
        q.parti = h + b;
    else if (t.contains("base"))
        q.parti = b;
    else if (t.contains("altezza"))
        q.parti = h;
    return q;
}

}  // namespace

class TstGridparts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaApplicazione(); }

    // Every answer of the bank follows from its texts and its figures.
    void banca() {
        const QRegularExpression numero("(\\d+) (\\w+):$");
        for (int r = 0; r < kProblemi; ++r) {
            const Problema& p = tabDomande[static_cast<std::size_t>(r)];
            const QString riga = QStringLiteral("row %1").arg(r);
            QList<int> adatti;
            for (int k = 0; k < 3; ++k)
                if (problemi::prova::rispetta(QString::fromUtf8(p.domanda), p.lati[2 * k], p.lati[2 * k + 1]))
                    adatti << k + 1;
            QCOMPARE(adatti, QList<int>{p.rettangolo});
            const int h = p.lati[2 * p.rettangolo - 2], b = p.lati[2 * p.rettangolo - 1];

            // the datum: one measure, in the problem's unit
            const QString dato = QString::fromUtf8(p.dato);
            const auto m = numero.match(dato);
            QVERIFY2(m.hasMatch(), qPrintable(riga));
            QCOMPARE(m.captured(2), QString::fromUtf8(p.unita));
            const Quantita d = quantita(dato, h, b);
            QVERIFY2(d.parti > 0, qPrintable(riga));
            QCOMPARE(m.captured(1).toInt() % d.parti, 0);
            const int u = m.captured(1).toInt() / d.parti;
            QCOMPARE(p.unitaFrazionaria, u);

            for (int k = 0; k < 3; ++k) {
                const Quantita q = quantita(QString::fromUtf8(p.sottodomande[k]), h, b);
                QVERIFY2(q.parti > 0, qPrintable(riga));
                QCOMPARE(p.risposte[k].conUnita, q.misura);
                QCOMPARE(p.risposte[k].valore, q.misura ? q.parti * u : q.parti);
                QVERIFY(p.risposte[k].valore >= 1 && p.risposte[k].valore <= 150);
            }
            QCOMPARE(p.dimensione, 2500);
        }
    }

    void avvio() {
        Aula a;
        QCOMPARE(a.testo("avviso"), problemi::testi::iniziare);
        QCOMPARE(a.testo("LbRisposte"), "risposte");
        QCOMPARE(a.testo("LbCodice"), "codice");
        for (const char* n : {"LbTempo", "FrRet1", "FrRet2", "FrRet3", "LbSub1", "Inp1", "FrSegmento1",
                              "LbSegmento1", "LbRisposta1", "Text1"})
            QVERIFY2(a.w(n)->isHidden(), n);
        QVERIFY(a.w("VIA")->isVisible());
        QCOMPARE(a.s.lettore.nomi(), QStringList{"premivia"});
        QCOMPARE(registro().numeroControlli, 50);
        QCOMPARE(registro().elencoControlli[5]->objectName(), "FrRet1");
    }

    // Row 0: a wrong rectangle, the right one, a second click on it, then
    // the four sub-questions with wrong tries; the figure follows a resize.
    void unProblema() {
        Aula a;
        a.prossima(0);
        a.via();
        QCOMPARE(a.testo("LbCodice"), "0");
        QCOMPARE(a.testo("LbErrori"), "0");
        QCOMPARE(a.testo("avviso"), "");
        QCOMPARE(a.w("avviso")->palette().color(QPalette::Window), colore(0xFFFFC0));
        QCOMPARE(a.testo("LbDOMANDA"), "Clicca sul rettangolo che ha l'altezza uguale a tre quinti della base.");
        QVERIFY(a.w("VIA")->isHidden());
        const double lefts[] = {600, 4800, 8400};
        for (int k = 0; k < 3; ++k) {
            QWidget* fr = a.w(kRiquadri[k]);
            QVERIFY(fr->isVisible());
            QCOMPARE(fr->pos(), QPoint(px(lefts[k]), px(750)));
        }
        // the left one: 3 by 5 parts of 400 twips
        QCOMPARE(a.w("FrRet2")->size(), rettangoloPx({0, 0, 2140, 1200}).size());
        QCOMPARE(a.w("AAltezza2_0")->geometry(), rettangoloPx({2062, 0, 60, 400}));
        QCOMPARE(a.w("ABase1_4")->geometry(), rettangoloPx({1662, 1138, 400, 60}));
        QVERIFY(a.w("ABase1_5")->isHidden());
        // nothing to type yet: a stray Enter presses no button
        QCOMPARE(QApplication::focusWidget(), a.f.get());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(a.arbitro->viste.isEmpty());

        a.clic("FrRet1");
        QCOMPARE(a.domande(), 1);
        QCOMPARE(a.errori(), 1);
        for (const char* n : kRiquadri) QVERIFY(a.w(n)->isVisible());
        QVERIFY(!a.f->sceltaFatta());

        a.clic("FrRet2");
        QCOMPARE(a.domande(), 2);
        QCOMPARE(a.errori(), 1);
        QCOMPARE(a.w("FrRet2")->pos(), QPoint(px(4800), px(900)));
        QVERIFY(a.w("FrRet1")->isHidden());
        QVERIFY(a.w("FrRet3")->isHidden());
        QCOMPARE(a.testo("LbDOMANDA"), "Se la base misura 30 cm:");
        QCOMPARE(a.testo("LbSub1"), "Quanto misura l'unità frazionaria?         ");
        QCOMPARE(QApplication::focusWidget(), a.w("Inp1"));

        // a second click on the chosen rectangle counts nothing and re-opens nothing
        QTest::keyClicks(a.box("Inp1"), "5");
        a.clic("FrRet2");
        QCOMPARE(a.domande(), 2);
        QCOMPARE(a.box("Inp1")->text(), "5");

        // on a wider screen the chosen rectangle keeps its place and shape
        a.f->resize(1920, 1080);
        const double rw = twips(1920) / 12000, rh = twips(1080) / 9000, k = std::min(rw, rh);
        QCOMPARE(a.w("FrRet2")->pos(), QPoint(px(4800 * rw), px(900 * rh)));
        QCOMPARE(a.w("FrRet2")->size(), rettangoloPx({0, 0, 2140 * k, 1200 * k}).size());
        QCOMPARE(a.w("ABase1_4")->geometry(), rettangoloPx({1662 * k, 1138 * k, 400 * k, 60 * k}));
        a.f->resize(kSchermo);
        QCOMPARE(a.w("FrRet2")->size(), rettangoloPx({0, 0, 2140, 1200}).size());

        a.rispondi("Inp1", "6,5");
        QCOMPARE(a.errori(), 2);
        QCOMPARE(a.box("Inp1")->text(), "");
        a.rispondi("Inp1", "");
        QCOMPARE(a.domande(), 3);
        a.rispondi("Inp1", "6");
        QCOMPARE(a.box("Inp1")->text(), "6 cm");
        QVERIFY(!a.box("Inp1")->isEnabled());
        QCOMPARE(a.testo("LbSub2"), "Quanto misura l'altezza?");
        QCOMPARE(QApplication::focusWidget(), a.w("Inp2"));
        a.rispondi("Inp2", "18");
        QCOMPARE(a.box("Inp2")->text(), "18 cm");
        QCOMPARE(a.testo("LbSub3"), "In quante unità frazionarie è suddiviso il perimetro? ");
        a.rispondi("Inp3", "16");
        QCOMPARE(a.box("Inp3")->text(), "16");
        QVERIFY(!a.box("Inp3")->isEnabled());
        QCOMPARE(a.testo("LbSub4"), "Quanto misura il semiperimetro (mezzo perimetro)?");
        a.prossima(1);
        a.rispondi("Inp4", "48");
        QCOMPARE(a.domande(), 7);
        QCOMPARE(a.errori(), 2);
        QCOMPARE(a.f->problemaCorrente(), 1);
        QVERIFY(!a.f->sceltaFatta());
        QVERIFY(a.w("Inp1")->isHidden());
        QCOMPARE(a.box("Inp4")->text(), "");
        QCOMPARE(a.w("avviso")->palette().color(QPalette::Window), colore(0xC0FFFF));
        QVERIFY(a.arbitro->viste.isEmpty());
    }

    // Without errors the series ends every two problems; at the end of the
    // bank the series and the pass end together: one ranking form, with the
    // news, high on the screen, and the series clock restarts.
    void fineBancaConSerie() {
        Aula a;
        a.prossima(0);
        a.via();
        for (int r = 0; r < kProblemi; ++r) a.giusta(r + 1 < kProblemi ? r + 1 : 19);
        QCOMPARE(a.arbitro->viste.size(), 10);
        for (int i = 0; i < 9; ++i) QVERIFY(a.arbitro->viste[i].avviso != problemi::testi::bancaFinita);
        const auto ultima = a.arbitro->viste.last();
        QCOMPARE(ultima.risultato, "ottimo!!!");
        QCOMPARE(ultima.avviso, problemi::testi::bancaFinita);
        QCOMPARE(ultima.alto, px(twips(kSchermo.height()) / 14));
        QCOMPARE(a.domande(), 0);
        QCOMPARE(a.f->serie()->m.inizioSerie, a.s.orologio.t);
        // the last row stays out of the next pass's first draw
        QCOMPARE(a.f->problemaCorrente(), 0);
        QCOMPARE(a.f->esercizioUsato()[19], 1);
        QVERIFY(a.w("VIA")->isHidden());
        QCOMPARE(a.testo("avviso"), "");
    }

    // Five errors at the first problem shift the series by one problem: the
    // pass ends in the middle of a series, whose five answers are graded;
    // the next series is timed from the end of that ranking form.
    void fineBancaInSerie() {
        Aula a;
        a.prossima(0);
        a.via();
        for (int i = 0; i < 5; ++i) a.clic("FrRet1");
        for (int r = 0; r < kProblemi; ++r) a.giusta(r + 1 < kProblemi ? r + 1 : 5);
        QCOMPARE(a.arbitro->viste.size(), 11);
        QCOMPARE(a.arbitro->viste[0].risultato, "esercitati!");
        const auto ultima = a.arbitro->viste.last();
        QCOMPARE(ultima.avviso, problemi::testi::bancaFinita);
        QCOMPARE(ultima.risultato, "ottimo!!!");
        QCOMPARE(ultima.alto, px(twips(kSchermo.height()) / 14));
        QCOMPARE(a.f->serie()->m.inizioSerie, a.s.orologio.t);
        QCOMPARE(a.f->problemaCorrente(), 5);
        QCOMPARE(a.domande(), 0);
        // a whole series at the same pace: its time counts from the restart
        a.giusta(6);
        a.giusta(7);
        QCOMPARE(a.arbitro->viste.size(), 12);
        QCOMPARE(a.arbitro->viste.last().tempo, a.arbitro->viste[2].tempo);
        QVERIFY(ultima.tempo < a.arbitro->viste[2].tempo);
    }
};

QTEST_MAIN(TstGridparts)
#include "tst_gridparts.moc"
