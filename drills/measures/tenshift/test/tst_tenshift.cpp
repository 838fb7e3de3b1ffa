// tenshift driven as a pupil would: a level clicked, Via, the result typed
// into the box and Enter pressed; the captions read by design name.

#include "tenshift.h"

#include "frame/avvio.h"
#include "frame/clic.h"
#include "frame/falsi.h"
#include "frame/unita.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace frame;
using tenshift::Form1;
namespace testi = tenshift::testi;

namespace {

struct Banco {
    ServiziFinti s;
    std::unique_ptr<Form1> f;

    Banco() {
        s.schermo.dimensione = {px(11880), px(8595)};
        f = std::make_unique<Form1>();
        f->timer1()->stop();
        f->show();
        f->activateWindow();
        if (!QTest::qWaitForWindowActive(f.get())) qFatal("form not active");
    }

    QString testo(const QString& nome) const { return trova<QLabel>(f.get(), nome)->text(); }
    QWidget* w(const QString& nome) const { return trova(f.get(), nome); }
    Casella* box() const { return trova<Casella>(f.get(), "Text3"); }
    const tenshift::LivelloDifficolta& livello() const { return *f->livello; }

    void scegli(int livello) {
        QTest::mouseClick(w(QString("Option%1_1").arg(livello + 1)), Qt::LeftButton, {}, QPoint(5, 5));
    }
    // The draws of one question: the sign (1 "X"), n, the decimals and the zeros.
    void metti(int segno, int n, int decimali, int zeri) {
        const double passi = livello().passiMassimi;
        s.caso.metti({(segno + 0.5) / 2, (n + 0.5) / livello().valoreMassimo, (decimali + 0.5) / passi,
                      (zeri - 0.5) / passi});
    }
    void via() { QTest::mouseClick(w("Via"), Qt::LeftButton); }
    void rispondi(const QString& t) {
        box()->setText(t);
        QTest::keyClick(box(), Qt::Key_Return);
    }
    QString domanda() const { return testo("Label3") + " " + testo("Label4") + " " + testo("Label5"); }
    QList<int> tally() const {
        QList<int> t;
        for (int k = 0; k < 4; ++k) t << testo(QString("Label15_%1").arg(k)).toInt();
        return t;
    }
    // A whole series whose last answer comes `secondi` after Via, with
    // `errori` wrong answers on its first question.
    void serie(int secondi, int errori = 0) {
        via();
        const double inizio = s.orologio.t;
        for (int e = 0; e < errori; ++e) rispondi("1e999");
        for (int q = 1; q < livello().limiteDomande; ++q) rispondi(f->rispostaAttesa.testo());
        s.orologio.t = inizio + secondi - 8 * errori;
        rispondi(f->rispostaAttesa.testo());
    }
};

}  // namespace

class TstTenshift : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaApplicazione(); }

    // The questions of each level, their results and the two hints of a
    // wrong answer, each with its 8 seconds.
    void domande_data() {
        QTest::addColumn<int>("livello");
        QTest::addColumn<QList<int>>("draw");  // sign, n, decimals, zeros
        QTest::addColumn<QString>("domanda");
        QTest::addColumn<QStringList>("giuste");
        QTest::addColumn<QStringList>("sbagliate");  // typed=hint
        const QString segno = "=" + testi::segno, calcolo = "=" + testi::calcolo;
        QTest::newRow("facile 4,7 X 100") << 0 << QList{1, 47, 1, 2} << "4,7 X 100" << QStringList{"470", "470,0"}
                                          << QStringList{"0,047" + segno, "47" + calcolo};
        QTest::newRow("facile 0,3 X 10") << 0 << QList{1, 3, 1, 1} << "0,3 X 10" << QStringList{"3"}
                                         << QStringList{"0" + segno, "0,5" + segno, "0,3" + segno, "30" + calcolo};
        QTest::newRow("facile 36 : 10") << 0 << QList{0, 36, 0, 1} << "36 : 10" << QStringList{"3,6", "3.60"}
                                        << QStringList{"360" + segno, "36" + calcolo, "x5" + calcolo};
        QTest::newRow("facile 0 X 100") << 0 << QList{1, 0, 0, 2} << "0 X 100" << QStringList{"0", "0,0"}
                                        << QStringList{"1e999" + calcolo};
        QTest::newRow("medio 99,8 X 10") << 1 << QList{1, 998, 1, 1} << "99,8 X 10" << QStringList{"998"}
                                         << QStringList{"9,98" + segno, "997,99999999999" + calcolo};
        QTest::newRow("medio 998 : 100") << 1 << QList{0, 998, 0, 2} << "998 : 100" << QStringList{"9,98"}
                                         << QStringList{"99800" + segno, "9,9800001" + calcolo};
        QTest::newRow("difficile 0,05 : 1000") << 2 << QList{0, 5, 2, 3} << "0,05 : 1000"
                                               << QStringList{"0,00005", "5e-5"}
                                               << QStringList{"0,00006" + calcolo, "0" + calcolo};
        QTest::newRow("difficile 9,98 X 1000") << 2 << QList{1, 998, 2, 3} << "9,98 X 1000" << QStringList{"9980"}
                                               << QStringList{"0,00998" + segno, "998" + calcolo};
    }
    void domande() {
        QFETCH(int, livello);
        QFETCH(QList<int>, draw);
        QFETCH(QString, domanda);
        QFETCH(QStringList, giuste);
        QFETCH(QStringList, sbagliate);
        for (const QString& giusta : giuste) {
            Banco b;
            b.scegli(livello);
            b.metti(draw[0], draw[1], draw[2], draw[3]);
            b.via();
            QCOMPARE(b.domanda(), domanda);
            const double inizio = *b.f->inizio;
            b.rispondi("");  // an empty box is no answer
            QCOMPARE(b.s.pausa.pause.size(), 0);
            for (int i = 0; i < sbagliate.size(); ++i) {
                const QStringList d = sbagliate[i].split(u'=');
                b.s.pausa.durante = [&] {
                    QCOMPARE(b.f->sfondo(), colore(0xC0C0FF));
                    QCOMPARE(b.testo("Label9"), d[1]);
                };
                b.rispondi(d[0]);
                QCOMPARE(*b.f->inizio, inizio - 8 * (i + 1));
                QCOMPARE(b.f->sfondo(), colore(0xE0E0E0));
                QCOMPARE(b.testo("Label9"), d[1]);  // the hint stays
                QCOMPARE(b.box()->text(), QString());
                QCOMPARE(QApplication::focusWidget(), b.box());
                QCOMPARE(b.domanda(), domanda);
            }
            b.rispondi(giusta);
            QCOMPARE(b.f->numeroDomanda, 2);
        }
    }

    // The series time, 8 seconds more for each wrong answer, falls into
    // one band of the level.
    void fasce_data() {
        QTest::addColumn<int>("livello");
        QTest::addColumn<int>("secondi");
        QTest::addColumn<int>("errori");
        QTest::addColumn<int>("fascia");
        for (auto [s, f] : {std::pair{30, 0}, {31, 1}, {55, 1}, {56, 2}, {90, 2}, {91, 3}})
            QTest::addRow("facile %d s", s) << 0 << s << 0 << f;
        QTest::newRow("facile 30 s con 2 errori") << 0 << 30 << 2 << 0;
        QTest::newRow("facile 31 s con 2 errori") << 0 << 31 << 2 << 1;
        for (auto [s, f] : {std::pair{40, 0}, {41, 1}, {55, 1}, {56, 2}, {91, 3}}) {
            QTest::addRow("medio %d s", s) << 1 << s << 0 << f;
            QTest::addRow("difficile %d s", s) << 2 << s << 0 << f;
        }
        QTest::newRow("difficile 41 s con 3 errori") << 2 << 41 << 3 << 1;
    }
    void fasce() {
        QFETCH(int, livello);
        QFETCH(int, secondi);
        QFETCH(int, errori);
        QFETCH(int, fascia);
        Banco b;
        b.scegli(livello);
        QCOMPARE(b.f->livello, &tenshift::livelli[livello]);
        b.serie(secondi, errori);
        QList<int> attese{0, 0, 0, 0};
        attese[fascia] = 1;
        QCOMPARE(b.tally(), attese);
        QCOMPARE(b.testo("Label18"), QString::number(secondi));
        QCOMPARE(b.testo("Label2"), QString::number(b.livello().limiteDomande + 1));
        QCOMPARE(b.f->inCorso, 0);
        QCOMPARE(b.testo("lbricomincia"), testi::ricomincia);
    }

    // The best time is the time achieved; an equal or slower time is no
    // record; none at 300 seconds or more while there is none.
    void primato_data() {
        QTest::addColumn<QList<int>>("tempi");
        QTest::addColumn<QString>("record");  // R: a new record
        QTest::newRow("uguale e peggiore") << QList{25, 25, 26, 24} << "R--R";
        QTest::newRow("lenta") << QList{300, 299, 299} << "-R-";
    }
    void primato() {
        QFETCH(QList<int>, tempi);
        QFETCH(QString, record);
        Banco b;
        b.scegli(0);
        QString migliore;
        for (int i = 0; i < tempi.size(); ++i) {
            b.serie(tempi[i]);
            const bool nuovo = record[i] == u'R';
            QCOMPARE(b.testo("lbfine"), nuovo ? testi::nuovoRecord : QString());
            if (nuovo) migliore = QString::number(tempi[i]) + " sec record attuale";
            QCOMPARE(b.testo("Label8"), migliore);
        }
    }

    // A series through the real handlers: the level, the praise pause with
    // events, Enter dropped in the pauses, the close button always
    // working, the clock label, the next series.
    void serieIntera() {
        Banco b;
        QCOMPARE(b.testo("lbricomincia"), testi::scegli);
        QVERIFY(b.w("Via")->isHidden());
        QVERIFY(!b.box()->isEnabled());
        QCOMPARE(b.s.lettore.nomi(), QStringList{});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // the keyboard starts on a level, not on chiudi
        QVERIFY(b.f->isVisible());

        b.scegli(2);
        QVERIFY(b.w("Option1_1")->isHidden() && b.w("Option2_1")->isHidden());
        QVERIFY(trova<QRadioButton>(b.f.get(), "Option3_1")->isChecked());
        QCOMPARE(b.testo("lbricomincia"), testi::incomincia);
        QCOMPARE(b.s.lettore.nomi(), QStringList{"premivia"});
        QVERIFY(b.box()->isEnabled());  // "Difficile" opens the box at once
        b.rispondi("5");
        QCOMPARE(b.s.pausa.pause.size(), 0);
        QCOMPARE(QApplication::focusWidget(), b.w("Via"));

        b.via();
        const double inizio = b.s.orologio.t;
        QCOMPARE(b.testo("Label2"), "1");
        QCOMPARE(b.testo("Label18"), "0");
        QVERIFY(b.w("Via")->isHidden());
        // wrong, and an Enter with the right answer during its pause: not judged
        b.s.pausa.durante = [&] {
            b.box()->setText(b.f->rispostaAttesa.testo());
            tastoReale(b.box(), Qt::Key_Return);
            QVERIFY(b.w("chiudi")->isEnabled());
        };
        b.rispondi("1e999");
        QCOMPARE(b.f->numeroDomanda, 1);
        QCOMPARE(*b.f->inizio, inizio - 8);
        QVERIFY(b.s.pausa.pause.last().lasciaEventi);
        // the clock label jumps by the penalty at its next tick
        b.f->Timer1_Timer();
        QCOMPARE(b.testo("Label7"), "9");

        for (int q = 2; q <= 4; ++q) {
            b.s.pausa.durante = [&] {
                QCOMPARE(b.testo("Label9"), testi::bene);
                QVERIFY(!b.box()->isEnabled());
                QVERIFY(b.w("chiudi")->isEnabled());
            };
            b.rispondi(b.f->rispostaAttesa.testo());
            QCOMPARE(b.testo("Label2"), QString::number(q));
            QCOMPARE(b.testo("Label9"), QString());
            QCOMPARE(QApplication::focusWidget(), b.box());
        }
        const int pause = b.s.pausa.pause.size();
        QCOMPARE(pause, 4);
        QVERIFY(b.s.pausa.pause.last().lasciaEventi);
        b.rispondi(b.f->rispostaAttesa.testo());  // the last one: no praise, no pause
        QCOMPARE(b.s.pausa.pause.size(), pause);
        QCOMPARE(b.testo("Label2"), "5");
        QCOMPARE(b.testo("Label18"), QString::number(qint64(b.s.orologio.t - inizio) + 8));
        QVERIFY(!b.box()->isEnabled());
        QVERIFY(b.w("chiudi")->isEnabled());  // between series too
        QCOMPARE(QApplication::focusWidget(), b.w("Via"));
        const QString clock = b.testo("Label7");
        b.s.orologio.avanza(30);
        b.f->Timer1_Timer();
        QCOMPARE(b.testo("Label7"), clock);  // shown only while a question is open

        const QStringList suoni = b.s.lettore.nomi();
        QCOMPARE(suoni.filter("esatto").size(), 3);
        QCOMPARE(suoni.filter("sbagliato1").size(), 1);
        QCOMPARE(suoni.last(), "premivia");
        const QDir cartella(QDir(qEnvironmentVariable("PALESTRA_BIN")).filePath("suoni"));
        for (const QString& n : suoni) QVERIFY2(QFile::exists(cartella.filePath(n + ".wav")), qPrintable(n));

        // Enter on Via starts the next series at question 1
        QTest::keyClick(b.w("Via"), Qt::Key_Return);
        QTRY_COMPARE(b.f->inCorso, -1);
        QCOMPARE(b.testo("Label2"), "1");
        QCOMPARE(b.testo("lbfine"), QString());
    }

    // The close button ends the program in a pause and between series.
    void chiudi_data() {
        QTest::addColumn<bool>("inPausa");
        QTest::newRow("in una pausa") << true;
        QTest::newRow("fra due serie") << false;
    }
    void chiudi() {
        QFETCH(bool, inPausa);
        Banco b;
        b.scegli(0);
        if (inPausa) {
            b.via();
            b.s.pausa.durante = [&] { clicReale(b.w("chiudi")); };
            b.rispondi("1e999");
        } else {
            b.serie(20);
            clicReale(b.w("chiudi"));
        }
        QVERIFY(!b.f->isVisible());
    }
};

QTEST_MAIN(TstTenshift)
#include "tst_tenshift.moc"
