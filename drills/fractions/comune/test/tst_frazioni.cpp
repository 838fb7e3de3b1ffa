// The shared pieces of the fraction drills on a small form of the test's own.

#include "comune/cliccabile.h"
#include "comune/frazione.h"
#include "comune/passo.h"
#include "comune/sposta.h"
#include "comune/tabelle.h"

#include "frame/avvio.h"
#include "frame/falsi.h"
#include "frame/modulo.h"
#include "frame/ridimschermo.h"
#include "frame/unita.h"

#include <QTest>

using namespace frame;
using frazioni::Esito;

namespace {

// In design twips, Text1 sits inside Cornice1, and the bar of num/barra/den overlaps the number.
// Solo is built but left out of the registry.
const Controllo kProva[] = {
    {.nome = "Cornice1", .tipo = Tipo::Cornice, .testo = "passo", .x = 600, .y = 600, .l = 6000, .a = 3000,
     .bordo = true},
    {.nome = "Text1", .tipo = Tipo::Casella, .padre = "Cornice1", .x = 2925, .y = 1080, .l = 690, .a = 600,
     .font = {"Arial", 26.25}},
    {.nome = "num", .testo = "3", .x = 600, .y = 4000, .l = 570, .a = 600, .font = {"Arial", 26.25},
     .allinea = Allinea::Centro},
    {.nome = "barra", .testo = "___", .x = 500, .y = 4015, .l = 855, .a = 615, .font = {"Arial", 26.25, true},
     .adatta = true},
    {.nome = "den", .testo = "4", .x = 600, .y = 4600, .l = 570, .a = 600, .font = {"Arial", 26.25},
     .allinea = Allinea::Centro},
    {.nome = "Solo", .x = 9000, .y = 600, .l = 600, .a = 600},
};

// The base is 12000 by 9000 twips on a pale green background, and the invio test reads that colour
// back from an accepted box.
struct Form : FormBase {
    Form() : FormBase(12000, 9000, 0xC0FFC0) {
        costruisci(this, kProva);
        // Text1 twice, as some designs register a control
        registraForm(this, {"Cornice1", "Text1", "num", "barra", "den", "Text1"});
    }
};

// Unfilled pointers are null, so row 0 column 2 and all of row 1 past column 0 read as empty text.
const char* const kTesti[2][3] = {{"3", "4"}, {"+"}};
// Row 1 is left wholly unfilled and reads as zeros.
const qint16 kNumeri[2][4] = {{0, 2, 0, 1}};

}  // namespace

class TstFrazioni : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaApplicazione(); }

    // Cells outside a table, or left unfilled, read as empty or 0.
    void celleFuori() {
        QCOMPARE(frazioni::cella(kTesti, 0, 1), QStringLiteral("4"));
        QCOMPARE(frazioni::cella(kTesti, 0, 2), QString());
        QCOMPARE(frazioni::cella(kTesti, 1, 0), QStringLiteral("+"));
        // These cover a row past the end, a column past the end, negative indices, and indices far
        // beyond both bounds.
        for (auto [r, c] : {std::pair{2, 0}, {0, 3}, {-1, 0}, {0, -1}, {99999, 99999}})
            QCOMPARE(frazioni::cella(kTesti, r, c), QString());
        QCOMPARE(frazioni::cella(kNumeri, 0, 1), qint16(2));
        QCOMPARE(frazioni::cella(kNumeri, 1, 1), qint16(0));
        // Column 4 is one past the last of four.
        QCOMPARE(frazioni::cella(kNumeri, 0, 4), qint16(0));
        QCOMPARE(frazioni::cella(kNumeri, 2, 0), qint16(0));
    }

    void giudizi_data() {
        QTest::addColumn<bool>("numero");
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<QString>("atteso");
        QTest::addColumn<int>("esito");
        // Esito values travel through the table as int and are compared as int in giudizi.
        const int n = int(Esito::Nessuno), g = int(Esito::Giusto), s = int(Esito::Sbagliato);
        // as text
        QTest::newRow("testo uguale") << false << "12" << "12" << g;
        QTest::newRow("testo spazi") << false << " 12 " << "12" << g;
        QTest::newRow("testo zero davanti") << false << "012" << "12" << s;
        QTest::newRow("testo virgola") << false << "12,0" << "12" << s;
        QTest::newRow("testo piu") << false << "+12" << "12" << s;
        QTest::newRow("testo vuoto") << false << "" << "12" << n;
        QTest::newRow("testo lettere") << false << "dodici" << "12" << s;
        QTest::newRow("testo solo spazi") << false << "   " << "12" << n;
        QTest::newRow("segno giusto") << false << "-" << "-" << g;
        QTest::newRow("segno sbagliato") << false << "+" << "-" << s;
        QTest::newRow("segno vuoto") << false << "  " << "-" << n;
        QTest::newRow("segno lettera") << false << "x" << "-" << s;
        // An empty expected cell makes any written answer wrong.
        QTest::newRow("cella vuota") << false << "3" << "" << s;
        // as a number
        QTest::newRow("numero") << true << "3" << "3" << g;
        QTest::newRow("numero spazi") << true << " 3 " << "3" << g;
        QTest::newRow("numero zero davanti") << true << "03" << "3" << g;
        QTest::newRow("numero virgola intera") << true << "3,0" << "3" << g;
        QTest::newRow("numero non intero") << true << "3,5" << "3" << s;
        QTest::newRow("numero quasi intero") << true << "3.0000001" << "3" << s;
        QTest::newRow("numero oltre la precisione") << true << "3,00000000000000001" << "3" << s;
        QTest::newRow("numero intero con zeri") << true << "30,000" << "30" << g;
        QTest::newRow("numero troppo grande") << true << "99999999999999999999999999999999999999999" << "3" << s;
        QTest::newRow("numero enorme")
            << true << QString(400, u'9') << "3" << s;
        QTest::newRow("numero con lettere") << true << "3a" << "3" << s;
        QTest::newRow("numero negativo") << true << "-3" << "3" << s;
        QTest::newRow("numero vuoto") << true << "" << "3" << n;
        QTest::newRow("numero solo spazi") << true << "  " << "3" << n;
        QTest::newRow("numero parola") << true << "uno" << "1" << s;
        QTest::newRow("numero segno solo") << true << "-" << "0" << s;
    }
    void giudizi() {
        QFETCH(bool, numero);
        QFETCH(QString, scritto);
        QFETCH(QString, atteso);
        QFETCH(int, esito);
        // A number row's expected value is its text read as a long long.
        const Esito e = numero ? frazioni::giudicaNumero(scritto, atteso.toLongLong())
                               : frazioni::giudicaTesto(scritto, atteso);
        QCOMPARE(int(e), esito);
    }

    // A control moved in design units follows the scale now and after every
    // resize; one registered twice keeps the move in both slots.
    void spostaDesign() {
        // The screen is 24000 by 18000 twips, twice the form's design size, so the form starts at
        // scale 2 both ways.
        ServiziFinti s;
        s.schermo.dimensione = {px(24000), px(18000)};
        Form f;
        auto* t = trova<QWidget>(&f, "Text1");
        // This is twice Text1's design place 2925,1080 and its size 690 by 600.
        QCOMPARE(t->pos(), rettangoloPx({5850, 2160, 1380, 1200}).topLeft());
        frazioni::spostaSinistra(t, 1935);
        // Only the left changes: 1935 at scale 2 gives 3870 twips.
        QCOMPARE(t->pos(), rettangoloPx({3870, 2160, 1380, 1200}).topLeft());
        // The loop tries the design size, then a stretch of 3 across and 1 down, then the starting
        // scale again. A 2-pixel tolerance covers rounding.
        for (QSize d : {QSize(px(12000), px(9000)), QSize(px(36000), px(9000)), QSize(px(24000), px(18000))}) {
            f.resize(d);
            riadatta();
            const double sx = d.width() / double(px(12000)), sy = d.height() / double(px(9000));
            QVERIFY(std::abs(t->x() - px(1935) * sx) <= 2);
            QVERIFY(std::abs(t->y() - px(1080) * sy) <= 2);
            QVERIFY(std::abs(t->width() - px(690) * sx) <= 2);
        }
        // At scale 2 the new top 3000 gives 6000, and num's design left 600 and size 570 by 600
        // double to 1200 and 1140 by 1200.
        frazioni::spostaAlto(trova(&f, "num"), 3000);
        riadatta();
        QCOMPARE(trova(&f, "num")->pos(), rettangoloPx({1200, 6000, 1140, 1200}).topLeft());
        // not registered: at the design place, unscaled, as built
        auto* solo = trova(&f, "Solo");
        // Solo is missing from registraForm's list, so riadatta never moves it afterwards.
        frazioni::spostaDesign(solo, 6000, 300);
        QCOMPARE(solo->pos(), QPoint(px(6000), px(300)));
        riadatta();
        QCOMPARE(solo->pos(), QPoint(px(6000), px(300)));
    }

    // A whole number stands without its bar.
    void frazioneConBarra() {
        ServiziFinti s;
        s.schermo.dimensione = {px(12000), px(9000)};
        Form f;
        f.show();
        const frazioni::Frazione fr{trova<Etichetta>(&f, "num"), trova<Etichetta>(&f, "barra"),
                                    trova<Etichetta>(&f, "den")};
        // With a denominator all three labels show. An empty denominator hides only the bar, and
        // nascondi hides all three.
        fr.mostra("7", "2");
        QVERIFY(fr.barra->isVisible() && fr.numeratore->isVisible() && fr.denominatore->isVisible());
        QCOMPARE(fr.denominatore->text(), QStringLiteral("2"));
        fr.mostra("5", "");
        QVERIFY(!fr.barra->isVisible());
        QCOMPARE(fr.numeratore->text(), QStringLiteral("5"));
        fr.nascondi();
        QVERIFY(!fr.numeratore->isVisible() && !fr.barra->isVisible() && !fr.denominatore->isVisible());
    }

    // One click, one call; a click through the window reaches a number
    // under a control transparent to the mouse; a click that a pause dropped
    // does nothing, then or later.
    void clic() {
        ServiziFinti s;
        s.schermo.dimensione = {px(12000), px(9000)};
        Form f;
        f.show();
        // The window must be exposed before clicks sent to it arrive.
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* num = trova(&f, "num");
        int clic = 0;
        frazioni::cliccabile(num, [&] { ++clic; });
        QTest::mouseClick(num, Qt::LeftButton);
        QCOMPARE(clic, 1);
        // A right click is not counted.
        QTest::mouseClick(num, Qt::RightButton);
        QCOMPARE(clic, 1);
        // the bar lies over the number
        auto* barra = trova(&f, "barra");
        // The centre of num, in form coordinates, lies inside the bar.
        const QPoint dentro = num->mapTo(&f, num->rect().center());
        QVERIFY(barra->geometry().contains(dentro));
        frazioni::trasparenteAlMouse(barra);
        // Even raised above num, the transparent bar lets a click sent to the window at that point
        // reach num.
        barra->raise();
        QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, dentro);
        QCOMPARE(clic, 2);
        // pressed during a pause, released after it; pressed and released
        // during a pause
        {
            // Each FiltroPausa lasts only for its block, so the release that follows comes after
            // the pause has ended.
            FiltroPausa filtro;
            QTest::mousePress(num, Qt::LeftButton);
        }
        QTest::mouseRelease(num, Qt::LeftButton);
        {
            FiltroPausa filtro;
            QTest::mouseClick(num, Qt::LeftButton);
        }
        QCOMPARE(clic, 2);
    }

    // Enter only; the other keys type into the box.
    void invio() {
        ServiziFinti s;
        s.schermo.dimensione = {px(12000), px(9000)};
        Form f;
        f.show();
        auto* t = trova<Casella>(&f, "Text1");
        int invii = 0;
        frazioni::suInvio(t, [&] { ++invii; });
        // apri must leave the box enabled, shown and empty.
        frazioni::apri(t, 0xFFFFFF);
        QVERIFY(t->isEnabled() && t->isVisible() && t->text().isEmpty());
        QTest::keyClicks(t, "12");
        QCOMPARE(t->text(), QStringLiteral("12"));
        QCOMPARE(invii, 0);
        // Return fires the handler once and leaves the typed text as it was.
        QTest::keyClick(t, Qt::Key_Return);
        QCOMPARE(invii, 1);
        QCOMPARE(t->text(), QStringLiteral("12"));
        // accetta disables the box and gives it the form's background colour, keeping the text.
        frazioni::accetta(t);
        QVERIFY(!t->isEnabled());
        QCOMPARE(t->palette().color(QPalette::Base), colore(0xC0FFC0));
        QCOMPARE(t->text(), QStringLiteral("12"));
    }
};

// Builds the QApplication and runs each private slot of TstFrazioni in turn.
QTEST_MAIN(TstFrazioni)
#include "tst_frazioni.moc"
