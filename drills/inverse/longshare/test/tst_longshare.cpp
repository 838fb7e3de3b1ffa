// The guided division driven as a pupil would: buttons clicked, digits
// typed into the focused box, the times table filled row by row.

#include "presentazione.h"
#include "principale.h"
#include "testi.h"

#include "frame/avvio.h"
#include "frame/clic.h"
#include "frame/falsi.h"
#include "frame/ridimschermo.h"
#include "frame/unita.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace frame;
using longshare::principale;
namespace testi = longshare::testi;

namespace {

// One step of a worked division: the digit buttons clicked (1 = q0), the
// partial dividend (its first cell P and its digit count n), the quotient
// digit, the product typed into its cells (a blank leaves a cell empty),
// the difference, and the cell where the remainder stands afterwards.
struct Passo {
    // Digit button indices passed to q(), in click order. A repeated index clicks the same button
    // again.
    QList<int> pulsanti;
    int P = 0;
    int n = 0;
    QString cifra;
    QList<int> celleProdotto;
    QString prodotto;
    int cellaDifferenza = 0;
    QString differenza;
    int cellaResto = 0;
};

// Every sound name the tests expect. Aula writes one WAV per name under suoni/, so each sound has
// a known length when Voce measures it.
const QStringList kNomiSuoni = {"Premi via",         "cifre divise",       "Premi fatto",
                                "completa tabellina", "scrivi quoziente",  "cifra successiva",
                                "conclusa",           "prodotto quoziente", "esegui sottrazione",
                                "esatto",             "fine",               "beep"};

// A PCM WAV file of the given length, 8 kHz mono 8 bit.
void scriviWav(const QString& file, double secondi) {
    // The sample count, one byte per sample at 8000 per second: 1.0 s gives 8000 data bytes. The
    // same count is the data chunk size.
    const quint32 dati = quint32(secondi * 8000);
    QByteArray b;
    auto u32 = [&](quint32 v) {
        for (int i = 0; i < 4; ++i) b.append(char((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](quint16 v) {
        b.append(char(v & 0xFF));
        b.append(char(v >> 8));
    };
    b.append("RIFF");
    // The RIFF size counts everything after this field: "WAVE" (4), the fmt chunk (8 + 16) and the
    // data header (8), which is 36, plus the samples.
    u32(36 + dati);
    b.append("WAVEfmt ");
    // A 16-byte fmt body: PCM format 1, one channel, 8000 Hz, byte rate 8000 (rate times block
    // align 1), block align 1, 8 bits per sample.
    u32(16);
    u16(1);
    u16(1);
    u32(8000);
    u32(8000);
    u16(1);
    u16(8);
    b.append("data");
    u32(dati);
    // 0x80 is the midpoint of unsigned 8-bit PCM, so the file is silent but has the chosen length.
    b.append(QByteArray(int(dati), char(0x80)));
    QFile f(file);
    // QVERIFY returns from this void function on failure, so no file is written then.
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(b);
}

// The pupil at the main form. Every sound lasts one second and the pupil
// thinks three seconds before each click or key.
struct Aula {
    ServiziFinti s;
    std::unique_ptr<principale> f;

    // With no length, no sound files are written at all. The "senza file" beep case uses this.
    explicit Aula(std::optional<double> durata = 1.0) {
        s.schermo.dimensione = {1024, 768};
        if (durata)
            for (const QString& n : kNomiSuoni) scriviWav(s.programma() + "/suoni/" + n + ".wav", *durata);
        // The constructor acts as the load handler, so "Premi via" is already heard here, as avvio
        // checks.
        f = std::make_unique<principale>();
        f->show();
        f->activateWindow();
        // The typing helpers send keys to QApplication::focusWidget(), which needs the window to
        // be active. Without it every later key would be lost.
        if (!QTest::qWaitForWindowActive(f.get())) qFatal("form not active");
    }

    QWidget* w(const QString& nome) const { return trova(f.get(), nome); }
    QPushButton* fatto() const { return trova<QPushButton>(f.get(), "fatto"); }
    QString avviso() const { return trova<QLabel>(f.get(), "AVVISO")->text(); }
    QStringList suoni() const { return s.lettore.nomi(); }
    int riprove() const {
        int n = 0;
        // Only one-second pauses are counted. These are taken as the Riprova feedback, while the
        // praise pause lasts two seconds (see nienteDurantePause).
        for (const auto& p : s.pausa.pause) n += p.secondi == 1.0;
        return n;
    }

    // Advances the test clock that Voce reads. The default three seconds outlast the one-second
    // sounds, so a beep after a click is normally heard.
    void pensa(double secondi = 3) { s.orologio.avanza(secondi); }
    void clic(QWidget* x) {
        pensa();
        QTest::mouseClick(x, Qt::LeftButton);
    }
    // Each character goes to whichever widget has focus. The tests therefore also check where the
    // form moves focus after each entry.
    void scrivi(const QString& t) {
        for (QChar c : t) {
            pensa();
            QWidget* x = QApplication::focusWidget();
            QVERIFY(x);
            QTest::keyClick(x, c.toLatin1());
        }
    }
    void invio() {
        pensa();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    // A new division with the given dividend and divisor drawn.
    void nuova(const QString& dividendo, int divisore) {
        // One random value per dividend digit, then one for the divisor. Each value sits mid-way
        // in its eighth of the unit interval; nuovaDivisione shows that 0.0 gives digit 1 and
        // divisor 2, and that 0.99999 gives 8 and 9. Example: digit 5 gives 4.5/8 = 0.5625,
        // divisor 6 gives 4.5/8 too.
        for (QChar c : dividendo) s.caso.metti({(c.digitValue() - 0.5) / 8});
        s.caso.metti({(divisore - 1.5) / 8});
        clic(w("VIA"));
    }

    void tabellina() {
        // Rows are filled top to bottom. After each right row the form must have moved focus to
        // the next Text box, which is checked before typing.
        for (int k = 1; k <= 9; ++k) {
            QCOMPARE(QApplication::focusWidget(), w(QStringLiteral("Text%1").arg(k)));
            scrivi(QString::number(k * f->divisoreScelto()));
            invio();
        }
    }

    // One step worked from its digit choice to its right difference.
    void lavora(const Passo& p, bool primo) {
        // Phase 1 is the choice of the first partial dividend, and phase 4 is the choice of the
        // next digit to bring down.
        QCOMPARE(f->fase(), primo ? 1 : 4);
        for (int b : p.pulsanti) clic(f->q(b));
        // Digit 4's button already presses FATTO (see primaScelta), which leaves FATTO disabled
        // when the choice is right. So FATTO is clicked only while it is still enabled.
        if (fatto()->isEnabled()) clic(fatto());
        // Only the first step opens the times table, and phase 2 starts once all nine rows are
        // right.
        if (primo) {
            QVERIFY(!w("tabellina")->isHidden());
            QCOMPARE(f->fase(), 1);
            tabellina();
            // A failed QCOMPARE returns only from tabellina(), so this step stops here instead of
            // going on with a broken state.
            if (QTest::currentTestFailed()) return;
            QCOMPARE(f->fase(), 2);
        }
        // The step index comes from the form. It selects the quotient box ris(passo) and the
        // cifreabbassate entry checked against n.
        const int passo = f->passo();
        QCOMPARE(f->cellaParziale(), p.P);
        QCOMPARE(f->cifreabbassate(passo), p.n);
        QCOMPARE(f->caso(), 1);
        QCOMPARE(QApplication::focusWidget(), f->ris(passo));

        // caso runs 1 for the quotient digit, 2 for the product and 3 for the difference, and goes
        // back to 1 when a step ends.
        scrivi(p.cifra);
        QCOMPARE(f->caso(), 2);
        QCOMPARE(f->ris(passo)->text(), p.cifra);
        QVERIFY(!f->ris(passo)->isEnabled());
        // A right quotient digit locks its box, shows the product cells, the difference cell, the
        // line under the n-digit partial dividend and the operators.
        for (int c : p.celleProdotto) QVERIFY(!f->casella(c)->isHidden() && f->casella(c)->isEnabled());
        QVERIFY(!f->casella(p.cellaDifferenza)->isHidden());
        QVERIFY(!f->riga(p.n)->isHidden());
        QVERIFY(!w("operatori")->isHidden());
        QCOMPARE(avviso(), testi::avvisoProdotto);

        // A blank in prodotto leaves that cell empty. The form moves focus only after a cell is
        // typed, so the pupil clicks the next cell: for " 7" in 7124 the pupil clicks cell 15 and
        // types 7, leaving cell 14 empty.
        for (int i = 0; i < p.prodotto.size(); ++i) {
            if (p.prodotto[i] == u' ') continue;
            if (i > 0 && p.prodotto[i - 1] == u' ') clic(f->casella(p.celleProdotto[i]));
            QCOMPARE(QApplication::focusWidget(), f->casella(p.celleProdotto[i]));
            scrivi(p.prodotto.mid(i, 1));
        }
        // Once the whole product is right, its cells are locked and focus goes to the difference
        // cell.
        QCOMPARE(f->caso(), 3);
        QCOMPARE(avviso(), testi::avvisoSottrazione);
        for (int c : p.celleProdotto) QVERIFY(!f->casella(c)->isEnabled());
        QCOMPARE(QApplication::focusWidget(), f->casella(p.cellaDifferenza));

        // The right difference ends the step: it is copied, locked, into the remainder cell. The
        // difference cell is emptied and hidden, and the line and operators are hidden too.
        scrivi(p.differenza);
        QCOMPARE(f->passo(), passo + 1);
        QCOMPARE(f->caso(), 1);
        QCOMPARE(f->casella(p.cellaResto)->text(), p.differenza);
        QVERIFY(!f->casella(p.cellaResto)->isHidden());
        QVERIFY(!f->casella(p.cellaResto)->isEnabled());
        QVERIFY(f->casella(p.cellaDifferenza)->isHidden());
        QVERIFY(f->casella(p.cellaDifferenza)->text().isEmpty());
        QVERIFY(f->riga(p.n)->isHidden());
        QVERIFY(w("operatori")->isHidden());
    }

    void lavora(const QList<Passo>& passi) {
        // Stops at the first failing step, so later steps do not fail for the same cause.
        for (int i = 0; i < passi.size() && !QTest::currentTestFailed(); ++i) lavora(passi[i], i == 0);
    }

    // The visible cells and their texts: "1:5 2:7 ...".
    QString celle() const {
        // Cells are numbered 1 to 25. Hidden cells are left out, so the string shows only what the
        // pupil still sees.
        QStringList c;
        for (int i = 1; i <= 25; ++i)
            if (!f->casella(i)->isHidden()) c << QStringLiteral("%1:%2").arg(i).arg(f->casella(i)->text());
        return c.join(u' ');
    }
};

// 57 : 6 = 9, 9 × 6 = 54, 57 − 54 = 3. Bringing down 3 gives 33 : 6 = 5, product 30, remainder 3.
// Bringing down 2 gives 32 : 6 = 5, product 30, remainder 2. Quotient 955. Each product starts
// four cells after its partial dividend's first cell.
const QList<Passo> k5732 = {
    {{1, 2}, 1, 2, "9", {5, 6}, "54", 10, "3", 6},
    {{3}, 6, 2, "5", {10, 11}, "30", 15, "3", 11},
    {{4}, 11, 2, "5", {15, 16}, "30", 20, "2", 16},
};
// 7 : 7 = 1, remainder 0. Bringing down 1 gives 1 : 7 = 0, product 0, remainder 1. Bringing down 2
// gives 12 : 7 = 1, product " 7" with its tens cell left blank, remainder 5. Bringing down 4 gives
// 54 : 7 = 7, product 49, remainder 5. Quotient 1017.
const QList<Passo> k7124 = {
    {{1}, 1, 1, "1", {5}, "7", 9, "0", 5},
    {{2}, 6, 1, "0", {10}, "0", 14, "1", 10},
    {{3}, 10, 2, "1", {14, 15}, " 7", 19, "5", 15},
    {{4}, 15, 2, "7", {19, 20}, "49", 24, "5", 20},
};
// 6 : 6 = 1, remainder 0. 8 : 6 = 1, remainder 2. 24 : 6 = 4, remainder 0 in cell 15. The last
// partial dividend starts at cell 16 and leaves that 0 out: 2 : 6 = 0, remainder 2. Quotient 1140.
const QList<Passo> k6842 = {
    {{1}, 1, 1, "1", {5}, "6", 9, "0", 5},
    {{2}, 6, 1, "1", {10}, "6", 14, "2", 10},
    {{3}, 10, 2, "4", {14, 15}, "24", 19, "0", 15},
    {{4}, 16, 1, "0", {20}, "0", 24, "2", 20},
};

// The sounds of one step from the quotient digit to the right difference.
const QStringList kPasso = {"prodotto quoziente", "prodotto quoziente", "esatto", "esegui sottrazione", "esatto"};

}  // namespace

// Lets QList<Passo> be used as a QTest data column.
Q_DECLARE_METATYPE(Passo)

class TstLongshare : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaApplicazione(); }

    void avvio() {
        Aula a;
        QCOMPARE(a.suoni(), QStringList{"Premi via"});
        QCOMPARE(a.avviso(), testi::avvisoVia);
        QCOMPARE(a.f->fase(), 0);
        RegistroControlli& r = registro();
        // The form registers 76 controls. The pairs below pin the registry position of a sample of
        // them.
        QCOMPARE(r.numeroControlli, 76);
        QCOMPARE(r.formRegistrato.data(), a.f.get());
        const QList<QPair<int, const char*>> slot = {{1, "AVVISO"},     {14, "tabellina"}, {24, "VIA"},
                                                     {25, "casella_1"}, {49, "casella_25"}, {50, "Label13_0"},
                                                     {58, "Label13_8"}, {59, "riga_1"},     {61, "ris_1"},
                                                     {65, "semaforo_0"}, {73, "semaforo_8"}, {76, "LBQuoziente"}};
        for (const auto& [i, nome] : slot) QCOMPARE(r.elencoControlli[i]->objectName(), QString(nome));
        for (int i = 1; i <= 25; ++i) QVERIFY(a.f->casella(i)->isHidden());
        for (int k = 1; k <= 4; ++k) {
            QVERIFY(!a.f->q(k)->isEnabled());
            QVERIFY(!a.f->ris(k)->isEnabled());
        }
        QVERIFY(a.w("tabellina")->isHidden());
        QCOMPARE(trova<QLabel>(a.f.get(), "DIVISORE")->text(), QStringLiteral("0"));

        // FATTO before the first division does nothing
        a.clic(a.fatto());
        QCOMPARE(a.suoni(), QStringList{"Premi via"});
        QCOMPARE(a.f->fase(), 0);
        // No pause means no feedback was given either.
        QVERIFY(a.s.pausa.pause.isEmpty());
    }

    void presentazione_data() {
        QTest::addColumn<QString>("come");
        QTest::addColumn<bool>("apre");
        QTest::newRow("clic sul form") << "form" << true;
        QTest::newRow("clic sul titolo") << "titolo" << false;
        QTest::newRow("15 secondi") << "tempo" << true;
    }
    void presentazione() {
        QFETCH(QString, come);
        QFETCH(bool, apre);
        ServiziFinti s;
        auto* p = new longshare::presentazione;
        p->show();
        QCOMPARE(s.lettore.nomi(), QStringList{"INTRO"});
        // The splash registers only its own two controls until the main form opens.
        QCOMPARE(registro().numeroControlli, 2);
        QCOMPARE(registro().formRegistrato.data(), p);
        QCOMPARE(p->Timer1->interval(), 15000);
        QVERIFY(p->Timer1->isActive());
        auto* titolo = trova(p, "titolo_0");
        // The click lands at (5, 5), on the form but off the title. A click on the title does not
        // open the main form.
        if (come == "form") QTest::mouseClick(p, Qt::LeftButton, {}, QPoint(5, 5));
        if (come == "titolo") QTest::mouseClick(titolo, Qt::LeftButton);
        // Calling the timer slot stands for the 15 seconds running out.
        if (come == "tempo") p->Timer1_Timer();
        QCOMPARE(p->aperto() != nullptr, apre);
        if (apre) {
            // A QPointer, so m can be checked and deleted independently of the splash.
            QPointer<principale> m = p->aperto();
            QVERIFY(!p->isVisible());
            QVERIFY(!p->Timer1->isActive());
            QVERIFY(m->isVisible());
            QCOMPARE(s.lettore.nomi(), QStringList({"INTRO", "Premi via"}));
            QCOMPARE(registro().numeroControlli, 76);
            QCOMPARE(registro().formRegistrato.data(), m.data());
            // a second end does nothing; the splash's resize no longer moves its titles
            p->Timer1_Timer();
            const QRect prima = titolo->geometry();
            p->resize(p->width() / 2, p->height() / 2);
            QCOMPARE(titolo->geometry(), prima);
            delete m.data();
        } else {
            QVERIFY(p->isVisible());
            QCOMPARE(registro().formRegistrato.data(), p);
        }
        delete p;
    }

    void nuovaDivisione_data() {
        QTest::addColumn<double>("r");
        QTest::addColumn<QString>("cifra");
        QTest::addColumn<QString>("divisore");
        QTest::newRow("estremo basso") << 0.0 << "1" << "2";
        QTest::newRow("estremo alto") << 0.99999 << "8" << "9";
    }
    void nuovaDivisione() {
        QFETCH(double, r);
        QFETCH(QString, cifra);
        QFETCH(QString, divisore);
        Aula a;
        // Five equal values: four dividend digits and the divisor.
        a.s.caso.metti({r, r, r, r, r});
        a.clic(a.w("VIA"));
        for (int i = 1; i <= 4; ++i) {
            QCOMPARE(a.f->casella(i)->text(), cifra);
            QVERIFY(!a.f->casella(i)->isHidden());
            QVERIFY(!a.f->casella(i)->isEnabled());
        }
        QCOMPARE(trova<QLabel>(a.f.get(), "DIVISORE")->text(), divisore);
        // Row 3 of the times table is labelled with the divisor just drawn.
        QCOMPARE(trova<QLabel>(a.f.get(), "Label13_2")->text(), QStringLiteral(" 3  x   %1 = ").arg(divisore));
        QCOMPARE(a.avviso(), testi::avvisoCifre);
        QCOMPARE(a.suoni(), QStringList({"Premi via", "cifre divise"}));
        QCOMPARE(a.f->fase(), 1);
        QVERIFY(a.w("VIA")->isHidden());
        QVERIFY(a.fatto()->isEnabled());
        for (int k = 1; k <= 4; ++k) QVERIFY(a.f->q(k)->isEnabled());
        // the focus waits on the digit buttons, never on FINE
        QCOMPARE(QApplication::focusWidget(), a.f->q(1));
    }

    // Whole divisions, every entry right at the first try.
    void divisioni_data() {
        QTest::addColumn<QString>("dividendo");
        QTest::addColumn<int>("divisore");
        QTest::addColumn<QList<Passo>>("passi");
        QTest::addColumn<QString>("quoziente");
        QTest::addColumn<QString>("celle");
        QTest::addColumn<QStringList>("suoni");
        // A single digit button click plays "Premi fatto". The right choice is followed by the
        // table prompt and, once the table is done, "scrivi quoziente" twice.
        const QStringList apertura1 = {"Premi via", "cifre divise", "Premi fatto", "completa tabellina",
                                       "scrivi quoziente", "scrivi quoziente"};
        const QStringList successiva = {"cifra successiva", "Premi fatto", "scrivi quoziente"};
        // Digit 4's button presses FATTO too, so no "Premi fatto" prompt is heard before the next
        // quotient digit.
        const QStringList ultima = {"cifra successiva", "scrivi quoziente"};  // digit 4's button is FATTO too
        // "Premi fatto" is heard twice because two digit buttons are clicked. Only the dividend,
        // each remainder and each digit brought down stay visible; product cells not reused for a
        // remainder are hidden.
        QTest::newRow("5732 : 6, primo dividendo di due cifre")
            << "5732" << 6 << k5732 << "955" << "1:5 2:7 3:3 4:2 6:3 7:3 11:3 12:2 16:2"
            << QStringList({"Premi via", "cifre divise", "Premi fatto", "Premi fatto", "completa tabellina",
                            "scrivi quoziente", "scrivi quoziente"}) +
                   kPasso + successiva + kPasso + ultima + kPasso + QStringList{"conclusa"};
        QTest::newRow("7124 : 7, differenza zero e cifra zero")
            << "7124" << 7 << k7124 << "1017" << "1:7 2:1 3:2 4:4 5:0 6:1 10:1 11:2 15:5 16:4 20:5"
            << apertura1 + kPasso + successiva + kPasso + successiva + kPasso + ultima + kPasso +
                   QStringList{"conclusa"};
        QTest::newRow("6842 : 6, prima cifra uguale al divisore")
            << "6842" << 6 << k6842 << "1140" << "1:6 2:8 3:4 4:2 5:0 6:8 10:2 11:4 15:0 16:2 20:2"
            << apertura1 + kPasso + successiva + kPasso + successiva + kPasso + ultima + kPasso +
                   QStringList{"conclusa"};
    }
    void divisioni() {
        QFETCH(QString, dividendo);
        QFETCH(int, divisore);
        QFETCH(QList<Passo>, passi);
        QFETCH(QString, quoziente);
        QFETCH(QString, celle);
        QFETCH(QStringList, suoni);
        Aula a;
        a.nuova(dividendo, divisore);
        a.lavora(passi);
        if (QTest::currentTestFailed()) return;

        QString q;
        for (int k = 1; k <= 4; ++k) q += a.f->ris(k)->text();
        QCOMPARE(q, quoziente);
        QCOMPARE(a.celle(), celle);
        QCOMPARE(a.suoni(), suoni);
        QCOMPARE(a.riprove(), 0);
        // Phase 3 marks a finished division.
        QCOMPARE(a.f->fase(), 3);
        QVERIFY(a.f->fineCifre());
        QCOMPARE(a.avviso(), testi::avvisoConclusa);
        QVERIFY(!a.w("VIA")->isHidden());
        QCOMPARE(QApplication::focusWidget(), a.w("VIA"));
        QVERIFY(!a.fatto()->isEnabled());

        // a finished division takes no digit buttons
        for (int k = 1; k <= 4; ++k) {
            QVERIFY(!a.f->q(k)->isEnabled());
            // Disabled buttons ignore the clicks, so neither the sounds nor the warning change.
            a.clic(a.f->q(k));
        }
        QCOMPARE(a.suoni(), suoni);
        QCOMPARE(a.avviso(), testi::avvisoConclusa);

        // VIA clears the worked division
        a.nuova("3572", 6);
        QCOMPARE(a.celle(), QStringLiteral("1:3 2:5 3:7 4:2"));
        for (int k = 1; k <= 4; ++k) QVERIFY(a.f->ris(k)->text().isEmpty());
        QVERIFY(a.w("tabellina")->isHidden());
        QCOMPARE(a.f->fase(), 1);
    }

    void primaScelta_data() {
        QTest::addColumn<QString>("dividendo");
        QTest::addColumn<int>("divisore");
        QTest::addColumn<QList<int>>("pulsanti");
        QTest::addColumn<bool>("premiFatto");
        QTest::addColumn<int>("riprove");
        QTest::addColumn<int>("cifre");  // 0: the table stays closed
        // The right first choice is the fewest leading digits whose number is not below the
        // divisor. 3 < 6 needs 35, 7 ≥ 5 takes 7 alone, and 4 = 4 takes 4 alone.
        QTest::newRow("35 : 6, una cifra") << "3572" << 6 << QList<int>{1} << true << 1 << 0;
        QTest::newRow("35 : 6, due cifre") << "3572" << 6 << QList<int>{1, 2} << true << 0 << 2;
        QTest::newRow("7 : 5, due cifre") << "7124" << 5 << QList<int>{1, 2} << true << 1 << 0;
        QTest::newRow("7 : 5, una cifra") << "7124" << 5 << QList<int>{1} << true << 0 << 1;
        QTest::newRow("4 : 4, una cifra") << "4316" << 4 << QList<int>{1} << true << 0 << 1;
        QTest::newRow("nessuna cifra") << "4316" << 4 << QList<int>{} << true << 1 << 0;
        // A second click on a chosen digit removes it, so 1, 2, 2 leaves only digit 1.
        QTest::newRow("una cifra scelta e tolta") << "4316" << 4 << QList<int>{1, 2, 2} << true << 0 << 1;
        // Clicking digit 4 both toggles it and presses FATTO. In the first row 1, 2, 4 is judged
        // wrong. In the second row the next click removes 4 and FATTO judges 1, 2, which is right.
        QTest::newRow("la quarta cifra preme FATTO") << "3572" << 6 << QList<int>{1, 2, 4} << false << 1 << 0;
        QTest::newRow("la quarta cifra tolta preme FATTO") << "3572" << 6 << QList<int>{1, 2, 4, 4} << false << 1 << 2;
    }
    void primaScelta() {
        QFETCH(QString, dividendo);
        QFETCH(int, divisore);
        QFETCH(QList<int>, pulsanti);
        QFETCH(bool, premiFatto);
        QFETCH(int, riprove);
        QFETCH(int, cifre);
        Aula a;
        a.nuova(dividendo, divisore);
        for (int b : pulsanti) a.clic(a.f->q(b));
        if (premiFatto) a.clic(a.fatto());
        QCOMPARE(a.riprove(), riprove);
        QCOMPARE(a.f->fase(), 1);
        // A wrong choice leaves the choice open: the table stays closed and FATTO and the buttons
        // stay enabled.
        QCOMPARE(a.w("tabellina")->isHidden(), cifre == 0);
        QCOMPARE(a.fatto()->isEnabled(), cifre == 0);
        for (int k = 1; k <= 4; ++k) QCOMPARE(a.f->q(k)->isEnabled(), cifre == 0);
        if (cifre) {
            QCOMPARE(a.f->cifreabbassate(1), cifre);
            QCOMPARE(a.avviso(), testi::avvisoTabellina);
            QCOMPARE(QApplication::focusWidget(), a.w("Text1"));
            QCOMPARE(a.suoni().last(), QStringLiteral("completa tabellina"));
            QCOMPARE(a.s.pausa.pause.last().lasciaEventi, false);
        } else {
            QCOMPARE(a.avviso(), testi::avvisoCifre);
        }
    }

    void abbassataSbagliata() {
        Aula a;
        a.nuova("5732", 6);
        a.lavora(k5732[0], true);
        if (QTest::currentTestFailed()) return;
        QCOMPARE(QApplication::focusWidget(), a.f->q(3));  // the button of the next digit
        QVERIFY(!a.f->q(1)->isEnabled() && !a.f->q(2)->isEnabled());
        // Clears the recorded sounds, so only this part's sounds are compared.
        a.s.lettore.svuota();

        // digit 4 instead of 3: its button presses FATTO, the warning shows during the feedback
        a.s.pausa.durante = [&] {
            QCOMPARE(a.avviso(), testi::avvisoAttento);
            QCOMPARE(trova<QLabel>(a.f.get(), "gratificazione")->text(), testi::riprova);
            QCOMPARE(a.f->sfondo(), colore(longshare::colori::rosa));
        };
        a.clic(a.f->q(4));
        QCOMPARE(a.riprove(), 1);
        // The wrong choice beeps and then repeats the prompt for the next digit.
        QCOMPARE(a.suoni(), QStringList({"beep", "cifra successiva"}));
        // The wrong button is put back to grey and stays enabled, so the choice can be made again.
        QCOMPARE(a.f->q(4)->palette().color(QPalette::Button), colore(longshare::colori::grigio));
        QVERIFY(a.f->q(4)->isEnabled() && a.f->q(3)->isEnabled());
        QCOMPARE(a.f->fase(), 4);
        QCOMPARE(a.avviso(), testi::avvisoSuccessiva);
        QCOMPARE(a.f->sfondo(), colore(longshare::colori::sfondo));
        QCOMPARE(trova<QLabel>(a.f.get(), "gratificazione")->text(), testi::vuota);
        // Cell 7, where digit 3 would come down, stays hidden after the wrong choice.
        QVERIFY(a.f->casella(7)->isHidden());

        // nothing chosen, and two digits, are wrong as well
        a.clic(a.fatto());
        a.clic(a.f->q(3));
        a.clic(a.f->q(4));
        QCOMPARE(a.riprove(), 3);
        QCOMPARE(a.f->q(3)->palette().color(QPalette::Button), colore(longshare::colori::grigio));

        // the right digit is copied down and the step goes on
        a.lavora(k5732[1], false);
        a.lavora(k5732[2], false);
        QCOMPARE(a.avviso(), testi::avvisoConclusa);
    }

    void tabellinaFuoriOrdine() {
        Aula a;
        a.nuova("7124", 7);
        a.clic(a.f->q(1));
        a.clic(a.fatto());
        // Row k of the table is the box TextK, and its light is semaforo_(k−1).
        auto testo = [&](int k) { return trova<Casella>(a.f.get(), QStringLiteral("Text%1").arg(k)); };
        auto verde = [&](int k) {
            return trova(a.f.get(), QStringLiteral("semaforo_%1").arg(k - 1))->palette().color(QPalette::Window) ==
                   colore(longshare::colori::verde);
        };
        a.s.lettore.svuota();

        // Enter on the untouched row is no answer
        a.invio();
        QCOMPARE(a.riprove(), 0);
        QCOMPARE(a.suoni(), QStringList());
        QVERIFY(!verde(1));

        // row 2 first: " " then 1 and 4
        a.clic(testo(2));
        a.scrivi("14");
        QCOMPARE(testo(2)->text(), QStringLiteral(" 14"));
        QVERIFY(!verde(2));  // keys other than Enter change nothing
        a.invio();
        QVERIFY(verde(2));
        QCOMPARE(QApplication::focusWidget(), testo(3));

        // a right row overwritten with a wrong number stays green and counted
        a.clic(testo(2));
        a.scrivi("9");
        a.invio();
        QCOMPARE(a.riprove(), 1);
        // A wrong number is emptied and beeps. The row keeps its green light and stays counted as
        // done.
        QCOMPARE(testo(2)->text(), QString());
        QVERIFY(verde(2));

        // the other rows backwards; the ninth distinct row completes the table
        for (int k : {9, 8, 7, 6, 5, 4, 3}) {
            a.clic(testo(k));
            a.scrivi(QString::number(7 * k));
            a.invio();
            QVERIFY(verde(k));
            QCOMPARE(a.f->fase(), 1);
        }
        // After the right row 3, focus moves on to row 4, the next row below, regardless of which
        // rows are already done.
        QCOMPARE(QApplication::focusWidget(), testo(4));
        // The only sound is the beep of the wrong overwrite. Right rows play nothing until the
        // table is complete.
        QCOMPARE(a.suoni(), QStringList({"beep"}));
        a.clic(testo(1));
        a.scrivi("7");
        a.invio();
        // Row 1 is the ninth distinct right row. The table is then complete and the quotient phase
        // starts.
        QCOMPARE(a.f->fase(), 2);
        QCOMPARE(a.suoni(), QStringList({"beep", "scrivi quoziente", "scrivi quoziente"}));
        QCOMPARE(a.avviso(), testi::avvisoQuoziente);
        // The completed table stays visible for reference but is disabled.
        QVERIFY(!a.w("tabellina")->isEnabled());
        QVERIFY(!a.w("tabellina")->isHidden());
        QCOMPARE(QApplication::focusWidget(), a.f->ris(1));

        // the completed table takes no more keys
        QTest::mouseClick(testo(5), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), a.f->ris(1));
        QCOMPARE(a.f->fase(), 2);
    }

    void tastoNonCifra() {
        Aula a;
        a.nuova("7124", 7);
        a.lavora(k7124[0], true);
        a.clic(a.f->q(2));
        a.clic(a.fatto());
        a.s.lettore.svuota();
        auto* ris = a.f->ris(2);

        // a letter, a shifted digit and Backspace empty the box and leave the focus there
        a.scrivi("x");
        QCOMPARE(ris->text(), QString());
        // The shifted key is not a digit, so the box is emptied even though it sends a character.
        QTest::keyClick(ris, Qt::Key_Exclam, Qt::ShiftModifier);
        QCOMPARE(ris->text(), QString());
        QCOMPARE(QApplication::focusWidget(), ris);
        a.scrivi("0");
        // The quotient digit 0 is accepted, and focus goes to the single product cell, 10.
        QCOMPARE(a.f->caso(), 2);
        auto* prodotto = a.f->casella(10);
        QCOMPARE(QApplication::focusWidget(), prodotto);
        a.scrivi("a");
        QCOMPARE(prodotto->text(), QString());
        QCOMPARE(QApplication::focusWidget(), prodotto);
        a.scrivi("0");
        QCOMPARE(a.f->caso(), 3);
        QCOMPARE(QApplication::focusWidget(), a.f->casella(14));
        // Only the key press of 1 is sent. The release that follows is Backspace's, and it empties
        // the cell instead of submitting 1.
        QTest::keyPress(a.f->casella(14), Qt::Key_1);
        QTest::keyClick(a.f->casella(14), Qt::Key_Backspace);
        QCOMPARE(a.f->casella(14)->text(), QString());
        QCOMPARE(a.f->caso(), 3);
        // None of these keys counts as a wrong answer or beeps.
        QCOMPARE(a.riprove(), 0);
        QVERIFY(!a.suoni().contains("beep"));
    }

    // Checks on cells that hold no single digit. The step is 1 : 7 of 7124,
    // whose quotient digit and product are 0.
    void celleSenzaCifra_data() {
        QTest::addColumn<QString>("dove");  // "ris", "prodotto" or "differenza"
        QTest::addColumn<QString>("testo");  // put in the cell before the digit key
        QTest::addColumn<int>("tasto");
        QTest::addColumn<int>("riprove");
        // An empty box or a symbol is no answer, so nothing is judged.
        QTest::newRow("quoziente vuoto") << "ris" << "" << int(Qt::Key_0) << 0;
        QTest::newRow("quoziente simbolo") << "ris" << "!" << int(Qt::Key_0) << 0;
        // Four hundred zeros are more than a single digit, so they are judged wrong and emptied.
        QTest::newRow("quoziente pieno di cifre") << "ris" << QString(400, u'0') << int(Qt::Key_0) << 1;
        QTest::newRow("prodotto vuoto") << "prodotto" << "" << int(Qt::Key_0) << 0;
        QTest::newRow("prodotto simbolo") << "prodotto" << "!" << int(Qt::Key_1) << 0;
        QTest::newRow("prodotto cifra e simbolo") << "prodotto" << "0!" << int(Qt::Key_0) << 1;
        QTest::newRow("prodotto pieno di cifre") << "prodotto" << QString(400, u'0') << int(Qt::Key_0) << 1;
        // The pupil clicks the difference cell while the product is still empty and types 1. The
        // product is judged as not given: the warning shows, and the difference digit stays.
        QTest::newRow("prodotto vuoto, cifra nella differenza") << "differenza" << "1" << int(Qt::Key_1) << 1;
    }
    void celleSenzaCifra() {
        QFETCH(QString, dove);
        QFETCH(QString, testo);
        QFETCH(int, tasto);
        QFETCH(int, riprove);
        Aula a;
        a.nuova("7124", 7);
        a.lavora(k7124[0], true);
        a.clic(a.f->q(2));
        a.clic(a.fatto());
        // The product and difference cases first type the quotient digit 0 to reach caso 2.
        if (dove != "ris") a.scrivi("0");
        QCOMPARE(a.f->caso(), dove == "ris" ? 1 : 2);
        Casella* c = dove == "ris" ? a.f->ris(2) : a.f->casella(dove == "prodotto" ? 10 : 14);
        if (dove == "differenza") a.clic(c);
        a.s.lettore.svuota();
        // The text is set directly and only a key release is sent. The key-up handler therefore
        // judges whatever the cell holds.
        c->setText(testo);
        a.pensa();
        QTest::keyRelease(c, Qt::Key(tasto));
        QCOMPARE(a.riprove(), riprove);
        QCOMPARE(a.f->caso(), dove == "ris" ? 1 : 2);  // never passed
        if (riprove) {
            QCOMPARE(a.suoni(), QStringList{"beep"});
            if (dove == "differenza") {
                QCOMPARE(a.avviso(), testi::avvisoNonCorretto);
                QCOMPARE(a.f->casella(10)->text(), QString());
                QCOMPARE(c->text(), testo);  // the digit in the difference cell stays
            } else {
                QCOMPARE(c->text(), QString());
            }
        } else {
            QCOMPARE(a.suoni(), QStringList());  // no answer: nothing judged
            QCOMPARE(c->text(), testo);
        }
    }

    // A wrong quotient digit, product or difference: the feedback, then the
    // same entry again. Keys and clicks during a pause are dropped, and a
    // click fired by a timer inside the pause is not handled either.
    void nienteDurantePause() {
        Aula a;
        a.nuova("5732", 6);
        a.clic(a.f->q(1));
        a.clic(a.f->q(2));
        a.clic(a.fatto());
        a.tabellina();
        auto* ris = a.f->ris(1);
        a.s.lettore.svuota();

        int pause = a.s.pausa.pause.size();
        // Everything inside the pause must be dropped: a right quotient digit with its key-up, a
        // FATTO click and a digit button click.
        a.s.pausa.durante = [&] {
            QCOMPARE(trova<QLabel>(a.f.get(), "gratificazione")->text(), testi::riprova);
            QCOMPARE(a.f->sfondo(), colore(longshare::colori::rosa));
            ris->setText("9");
            QTest::keyRelease(ris, Qt::Key_9);
            // A programmatic click, the way a timer firing inside the pause would press the
            // button.
            a.fatto()->click();
            QTest::mouseClick(a.f->q(3), Qt::LeftButton);
        };
        a.scrivi("8");  // 57 - 48 = 9, not below 6
        QCOMPARE(a.s.pausa.pause.size(), pause + 1);
        QCOMPARE(a.suoni(), QStringList{"beep"});
        // The wrong digit is emptied, and the 9 set during the pause is not kept either.
        QCOMPARE(ris->text(), QString());
        QCOMPARE(a.f->caso(), 1);
        // Button 3 stays grey because its click inside the pause was not handled.
        QCOMPARE(a.f->q(3)->palette().color(QPalette::Button), colore(longshare::colori::grigio));
        QCOMPARE(QApplication::focusWidget(), ris);
        QCOMPARE(a.f->sfondo(), colore(longshare::colori::sfondo));

        a.scrivi("9");
        QCOMPARE(a.f->caso(), 2);
        a.s.lettore.svuota();

        // a wrong product: the prompt, the cells emptied, the focus on the tens
        a.scrivi("3");
        QCOMPARE(QApplication::focusWidget(), a.f->casella(6));
        a.scrivi("9");
        QCOMPARE(a.avviso(), testi::avvisoNonCorretto);
        QCOMPARE(a.f->casella(5)->text(), QString());
        QCOMPARE(a.f->casella(6)->text(), QString());
        QCOMPARE(QApplication::focusWidget(), a.f->casella(5));
        QCOMPARE(a.f->caso(), 2);

        // the right product: a difference typed during the praise is not judged
        pause = a.s.pausa.pause.size();
        a.s.pausa.durante = [&] {
            QCOMPARE(trova<QLabel>(a.f.get(), "gratificazione")->text(), testi::bravo);
            QTest::keyClick(a.f->casella(10), '3');
            QTest::keyClick(a.f->casella(6), '4');
        };
        a.scrivi("54");
        QCOMPARE(a.s.pausa.pause.size(), pause + 1);
        // The praise pause lasts two seconds, so riprove() does not count it as a retry.
        QCOMPARE(a.s.pausa.pause.last().secondi, 2.0);
        QCOMPARE(a.f->casella(10)->text(), QString());
        QCOMPARE(a.f->caso(), 3);
        QCOMPARE(QApplication::focusWidget(), a.f->casella(10));
        QCOMPARE(trova<QLabel>(a.f.get(), "gratificazione")->text(), testi::vuota);

        // a wrong difference: emptied, the focus stays
        a.scrivi("4");
        QCOMPARE(a.f->casella(10)->text(), QString());
        QCOMPARE(a.f->caso(), 3);
        QCOMPARE(QApplication::focusWidget(), a.f->casella(10));
        // Clearing happened after the quotient digit. What follows is the wrong product's beep,
        // the praise and the subtraction prompt for the right product, then the wrong difference's
        // beep.
        QCOMPARE(a.suoni(), QStringList({"beep", "esatto", "esegui sottrazione", "beep"}));
        a.scrivi("3");
        QCOMPARE(a.f->fase(), 4);
    }

    // The beep never cuts a sound that still plays.
    void beep_data() {
        QTest::addColumn<std::optional<double>>("durata");
        QTest::addColumn<double>("attesa");
        QTest::addColumn<bool>("suona");
        // With a one-second sound and one second waited, the clock has reached the sound's end, so
        // the beep is heard.
        QTest::newRow("suono finito") << std::optional<double>(1.0) << 1.0 << true;
        // Half a second into a one-second sound, the beep is skipped.
        QTest::newRow("suono in corso") << std::optional<double>(1.0) << 0.5 << false;
        QTest::newRow("suono lungo in corso") << std::optional<double>(4.0) << 3.0 << false;
        // With no files every length is zero, so a beep is heard even right after another sound.
        QTest::newRow("senza file") << std::optional<double>() << 0.0 << true;
    }
    void beep() {
        QFETCH(std::optional<double>, durata);
        QFETCH(double, attesa);
        QFETCH(bool, suona);
        Aula a(durata);
        a.nuova("3572", 6);
        a.s.lettore.svuota();
        // right after "Premi fatto"
        QTest::mouseClick(a.f->q(1), Qt::LeftButton);
        QCOMPARE(a.suoni(), suona && attesa == 0 ? QStringList({"Premi fatto", "beep"})
                                                 : QStringList{"Premi fatto"});
        // a wrong choice some time after it
        a.s.lettore.svuota();
        a.pensa(attesa);
        // FATTO with only 3 chosen is wrong, since 3 < 6. The retry is counted whether or not its
        // beep is heard.
        QTest::mouseClick(a.fatto(), Qt::LeftButton);
        QCOMPARE(a.riprove(), 1);
        QCOMPARE(a.suoni(), suona ? QStringList{"beep"} : QStringList());
    }

    // " BRAVO !!" and " No riprova" stand whole on the screen, at any size.
    void gratificazioneIntera_data() {
        QTest::addColumn<QSize>("schermo");
        QTest::newRow("800x600") << QSize(800, 600);
        QTest::newRow("1280x1024") << QSize(1280, 1024);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void gratificazioneIntera() {
        QFETCH(QSize, schermo);
        Aula a;
        // The form is resized to the screen size of the row, and the label must still fit each
        // text.
        a.f->resize(schermo);
        auto* g = trova<frame::Etichetta>(a.f.get(), "gratificazione");
        for (const QString& t : {testi::bravo, testi::riprova}) {
            g->setText(t);
            QVERIFY(g->y() >= 0);
            QVERIFY(g->height() >= g->fontMetrics().height());
            QVERIFY(g->width() >= g->fontMetrics().horizontalAdvance(t));
        }
    }

    void ridimensiona() {
        Aula a;
        a.nuova("5732", 6);
        a.lavora(k5732[0], true);
        a.clic(a.f->q(3));
        a.clic(a.fatto());
        a.scrivi("5");  // 33 : 6, P = 6, n = 2
        QCOMPARE(a.f->caso(), 2);
        auto* riga = a.f->riga(2);
        auto* segni = a.w("operatori");
        // The subtraction line is placed at difference cell 14, shifted left by an eighth of a
        // cell's width and up by a quarter of its height. The operators are placed two and a
        // quarter cell widths right of product cell 6 and half a cell up.
        auto atteso = [&] {
            const QWidget* c1 = a.f->casella(1);
            const QWidget* d = a.f->casella(14);
            const QWidget* p = a.f->casella(6);
            QCOMPARE(riga->pos(), QPoint(d->x() - qRound(c1->width() / 8.0), d->y() - qRound(c1->height() / 4.0)));
            QCOMPARE(segni->pos(),
                     QPoint(p->x() + 2 * c1->width() + qRound(c1->width() / 4.0), p->y() - qRound(c1->height() / 2.0)));
        };
        atteso();
        const QPoint prima = riga->pos();
        const int larghezza = a.f->casella(1)->width();
        // Enlarging the form must grow the cells and move the line.
        a.f->resize(a.f->width() * 2, a.f->height() * 3 / 2);
        QVERIFY(a.f->casella(1)->width() > larghezza * 3 / 2);
        QVERIFY(riga->pos() != prima);
        atteso();
        // Going back to the first size puts the line back where it was, so positions follow the
        // current size alone, not earlier resizes.
        a.f->resize(a.f->width() / 2, a.f->height() * 2 / 3);
        QCOMPARE(riga->pos(), prima);
        atteso();
    }

    void fine_data() {
        QTest::addColumn<bool>("inPausa");
        QTest::addColumn<bool>("dallaFinestra");
        QTest::newRow("durante una divisione") << false << false;
        QTest::newRow("durante una pausa") << true << false;
        QTest::newRow("durante una pausa, dalla finestra") << true << true;
    }
    void fine() {
        QFETCH(bool, inPausa);
        QFETCH(bool, dallaFinestra);
        Aula a;
        a.nuova("5732", 6);
        a.s.lettore.svuota();
        if (inPausa) {
            a.s.pausa.durante = [&] {
                if (dallaFinestra) {
                    // a digit button is not pressed in the pause
                    clicReale(a.f->q(2));
                    QVERIFY(a.f->q(2)->palette().color(QPalette::Button) != colore(colori::rosso));
                    clicReale(a.w("FINE"));
                } else {
                    QTest::mouseClick(a.w("FINE"), Qt::LeftButton);
                }
                // FINE is handled even during the feedback pause, and it starts closing the form.
                QVERIFY(inChiusura());
            };
            a.clic(a.fatto());  // nothing chosen: the feedback
        } else {
            a.clic(a.w("FINE"));
        }
        QVERIFY(a.suoni().contains("fine"));
        QVERIFY(!a.f->isVisible());
    }

    // Pictures of the splash and of a division half done, when
    // LONGSHARE_FOTO names a file.
    void foto() {
        // The test is skipped unless the variable names a file. The splash picture is saved beside
        // it with "-presentazione" added to the name.
        const QString file = qEnvironmentVariable("LONGSHARE_FOTO");
        if (file.isEmpty()) QSKIP("LONGSHARE_FOTO not set");
        {
            ServiziFinti s;
            s.schermo.dimensione = {1024, 768};
            longshare::presentazione p;
            p.show();
            QVERIFY(p.grab().save(QString(file).replace(".png", "-presentazione.png")));
        }
        Aula a;
        a.nuova("5732", 6);
        a.lavora(k5732[0], true);
        a.clic(a.f->q(3));
        a.clic(a.fatto());
        a.scrivi("5");
        // The picture shows the second step with its quotient digit 5 and its product 30 typed,
        // waiting for the difference.
        a.scrivi("30");
        QVERIFY(a.f->grab().save(file));
    }
};

// Runs every test slot with a QApplication, as the form widgets need.
QTEST_MAIN(TstLongshare)
#include "tst_longshare.moc"
