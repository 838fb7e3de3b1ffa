// pluschain played as a pupil would: scripted draws, answers typed into
// the box, whole series on the fake clock.

#include "pluschain.h"

#include "frame/avvio.h"
#include "frame/clic.h"
#include "frame/falsi.h"
#include "frame/unita.h"
#include "prova/banco.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace frame;
using pluschain::Form1;

namespace {

// The midpoint of slice i of k, so truncation lands on i despite rounding: u(3, 10) = 0.35, and
// 3.5 truncates to 3.
double u(int i, int k) { return (i + 0.5) / k; }  // Int(u * k) = i

// The values that draw pattern `tipo` with the terms a and b and the
// third drawn term (d in patterns 1 and 3, c in pattern 2).
QList<double> valori(int tipo, int a, int b, int terzo) {
    // The values are queued in the order estraiEspressione draws them: pattern, a, b, then the
    // third drawn term. valori(1, 17, 4, 2) gives the slices 0, 7, 3, 2, shown as 17 - 4 + 6 - 2.
    switch (tipo) {
    case 1: return {u(0, 3), u(a - 10, 10), u(b - 1, 10), u(terzo, 9)};
    case 2: return {u(1, 3), u(a - 9, 10), u(b - 1, 10), u(terzo, 9)};
    default: return {u(2, 3), u(a, 10), u(b, 10), u(terzo, 9)};
    }
}

struct Banco {
    // Declared before f, so by reverse destruction order the form is destroyed before these fakes.
    ServiziFinti s;
    std::unique_ptr<Form1> f;

    // pienoSchermo: shown as the program shows it, so a close from
    // outside ends the program.
    explicit Banco(bool pienoSchermo = false) {
        // Set before the form is built, so construction already sees this screen size.
        s.schermo.dimensione = {px(12000), px(9000)};
        f = std::make_unique<Form1>();
        pienoSchermo ? mostraPienoSchermo(f.get()) : f->show();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        // With the timer stopped, Clock changes only when a test calls Timer1_Timer itself.
        f->timer1()->stop();
    }
    ~Banco() {
        // Collects every sound name played, for the check in cleanupTestCase.
        for (const QString& n : s.lettore.nomi()) motore::prova::suonati().insert(n);
    }

    QString testo(const QString& nome) const { return trova<QLabel>(f.get(), nome)->text(); }
    QString riga() const {
        QStringList r;
        // For example "17 - 4 + 6 - 2".
        for (const char* n : {"Lba", "Lbb", "Lbc", "Lbd", "Lbe", "Lbf", "Lbg"}) r << testo(n);
        return r.join(' ');
    }
    QList<int> tally() const {
        QList<int> t;
        // In kTally order: eccezionale, buono, sufficiente, insuf.
        for (const char* n : pluschain::kTally) t << testo(n).toInt();
        return t;
    }

    void via() { clicReale(trova(f.get(), "VIA")); }
    void rispondi(const QString& t) {
        // Cleared first so the typed text is the whole answer.
        f->text1()->clear();
        QTest::keyClicks(f->text1(), t);
        QTest::keyClick(f->text1(), Qt::Key_Return);
    }
    // A whole series of five right answers, the last Enter `secondi`
    // after the first question.
    void serie(double secondi) {
        // Pattern 3 with 1, 2, 8, 3, value 14: each right answer is simply that value.
        s.caso.coda.append(valori(3, 1, 2, 3));
        via();
        const double inizio = s.orologio.t;
        for (int i = 0; i < pluschain::kLimiteDomande; ++i) {
            // Only the last Enter needs its time, since giusta reads the series time there.
            if (i == pluschain::kLimiteDomande - 1) s.orologio.t = inizio + secondi;
            // giusta draws once for the praise sound, then poni draws the next question, so both
            // are queued before each answer.
            s.caso.metti({0.0});                // the praise sound
            s.caso.coda.append(valori(3, 1, 2, 3));   // the next question
            rispondi(QString::number(f->espressione.valore));
        }
        // The last answer ends the series without drawing, which leaves its praise value and
        // question unused.
        s.caso.coda.clear();
    }
};

}  // namespace

class TstPluschain : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaApplicazione(); }

    void cleanupTestCase() {
        const QString m = motore::prova::suoniMancanti(motore::prova::suonati());
        // Fails with the message suoniMancanti returns for the names gathered by every Banco.
        QVERIFY2(m.isEmpty(), qPrintable(m));
    }

    void avvio() {
        Banco b;
        QCOMPARE(b.testo("AVVISO"), pluschain::testi::inizio);
        // Form_Load plays only this sound.
        QCOMPARE(b.s.lettore.nomi(), QStringList{"premivia"});
        QVERIFY(!b.f->text1()->isEnabled());
        QVERIFY(!trova(b.f.get(), "uguale")->isVisible());
        QVERIFY(!trova(b.f.get(), "Label1")->isVisible());
        QCOMPARE(b.tally(), (QList<int>{0, 0, 0, 0}));
        QCOMPARE(b.f->primatoSerie, 300);
    }

    // One question of each pattern, and what each answer brings: right,
    // wrong with the advice on the order of operations, wrong without it,
    // or no answer at all.
    void risposte_data() {
        QTest::addColumn<int>("tipo");
        QTest::addColumn<QList<int>>("termini");  // a, b, third drawn term
        QTest::addColumn<QString>("mostrata");
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<QString>("esito");  // giusta, ordine, sbagliata, nessuna

        const QList<int> p1{17, 4, 2}, p2{12, 5, 3}, p3{4, 6, 2};
        const QString r1 = "17 - 4 + 6 - 2", r2 = "12 + 5 - 3 + 7", r3 = "4 + 6 + 4 + 2";
        QTest::newRow("1 right") << 1 << p1 << r1 << "17" << "giusta";
        // Only the leading number counts, with blanks before it and a unit after it.
        QTest::newRow("1 leading number") << 1 << p1 << r1 << "  17 cm" << "giusta";
        QTest::newRow("1 comma, whole") << 1 << p1 << r1 << "17,0" << "giusta";
        // 5 = 17 - (4 + 6) - 2, the additions done first.
        QTest::newRow("1 additions first") << 1 << p1 << r1 << "5" << "ordine";
        QTest::newRow("1 other") << 1 << p1 << r1 << "16" << "sbagliata";
        QTest::newRow("1 fraction") << 1 << p1 << r1 << "17,5" << "sbagliata";
        // 5,5 is near the order error but not equal to it, so there is no advice.
        QTest::newRow("1 fraction near the order error") << 1 << p1 << r1 << "5,5" << "sbagliata";
        QTest::newRow("1 too large") << 1 << p1 << r1 << "99999999999999999999999" << "sbagliata";
        QTest::newRow("1 out of range") << 1 << p1 << r1 << "1e999" << "sbagliata";
        QTest::newRow("1 almost whole") << 1 << p1 << r1 << "17,0000000000000001" << "sbagliata";
        QTest::newRow("1 no digit") << 1 << p1 << r1 << "abc" << "sbagliata";
        QTest::newRow("1 empty") << 1 << p1 << r1 << "" << "nessuna";
        QTest::newRow("1 blanks") << 1 << p1 << r1 << "   " << "nessuna";
        // 10 - (3 + 7) - 8 = -8, while the value is 6.
        QTest::newRow("1 negative order error") << 1 << QList<int>{10, 3, 8} << "10 - 3 + 7 - 8" << "-8" << "ordine";
        QTest::newRow("1 b = 10: the order error is the value") << 1 << QList<int>{15, 10, 3} << "15 - 10 + 0 - 3"
                                                                 << "2" << "giusta";
        QTest::newRow("1 value 0") << 1 << QList<int>{10, 9, 2} << "10 - 9 + 1 - 2" << "0" << "giusta";
        // With no leading number it is not taken as 0.
        QTest::newRow("1 value 0, letters") << 1 << QList<int>{10, 9, 2} << "10 - 9 + 1 - 2" << "x0" << "sbagliata";
        QTest::newRow("2 right") << 2 << p2 << r2 << "21" << "giusta";
        QTest::newRow("2 additions first") << 2 << p2 << r2 << "7" << "ordine";
        QTest::newRow("2 other") << 2 << p2 << r2 << "-1" << "sbagliata";
        QTest::newRow("3 right") << 3 << p3 << r3 << "16" << "giusta";
        QTest::newRow("3 minus one") << 3 << p3 << r3 << "-1" << "sbagliata";
        QTest::newRow("3 zero") << 3 << p3 << r3 << "0" << "sbagliata";
    }
    void risposte() {
        QFETCH(int, tipo);
        QFETCH(QList<int>, termini);
        QFETCH(QString, mostrata);
        QFETCH(QString, scritto);
        QFETCH(QString, esito);

        Banco b;
        b.s.caso.coda.append(valori(tipo, termini[0], termini[1], termini[2]));
        b.via();
        QCOMPARE(b.riga(), mostrata);
        QCOMPARE(b.testo("AVVISO"), pluschain::testi::scrivi);
        QCOMPARE(b.testo("lbdomanda"), "0");
        QVERIFY(trova(b.f.get(), "uguale")->isVisible() && !trova(b.f.get(), "VIA")->isVisible());
        QCOMPARE(QApplication::focusWidget(), b.f->text1());
        // Drops the sounds so far, so the checks below see only those caused by the answer.
        b.s.lettore.svuota();

        QStringList avvisi;
        QList<QColor> fondi;
        // Records the notice and the background at each pause, then re-arms itself so a later
        // pause is observed too.
        std::function<void()> guarda = [&] {
            avvisi << b.testo("AVVISO");
            fondi << b.f->sfondo();
            b.s.pausa.durante = guarda;
        };
        b.s.pausa.durante = guarda;
        scriviReale(b.f.get(), scritto);  // as typed, through the window
        b.s.pausa.durante = nullptr;

        if (esito == "nessuna") {
            // No pause, no sound, the text kept and the question not advanced.
            QVERIFY(b.s.pausa.pause.isEmpty());
            QVERIFY(b.s.lettore.suonati.isEmpty());
            QCOMPARE(b.f->text1()->text(), scritto);
            QCOMPARE(b.f->numeroDomanda, 1);
            return;
        }
        if (esito == "giusta") {
            // A single praise pause, after which poni has already asked the next question.
            QCOMPARE(avvisi, QStringList{pluschain::testi::bene});
            QCOMPARE(b.testo("lbdomanda"), "1");
            QCOMPARE(b.f->numeroDomanda, 2);
            QVERIFY(b.s.lettore.nomi().first().startsWith("esatto"));
            QCOMPARE(b.testo("AVVISO"), pluschain::testi::scrivi);  // the next question
            return;
        }
        const bool ordine = esito == "ordine";
        const QStringList attesi = ordine ? QStringList{pluschain::testi::noRiprovaOrdine, pluschain::testi::noRiprova}
                                          : QStringList{pluschain::testi::noRiprova};
        QCOMPARE(avvisi, attesi);
        for (const QColor& c : fondi) QCOMPARE(c, colore(pluschain::tinte::errore));
        for (const auto& p : b.s.pausa.pause) {
            QCOMPARE(p.secondi, 1.0);
            // Every pause lasts one second and lets events run.
            QVERIFY(p.lasciaEventi);
        }
        // Two wrong sounds for both kinds of wrong answer.
        QCOMPARE(b.s.lettore.nomi(), QStringList(2, "sbagliato1"));
        QCOMPARE(b.testo("consiglio"), ordine ? pluschain::testi::consiglio : QString());
        // the same question, asked again with an empty box; the advice stays
        QCOMPARE(b.riga(), mostrata);
        QCOMPARE(b.testo("AVVISO"), "");
        QVERIFY(b.f->text1()->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), b.f->text1());
        QCOMPARE(b.f->sfondo(), colore(pluschain::tinte::fondo));
        QCOMPARE(b.f->numeroDomanda, 1);
    }

    // Enter in a pause is dropped: it is not judged, and the box of the
    // question that follows is not emptied by the pause it came in.
    void invioInPausa() {
        Banco b;
        b.s.caso.coda.append(valori(1, 17, 4, 2));
        b.via();
        int pause = 0;
        // Inside the pause, a real Enter, direct handler calls and VIA must all be dropped while
        // occupato_ is set.
        b.s.pausa.durante = [&] {
            ++pause;
            b.f->text1()->setText("17");
            QTest::keyClick(b.f->text1(), Qt::Key_Return);
            b.f->Text1_KeyPress();
            b.f->VIA_Click();
        };
        // 5 is the order error, so this answer makes two pauses; the counts show the hook ran in
        // one pause only and judged nothing.
        b.rispondi("5");
        QCOMPARE(pause, 1);
        QCOMPARE(b.f->numeroDomanda, 1);
        QCOMPARE(b.testo("lbdomanda"), "0");
        QCOMPARE(b.riga(), "17 - 4 + 6 - 2");
        QVERIFY(b.s.pausa.pause.size() == 2);

        // the praise pause: an Enter typed twice neither presses "chiudi"
        // nor touches the next question's box
        b.s.caso.metti({0.0});
        b.s.caso.coda.append(valori(2, 12, 5, 3));
        auto* chiudi = trova<QPushButton>(b.f.get(), "CHIUDI");
        b.s.pausa.durante = [&] {
            // giusta moves focus away before disabling the box, so focus never reaches CHIUDI.
            QVERIFY(!b.f->text1()->isEnabled());
            QVERIFY(QApplication::focusWidget() != chiudi);
            tastoReale(b.f.get(), Qt::Key_Return);
            QVERIFY(!chiudi->isDown());
            b.f->Text1_KeyPress();
            b.f->VIA_Click();
        };
        b.rispondi("17");
        QVERIFY(!inChiusura());
        QCOMPARE(QApplication::focusWidget(), b.f->text1());
        QCOMPARE(b.f->numeroDomanda, 2);
        QCOMPARE(b.riga(), "12 + 5 - 3 + 7");
        QTest::keyClicks(b.f->text1(), "21");
        // The new box takes typing and holds only what follows, untouched by the Enter typed in
        // the pause.
        QCOMPARE(b.f->text1()->text(), "21");
    }

    // Inside the wrong-answer and the praise pause, "chiudi" ends the
    // program at the first click and a close from outside ends it cleanly.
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
        // Full screen, so a close from outside ends the program.
        Banco b(true);
        b.s.caso.coda.append(valori(1, 17, 4, 2));
        b.via();
        QPointer<QWidget> vivo = b.f.get();
        b.s.pausa.durante = [&] {
            QVERIFY(!inChiusura());
            if (dallEsterno)
                b.f->windowHandle()->close();
            else
                clicReale(trova(b.f.get(), "CHIUDI"));
            QVERIFY(inChiusura());
            QVERIFY(!b.f->isVisible());
        };
        b.rispondi(giusta ? "17" : "16");
        QVERIFY(!b.s.pausa.durante);
        // Only the first pause runs: the close is seen inside it and nothing after it pauses.
        QCOMPARE(b.s.pausa.pause.size(), 1);
        QCOMPARE(b.f->numeroDomanda, giusta ? 2 : 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The form, owned by the unique_ptr, must still exist after deferred deletions are
        // delivered.
        QVERIFY(vivo);
    }

    // The series time, taken at the last Enter and rounded to whole
    // seconds (a half to the even neighbour), falls into one band.
    void fasce_data() {
        QTest::addColumn<double>("secondi");
        QTest::addColumn<int>("fascia");
        QTest::addColumn<int>("tempo");
        const QList<std::tuple<double, int, int>> casi = {
            {0, 0, 0},      {29, 0, 29},     {29.4, 0, 29},  {28.5, 0, 28},  {29.5, 1, 30},
            {30, 1, 30},    {69, 1, 69},     {70, 2, 70},    {119, 2, 119},  {119.5, 3, 120},
            {120, 3, 120},  {299, 3, 299},   {300, 3, 300},  {5000, 3, 5000},
        };
        for (const auto& [s, f, t] : casi) QTest::addRow("%g s", s) << s << f << t;
    }
    void fasce() {
        QFETCH(double, secondi);
        QFETCH(int, fascia);
        QFETCH(int, tempo);
        // A fresh Banco per row: tallies at zero and primatoSerie at 300.
        Banco b;
        b.serie(secondi);
        QList<int> attese{0, 0, 0, 0};
        attese[fascia] = 1;
        QCOMPARE(b.tally(), attese);
        QCOMPARE(b.testo("Clock"), QString::number(tempo));
        // the first record is any time below 300
        const bool record = tempo < 300;
        QCOMPARE(b.f->primatoSerie, record ? tempo : 300);
        QCOMPARE(b.testo("Record"), record ? QString::number(tempo) + "      RECORD ATTUALE" : QString());
        QCOMPARE(b.testo("lbfine"), record ? "Nuovo Record! " : "");
    }

    // Series after series: the end of each, the tallies and the record of
    // the run; a time equal to the record is no new record.
    void serie() {
        Banco b;
        b.serie(45);
        QCOMPARE(b.testo("lbdomanda"), "5");
        QCOMPARE(b.testo("AVVISO"), pluschain::testi::ricomincia);
        QCOMPARE(b.s.lettore.nomi().last(), "premivia");
        QCOMPARE(b.f->inCorso, 0);
        QCOMPARE(b.f->numeroDomanda, 1);
        QVERIFY(!b.f->text1()->isEnabled() && b.f->text1()->text().isEmpty());
        QVERIFY(trova(b.f.get(), "VIA")->isVisible());
        QVERIFY(trova(b.f.get(), "CHIUDI")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), trova(b.f.get(), "VIA"));
        QCOMPARE(b.testo("Record"), "45      RECORD ATTUALE");

        // an Enter between series does nothing
        b.f->Text1_KeyPress();
        QCOMPARE(b.f->inCorso, 0);

        // 50 is slower than 45, 40 is a new record, a second 40 only equals it, and 130 is slower;
        // 45, 50, 40 and 40 all fall in 30..69, hence {0, 4, 0, 1}.
        const QList<std::tuple<double, bool, int>> seguito = {{50, false, 45}, {40, true, 40}, {40, false, 40},
                                                              {130, false, 40}};
        for (const auto& [t, nuovo, primato] : seguito) {
            b.serie(t);
            QCOMPARE(b.testo("lbfine"), nuovo ? "Nuovo Record! " : "");
            QCOMPARE(b.f->primatoSerie, primato);
            QCOMPARE(b.testo("Record"), QString::number(primato) + "      RECORD ATTUALE");
        }
        QCOMPARE(b.tally(), (QList<int>{0, 4, 0, 1}));

        // a new series starts the count and the clock again
        b.s.caso.coda.append(valori(3, 1, 2, 3));
        const double ora = b.s.orologio.t;
        b.via();
        QCOMPARE(b.testo("lbdomanda"), "0");
        // VIA with inCorso 0 restarts the series clock at the current time.
        QCOMPARE(b.f->inizio, ora);
        b.s.orologio.avanza(2.5);
        b.f->Timer1_Timer();
        // 2.5 s rounds to 2 (half to even); after one more second, 3.5 rounds to 4.
        QCOMPARE(b.testo("Clock"), "2");
        b.s.orologio.avanza(1);
        b.f->Timer1_Timer();
        QCOMPARE(b.testo("Clock"), "4");
    }

    // The draws keep their ranges, and a pattern-1 draw that keeps coming
    // out negative ends.
    void estrazioni() {
        ServiziFinti s;
        for (int i = 0; i < 3000; ++i) {
            // The stepped slices cycle through all three patterns and spread a, b and the third
            // term over their ranges.
            s.caso.metti({(i % 3 + 0.5) / 3, (i * 7 % 10 + 0.5) / 10, (i * 3 % 10 + 0.5) / 10, (i % 9 + 0.5) / 9});
            const pluschain::Espressione e = pluschain::estraiEspressione();
            const auto& [a, b, c, d] = e.termini;
            QVERIFY(e.valore >= 0);
            switch (e.tipo) {
            case 1:
                // The last term comes from a slice of 9, hence at most 8.
                QVERIFY(a >= 10 && a <= 19 && b >= 1 && b <= 10 && b + c == 10 && d >= 0 && d <= 8);
                QCOMPARE(e.valore, a - b + c - d);
                QCOMPARE(e.erroreOrdine, std::optional<qint32>(a - (b + c) - d));
                break;
            case 2:
                QVERIFY(a >= 9 && a <= 18 && b >= 1 && b <= 10 && c >= 0 && c <= 8 && c + d == 10);
                QCOMPARE(e.valore, a + b - c + d);
                QCOMPARE(e.erroreOrdine, std::optional<qint32>(a + b - c - d));
                break;
            default:
                QCOMPARE(e.tipo, 3);
                QVERIFY(a >= 0 && a <= 9 && b >= 0 && b <= 9 && b + c == 10 && d >= 0 && d <= 8);
                QCOMPARE(e.valore, a + b + c + d);
                QVERIFY(!e.erroreOrdine);
            }
            // Any value a draw left unused is dropped before the next round.
            s.caso.coda.clear();
        }
        // 10 - 10 + 0 - 8 every time
        s.caso.metti({u(0, 3)});
        // Every try gives 10 - 10 + 0 - 8 = -8, and the 1100 tries queued exceed kTentativi, so
        // the mended d = a - b + c = 0 ends the loop.
        for (int i = 0; i < 1100; ++i) s.caso.metti({u(0, 10), u(9, 10), u(8, 9)});
        const pluschain::Espressione e = pluschain::estraiEspressione();
        QCOMPARE(e.tipo, 1);
        QVERIFY(e.valore >= 0);
        QCOMPARE(e.termini[3], 0);
    }
};

QTEST_MAIN(TstPluschain)
#include "tst_pluschain.moc"
