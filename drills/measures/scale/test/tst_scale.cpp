// The scale conversion drills driven as a pupil would: Via clicked, the
// converted number typed into the box and Enter pressed, the captions read
// by design name; the help page opened from its label.

#include "programmi.h"
#include "testi.h"

#include "frame/avvio.h"
#include "frame/clic.h"
#include "frame/falsi.h"
#include "frame/ridimschermo.h"
#include "frame/unita.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

using namespace frame;
using misure::Form1;
namespace testi = misure::testi;
namespace tinte = misure::tinte;

namespace {

const QMap<QString, std::function<Form1*()>> kProgrammi = {
    {"cubicstep", cubicstep::crea}, {"rulerstep", rulerstep::crea},     {"weightstep", weightstep::crea},
    {"pourstep", pourstep::crea},   {"surfacestep", surfacestep::crea}, {"cubicpour", cubicpour::crea},
};

const char* const kGiudizi[] = {"lbottimo", "Lbbuono", "Lbsufficiente", "Lbinsufficiente", "Lbdevistudiare"};

// One drill form on the fakes, shown and active, its clock tick driven by
// the test.
struct Banco {
    ServiziFinti s;
    std::unique_ptr<Form1> f;

    explicit Banco(const QString& programma) {
        s.schermo.dimensione = {px(9570), px(7230)};
        f.reset(kProgrammi.value(programma)());
        f->timer1()->stop();
        f->show();
        f->activateWindow();
        if (!QTest::qWaitForWindowActive(f.get())) qFatal("form not active");
    }

    QString testo(const QString& nome) const { return trova<QLabel>(f.get(), nome)->text(); }
    QWidget* w(const QString& nome) const { return trova(f.get(), nome); }
    Casella* ingresso() const { return trova<Casella>(f.get(), "ingresso"); }

    // The draws of one question: n / 10^k from unit da to unit a, and at a
    // unit of two kinds the caption drawn (0 the first, 1 the other).
    void metti(int n, int k, int da, int a, int alternativa = -1) {
        const double U = f->scala.numeroUnita();
        s.caso.metti({(n - 0.5) / f->scala.numeratoreMassimo, (k + 0.5) / 3, (da - 0.5) / U});
        if (alternativa >= 0) s.caso.metti({(alternativa + 0.5) / 2});
        s.caso.metti({(a - 0.5) / U});
    }
    void via() { QTest::mouseClick(w("Via"), Qt::LeftButton); }
    void domanda(int n, int k, int da, int a, int alternativa = -1) {
        metti(n, k, da, a, alternativa);
        via();
    }
    void rispondi(const QString& t) {
        ingresso()->setText(t);
        QTest::keyClick(ingresso(), Qt::Key_Return);
    }
    // The grade word shown, or "" unless exactly one is.
    QString giudizio() const {
        QStringList v;
        for (const char* g : kGiudizi)
            if (w(g)->isVisible()) v << g;
        return v.size() == 1 ? v[0] : QString();
    }
    QColor sfondo(const QString& nome) const { return w(nome)->palette().color(QPalette::Window); }
};

// What is missing from <PALESTRA_BIN>/suoni among the sounds heard.
QString suoniMancanti(const QStringList& nomi) {
    const QDir cartella(QDir(qEnvironmentVariable("PALESTRA_BIN")).filePath("suoni"));
    QStringList mancanti;
    for (const QString& n : nomi)
        if (!QFile::exists(cartella.filePath(n + ".wav"))) mancanti << n;
    return mancanti.join(", ");
}

}  // namespace

class TstScale : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaApplicazione(); }

    // The expected answer of a question, shown and typed: exact however
    // large or small, also where a double would not be.
    void conversioni_data() {
        QTest::addColumn<QString>("programma");
        QTest::addColumn<QList<int>>("draw");  // n, k, from, to [, caption of a two-kind unit]
        QTest::addColumn<QString>("domanda");  // valore|partenza|arrivo|superscripts shown
        QTest::addColumn<QString>("giusta");
        QTest::addColumn<QString>("sbagliata");
        QTest::newRow("cubicstep 2 m in dm") << "cubicstep" << QList{2, 0, 4, 3} << "2|m|dm|PA" << "2000" << "0,002";
        QTest::newRow("cubicstep 1 km in mm")
            << "cubicstep" << QList{1, 0, 7, 1} << "1|km|mm|PA" << "1000000000000000000" << "1000000000000000001";
        QTest::newRow("cubicstep 0,07 km in mm")
            << "cubicstep" << QList{7, 2, 7, 1} << "0,07|km|mm|PA" << "70000000000000000" << "70000000000000001";
        QTest::newRow("cubicstep 100 km in mm")
            << "cubicstep" << QList{100, 0, 7, 1} << "100|km|mm|PA" << "100000000000000000000" << "1e18";
        QTest::newRow("cubicstep 0,01 mm in km")
            << "cubicstep" << QList{1, 2, 1, 7} << "0,01|mm|km|PA" << "0,00000000000000000001" << "0";
        QTest::newRow("surfacestep 3 m in cm") << "surfacestep" << QList{3, 0, 4, 2} << "3|m|cm|PA" << "30000" << "300";
        QTest::newRow("surfacestep 0,57 hm in dam")
            << "surfacestep" << QList{57, 2, 6, 5} << "0,57|hm|dam|PA" << "57" << "56,99999999999999";
        QTest::newRow("rulerstep 3 m in cm") << "rulerstep" << QList{3, 0, 4, 2} << "3|m|cm|" << "300" << "30";
        QTest::newRow("rulerstep 35 cm in dam") << "rulerstep" << QList{35, 0, 2, 5} << "35|cm|dam|" << "0,035" << "35000";
        QTest::newRow("rulerstep 0,29 m in cm") << "rulerstep" << QList{29, 2, 4, 2} << "0,29|m|cm|" << "29"
                                                << "28,999999999999996";
        QTest::newRow("weightstep 2 q in kg") << "weightstep" << QList{2, 0, 9, 7} << "2|q|kg|" << "200" << "20";
        QTest::newRow("weightstep 5 Mg in hg") << "weightstep" << QList{5, 0, 8, 6} << "5|Mg|hg|" << "500" << "50";
        QTest::newRow("weightstep 0,4 t in q") << "weightstep" << QList{4, 1, 10, 9} << "0,4|t|q|" << "4" << "0,04";
        QTest::newRow("weightstep 0,01 t in mg")
            << "weightstep" << QList{1, 2, 10, 1} << "0,01|t|mg|" << "10000000" << "1000000";
        QTest::newRow("pourstep 7 litri in cl") << "pourstep" << QList{7, 0, 3, 1} << "7| litri|cl|" << "700" << "70";
        QTest::newRow("pourstep 0,05 cl in litri")
            << "pourstep" << QList{5, 2, 1, 3} << "0,05|cl|litri|" << "0,0005" << "0,005";
        QTest::newRow("cubicpour 5 litri in cm") << "cubicpour" << QList{5, 0, 4, 1, 0} << "5|litri|cm|A" << "5000"
                                                 << "500";
        QTest::newRow("cubicpour 2 hl in m") << "cubicpour" << QList{2, 0, 6, 7} << "2|hl|m|A" << "0,2" << "2";
        QTest::newRow("cubicpour 3 dm in dl") << "cubicpour" << QList{3, 0, 4, 3, 1} << "3|dm|dl|P" << "30" << "300";
        QTest::newRow("cubicpour 0,07 m in litri")
            << "cubicpour" << QList{7, 2, 7, 4} << "0,07|m|litri|P" << "70" << "0,07";
        QTest::newRow("cubicpour 0,1 cl in dm") << "cubicpour" << QList{1, 1, 2, 4} << "0,1|cl|dm|A" << "0,001"
                                                << "0,01";
    }
    void conversioni() {
        QFETCH(QString, programma);
        QFETCH(QList<int>, draw);
        QFETCH(QString, domanda);
        QFETCH(QString, giusta);
        QFETCH(QString, sbagliata);
        Banco b(programma);
        b.domanda(draw[0], draw[1], draw[2], draw[3], draw.value(4, -1));
        const QStringList d = domanda.split(u'|');
        QCOMPARE(b.testo("valore"), d[0]);
        QCOMPARE(b.testo("partenza"), d[1]);
        QCOMPARE(b.testo("arrivo"), d[2]);
        if (b.f->findChild<QWidget*>("Label7")) {
            QCOMPARE(b.w("Label7")->isVisible(), d[3].contains(u'P'));
            QCOMPARE(b.w("Label8")->isVisible(), d[3].contains(u'A'));
        }
        QCOMPARE(b.testo("Label3"), giusta);  // the hidden expected answer
        QVERIFY(b.w("Label3")->isHidden());

        b.rispondi(sbagliata);
        QCOMPARE(b.f->errori, 1);
        QCOMPARE(b.testo("valore") + b.testo("partenza") + b.testo("arrivo"), d[0] + d[1] + d[2]);
        b.rispondi(giusta);
        QCOMPARE(b.f->risposteGiuste, 1);
        QCOMPARE(b.f->errori, 1);
    }

    // The wrong-answer message: the number typed as written plainly, and
    // whether it had to be multiplied or divided, from the number shown.
    void messaggi_data() {
        QTest::addColumn<QString>("programma");
        QTest::addColumn<QList<int>>("draw");
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<QString>("messaggio");
        const QList<int> dueMetri{2, 0, 4, 3}, trentacinque{35, 0, 2, 5}, chilometro{1, 0, 7, 1}, micro{1, 2, 1, 7};
        QTest::newRow("moltiplica") << "cubicstep" << dueMetri << "0,002"
                                    << "  Il numero  .002  è errato, devi MOLTIPLICARE.";
        QTest::newRow("moltiplica, passi") << "cubicstep" << dueMetri << "20"
                                           << "  Il numero  20  è errato, attento al numero di passi.";
        QTest::newRow("moltiplica, il numero dato") << "cubicstep" << dueMetri << "2"
                                                    << "  Il numero  2  è errato, attento al numero di passi.";
        QTest::newRow("dividi") << "rulerstep" << trentacinque << "35000"
                                << "  Il numero  35000 è errato, devi DIVIDERE.";
        QTest::newRow("dividi, passi") << "rulerstep" << trentacinque << "3,5"
                                       << "  Il numero  3.5  è errato, attento al numero di passi.";
        QTest::newRow("dividi, il numero dato") << "rulerstep" << trentacinque << "35"
                                                << "  Il numero  35  è errato, attento al numero di passi.";
        QTest::newRow("senza numero in testa") << "cubicstep" << chilometro << "mm 5"
                                               << "  Il numero  0  è errato, devi MOLTIPLICARE.";
        QTest::newRow("negativo") << "cubicstep" << chilometro << "-5"
                                  << "  Il numero -5  è errato, devi MOLTIPLICARE.";
        QTest::newRow("enorme") << "cubicstep" << chilometro << "1e999"
                                << "  Il numero  1E+999  è errato, attento al numero di passi.";
        QTest::newRow("diciassette cifre") << "cubicstep" << chilometro << "12345678901234567"
                                           << "  Il numero  1.23456789012346E+16  è errato, attento al numero di passi.";
        QTest::newRow("piccolissimo") << "cubicstep" << micro << "0,00001"
                                      << "  Il numero  1E-05  è errato, attento al numero di passi.";
    }
    void messaggi() {
        QFETCH(QString, programma);
        QFETCH(QList<int>, draw);
        QFETCH(QString, scritto);
        QFETCH(QString, messaggio);
        Banco b(programma);
        b.domanda(draw[0], draw[1], draw[2], draw[3]);
        b.rispondi(scritto);
        QCOMPARE(b.testo("Label4"), messaggio);
        QCOMPARE(b.f->errori, 1);
    }

    // Typed through the window in rulerstep (3 m in cm): a word and an
    // almost whole number are wrong, each counted once; a word reads as 0
    // in the message; blanks are no answer.
    void senzaNumeroDallaFinestra() {
        Banco b("rulerstep");
        b.domanda(3, 0, 4, 2);
        QCOMPARE(QApplication::focusWidget(), b.ingresso());
        QStringList visti;
        for (const char* t : {"trecento", "300,0000000000000001"}) {
            b.s.pausa.durante = [&] { visti << b.testo("gratifica"); };
            scriviReale(b.f.get(), QString::fromLatin1(t));
            QCOMPARE(b.ingresso()->text(), QString());
            if (visti.size() == 1) QCOMPARE(b.testo("Label4"), "  Il numero  0  è errato, devi MOLTIPLICARE.");
        }
        QCOMPARE(visti, QStringList(2, "NO RIPROVA"));
        QCOMPARE(b.f->errori, 2);
        QCOMPARE(b.testo("lberrori"), "2");
        scriviReale(b.f.get(), "   ");
        QCOMPARE(b.f->errori, 2);
        b.ingresso()->clear();
        scriviReale(b.f.get(), "300");
        QCOMPARE(b.f->risposteGiuste, 1);
    }

    // A message that needs two lines stays whole in its line on a 4:3
    // screen: no letter is cut at the label's bottom edge.
    void messaggioIntero() {
        Banco b("cubicstep");
        b.f->resize(800, 600);
        b.domanda(1, 0, 6, 1);  // 1 hm = ... mm, 10^15
        b.rispondi("100000000000000");
        auto* l = trova<QLabel>(b.f.get(), "Label4");
        QVERIFY(l->text().endsWith(testi::passi));
        const QImage img = l->grab().toImage();
        for (int y = img.height() - 2; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c = img.pixelColor(x, y);
                QVERIFY2(!(c.red() > 200 && c.green() < 100 && c.blue() < 100), qPrintable(QString("%1,%2").arg(x).arg(y)));
            }
    }

    // A whole test of eight answers, three of them wrong, through the real
    // handlers; then the next test.
    void provaIntera() {
        Banco b("cubicstep");
        // before the first test
        QCOMPARE(b.testo("Label4"), testi::avvio);
        for (const char* g : kGiudizi) QVERIFY(b.w(g)->isVisible());
        QCOMPARE(b.testo("Label2"), "0");
        QCOMPARE(b.testo("lberrori"), "0");
        QVERIFY(b.w("Label7")->isHidden() && b.w("Label8")->isHidden());
        QCOMPARE(b.s.lettore.nomi(), QStringList{"premivia"});
        b.rispondi("5");  // no test yet: Enter does nothing
        QCOMPARE(b.s.pausa.pause.size(), 0);

        b.via();
        const double inizio = b.s.orologio.t;
        QCOMPARE(b.testo("Label4"), testi::scrivi);
        QVERIFY(b.w("Via")->isHidden());
        QVERIFY(b.w("Label7")->isVisible() && b.w("Label8")->isVisible());
        QCOMPARE(QApplication::focusWidget(), b.ingresso());
        // an empty or blank box is no answer
        b.rispondi("");
        b.rispondi("   ");
        QCOMPARE(b.s.pausa.pause.size(), 0);
        QCOMPARE(b.testo("Label2"), "0");

        // R W W W R R R R: the eighth answer ends the test
        const QString risposte = "RWWWRRRR";
        const QStringList parole{"lbottimo", "Lbbuono", "Lbsufficiente", "Lbinsufficiente", "Lbinsufficiente",
                                 "Lbinsufficiente", "Lbinsufficiente", "Lbinsufficiente"};
        for (int i = 0; i < risposte.size(); ++i) {
            const bool giusta = risposte[i] == u'R';
            const QString attesa = b.testo("Label3");
            b.s.pausa.durante = [&] {
                QCOMPARE(b.testo("gratifica"), giusta ? testi::bene : testi::riprova);
                QCOMPARE(b.f->sfondo(), colore(giusta ? tinte::fondo : tinte::errore));
                if (!giusta) QCOMPARE(b.sfondo("frame1"), colore(tinte::corniceErrore));
                // an Enter in the pause is not judged
                b.ingresso()->setText(attesa);
                tastoReale(b.ingresso(), Qt::Key_Return);
            };
            b.s.orologio.avanza(3);
            b.rispondi(giusta ? attesa : attesa + "1");
            QCOMPARE(b.s.pausa.pause.size(), i + 1);
            QCOMPARE(b.s.pausa.pause.last().secondi, 1.0);
            QCOMPARE(b.testo("gratifica"), QString());
            QCOMPARE(b.f->sfondo(), colore(tinte::fondo));
            QCOMPARE(b.sfondo("frame1"), colore(tinte::cornice));
            QCOMPARE(b.giudizio(), parole[i]);
            QCOMPARE(b.testo("Label2"), QString::number(i + 1));
            if (i < risposte.size() - 1) {
                if (!giusta) QCOMPARE(b.testo("Label3"), attesa);  // a wrong answer keeps the question
                QCOMPARE(QApplication::focusWidget(), b.ingresso());
                QCOMPARE(b.ingresso()->text(), QString());
            }
            if (i == 1) QVERIFY(b.testo("Label4").startsWith(testi::ilNumero));
            if (i == 4) QCOMPARE(b.testo("Label4"), testi::scrivi);
        }
        QCOMPARE(b.s.lettore.nomi().filter("sbagliato1").size(), 3);
        QCOMPARE(b.s.lettore.nomi().filter("esatto").size(), 5);
        QCOMPARE(b.s.lettore.nomi().last(), "premivia");
        const QString mancanti = suoniMancanti(b.s.lettore.nomi());
        QVERIFY2(mancanti.isEmpty(), qPrintable(mancanti));

        // the end: the counts and the grade word stay, Enter starts again
        QCOMPARE(b.testo("Label4"), testi::fine);
        QCOMPARE(b.f->inCorso, 0);
        QCOMPARE(b.testo("lberrori"), "3");
        QCOMPARE(b.f->errori, 0);
        QVERIFY(b.w("Via")->isVisible());
        QCOMPARE(QApplication::focusWidget(), b.w("Via"));
        QCOMPARE(b.ingresso()->text(), QString());
        const int pause = b.s.pausa.pause.size();
        b.rispondi("5");
        QCOMPARE(b.s.pausa.pause.size(), pause);

        // the clock: whole seconds rounded to the nearest, a half to the even one
        // (the clock moved 3 s before each answer and 1 s in each pause)
        QCOMPARE(b.s.orologio.t - inizio, 32.0);
        b.s.orologio.t = inizio + 2.5;
        b.f->inCorso = -1;
        b.f->Timer1_Timer();
        QCOMPARE(b.testo("Clock"), "2");
        b.s.orologio.t = inizio + 3.5;
        b.f->Timer1_Timer();
        QCOMPARE(b.testo("Clock"), "4");
        b.f->inCorso = 0;
        b.s.orologio.t = inizio + 60;
        b.f->Timer1_Timer();
        QCOMPARE(b.testo("Clock"), "4");  // between tests it keeps its last number

        // Enter on the focused Via starts the next test
        QTest::keyClick(b.w("Via"), Qt::Key_Return);
        QTRY_COMPARE(b.f->inCorso, -1);
        QCOMPARE(b.testo("Label2"), "0");
        QCOMPARE(b.testo("lberrori"), "0");
        QCOMPARE(b.giudizio(), QString("Lbinsufficiente"));
        b.f->Timer1_Timer();
        QCOMPARE(b.testo("Clock"), "0");
    }

    // " devi studiare" darkens from the fifth error; eight errors on one
    // question and its right answer end the test at once.
    void deviStudiare() {
        Banco b("rulerstep");
        b.via();
        const quint32 colori[] = {tinte::studia4, tinte::studia4, tinte::studia4, tinte::studia4,
                                  tinte::studia4, tinte::studia5, tinte::studia6, tinte::studia7, tinte::studia7};
        for (int e = 1; e <= 8; ++e) {
            b.rispondi(b.testo("Label3") + "1");
            QCOMPARE(b.f->errori, e);
            QCOMPARE(b.giudizio(), QString(kGiudizi[std::min(e, 4)]));
            QCOMPARE(b.sfondo("Lbdevistudiare"), colore(colori[e]));
        }
        b.rispondi(b.testo("Label3"));
        QCOMPARE(b.testo("Label2"), "9");
        QCOMPARE(b.f->inCorso, 0);
        QCOMPARE(b.testo("Label4"), testi::fine);
        b.via();
        QCOMPARE(b.sfondo("Lbdevistudiare"), colore(tinte::studia4));
        QCOMPARE(b.giudizio(), QString("Lbdevistudiare"));  // until the first answer
    }

    // cubicpour never asks within one kind: such a draw is made again, and
    // a generator that keeps giving one kind cannot hold the draw for ever.
    void cubicpourTipi() {
        {
            Banco b("cubicpour");
            b.metti(4, 0, 1, 7);     // cm to m: both cubic, drawn again
            b.metti(6, 1, 3, 4);     // dl to dm
            b.via();
            QCOMPARE(b.testo("valore") + " " + b.testo("partenza") + " " + b.testo("arrivo"), "0,6 dl dm");
            QCOMPARE(b.testo("Label3"), "0,06");
            QVERIFY(b.w("Label7")->isHidden() && b.w("Label8")->isVisible());
        }
        for (double fisso : {0.0, 0.5, 0.95}) {
            Banco b("cubicpour");
            b.s.caso.predefinito = fisso;
            b.via();
            QVERIFY(b.f->partenzaCubica != b.f->arrivoCubica);
            QVERIFY(b.f->unitaPartenza != b.f->unitaArrivo);
            QVERIFY(b.s.caso.usati < 100000);
        }
    }

    // A comma typed at any time shows as a point; pasted, it reads as one.
    void virgola() {
        Banco b("cubicstep");
        b.ingresso()->setFocus();
        QTest::keyClicks(b.ingresso(), "0,5");
        QCOMPARE(b.ingresso()->text(), "0.5");
        b.domanda(7, 2, 7, 1);
        QTest::keyClicks(b.ingresso(), "7,0e16");
        QCOMPARE(b.ingresso()->text(), "7.0e16");
        QTest::keyClick(b.ingresso(), Qt::Key_Return);
        QCOMPARE(b.f->risposteGiuste, 1);
        b.domanda(29, 2, 4, 3);  // 0,29 m = 290000000 mm3 ... in dm3: 290
        b.rispondi("290,000");
        QCOMPARE(b.f->risposteGiuste, 2);
    }

    // The help page: opened by its label, one window brought to the front,
    // unloaded by INDIETRO and made anew; the drill goes on meanwhile.
    void aiuto_data() {
        QTest::addColumn<QString>("programma");
        QTest::addColumn<int>("fattore");
        QTest::addColumn<QString>("riga6");
        QTest::newRow("cubicstep") << "cubicstep" << 1000 << "  il numero viene moltiplicato per 1000:  ";
        QTest::newRow("surfacestep") << "surfacestep" << 100 << "  il numero viene moltiplicato per 100:  ";
        QTest::newRow("rulerstep") << "rulerstep" << 10 << " il numero viene moltiplicato per 10:  ";
        QTest::newRow("weightstep") << "weightstep" << 10 << " il numero viene moltiplicato per 10:  ";
        QTest::newRow("pourstep") << "pourstep" << 10 << " il numero viene moltiplicato per 10:  ";
        QTest::newRow("cubicpour") << "cubicpour" << 10 << " il numero viene moltiplicato per 10:  ";
    }
    void aiuto() {
        QFETCH(QString, programma);
        QFETCH(int, fattore);
        QFETCH(QString, riga6);
        Banco b(programma);
        QCOMPARE(b.f->scala.fattorePasso(), fattore);
        QTest::mouseClick(b.w("Label1"), Qt::LeftButton);
        QPointer<misure::aiuto> a = b.f->finestraAiuto();
        QVERIFY(a && a->isVisible());
        QCOMPARE(a->windowTitle(), "Form2");
        QVERIFY(!a->parentWidget());
        const QStringList righe = a->testo();
        QCOMPARE(righe.size(), 12);
        QCOMPARE(righe[5], riga6);
        QCOMPARE(righe[3], QString(37, u' '));
        if (fattore == 10)
            QCOMPARE(righe[11], " l'omino rimpicciolisce e anche il numero diventa più piccolo.");
        else
            QCOMPARE(righe[10], QString("  il numero viene diviso per %1: ").arg(fattore));
        QVERIFY(QTest::qWaitForWindowActive(a));
        QVERIFY(a->scritture() >= 1);

        // the drill keeps working; a new click brings the same window back
        b.f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(b.f.get()));
        b.via();
        QCOMPARE(b.f->inCorso, -1);
        const int scritte = a->scritture();
        QTest::mouseClick(b.w("Label1"), Qt::LeftButton);
        QCOMPARE(b.f->finestraAiuto(), a.data());
        QVERIFY(QTest::qWaitForWindowActive(a));
        QVERIFY(a->scritture() > scritte);  // written again at every return

        // INDIETRO unloads it; the next click loads it anew with the same lines
        QTest::mouseClick(trova(a.data(), "Command1"), Qt::LeftButton);
        QTRY_VERIFY(!a);
        QTest::mouseClick(b.w("Label1"), Qt::LeftButton);
        QVERIFY(b.f->finestraAiuto());
        QCOMPARE(b.f->finestraAiuto()->testo(), righe);
    }

    // In a pause the help label takes no click and the close button works;
    // the help window goes with the drill.
    void chiusura() {
        Banco b("weightstep");
        b.via();
        b.s.pausa.durante = [&] {
            clicReale(b.w("Label1"));
            QVERIFY(!b.f->finestraAiuto());
            clicReale(b.w("chiudi"));
        };
        b.rispondi(b.testo("Label3"));
        QVERIFY(!b.f->isVisible());

        Banco c("pourstep");
        QTest::mouseClick(c.w("Label1"), Qt::LeftButton);
        QPointer<misure::aiuto> a = c.f->finestraAiuto();
        QVERIFY(a);
        c.f.reset();
        QVERIFY(!a);
    }

    // The controls that follow the screen, and the labels aligned right
    // that grow to the left, keeping the unit beside its superscript and
    // clear of the answer box.
    void scala() {
        for (const QString& p : {"cubicstep", "rulerstep"}) {
            Banco b(p);
            QCOMPARE(registro().numeroControlli, p == QLatin1String("cubicstep") ? 36 : 34);
            QCOMPARE(registro().elencoControlli[19], registro().elencoControlli[20]);
        }
        Banco b("surfacestep");
        b.domanda(57, 2, 6, 5);
        // the arrival unit "dam", wider than its design place, stops at the box
        QVERIFY(b.w("arrivo")->x() > b.w("ingresso")->geometry().right());
        auto* partenza = b.w("partenza");
        auto* valore = b.w("valore");
        const int destra = partenza->geometry().right();
        const int destraValore = valore->geometry().right();
        b.domanda(100, 0, 5, 6);
        QCOMPARE(partenza->geometry().right(), destra);
        QCOMPARE(valore->geometry().right(), destraValore);
        QVERIFY(partenza->geometry().right() < b.w("Label6")->x() + b.w("Label6")->width() / 2);
        QVERIFY(valore->geometry().right() < partenza->x());
        b.f->resize(b.f->width() * 2, b.f->height() * 2);
        QVERIFY(std::abs(partenza->geometry().right() - 2 * destra) <= 3);
        QVERIFY(b.w("arrivo")->geometry().right() < b.w("Label8")->x() + 3);
        QVERIFY(b.w("arrivo")->x() > b.w("ingresso")->geometry().right());
    }
};

QTEST_MAIN(TstScale)
#include "tst_scale.moc"
