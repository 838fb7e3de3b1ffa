// The two Roman drills driven as a pupil would: a level chosen, via,
// answers typed and confirmed with Enter, series timed into the bands.

#include "glyphread.h"
#include "glyphwrite.h"

#include "frame/avvio.h"
#include "frame/clic.h"
#include "frame/falsi.h"
#include "frame/modulo.h"
#include "frame/piattaforma.h"
#include "frame/unita.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QPointer>
#include <QTest>
#include <QWindow>
#include <QTimer>

#include <memory>

using namespace frame;
using romani::FormRomani;
using romani::Verso;

Q_DECLARE_METATYPE(romani::Verso)

namespace {

struct Banco {
    ServiziFinti s;
    std::unique_ptr<FormRomani> f;

    explicit Banco(Verso v) {
        if (v == Verso::Lettura)
            f = std::make_unique<glyphread::Form1>();
        else
            f = std::make_unique<glyphwrite::Form1>();
        f->timer1()->stop();  // the test drives the clock
        f->show();
        f->activateWindow();
        if (!QTest::qWaitForWindowActive(f.get())) qFatal("form not active");
    }
    QString testo(const char* nome) const { return trova<QLabel>(f.get(), nome)->text(); }
    Casella* box() const { return trova<Casella>(f.get(), "Text3"); }
    QList<int> tally() const {
        QList<int> t;
        for (int k = 0; k < 4; ++k) t << testo(qPrintable(QStringLiteral("Label15_%1").arg(k))).toInt();
        return t;
    }
    void livello(int n) {
        QTest::mouseClick(trova<QRadioButton>(f.get(), QStringLiteral("Option%1_1").arg(n)), Qt::LeftButton);
    }
    void via() { QTest::mouseClick(trova<QPushButton>(f.get(), "via"), Qt::LeftButton); }
    // The next number drawn at the chosen level (its places within the widths).
    void prossimo(int valore) {
        const auto& l = f->livelloScelto;
        const auto r = [](int cifra, int ampiezza, int base) {
            return ampiezza ? (cifra - base + 0.5) / ampiezza : 0.0;
        };
        s.caso.metti({r(valore % 10, l.ampiezzaUnita, 1), r(valore / 10 % 10, l.ampiezzaDecine, 0),
                      r(valore / 100 % 10, l.ampiezzaCentinaia, 0), r(valore / 1000, l.ampiezzaMigliaia, 0)});
    }
    void scrivi(const QString& t) {
        box()->setText(t);
        QTest::keyClick(box(), Qt::Key_Return);
    }
    // The right answer after `secondi`, then `valore` drawn (the praise
    // takes a value).
    void giusta(double secondi, int valore = -1) {
        s.orologio.avanza(secondi);
        if (valore >= 0) {
            s.caso.metti({0.1});
            prossimo(valore);
        }
        scrivi(f->rispostaAttesa);
    }
};

}  // namespace

class TstRomani : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaApplicazione(); }

    void numerali_data() {
        QTest::addColumn<int>("valore");
        QTest::addColumn<QString>("romano");
        QTest::newRow("1") << 1 << "I";
        QTest::newRow("4") << 4 << "IV";
        QTest::newRow("9") << 9 << "IX";
        QTest::newRow("14") << 14 << "XIV";
        QTest::newRow("40") << 40 << "XL";
        QTest::newRow("49") << 49 << "XLIX";
        QTest::newRow("90") << 90 << "XC";
        QTest::newRow("307") << 307 << "CCCVII";
        QTest::newRow("444") << 444 << "CDXLIV";
        QTest::newRow("900") << 900 << "CM";
        QTest::newRow("1888") << 1888 << "MDCCCLXXXVIII";
        QTest::newRow("2101") << 2101 << "MMCI";
        QTest::newRow("2888") << 2888 << "MMDCCCLXXXVIII";
        QTest::newRow("3999") << 3999 << "MMMCMXCIX";
    }
    // The numerals both ways: the rendering, and where the difficult level
    // can ask the number (no 9 among tens and hundreds, units 1..9, up to
    // 2889), glyphread showing the numeral and taking the value, glyphwrite
    // showing the value and taking the numeral.
    void numerali() {
        QFETCH(int, valore);
        QFETCH(QString, romano);
        QCOMPARE(romani::scriviRomano(valore), romano);
        const bool chiesto = valore % 10 != 0 && valore / 10 % 10 != 9 && valore / 100 % 10 != 9 && valore < 2890;
        if (!chiesto) return;
        for (Verso v : {Verso::Lettura, Verso::Scrittura}) {
            Banco b(v);
            b.livello(3);
            b.prossimo(valore);
            b.via();
            QCOMPARE(b.f->numero.valoreDomanda(), valore);
            const QString valoreTesto = QString::number(valore);
            QCOMPARE(b.testo("Label3"), v == Verso::Lettura ? romano : valoreTesto);
            b.s.caso.metti({0.1, 0.5, 0.5, 0.5, 0.5});
            b.scrivi(v == Verso::Lettura ? valoreTesto : romano);
            QCOMPARE(b.testo("Label2"), QStringLiteral("1"));
        }
    }

    void livelli_data() {
        QTest::addColumn<Verso>("verso");
        QTest::addColumn<int>("livello");
        QTest::addColumn<int>("limite");
        QTest::addColumn<QList<int>>("inizi");  // lower bounds of the four bands
        QTest::addColumn<int>("massimo");       // largest number asked
        QTest::newRow("glyphread facile") << Verso::Lettura << 1 << 7 << QList<int>{0, 15, 27, 51} << 9;
        QTest::newRow("glyphread medio") << Verso::Lettura << 2 << 5 << QList<int>{0, 30, 70, 120} << 889;
        QTest::newRow("glyphread difficile") << Verso::Lettura << 3 << 4 << QList<int>{0, 40, 80, 150} << 2889;
        QTest::newRow("glyphwrite facile") << Verso::Scrittura << 1 << 4 << QList<int>{0, 21, 36, 51} << 9;
        QTest::newRow("glyphwrite medio") << Verso::Scrittura << 2 << 4 << QList<int>{0, 41, 70, 120} << 889;
        QTest::newRow("glyphwrite difficile") << Verso::Scrittura << 3 << 2 << QList<int>{0, 60, 101, 181} << 2889;
    }
    // Each level's settings; the other options disappear; the largest
    // number a level can ask; the last band has no upper bound.
    void livelli() {
        QFETCH(Verso, verso);
        QFETCH(int, livello);
        QFETCH(int, limite);
        QFETCH(QList<int>, inizi);
        QFETCH(int, massimo);
        Banco b(verso);
        QVERIFY(!trova(b.f.get(), "via")->isVisible());
        b.livello(livello);
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(trova(b.f.get(), QStringLiteral("Option%1_1").arg(n))->isVisible(), n == livello);
        QVERIFY(trova(b.f.get(), "via")->isVisible());
        QCOMPARE(b.testo("lbricomincia"), QStringLiteral("CLICCA sul tasto VIA"));
        QCOMPARE(b.s.lettore.nomi().last(), QStringLiteral("premivia"));
        const auto& l = b.f->livelloScelto;
        QCOMPARE(int(l.limiteDomande), limite);
        for (int k = 0; k < 4; ++k) {
            QCOMPARE(l.fasce[k].da, inizi[k]);
            if (k < 3) QCOMPARE(*l.fasce[k].a, inizi[k + 1] - 1);
        }
        QVERIFY(!l.fasce[3].a);
        b.s.caso.predefinito = 0.9999;
        qint16 prima = 0;
        QCOMPARE(romani::estraiNumero(l, prima).valoreDomanda(), massimo);
    }

    // A glyphread series at "facile": 8 right answers, every one timed,
    // with a wrong one and its penalty; exact text only.
    void serieLettura() {
        Banco b(Verso::Lettura);
        QCOMPARE(b.testo("lbricomincia"), romani::testi::sceltaLivello);
        QCOMPARE(b.testo("LabMAIUSCOLE"), QString());
        QVERIFY(!b.box()->isEnabled());
        QVERIFY(b.s.lettore.nomi().isEmpty());
        b.livello(1);
        b.prossimo(4);
        b.via();
        QCOMPARE(b.testo("Label3"), QStringLiteral("IV"));
        QVERIFY(trova(b.f.get(), "lbtempo")->isVisible());
        QCOMPARE(QApplication::focusWidget(), b.box());
        QCOMPARE(b.testo("lbricomincia"), QString());

        // an empty or blank box: no answer; a blank or a leading zero: wrong, 3 s more
        b.scrivi("");
        b.scrivi("  ");
        QVERIFY(b.s.pausa.pause.isEmpty());
        b.s.pausa.durante = [&] {  // not taken in the pause
            b.box()->setText("4");
            tastoReale(b.box(), Qt::Key_Return);
        };
        b.s.orologio.avanza(2);
        b.scrivi("4 ");
        QCOMPARE(b.f->sfondo(), colore(romani::colori::sfondo));
        QCOMPARE(b.box()->text(), QString());
        QCOMPARE(b.testo("Label9"), QStringLiteral("NO riprova!"));
        b.scrivi("04");
        QCOMPARE(b.f->domandeFatte, 0);
        // 2 + 2 pauses + 2 penalties of 3 + 1.5 = 11.5 s for the first answer
        b.s.pausa.durante = [&] {
            QCOMPARE(b.testo("Label9"), QStringLiteral("BENE!"));
            QVERIFY(!b.box()->isEnabled());
        };
        b.giusta(1.5, 14);
        QCOMPARE(b.testo("Label1"), QStringLiteral("11"));
        QVERIFY(b.s.lettore.nomi().contains("esatto"));
        QCOMPARE(b.testo("Label3"), QStringLiteral("V"));
        // the units digit never repeats: 14 at "facile" is 4, drawn again
        b.f->unitaPrecedente = 5;
        b.s.caso.metti({0.1});
        b.prossimo(5);
        b.prossimo(9);
        b.giusta(0.4);
        QCOMPARE(b.testo("Label3"), QStringLiteral("IX"));
        for (int v : {1, 2, 3, 6, 7}) b.giusta(0.4, v);
        QCOMPARE(b.f->domandeFatte, 7);
        QCOMPARE(b.testo("Label2"), QStringLiteral("7"));
        // the eighth right answer ends the series, its time counted too:
        // 11.5 + 6 x 0.4 + 0.5 = 14.4 s, shown, banded and kept as 14
        b.giusta(0.5);
        QCOMPARE(b.testo("Label1"), QStringLiteral("14"));
        QCOMPARE(b.tally(), QList<int>({1, 0, 0, 0}));
        QCOMPARE(b.testo("Label8"), QStringLiteral(" 14 sec  record attuale"));
        QCOMPARE(b.testo("lbfine"), QStringLiteral("Nuovo Record! "));
        QCOMPARE(b.testo("Label2"), QStringLiteral("8"));
        QCOMPARE(b.testo("Label3"), QString());
        QCOMPARE(b.testo("lbricomincia"), romani::testi::ricomincia);
        QVERIFY(!b.box()->isEnabled());
        QVERIFY(!trova(b.f.get(), "lbtempo")->isVisible());
        QCOMPARE(QApplication::focusWidget(), trova(b.f.get(), "via"));
        QCOMPARE(b.s.lettore.nomi().last(), QStringLiteral("premivia"));
    }

    // The series time, its band and the record use one rounded value:
    // 14.5 s is 14 ("eccezionale", record 14); then 13.8 s is 14 again, no
    // new record; 15.5 s is 16.
    void unSoloValore() {
        Banco b(Verso::Lettura);
        b.livello(1);
        const auto serie = [&](double ultima) {
            b.prossimo(1 + b.f->unitaPrecedente % 9);
            b.via();
            for (int i = 0; i < 7; ++i) b.giusta(1, 1 + (b.f->unitaPrecedente % 9));
            b.giusta(ultima);
        };
        serie(7.5);
        QCOMPARE(b.testo("Label1"), QStringLiteral("14"));
        QCOMPARE(b.tally(), QList<int>({1, 0, 0, 0}));
        QCOMPARE(b.f->primatoSerie, 14);
        b.f->findChild<QLabel*>("lbfine")->clear();
        serie(6.8);
        QCOMPARE(b.testo("Label1"), QStringLiteral("14"));
        QCOMPARE(b.tally(), QList<int>({2, 0, 0, 0}));
        QCOMPARE(b.testo("lbfine"), QString());
        serie(8.5);
        QCOMPARE(b.testo("Label1"), QStringLiteral("16"));
        QCOMPARE(b.tally(), QList<int>({2, 1, 0, 0}));
        QCOMPARE(b.testo("Label8"), QStringLiteral(" 14 sec  record attuale"));
    }

    // A glyphwrite series at "difficile": 3 right answers; capitals only,
    // a penalty of one second; the caps hint stays through the run.
    void serieScrittura() {
        Banco b(Verso::Scrittura);
        QCOMPARE(b.testo("LabMAIUSCOLE"), romani::testi::maiuscole);
        QCOMPARE(b.testo("lbricomincia"), QString());
        QCOMPARE(trova<QGroupBox>(b.f.get(), "frame1")->title(), QStringLiteral("da numero decimale a romano"));
        b.livello(3);
        b.prossimo(14);
        b.via();
        QCOMPARE(b.testo("Label3"), QStringLiteral("14"));
        for (const char* t : {"xiv", "Xiv", "XIIII", "XIV "}) b.scrivi(t);
        QCOMPARE(b.s.pausa.pause.size(), 4);
        b.giusta(0, 2888);
        QCOMPARE(b.testo("Label1"), QStringLiteral("8"));  // 4 pauses + 4 penalties of 1
        QCOMPARE(b.testo("Label3"), QStringLiteral("2888"));
        b.giusta(30, 4);
        b.scrivi("IIII");
        b.giusta(40);
        QCOMPARE(b.testo("Label1"), QStringLiteral("80"));  // 8 + 30 + 1 + 1 + 40
        QCOMPARE(b.testo("Label2"), QStringLiteral("3"));
        QCOMPARE(b.tally(), QList<int>({0, 1, 0, 0}));
        QCOMPARE(b.testo("Label8"), QStringLiteral(" 80 sec record attuale"));
        QCOMPARE(b.testo("LabMAIUSCOLE"), romani::testi::maiuscole);
        // a series of 300 s or more sets no record
        Banco c(Verso::Scrittura);
        c.livello(1);
        c.via();
        for (int i = 0; i < 4; ++i) c.giusta(1, 1 + (c.f->unitaPrecedente % 9));
        c.giusta(400);
        QCOMPARE(c.tally(), QList<int>({0, 0, 0, 1}));
        QCOMPARE(c.testo("Label8"), QString());
    }

    // Two questions in a row never share their units digit, across the end
    // of a series too; a generator stuck on one value never hangs.
    void unitaDiverse() {
        romani::LivelloDifficolta l = romani::livello(Verso::Lettura, 3);
        ServiziFinti s;
        s.caso.predefinito = 0.5;
        qint16 prima = 0;
        const romani::Numero a = romani::estraiNumero(l, prima);
        const romani::Numero b = romani::estraiNumero(l, prima);
        QCOMPARE(a.cifraUnita, 5);
        QVERIFY(b.cifraUnita != 5);
        QCOMPARE(int(prima), b.cifraUnita);
    }

    void chiudiNellaPausa_data() {
        QTest::addColumn<bool>("dallEsterno");
        QTest::addColumn<bool>("giusta");
        QTest::newRow("chiudi, wrong") << false << false;
        QTest::newRow("chiudi, right") << false << true;
        QTest::newRow("window, wrong") << true << false;
        QTest::newRow("window, right") << true << true;
    }
    // "chiudi", or the window closed from outside, inside a pause ends the
    // program; the handler runs to its end on the live form.
    void chiudiNellaPausa() {
        QFETCH(bool, dallEsterno);
        QFETCH(bool, giusta);
        Banco b(Verso::Lettura);
        mostraPienoSchermo(b.f.get());
        QVERIFY(QTest::qWaitForWindowExposed(b.f.get()));
        b.livello(2);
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
        if (giusta)
            b.giusta(1, 5);
        else
            b.scrivi("99");
        QVERIFY(!b.s.pausa.durante);
        QCOMPARE(b.s.pausa.pause.size(), 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(vivo);
    }

    // The keyboard never reaches "chiudi": at start-up it lies on the
    // level choice, and Enter or a blank ends nothing.
    void tastiera() {
        for (Verso v : {Verso::Lettura, Verso::Scrittura}) {
            Banco b(v);
            QCOMPARE(QApplication::focusWidget(), trova(b.f.get(), "Option1_1"));
            QTest::keyClick(b.f->windowHandle(), Qt::Key_Return);
            QVERIFY(b.f->isVisible());
            QVERIFY(!inChiusura());
            b.livello(2);
            QTest::keyClick(b.f->windowHandle(), Qt::Key_Space);
            QVERIFY(b.f->isVisible());
            QVERIFY(!inChiusura());
        }
    }

    // The live clock stands clear of the question frame, inside the form.
    void orologioInVista() {
        for (Verso v : {Verso::Lettura, Verso::Scrittura}) {
            Banco b(v);
            b.f->resize(1280, 1024);
            b.livello(1);
            b.via();
            b.s.orologio.avanza(125);
            b.f->Timer1_Timer();
            auto* t = trova(b.f.get(), "lbtempo");
            QVERIFY(t->isVisible());
            QVERIFY(!t->geometry().intersects(trova(b.f.get(), "frame1")->geometry()));
            QVERIFY(b.f->rect().contains(t->geometry()));
        }
    }

    // The live clock counts from the series start, pauses included.
    void orologio() {
        Banco b(Verso::Lettura);
        b.livello(1);
        b.s.orologio.t = 1000.4;
        b.via();
        b.f->Timer1_Timer();
        QCOMPARE(b.testo("lbtempo"), QStringLiteral("0"));
        b.scrivi("99");
        b.s.orologio.avanza(2.7);
        b.f->Timer1_Timer();
        QCOMPARE(b.testo("lbtempo"), QStringLiteral("4"));
    }
};

QTEST_MAIN(TstRomani)
#include "tst_romani.moc"
