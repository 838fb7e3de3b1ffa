// plusten played as a pupil would: Via, the box, Enter, whole series on
// the fake clock, with scripted draws and the sound recorder.

#include "plusten.h"

#include "frame/avvio.h"
#include "frame/clic.h"
#include "frame/falsi.h"
#include "frame/ridimschermo.h"
#include "frame/unita.h"
#include "prova/banco.h"

#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QTest>
#include <QTimer>

using namespace frame;
using motore::FormEsercizio;

namespace {

struct Banco : motore::prova::Banco {
    int domanda = 0;  // questions scripted so far

    Banco() : motore::prova::Banco(plusten::profilo) {}

    // The box of the open question.
    int aperta() const { return box(0)->isVisible() ? 0 : 1; }
    int attesa() const { return 10 - testo(aperta() == 0 ? "Label5" : "Label3").toInt(); }

    // Draws that alternate the sides and never repeat a side's addend,
    // then the praise draw.
    void prepara(int quante) {
        for (int i = 0; i < quante; ++i, ++domanda)
            s.caso.metti({domanda % 2 ? 0.75 : 0.25, ((domanda / 2) % 9 + 1) / 10.0 + 0.01, 0.1});
    }
    void via() { QTest::mouseClick(trova<QPushButton>(f.get(), "Via"), Qt::LeftButton); }
    void rispondi(const QString& t, int i = -1) {
        Casella* b = box(i < 0 ? aperta() : i);
        b->setText(t);
        QTest::keyClick(b, Qt::Key_Return);
    }
    // A whole series whose last Enter comes `durata` seconds after Via.
    void serie(double durata) {
        prepara(10);
        via();
        const double inizio = s.orologio.t;
        for (int q = 0; q < 9; ++q) rispondi(QString::number(attesa()));
        s.orologio.t = inizio + durata;
        rispondi(QString::number(attesa()));
        s.caso.coda.clear();  // the last question's praise draw is not used
    }
};

}  // namespace

class TstPlusten : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaApplicazione(); }

    void allAvvio() {
        Banco b;
        QCOMPARE(b.f->titolo(), QStringLiteral("plusten"));
        QCOMPARE(b.testo("lbricomincia"), QStringLiteral("     Per incominciare clicca sul tasto VIA."));
        QCOMPARE(b.testo("Label1"), QStringLiteral("0"));
        QCOMPARE(b.testo("Label2"), QStringLiteral("0"));
        QCOMPARE(b.testo("Lbclok"), QString());
        QVERIFY(!b.box(0)->isEnabled());
        QVERIFY(!b.box(1)->isEnabled());
        QVERIFY(!b.w("Label7")->isVisible());
        QVERIFY(!b.w("CmdPrimato")->isVisible());
        QVERIFY(b.w("Via")->isVisible());
        QCOMPARE(b.f->stato.primatoSerie, 99);
        QCOMPARE(registro().numeroControlli, 37);
        QCOMPARE(b.f->sfondo(), colore(0xE0E0E0));
        // Enter before the first series does nothing
        b.f->invio(0);
        QCOMPARE(b.testo("Label1"), QStringLiteral("0"));
        QVERIFY(b.s.lettore.suonati.isEmpty());
        QVERIFY(b.s.pausa.pause.isEmpty());
    }

    // The side and the shown addend; the first question of a side never
    // shows 0, a side never repeats its previous addend, the other side may.
    void domande() {
        Banco b;
        b.s.caso.metti({0.25, 0.0, 0.41});  // side 1: 0 is rejected, then 4
        b.via();
        QVERIFY(b.box(0)->isVisible() && b.box(0)->isEnabled());
        QVERIFY(!b.box(1)->isVisible());
        QVERIFY(!b.w("Label3")->isVisible());
        QCOMPARE(b.testo("Label5"), QStringLiteral("4"));
        QCOMPARE(b.testo("Label24"), QStringLiteral("10"));
        QCOMPARE(QApplication::focusWidget(), b.box(0));
        QVERIFY(!b.w("Via")->isVisible());
        QCOMPARE(b.testo("lbricomincia"), QStringLiteral("     Scrivi il risultato e premi il tasto invio."));
        QCOMPARE(b.f->stato.inCorso, -1);

        // right; then side 1 again: 4 is rejected, 0 is now allowed
        b.s.caso.metti({0.1, 0.25, 0.45, 0.05});
        b.rispondi("6");
        QCOMPARE(b.testo("Label5"), QStringLiteral("0"));
        QCOMPARE(b.f->stato.rispostaAttesa, 10.0);

        // side 2: its first question rejects 0; it may show what side 1 showed
        b.s.caso.metti({0.1, 0.75, 0.0, 0.42});
        b.rispondi("10");
        QVERIFY(b.box(1)->isVisible() && b.box(1)->isEnabled());
        QVERIFY(!b.box(0)->isVisible());
        QVERIFY(b.w("Label3")->isVisible());
        QCOMPARE(b.testo("Label3"), QStringLiteral("4"));
        QCOMPARE(QApplication::focusWidget(), b.box(1));
        QCOMPARE(b.s.caso.usati, 11);
        // the side-1 digit stays under the side-2 box
        QCOMPARE(b.testo("Label5"), QStringLiteral("0"));
    }

    // Typed answers for the expected 7: the lenient leading number read
    // exactly, a comma as a decimal point; an empty box is no answer, text
    // with no leading number a wrong one.
    void letture_data() {
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<int>("esito");  // 1 right, 0 wrong, -1 no answer
        QTest::newRow("7") << "7" << 1;
        QTest::newRow("blanks") << "  7 " << 1;
        QTest::newRow("leading zero") << "07" << 1;
        QTest::newRow("inner blank") << "0 7" << 1;
        QTest::newRow("letters after") << "7abc" << 1;
        QTest::newRow("7,0") << "7,0" << 1;
        QTest::newRow("7.0") << "7.0" << 1;
        QTest::newRow("7,5") << "7,5" << 0;
        QTest::newRow("70") << "70" << 0;
        QTest::newRow("-7") << "-7" << 0;
        QTest::newRow("letter first") << "x7" << 0;
        QTest::newRow("too large") << "99999999999999999999999999" << 0;
        QTest::newRow("overflow") << "1e999" << 0;
        QTest::newRow("65543 wraps to 7 in 16 bits") << "65543" << 0;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("blanks only") << "   " << -1;
        QTest::newRow("no digit") << "abc" << 0;
        QTest::newRow("comma only") << "," << 0;
        QTest::newRow("sign only") << "-" << 0;
        QTest::newRow("almost whole") << "7,0000000000000001" << 0;
    }
    void letture() {
        QFETCH(QString, scritto);
        QFETCH(int, esito);
        Banco b;
        b.s.caso.metti({0.25, 0.31, 0.1, 0.75, 0.51});  // 3 on side 1, then 5 on side 2
        b.via();
        b.s.orologio.avanza(4.5);
        b.rispondi(scritto);
        if (esito < 0) {
            QCOMPARE(b.testo("Label1"), QStringLiteral("0"));
            QVERIFY(b.s.lettore.suonati.isEmpty());
            QVERIFY(b.s.pausa.pause.isEmpty());
            QCOMPARE(b.box(0)->text(), scritto);
            QVERIFY(b.box(0)->isEnabled());
        } else if (esito == 0) {
            QCOMPARE(b.testo("Label1"), QStringLiteral("4"));
            QCOMPARE(b.s.lettore.nomi(), QStringList{"sbagliato"});
            QCOMPARE(b.f->stato.domandeFatte, 0);
        } else {
            QCOMPARE(b.testo("Label1"), QStringLiteral("4"));
            QCOMPARE(b.f->stato.domandeFatte, 1);
            QCOMPARE(b.testo("Label2"), QStringLiteral("1"));
        }
    }

    // Typed through the window: letters and an almost whole number get the
    // wrong-answer feedback; the box is emptied and the question stays.
    void senzaNumeroDallaFinestra_data() {
        QTest::addColumn<QString>("scritto");
        QTest::newRow("letters") << "abc";
        QTest::newRow("almost whole") << "7,0000000000000001";
    }
    void senzaNumeroDallaFinestra() {
        QFETCH(QString, scritto);
        Banco b;
        b.s.caso.metti({0.25, 0.31});  // 3 + ... = 10
        b.via();
        QCOMPARE(QApplication::focusWidget(), b.box(0));
        QString visto;
        b.s.pausa.durante = [&] { visto = b.testo("Label9"); };
        scriviReale(b.f.get(), scritto);
        QCOMPARE(visto, QStringLiteral("ERRATO "));
        QCOMPARE(b.s.lettore.nomi(), QStringList{"sbagliato"});
        QCOMPARE(b.box(0)->text(), QString());
        QCOMPARE(b.f->stato.domandeFatte, 0);
        scriviReale(b.f.get(), "7");
        QCOMPARE(b.f->stato.domandeFatte, 1);
    }

    // Feedback (a): "sbagliato", the tint and "ERRATO " for 2 seconds with
    // no events; an Enter typed then is not judged; the same question stays.
    void sbagliato() {
        Banco b;
        b.s.caso.metti({0.25, 0.31});
        b.via();
        int inPausa = 0;
        b.s.pausa.durante = [&] {
            ++inPausa;
            QCOMPARE(b.f->sfondo(), colore(0xC0C0FF));
            QCOMPARE(b.testo("Label9"), QStringLiteral("ERRATO "));
            b.box(0)->setText("7");
            QTest::keyClick(b.box(0), Qt::Key_Return);
            b.f->invio(0);  // nor through the handler itself
            b.f->Via_Click();
        };
        b.rispondi("5");
        QCOMPARE(inPausa, 1);
        QCOMPARE(b.s.pausa.pause.size(), 1);
        QCOMPARE(b.s.pausa.pause[0].secondi, 2.0);
        QCOMPARE(b.s.pausa.pause[0].lasciaEventi, false);
        QCOMPARE(b.s.lettore.nomi(), QStringList{"sbagliato"});
        QCOMPARE(b.f->sfondo(), colore(0xE0E0E0));
        QCOMPARE(b.testo("Label9"), QString());
        QCOMPARE(b.box(0)->text(), QString());
        QVERIFY(b.box(0)->isEnabled());
        QCOMPARE(QApplication::focusWidget(), b.box(0));
        QCOMPARE(b.f->stato.domandeFatte, 0);
        QCOMPARE(b.f->stato.inCorso, -1);
        QCOMPARE(b.testo("Label5"), QStringLiteral("3"));
        QCOMPARE(b.s.caso.usati, 2);
        // the 2 seconds count in the series
        b.rispondi("7");
        QCOMPARE(b.testo("Label1"), QStringLiteral("2"));
    }

    // Inside the wrong-answer and the praise pause, real input reaches the
    // window first: "chiudi" ends the program at the first click and a
    // close from the window manager ends it cleanly; a click on Via and an
    // Enter in the box are dropped.
    void chiudiNellaPausa_data() {
        QTest::addColumn<bool>("giusta");
        QTest::addColumn<bool>("dallEsterno");
        QTest::newRow("wrong, chiudi") << false << false;
        QTest::newRow("right, chiudi") << true << false;
        QTest::newRow("wrong, window manager") << false << true;
        QTest::newRow("right, window manager") << true << true;
    }
    void chiudiNellaPausa() {
        QFETCH(bool, giusta);
        QFETCH(bool, dallEsterno);
        Banco b;
        mostraPienoSchermo(b.f.get());
        QVERIFY(QTest::qWaitForWindowExposed(b.f.get()));
        b.prepara(3);
        b.via();
        const int attesa = b.attesa();
        QPointer<QWidget> vivo = b.f.get();
        b.s.pausa.durante = [&] {
            clicReale(b.w("Via"));
            b.box(0)->setText(QString::number(attesa));
            tastoReale(b.f.get(), Qt::Key_Return);
            QVERIFY(!inChiusura());
            if (dallEsterno)
                b.f->windowHandle()->close();
            else
                clicReale(b.w("chiudi"));
            QVERIFY(inChiusura());
            QVERIFY(!b.f->isVisible());
        };
        b.rispondi(giusta ? QString::number(attesa) : QStringLiteral("99"));
        QVERIFY(!b.s.pausa.durante);
        QCOMPARE(b.s.pausa.pause.size(), 1);
        QCOMPARE(b.f->stato.domandeFatte, giusta ? 1 : 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(vivo);
    }

    // The praise pause: "BENE!!", 1 second with events, no second answer,
    // no Via; the next question follows.
    void premio() {
        Banco b;
        b.prepara(2);
        b.via();
        const int attesa = b.attesa();
        b.s.pausa.durante = [&] {
            QCOMPARE(b.testo("Label9"), QStringLiteral("BENE!!"));
            QCOMPARE(b.testo("Label2"), QStringLiteral("1"));
            QVERIFY(!b.box(0)->isEnabled());
            QVERIFY(trova<QWidget>(b.f.get(), "chiudi")->isEnabled());
            b.box(0)->setEnabled(true);  // even an enabled box is not judged
            b.rispondi(QString::number(attesa), 0);
            b.box(0)->setEnabled(false);
            b.f->Via_Click();
        };
        b.rispondi(QString::number(attesa));
        QCOMPARE(b.s.pausa.pause.size(), 1);
        QCOMPARE(b.s.pausa.pause[0].secondi, 1.0);
        QCOMPARE(b.s.pausa.pause[0].lasciaEventi, true);
        QCOMPARE(b.f->stato.domandeFatte, 1);
        QCOMPARE(b.s.lettore.nomi(), QStringList{"esatto"});
        QCOMPARE(b.testo("Label9"), QString());
        QCOMPARE(b.aperta(), 1);  // the second scripted question, side 2
        QCOMPARE(QApplication::focusWidget(), b.box(1));
        QCOMPARE(b.s.caso.usati, 5);
    }

    // The series time on the band bounds, the first record below 99 s;
    // the monotonic clock needs nothing at midnight.
    void fasce_data() {
        QTest::addColumn<double>("partenza");
        QTest::addColumn<double>("durata");
        QTest::addColumn<int>("fascia");
        QTest::addColumn<bool>("record");
        QTest::newRow("0") << 1000.0 << 9.0 << 0 << true;
        QTest::newRow("30") << 1000.0 << 30.9 << 0 << true;
        QTest::newRow("31") << 1000.0 << 31.0 << 1 << true;
        QTest::newRow("40") << 1000.0 << 40.5 << 1 << true;
        QTest::newRow("41") << 1000.0 << 41.0 << 2 << true;
        QTest::newRow("55") << 1000.0 << 55.99 << 2 << true;
        QTest::newRow("56") << 1000.0 << 56.0 << 3 << true;
        QTest::newRow("98") << 1000.0 << 98.9 << 3 << true;
        QTest::newRow("99 is no record") << 1000.0 << 99.0 << 3 << false;
        QTest::newRow("500") << 1000.0 << 500.0 << 3 << false;
        QTest::newRow("across midnight") << 86390.0 << 35.0 << 1 << true;
    }
    void fasce() {
        QFETCH(double, partenza);
        QFETCH(double, durata);
        QFETCH(int, fascia);
        QFETCH(bool, record);
        Banco b;
        b.s.orologio.t = partenza;
        b.serie(durata);
        const QString t = QString::number(static_cast<int>(durata));
        QList<int> atteso{0, 0, 0, 0};
        atteso[fascia] = 1;
        QCOMPARE(b.tally(), atteso);
        QCOMPARE(b.testo("Label1"), t);
        QCOMPARE(b.testo("Label2"), QStringLiteral("10"));
        QCOMPARE(b.testo("Label9"), QString());
        QCOMPARE(b.testo("lbricomincia"), QStringLiteral("       Premi VIA per ricominciare.(tasto invio)"));
        QCOMPARE(b.testo("Label8"), record ? t + " secondi" : QString());
        QCOMPARE(b.testo("lbfine"), record ? QStringLiteral("Nuovo Record! ") : QString());
        QCOMPARE(b.w("CmdPrimato")->isVisible(), record);
        QCOMPARE(b.w("Label7")->isVisible(), record);
        QCOMPARE(b.testo("Label7"), QStringLiteral(" "));
        QCOMPARE(b.f->stato.primatoSerie, record ? static_cast<int>(durata) : 99);
        // nine praise sounds, then the record's conga
        QStringList suoni(9, "esatto");
        if (record) suoni << "conga";
        QCOMPARE(b.s.lettore.nomi(), suoni);
    }

    // The end of a series and the next Via.
    void fineEdAvvio() {
        Banco b;
        b.serie(45);
        const int ultima = b.aperta();  // side of the last question (side 2)
        QCOMPARE(ultima, 1);
        QVERIFY(b.w("Via")->isVisible());
        QCOMPARE(QApplication::focusWidget(), b.w("Via"));
        QCOMPARE(b.f->stato.inCorso, 0);
        QCOMPARE(b.testo("Label3"), QString());
        QCOMPARE(b.testo("Label5"), QString());
        // the box keeps the last answer, disabled
        QCOMPARE(b.box(ultima)->text(), QString::number(10 - ((9 / 2) % 9 + 1)));
        QVERIFY(!b.box(ultima)->isEnabled());
        // the close button works after a series
        auto* chiudi = trova<QWidget>(b.f.get(), "chiudi");
        QVERIFY(chiudi->isEnabled());
        QVERIFY(chiudi->property("palestraSempreAttivo").toBool());

        // Enter between series does nothing
        b.s.lettore.svuota();
        b.box(ultima)->setEnabled(true);
        b.rispondi("99", ultima);
        b.f->invio(ultima);
        b.box(ultima)->setEnabled(false);
        QCOMPARE(b.testo("Label1"), QStringLiteral("45"));
        QVERIFY(b.s.lettore.suonati.isEmpty());

        // the first Via after the series resets the counters and marks
        b.prepara(1);
        b.via();
        QCOMPARE(b.f->stato.domandeFatte, 0);
        QCOMPARE(b.testo("Label1"), QStringLiteral("0"));
        QCOMPARE(b.testo("Label2"), QStringLiteral("0"));
        QCOMPARE(b.testo("Label8"), QString());
        QCOMPARE(b.testo("lbfine"), QString());
        QVERIFY(!b.w("CmdPrimato")->isVisible());
        QVERIFY(!b.w("Label7")->isVisible());
        QCOMPARE(b.tally(), (QList<int>{0, 0, 1, 0}));
        QCOMPARE(b.f->stato.primatoSerie, 45);
        QCOMPARE(b.f->stato.inizio.value(), b.s.orologio.t);
        QCOMPARE(b.box(ultima)->text(), QString());
        b.f->Timer1_Timer();
        QCOMPARE(b.testo("Lbclok"), QStringLiteral("0"));
    }

    // A Via click that arrives while the series end still runs (here: as
    // the record sound starts) does not start a half-set question.
    void viaDuranteLaFine() {
        Banco b;
        struct LettoreCheClicca : LettoreFinto {
            FormEsercizio* f = nullptr;
            void suona(const QString& file, bool fino) override {
                LettoreFinto::suona(file, fino);
                if (file.endsWith("/conga.wav")) f->Via_Click();
            }
        } lettore;
        lettore.f = b.f.get();
        Servizi sv = servizi();
        sv.lettore = &lettore;
        installa(sv);
        b.serie(20);
        QCOMPARE(lettore.nomi().last(), QStringLiteral("conga"));
        QCOMPARE(b.f->stato.inCorso, 0);
        QCOMPARE(b.f->stato.domandeFatte, 10);
        QVERIFY(b.w("Via")->isVisible());
        QCOMPARE(b.testo("lbricomincia"), QStringLiteral("       Premi VIA per ricominciare.(tasto invio)"));
        QCOMPARE(b.testo("Label5"), QString());
        QCOMPARE(b.testo("Label3"), QString());
        // and the next Via works as usual
        b.prepara(1);
        b.via();
        QCOMPARE(b.f->stato.inCorso, -1);
        QCOMPARE(b.f->stato.domandeFatte, 0);
    }

    // A record must be strictly below the best time of the run.
    void recordStretto() {
        Banco b;
        b.serie(40);
        QCOMPARE(b.f->stato.primatoSerie, 40);
        b.s.lettore.svuota();
        b.serie(40.7);
        QCOMPARE(b.f->stato.primatoSerie, 40);
        QCOMPARE(b.testo("Label8"), QString());
        QVERIFY(!b.w("CmdPrimato")->isVisible());
        QVERIFY(!b.s.lettore.nomi().contains("conga"));
        b.serie(39);
        QCOMPARE(b.f->stato.primatoSerie, 39);
        QCOMPARE(b.testo("Label8"), QStringLiteral("39 secondi"));
        QVERIFY(b.w("CmdPrimato")->isVisible());
        QCOMPARE(b.tally(), (QList<int>{0, 3, 0, 0}));
    }

    // The clock label runs only while a question is open.
    void orologio() {
        Banco b;
        b.f->Timer1_Timer();
        QCOMPARE(b.testo("Lbclok"), QString());
        b.prepara(2);
        b.via();
        b.s.orologio.avanza(3.7);
        b.f->Timer1_Timer();
        QCOMPARE(b.testo("Lbclok"), QStringLiteral("3"));
        QCOMPARE(b.f->timer1()->interval(), 100);
    }

    // The records button opens the records form, which saves the best time
    // under the drill's title.
    void primato() {
        Banco b;
        b.serie(12);
        QTest::mouseClick(trova<QPushButton>(b.f.get(), "CmdPrimato"), Qt::LeftButton);
        QVERIFY(!b.w("CmdPrimato")->isVisible());
        motore::FrmRisultati* r = b.f->risultati();
        QVERIFY(r && r->isVisible());
        trova<QLineEdit>(r, "Text1")->setText("Giulia");
        QTest::mouseClick(trova<QPushButton>(r, "Command1"), Qt::LeftButton);
        QFile file(QDir(b.s.primati()).filePath("plusten"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), "12  13/12/2026  Giulia" + QByteArray(14, ' ') + "\r\n");
        // a later record while the form is open: the same form, still one save
        b.serie(11);
        QTest::mouseClick(trova<QPushButton>(b.f.get(), "CmdPrimato"), Qt::LeftButton);
        QCOMPARE(b.f->risultati(), r);
        QVERIFY(!trova<QPushButton>(r, "Command1")->isEnabled());
        // closed and opened again by a later record: a new save
        QTest::mouseClick(trova<QPushButton>(r, "Command2"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!b.f->risultati());
        b.serie(10);
        QTest::mouseClick(trova<QPushButton>(b.f.get(), "CmdPrimato"), Qt::LeftButton);
        QVERIFY(b.f->risultati() && trova<QPushButton>(b.f->risultati(), "Command1")->isEnabled());
    }

    // Screenshots to look at (not compared).
    // In every design the bottom bar reaches the form's right and bottom
    // edges: no strip of the form shows beside or under it.
    void barraFinoAlBordo() {
        for (motore::Disegno d : {motore::Disegno::Formtabellina2, motore::Disegno::Formsottrazione,
                                  motore::Disegno::Formtabellina}) {
            const QSizeF forma = motore::dimensioneDisegno(d);
            for (const Controllo& c : motore::tabellaDisegno(d))
                if (qstrcmp(c.nome, "Frame2") == 0) {
                    QVERIFY(c.y + c.a >= forma.height());
                    QVERIFY(c.x + c.l >= forma.width());
                }
        }
    }

    void schermate() {
        Banco b;
        const QString cartella = QDir::temp().filePath("palestra-schermate");
        QDir().mkpath(cartella);
        b.s.caso.metti({0.75, 0.31});
        b.via();
        b.box(1)->setText("7");
        b.s.orologio.avanza(5);
        b.f->Timer1_Timer();
        QVERIFY(b.f->grab().save(cartella + "/plusten-domanda.png"));
        b.s.pausa.durante = [&] { b.f->grab().save(cartella + "/plusten-errato.png"); };
        b.rispondi("3");
        b.s.caso.metti({0.1});
        b.prepara(9);
        for (int q = 0; q < 10; ++q) b.rispondi(QString::number(b.attesa()));
        QVERIFY(b.w("CmdPrimato")->isVisible());
        QVERIFY(b.f->grab().save(cartella + "/plusten-record.png"));
        QTest::mouseClick(trova<QPushButton>(b.f.get(), "CmdPrimato"), Qt::LeftButton);
        auto* r = b.f->risultati();
        trova<QLineEdit>(r, "Text1")->setText("Giulia e Marco");
        QTest::mouseClick(trova<QPushButton>(r, "Command1"), Qt::LeftButton);
        QVERIFY(r->grab().save(cartella + "/risultati.png"));
    }
};

QTEST_MAIN(TstPlusten)
#include "tst_plusten.moc"
