// The sum-and-difference drill driven as a pupil would: its bank
// recomputed from the texts, the bars at two screen sizes, one problem with
// wrong tries, the praise that comes after the ranking form, and the end of
// the bank reached by VIA alone.

#include "banca.h"
#include "form1.h"

#include "frame/avvio.h"
#include "frame/clic.h"
#include "frame/ridimschermo.h"
#include "prova/banco.h"

#include <QApplication>
#include <QRegularExpression>

using namespace frame;
using namespace totalgap;
using problemi::prova::Banco;

namespace {

const QSize kSchermo = {px(11880), px(8640)};

struct Aula : Banco<Form1> {
    explicit Aula(QSize schermo = kSchermo) : Banco<Form1>(kPosti, schermo) {}

    const Problema& aperto() const { return tabDomande[static_cast<std::size_t>(f->problemaCorrente())]; }

    // Both right answers; the next draw takes `dopo`.
    void giusta(int dopo) {
        const Problema& p = aperto();
        rispondi("Text1", QString::number(p.risposta1));
        prossima(dopo);
        rispondi("Text2", QString::number(p.risposta2));
    }
};

}  // namespace

class TstTotalgap : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaApplicazione(); }

    // The sum and the difference are the text's two numbers; the answers
    // are the numbers the sub-questions ask for.
    void banca() {
        const QRegularExpression numero("\\d+");
        for (int r = 0; r < kRighe; ++r) {
            const Problema& p = tabDomande[static_cast<std::size_t>(r)];
            const QString testo = QString::fromUtf8(p.testo);
            QList<int> numeri;
            for (const auto& m : numero.globalMatch(testo)) numeri << m.captured().toInt();
            const int somma = QString(p.somma).toInt(), differenza = QString(p.differenza).toInt();
            std::sort(numeri.begin(), numeri.end());
            QCOMPARE(numeri, (QList<int>{std::min(somma, differenza), std::max(somma, differenza)}));
            QCOMPARE((somma + differenza) % 2, 0);
            const int maggiore = (somma + differenza) / 2, minore = (somma - differenza) / 2;
            const bool baseMaggiore = testo.contains("la base supera");
            const auto vale = [&](const QString& q) {
                if (q.contains("minore")) return minore;
                if (q.contains("maggiore")) return maggiore;
                if (q.contains("base")) return baseMaggiore ? maggiore : minore;
                return baseMaggiore ? minore : maggiore;
            };
            QCOMPARE(p.risposta1, vale(QString::fromUtf8(p.prima)));
            QCOMPARE(p.risposta2, vale(QString::fromUtf8(p.seconda)));
            QVERIFY(p.risposta1 != p.risposta2 || maggiore == minore);
        }
    }

    void avvio() {
        Aula a;
        QCOMPARE(a.testo("avviso"), problemi::testi::iniziare);
        QCOMPARE(a.testo("LbMaggiore"), "maggiore");
        QCOMPARE(a.testo("LbMaggioreBis"), "maggiore più  minore");
        QCOMPARE(a.testo("LbRisposte"), "risposte");
        for (const char* n : {"LbTempo", "LbQuesito1", "LbQuesito2", "LbQuesito3", "Text1", "Text2"})
            QVERIFY2(a.w(n)->isHidden(), n);
        QVERIFY(a.w("VIA")->isVisible());
        QCOMPARE(a.s.lettore.nomi(), QStringList{"premivia"});
        // the dotted line where the smaller bar ends
        QWidget* linea = a.w("Line1");
        QCOMPARE(linea->x(), a.w("LbDifferenza")->x());
        QCOMPARE(linea->y(), a.w("LbMaggiore")->y());
        QCOMPARE(linea->geometry().bottom() + 1, a.w("LbDifferenza")->y());
        const RegistroControlli& r = registro();
        QCOMPARE(r.numeroControlli, 22);
        QVERIFY(!r.elencoControlli[3] && !r.elencoControlli[4]);
        QCOMPARE(r.elencoControlli[12]->objectName(), "LbDifferenza");
    }

    // Row 0 (13 and 3): bars of 8, 5 and 3 units, at the design size and
    // wider; a fraction and a wrong number before the right answers.
    void unProblema() {
        Aula a;
        a.prossima(0);
        a.via();
        QCOMPARE(a.testo("LbQuesito1"), "La somma di due numeri è 13, la loro differenza è 3. ");
        QCOMPARE(a.testo("LbQuesito2"), "Quanto vale il numero minore? ");
        QCOMPARE(a.testo("LbMinoreBis"), " = 13");
        QCOMPARE(a.testo("LbDifferenza"), "diff. = 3");
        QCOMPARE(a.testo("avviso"), problemi::testi::scrivi);
        QCOMPARE(a.w("avviso")->palette().color(QPalette::Window), colore(0xFFFFC0));
        QCOMPARE(Form1::unitaBarre(), 339.0);
        for (QSize schermo : {kSchermo, QSize(1920, 1080)}) {
            a.f->resize(schermo);
            const double rw = twips(schermo.width()) / 11880, rh = twips(schermo.height()) / 8640;
            const auto barra = [&](double x, double y, double unita) {
                return rettangoloPx({x * rw, y * rh, unita * 339 * rw, 330 * rh});
            };
            QCOMPARE(a.w("LbMaggiore")->geometry(), barra(100, 720, 8));
            QCOMPARE(a.w("LbMinore")->geometry(), barra(100, 1440, 5));
            QCOMPARE(a.w("LbDifferenza")->geometry(), barra(100 + 5 * 339, 2115, 3));
            QCOMPARE(a.w("LbMaggioreBis")->geometry(), barra(100, 2925, 8));
            QCOMPARE(a.w("LbMinoreBis")->geometry(), barra(100 + 8 * 339, 2925, 5));
            QCOMPARE(a.w("Line1")->x(), a.w("LbDifferenza")->x());
        }
        a.f->resize(kSchermo);
        QCOMPARE(QApplication::focusWidget(), a.w("Text1"));

        a.rispondi("Text1", "4,5");
        QCOMPARE(a.errori(), 1);
        QCOMPARE(a.box("Text1")->text(), "");
        a.rispondi("Text1", "");
        QCOMPARE(a.domande(), 1);
        a.rispondi("Text1", "5");
        QCOMPARE(a.domande(), 2);
        QVERIFY(!a.box("Text1")->isEnabled());
        QCOMPARE(a.box("Text1")->text(), "5");
        QCOMPARE(a.testo("LbQuesito3"), "Quanto vale il numero maggiore?");
        QCOMPARE(QApplication::focusWidget(), a.w("Text2"));
        a.rispondi("Text2", "5");
        QCOMPARE(a.errori(), 2);
        a.prossima(7);
        a.rispondi("Text2", "8");
        QCOMPARE(a.domande(), 4);
        QCOMPARE(a.f->problemaCorrente(), 7);
        QVERIFY(a.box("Text1")->isEnabled());
        QVERIFY(a.w("LbQuesito3")->isHidden());
        QCOMPARE(a.w("LbMaggiore")->width(), rettangoloPx({100, 720, 11 * 339, 330}).width());
        QCOMPARE(a.w("avviso")->palette().color(QPalette::Window), colore(0xC0FFFF));
    }

    // Typed through the window: a word and an almost whole number get "NO
    // RIPROVA", each counted as an answer and an error; blanks are no answer.
    void senzaNumeroDallaFinestra() {
        Aula a;
        a.prossima(0);
        a.via();
        QCOMPARE(QApplication::focusWidget(), a.w("Text1"));
        QStringList visti;
        for (const char* t : {"cinque", "5,0000000000000001"}) {
            a.s.pausa.durante = [&] { visti << a.testo("gratifica"); };
            scriviReale(a.f.get(), QString::fromLatin1(t));
            QCOMPARE(a.box("Text1")->text(), "");
        }
        QCOMPARE(visti, QStringList(2, "NO RIPROVA"));
        QCOMPARE(a.errori(), 2);
        QCOMPARE(a.domande(), 2);
        QCOMPARE(a.testo("LbErrori"), "2");
        scriviReale(a.f.get(), "  ");
        QCOMPARE(a.domande(), 2);
        a.box("Text1")->clear();
        scriviReale(a.f.get(), "5");
        QCOMPARE(a.domande(), 3);
        QCOMPARE(a.errori(), 2);
    }

    // With every answer right, the sixth answer (a second one) opens the
    // ranking form of the first five, then gets its praise in the new series.
    void sestaRisposta() {
        Aula a;
        a.prossima(0);
        a.via();
        a.giusta(1);
        a.giusta(2);
        a.rispondi("Text1", QString::number(a.aperto().risposta1));
        QCOMPARE(a.domande(), 5);
        QVERIFY(a.arbitro->viste.isEmpty());
        const int suoni = a.s.lettore.suonati.size();
        a.prossima(3);
        a.rispondi("Text2", QString::number(a.aperto().risposta2));
        QCOMPARE(a.arbitro->viste.size(), 1);
        QCOMPARE(a.arbitro->viste[0].risultato, "ottimo!!!");
        QVERIFY(a.arbitro->viste[0].intestazione);
        QCOMPARE(a.domande(), 1);
        QCOMPARE(a.testo("LbRisposte"), "1");
        QCOMPARE(a.f->problemaCorrente(), 3);
        // the praise sound comes after the ranking form
        QCOMPARE(a.s.lettore.suonati.size(), suoni + 1);
    }

    // VIA alone through the whole bank: nothing is counted, and at the end of
    // the pass a series with no answers is not graded.
    void soloVia() {
        Aula a;
        for (int r = 0; r < kPosti; ++r) {
            a.prossima(r);
            a.via();
            QCOMPARE(a.f->problemaCorrente(), r);
            QCOMPARE(a.f->serie()->m.inizioSerie, a.s.orologio.t);
        }
        a.prossima(4);
        a.via();
        QVERIFY(a.arbitro->viste.isEmpty());
        QCOMPARE(a.f->serie()->m.primato, 200.0);
        QCOMPARE(a.f->problemaCorrente(), 4);
        QCOMPARE(a.testo("avviso"), problemi::testi::scrivi);
        QCOMPARE(a.domande(), 0);
        QCOMPARE(a.testo("LbRisposte"), "0");
    }

    // FINE inside the pause of a wrong answer closes the window; the
    // answer's handler stops there.
    void fineInPausa() {
        Aula a;
        a.prossima(0);
        a.via();
        a.s.pausa.durante = [&] { problemi::prova::clic(a.f.get(), a.w("FINE")); };
        a.rispondi("Text1", "6");
        QVERIFY(!a.f->isVisible());
        QVERIFY(a.f->chiuso());
        QCOMPARE(a.box("Text1")->text(), "6");
    }
};

QTEST_MAIN(TstTotalgap)
#include "tst_totalgap.moc"
