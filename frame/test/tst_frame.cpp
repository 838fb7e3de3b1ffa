// The frame driven as a pupil would: a small question-series form of the
// tests' own, the scaling registry, the sounds and the ranking form.

#include "frame/audio.h"
#include "frame/avvio.h"
#include "frame/clic.h"
#include "frame/estrazione.h"
#include "frame/falsi.h"
#include "frame/modulo.h"
#include "frame/ridimschermo.h"
#include "frame/serie.h"
#include "frame/unita.h"

#include <QApplication>
#include <QCheckBox>
#include <QSet>
#include <QTest>
#include <QTimer>

using namespace frame;

namespace {

// Positions and sizes are in twips on the 12000 by 9000 design of FormProva; Label1 and Text1 name
// Cornice1 as their padre, and scalaDesign finds Label1's geometry equal to its own table values,
// so their x and y count from the frame.
const Controllo kProva[] = {
    {.nome = "Cornice1", .tipo = Tipo::Cornice, .testo = "somma", .x = 600, .y = 600, .l = 6000, .a = 2400,
     .font = {"Arial", 12, true}},
    {.nome = "Label1", .padre = "Cornice1", .testo = "2 + 3 =", .x = 300, .y = 600, .l = 3000, .a = 900,
     .font = {"Arial", 24, true}},
    {.nome = "Text1", .tipo = Tipo::Casella, .padre = "Cornice1", .x = 3600, .y = 600, .l = 1500, .a = 900,
     .font = {"Arial", 24, true}},
    {.nome = "gratifica", .x = 600, .y = 3600, .l = 6000, .a = 1200, .font = {"Arial", 36, true},
     .testoColore = 0x0000FF},
    {.nome = "LbDomande", .x = 600, .y = 5400, .l = 1200, .a = 600, .font = {"Arial", 18, true}},
    {.nome = "LbErrori", .x = 2400, .y = 5400, .l = 1200, .a = 600, .font = {"Arial", 18, true}},
    {.nome = "LbTempo", .x = 4200, .y = 5400, .l = 1200, .a = 600, .font = {"Arial", 18, true}},
    {.nome = "VIA", .tipo = Tipo::Pulsante, .testo = "VIA", .x = 600, .y = 7200, .l = 1500, .a = 700,
     .font = {"Arial", 18, true}},
    {.nome = "Command3", .tipo = Tipo::Pulsante, .testo = "CLASSIFICA", .x = 3000, .y = 7200, .l = 2500,
     .a = 700, .font = {"Arial", 14, true}},
    {.nome = "FINE", .tipo = Tipo::Pulsante, .testo = "FINE", .x = 9000, .y = 7200, .l = 1500, .a = 700,
     .font = {"Arial", 18, true}},
};

// Five questions "2 + 3"; right is 5.
class FormProva : public FormBase {
public:
    // The design size matches the screen size most tests give ServiziFinti, so the scale starts at
    // 1 and a control's geometry is just its table twips passed through px.
    explicit FormProva(VariantiSerie v = {}) : FormBase(12000, 9000, colori::verdeChiaro) {
        costruisci(this, kProva);
        // Each name takes one slot in the order listed; slotVuoto shows that this order decides
        // which controls a later pass reaches.
        registraForm(this, {"Cornice1", "Label1", "Text1", "gratifica", "LbDomande", "LbErrori", "LbTempo",
                            "VIA", "Command3", "FINE"});
        // SerieDomande is given the form only after costruisci has made gratifica, the counter
        // labels and LbTempo that it works on.
        serie = new SerieDomande(this, std::move(v));
        testo = trova<Casella>(this, "Text1");
        // Only key code 13 (Enter) is judged and reported handled with true; any other key gets
        // false, so it is not handled here.
        testo->tastoPremuto = [this](int c) {
            if (c != 13) return false;
            // Counting here lets the tests prove that an Enter typed inside a feedback pause never
            // reaches this handler.
            ++giudicate;
            // trimmed() accepts " 5 ", but the comparison is exact text, so "05" or "5.0" counts
            // as wrong.
            if (testo->text().trimmed() == "5") serie->flashbravo();
            else serie->flashsbagliato();
            // Clearing the box leaves it empty for the next answer, and it stays empty during the
            // feedback pause.
            testo->clear();
            return true;
        };
        // avvii counts the clicks that get through, which lets the pause tests see a dropped
        // click. avvia(5) sets a series of five questions, and focus goes back to the answer box
        // so the next keys reach the box.
        connect(trova<QPushButton>(this, "VIA"), &QPushButton::clicked, this, [this] {
            ++avvii;
            serie->avvia(5);
            testo->setFocus();
        });
        connect(trova<QPushButton>(this, "Command3"), &QPushButton::clicked, this,
                [this] { serie->mostraClassifica(); });
        // FINE ends the program at once, in a pause too; chiudiNellaPausa checks that.
        collegaChiusura(trova<QPushButton>(this, "FINE"));
    }
    SerieDomande* serie;
    Casella* testo;
    int giudicate = 0;
    int avvii = 0;
};

// Runs fn on the ranking form once it is shown, then presses PROSEGUI.
void allaClassifica(std::function<void(QDialog*)> fn) {
    // singleShot(0) only queues the lambda. It then runs from the event loop of the ranking form
    // that the caller opens next, and that call blocks until the form closes. So allaClassifica
    // must be called before classifica, mostraClassifica or the click that opens the form.
    QTimer::singleShot(0, [fn] {
        // A null here means no modal ranking form is open; QVERIFY then returns from the lambda
        // only, and fn is skipped.
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(d);
        fn(d);
        // Command1 is PROSEGUI, the only way to close the ranking form. Pressing it lets the
        // blocked call return, so the test can go on.
        QTest::mouseClick(trova<QPushButton>(d, "Command1"), Qt::LeftButton);
    });
}

// A box, a button and a check box, each with a label over it later in the
// table, and two overlapping labels; then a box and its label inside a frame.
const Controllo kStrati[] = {
    {.nome = "Casella", .tipo = Tipo::Casella, .x = 600, .y = 600, .l = 1500, .a = 600, .font = {"Arial", 18}},
    {.nome = "Barra", .testo = "________", .x = 300, .y = 300, .l = 3000, .a = 900, .font = {"Arial", 24, true}},
    {.nome = "Pulsante", .tipo = Tipo::Pulsante, .testo = "OK", .x = 600, .y = 2400, .l = 1500, .a = 600},
    {.nome = "Scritta", .testo = "sopra", .x = 300, .y = 2100, .l = 3000, .a = 900, .sfondo = 0x00FFFF},
    {.nome = "Sotto", .testo = "A", .x = 4200, .y = 600, .l = 1200, .a = 600, .sfondo = 0x0000FF},
    {.nome = "Sopra", .testo = "B", .x = 4800, .y = 600, .l = 1200, .a = 600, .sfondo = 0xFF0000},
    {.nome = "Spunta", .tipo = Tipo::Spunta, .testo = "facile", .x = 4200, .y = 2400, .l = 3000, .a = 600},
    {.nome = "ScrittaS", .testo = "sopra", .x = 4200, .y = 2700, .l = 3000, .a = 600},
    {.nome = "Cornice", .tipo = Tipo::Cornice, .testo = "riquadro", .x = 600, .y = 4200, .l = 6000, .a = 2400},
    {.nome = "CasellaC", .tipo = Tipo::Casella, .padre = "Cornice", .x = 600, .y = 600, .l = 1500, .a = 600},
    {.nome = "BarraC", .padre = "Cornice", .testo = "________", .x = 300, .y = 300, .l = 3000, .a = 900,
     .font = {"Arial", 24, true}},
};

// trova<QLabel> assumes the control exists and is a label.
QString testoDi(QWidget* f, const char* nome) { return trova<QLabel>(f, nome)->text(); }

// The answer goes in as text plus a real Return, so tastoPremuto runs in full, any feedback pause
// included, before this returns.
void rispondi(FormProva& f, const QString& s) {
    f.testo->setText(s);
    QTest::keyClick(f.testo, Qt::Key_Return);
}

}  // namespace

class TstFrame : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test, so every test finds the application already set up.
    void initTestCase() { preparaApplicazione(); }

    // Scaling

    void scalaDesign() {
        // The ServiziFinti object gives the frame its screen size, random values, sound player,
        // clock and pauses, and it lasts only as long as this test.
        ServiziFinti s;
        s.schermo.dimensione = {px(12000), px(9000)};
        FormProva f;
        auto* e = trova<QLabel>(&f, "Label1");
        QCOMPARE(e->geometry(), rettangoloPx({300, 600, 3000, 900}));
        QCOMPARE(e->font().pointSizeF(), 24.0);
        // Twice the width with the same height: x 300→600 and width 3000→6000, while y, height and
        // the font stay, because the font follows the smaller ratio, min(2, 1) = 1.
        f.resize(px(24000), px(9000));
        riadatta();
        QCOMPARE(e->geometry(), rettangoloPx({600, 600, 6000, 900}));
        QCOMPARE(e->font().pointSizeF(), 24.0);
        // Half the height: y 600→300, height 900→450, and the font gets 24 × min(1, 0.5) = 12.
        f.resize(px(12000), px(4500));
        riadatta();
        QCOMPARE(e->geometry(), rettangoloPx({300, 300, 3000, 450}));
        QCOMPARE(e->font().pointSizeF(), 12.0);
        // narrower than the design's proportions: the font follows the narrower ratio
        f.resize(px(9000), px(9000));
        riadatta();
        QCOMPARE(e->geometry(), rettangoloPx({225, 600, 2250, 900}));
        QCOMPARE(e->font().pointSizeF(), 18.0);
        // A height of one pixel makes the ratio nearly zero; the font size must still come out at
        // 1 point or more.
        f.resize(px(12000), 1);
        riadatta();
        QVERIFY(e->font().pointSizeF() >= 1.0);
    }

    void scalaSchermo() {
        ServiziFinti s;
        // A screen twice the design in both directions: VIA goes from 600, 7200, 1500, 700 to
        // 1200, 14400, 3000, 1400, and its font from 18 to 36.
        s.schermo.dimensione = {px(24000), px(18000)};
        FormProva f;
        QCOMPARE(trova(&f, "VIA")->geometry(), rettangoloPx({1200, 14400, 3000, 1400}));
        QCOMPARE(trova(&f, "VIA")->font().pointSizeF(), 36.0);
        // The form fills the whole screen, starting at its top-left corner.
        QCOMPARE(f.geometry(), QRect(0, 0, px(24000), px(18000)));
    }

    void etichettaAdattataResta() {
        ServiziFinti s;
        s.schermo.dimensione = {px(12000), px(9000)};
        FormBase f(12000, 9000, colori::grigio);
        // A row with adatta set and no l or a gets its width from its text, not from the table.
        const Controllo c[] = {{.nome = "Nome", .testo = "ADDENDO 1°", .x = 600, .y = 600,
                                .font = {"Arial", 9.75, true}, .adatta = true}};
        costruisci(&f, c);
        auto* e = trova<Etichetta>(&f, "Nome");
        // The fitted width is taken at design size, before registering, to compare against after
        // the resizes.
        const int adatta = e->width();
        registraForm(&f, {"Nome"});
        // wider and lower: the font shrinks, the label keeps fitting its text
        for (QSize d : {QSize(px(24000), px(9000)), QSize(px(24000), px(6000)), QSize(px(6000), px(9000))}) {
            f.resize(d);
            riadatta();
            QVERIFY(e->width() >= QFontMetrics(e->font()).horizontalAdvance(e->text()));
        }
        f.resize(px(12000), px(9000));
        riadatta();
        // Back at design size the width is exactly the first one, so each pass fits the label anew
        // from the current font rather than building on the last pass.
        QCOMPARE(e->width(), adatta);
    }

    void registroPresoDallUltimo() {
        ServiziFinti s;
        s.schermo.dimensione = {px(12000), px(9000)};
        FormProva primo;
        auto* etichettaPrimo = trova<QLabel>(&primo, "Label1");
        const QRect prima = etichettaPrimo->geometry();
        {
            // registraForm on this second form takes the registry from primo, which riadatta then
            // leaves alone.
            FormBase secondo(6000, 4500, colori::grigio);
            const Controllo c[] = {{.nome = "Solo", .x = 600, .y = 600, .l = 1200, .a = 600}};
            costruisci(&secondo, c);
            registraForm(&secondo, {"Solo"});
            secondo.resize(px(12000), px(9000));
            primo.resize(px(6000), px(4500));
            riadatta();  // the later form's controls, by the later form's size
            // The design is 6000 by 4500 and the size is 12000 by 9000, so both ratios are 2: 600,
            // 600, 1200, 600 becomes 1200, 1200, 2400, 1200.
            QCOMPARE(trova(&secondo, "Solo")->geometry(), rettangoloPx({1200, 1200, 2400, 1200}));
            QCOMPARE(etichettaPrimo->geometry(), prima);
        }
        // the registered form has gone: nothing is touched
        riadatta();
        QCOMPARE(etichettaPrimo->geometry(), prima);
    }

    void slotVuoto_data() {
        QTest::addColumn<bool>("conSalto");
        QTest::newRow("con salto") << true;
        QTest::newRow("senza salto") << false;
    }
    void slotVuoto() {
        QFETCH(bool, conSalto);
        ServiziFinti s;
        s.schermo.dimensione = {px(12000), px(9000)};
        FormProva f;
        // Without skipping, registraForm warns about the empty slot; ignoreMessage marks that
        // warning as expected for this row.
        if (!conSalto) QTest::ignoreMessage(QtWarningMsg, QRegularExpression("slot 2"));
        registraForm(&f, {"Label1", "", "VIA"}, conSalto);
        f.resize(px(24000), px(9000));
        riadatta();
        // Label1 comes before the empty slot, so it is scaled either way: 300 twips × 2 = 600.
        QCOMPARE(trova(&f, "Label1")->x(), px(600));
        // past the empty slot: scaled when skipping, left when the pass stops
        QCOMPARE(trova(&f, "VIA")->x(), conSalto ? px(1200) : px(600));
    }

    // Sounds

    // The no-repeat draw: a cycle of N - 1 different rows, then every mark
    // clear, the last row drawn included; the next cycle may repeat it.
    void estrazioneSenzaRipetere() {
        ServiziFinti s;
        Estrazione e;
        // 23 rows give a cycle of 22 draws.
        const int n = 23;
        QSet<int> visti;
        for (int i = 0; i < n - 1; ++i) {
            // a value near a used row first, then a free one
            for (int k = 0; k < n; ++k) s.caso.metti({(k + 0.5) / n});
            const int r = e.estraiEsercizio(n);
            QVERIFY(r >= 0 && r < n);
            QVERIFY(!visti.contains(r));
            visti.insert(r);
            // Values left over are dropped, so the next draw starts from row 0 again.
            s.caso.coda.clear();
        }
        // After 22 draws every mark from 0 to 100 is clear, so the cycle has reset.
        for (int i = 0; i <= 100; ++i) QCOMPARE(int(e.esercizioUsato[i]), 0);
        // With rows offered in ascending order, the largest row drawn is also the last one drawn.
        const int ultimo = *std::max_element(visti.begin(), visti.end());
        s.caso.metti({(ultimo + 0.5) / n});
        // Right after the reset, the row drawn last can come up again at once.
        QCOMPARE(e.estraiEsercizio(n), ultimo);
        // Index 23 lies past the rows 0 to 22 in use, and it stays clear.
        QCOMPARE(int(e.esercizioUsato[n]), 0);
    }

    // A generator stuck on one value never hangs a draw.
    void estrazioneBloccata() {
        ServiziFinti s;
        // predefinito is the value returned whenever the queue is empty, so the generator gives
        // only 0.5.
        s.caso.predefinito = 0.5;
        Estrazione e;
        // 0.5 × 11 = 5.5, which falls in row 5; the second draw gets the same value again and must
        // still end with another row.
        QCOMPARE(e.estraiEsercizio(11), 5);
        const int r = e.estraiEsercizio(11);
        QVERIFY(r != 5 && r >= 0 && r < 11);
        QCOMPARE(estraiDiverso(9, 1, 5), 6);   // 1..9, stuck on 5
        QCOMPARE(estraiDiverso(9, 1, 9), 5);   // not stuck: 5 differs from 9
        s.caso.predefinito = 0.99;
        QCOMPARE(estraiDiverso(9, 1, 9), 1);   // stuck on the top: wraps round
    }

    void premioUnQuinto() {
        ServiziFinti s;
        QMap<QString, int> volte;
        for (int i = 0; i < 1000; ++i) {
            s.caso.metti({i / 1000.0});
            // Each call takes one queued value; the 1000 values spread evenly over [0, 1), and
            // five choices split them 200 each.
            audio::suonaPremio("esatto");
        }
        for (const QString& n : s.lettore.nomi()) ++volte[n];
        QCOMPARE(volte.size(), 5);
        for (const char* p : audio::premi) QCOMPARE(volte.value(p), 200);
        QVERIFY(s.lettore.suonati.first().file.endsWith("/suoni/esatto.wav"));
        // fino false: the reward sound is not waited for, so the clock does not move.
        QVERIFY(!s.lettore.suonati.first().fino);
    }

    void premioAltraParola() {
        ServiziFinti s;
        // Only the exact word "esatto" draws a reward. Another case, a trailing space, another
        // word or an empty string each play congafine and use no random value.
        for (const char* p : {"Esatto", "esatto ", "bravo", ""}) audio::suonaPremio(p);
        QCOMPARE(s.lettore.nomi(), QStringList(4, "congafine"));
        QCOMPARE(s.caso.usati, 0);
    }

    void togliBarra() {
        // One trailing separator of either kind is removed; a path with none stays as it is.
        QString a = "C:\\", b = "/opt/palestra/", c = "/opt/palestra";
        audio::togliBarra(a);
        audio::togliBarra(b);
        audio::togliBarra(c);
        QCOMPARE(a, QStringLiteral("C:"));
        QCOMPARE(b, QStringLiteral("/opt/palestra"));
        QCOMPARE(c, QStringLiteral("/opt/palestra"));
    }

    void suonaModo() {
        ServiziFinti s;
        s.lettore.durata = 1.5;
        // Mode 2 waits for the sound to end and mode 1 does not. Only the first call moves the
        // clock by the 1.5 s length: 1000 + 1.5 = 1001.5.
        audio::suonaModo("quattro7", 2);
        audio::suonaModo("conga", 1);
        QCOMPARE(s.lettore.nomi(), QStringList({"quattro7", "conga"}));
        QVERIFY(s.lettore.suonati[0].fino);
        QVERIFY(!s.lettore.suonati[1].fino);
        QCOMPARE(s.orologio.t, 1001.5);
    }

    // Feedback and counters

    void serieDiDomande() {
        ServiziFinti s;
        FormProva f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        QTest::mouseClick(trova<QPushButton>(&f, "VIA"), Qt::LeftButton);
        // The clock in ServiziFinti starts at 1000, and the first start takes that time as the
        // start of the series.
        QCOMPARE(f.serie->m.inizioSerie, 1000.0);

        // wrong: tinted and "NO RIPROVA" during the pause, restored after
        s.pausa.durante = [&] {
            QCOMPARE(testoDi(&f, "gratifica"), QStringLiteral("NO RIPROVA"));
            QCOMPARE(f.sfondo(), colore(colori::arancioChiaro));
            QCOMPARE(testoDi(&f, "LbErrori"), QString());
        };
        rispondi(f, "4");
        // pausaErrore defaults to 1 s.
        QCOMPARE(s.pausa.pause.last().secondi, 1.0);
        QCOMPARE(f.sfondo(), colore(colori::verdeChiaro));
        QCOMPARE(testoDi(&f, "gratifica"), QString());
        QCOMPARE(testoDi(&f, "LbDomande"), QStringLiteral("1"));
        QCOMPARE(testoDi(&f, "LbErrori"), QStringLiteral("1"));
        QCOMPARE(s.lettore.nomi(), QStringList{"sbagliato1"});

        // right: "BENE!!", the colour never changes; an Enter during the pause is dropped
        s.pausa.durante = [&] {
            QCOMPARE(testoDi(&f, "gratifica"), QStringLiteral("BENE!!"));
            QCOMPARE(f.sfondo(), colore(colori::verdeChiaro));
            f.testo->setText("5");
            QTest::keyClick(f.testo, Qt::Key_Return);
        };
        rispondi(f, "5");
        QCOMPARE(f.giudicate, 2);
        QCOMPARE(f.serie->m.domande, 2);
        QCOMPARE(f.serie->m.errori, 1);
        QCOMPARE(QApplication::focusWidget(), f.testo);

        // Answers 5, 5 and 9 make five questions in all; 4 and 9 are wrong, which gives 2 errors.
        rispondi(f, "5");
        rispondi(f, "5");
        rispondi(f, "9");
        QCOMPARE(testoDi(&f, "LbDomande"), QStringLiteral("5"));
        QCOMPARE(testoDi(&f, "LbErrori"), QStringLiteral("2"));

        // the clock label counts whole seconds from the first start
        f.serie->tick();
        QCOMPARE(testoDi(&f, "LbTempo"), QStringLiteral("5"));

        // the next start grades the series (2 errors: "buono!") and resets
        allaClassifica([](QDialog* d) { QCOMPARE(testoDi(d, "RISULTATO"), QStringLiteral("buono!")); });
        QTest::mouseClick(trova<QPushButton>(&f, "VIA"), Qt::LeftButton);
        // contaGiudizi is indexed by 5 − grade, so grade 3 is counted at index 2.
        QCOMPARE(f.serie->m.contaGiudizi[2], 1);
        QCOMPARE(testoDi(&f, "LbDomande"), QStringLiteral("0"));
        QCOMPARE(testoDi(&f, "LbErrori"), QStringLiteral("0"));
        // The default RiavviaOrologio sets the series start to the time PROSEGUI is pressed.
        QCOMPARE(f.serie->m.inizioSerie, s.orologio.t);
    }

    // Real input inside the feedback pauses reaches the window first: the
    // close button ends the program at the first click, while a click on
    // VIA and a key for the answer box are dropped.
    void chiudiNellaPausa_data() {
        QTest::addColumn<QString>("risposta");
        QTest::newRow("wrong") << "4";
        QTest::newRow("right") << "5";
    }
    void chiudiNellaPausa() {
        QFETCH(QString, risposta);
        ServiziFinti s;
        FormProva f;
        mostraPienoSchermo(&f);
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        clicReale(trova<QPushButton>(&f, "VIA"));
        QCOMPARE(f.avvii, 1);
        s.pausa.durante = [&] {
            // A second click on VIA and an Enter for a right answer, both inside the pause; the
            // counts below show they were dropped.
            clicReale(trova<QPushButton>(&f, "VIA"));
            f.testo->setText("5");
            tastoReale(&f, Qt::Key_Return);
            QCOMPARE(f.avvii, 1);
            QCOMPARE(f.giudicate, 1);
            // a key never presses the close button, even one given the focus
            auto* fine = trova<QPushButton>(&f, "FINE");
            QCOMPARE(fine->focusPolicy(), Qt::NoFocus);
            // setFocus moves the focus even with Qt::NoFocus, so this checks that the keys are
            // still ignored.
            fine->setFocus();
            tastoReale(&f, Qt::Key_Return);
            tastoReale(&f, Qt::Key_Space);
            QVERIFY(!inChiusura());
            // The click ends the program and hides the form, while the answer handler is still
            // waiting in this pause.
            clicReale(fine);
            QVERIFY(inChiusura());
            QVERIFY(!f.isVisible());
        };
        rispondi(f, risposta);
        // ServiziFinti empties durante after running it, so it acts in one pause only.
        QVERIFY(!s.pausa.durante);
        // the handler ran to its end on the live form, with no sound or
        // pause after the close
        QCOMPARE(s.pausa.pause.size(), 1);
        QCOMPARE(f.serie->m.domande, 1);
        // Once the program is closing, a new answer makes no pause and plays no sound, so both
        // counts stay at 1.
        rispondi(f, "5");
        QCOMPARE(s.pausa.pause.size(), 1);
        QCOMPARE(s.lettore.suonati.size(), 1);
    }

    // Enter on a focused button clicks at once: the ranking form opened by
    // CLASSIFICA has come and gone before the next answer, and none opens
    // inside that answer's pause; a blank presses at the key press.
    void invioSulPulsante() {
        ServiziFinti s;
        FormProva f;
        mostraPienoSchermo(&f);
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        clicReale(trova<QPushButton>(&f, "VIA"));
        auto* classifica = trova<QPushButton>(&f, "Command3");
        int aperte = 0;
        // aperte counts how often the ranking form closes, which shows that each opening has
        // finished.
        connect(f.serie, &SerieDomande::classificaChiusa, &f, [&] { ++aperte; });
        classifica->setFocus();
        allaClassifica([](QDialog*) {});
        // Enter on the focused CLASSIFICA opens the ranking form at once; allaClassifica presses
        // PROSEGUI, so aperte is already 1 when this returns.
        tastoReale(&f, Qt::Key_Return);
        QCOMPARE(aperte, 1);
        f.testo->setFocus();
        s.pausa.durante = [&] {
            // Handling queued events inside the pause proves that no ranking form was still
            // waiting to open.
            QCoreApplication::processEvents();
            QVERIFY(!QApplication::activeModalWidget());
        };
        rispondi(f, "4");
        QCOMPARE(s.pausa.pause.size(), 1);
        QCOMPARE(aperte, 1);
        QCOMPARE(f.serie->m.errori, 1);
        // afterwards CLASSIFICA and PROSEGUI work
        allaClassifica([](QDialog*) {});
        clicReale(classifica);
        QCOMPARE(aperte, 2);
        classifica->setFocus();
        allaClassifica([](QDialog*) {});
        // The Space press alone opens and closes the form; the release below must not open it a
        // second time.
        QTest::keyPress(f.windowHandle(), Qt::Key_Space);
        QCOMPARE(aperte, 3);
        QTest::keyRelease(f.windowHandle(), Qt::Key_Space);
        QCOMPARE(aperte, 3);
    }

    // A click dropped in a pause leaves the keyboard focus where it was; a
    // modal form that opens over a pause keeps all its input, so PROSEGUI
    // closes it.
    void clicNellaPausa() {
        ServiziFinti s;
        FormProva f;
        mostraPienoSchermo(&f);
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        clicReale(trova<QPushButton>(&f, "VIA"));
        auto* classifica = trova<QPushButton>(&f, "Command3");
        QCOMPARE(QApplication::focusWidget(), f.testo);
        bool chiusa = false;
        s.pausa.durante = [&] {
            // The click on CLASSIFICA inside the pause is dropped and does not take the focus from
            // the answer box.
            clicReale(classifica);
            QCOMPARE(QApplication::focusWidget(), f.testo);
            // This runs in the modal loop that mostraClassifica starts below. It closes the form
            // by a real click on PROSEGUI, and if that fails, accept() closes it anyway so the
            // test cannot hang.
            QTimer::singleShot(0, [&] {
                auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
                QVERIFY(d);
                clicReale(trova<QPushButton>(d, "Command1"));
                chiusa = !d->isVisible();
                if (!chiusa) d->accept();
            });
            // A ranking form opened from inside the pause must still get its own clicks.
            f.serie->mostraClassifica();
        };
        rispondi(f, "4");
        QVERIFY(chiusa);
        QCOMPARE(f.serie->m.errori, 1);
        QCOMPARE(f.focusWidget(), f.testo);  // the form's, once it is active again
        rispondi(f, "5");
        QCOMPARE(f.serie->m.domande, 2);
    }

    // Closing the main window from outside (the window manager) inside a
    // pause ends the program; the form is not deleted under its handler,
    // and no ranking form opens afterwards.
    void chiusuraEsternaNellaPausa() {
        ServiziFinti s;
        FormProva f;
        mostraPienoSchermo(&f);
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        clicReale(trova<QPushButton>(&f, "VIA"));
        // Four right answers, so the fifth one, answered below, ends the series of five.
        for (int i = 0; i < 4; ++i) rispondi(f, "5");
        // The QPointer becomes null if the form is deleted; f lives on the stack, so a deletion
        // would free it twice.
        QPointer<QWidget> vivo = &f;
        s.pausa.durante = [&] { QVERIFY(f.windowHandle()->close()); };
        rispondi(f, "5");
        QVERIFY(inChiusura());
        QVERIFY(!f.isVisible());
        // Flushing pending deferred deletions shows that the close did not schedule f for
        // deletion.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(vivo);
        QCOMPARE(f.serie->m.domande, 5);
        // the series is over, but the closed program grades nothing
        clicReale(trova<QPushButton>(&f, "VIA"));
        QCOMPARE(f.serie->m.contaGiudizi[0], 0);
    }

    // The ranking form closed from outside ends the program; Esc does not
    // close it.
    void classificaChiusaDaFuori() {
        ServiziFinti s;
        FormProva f;
        mostraPienoSchermo(&f);
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        bool aperta = false;
        QTimer::singleShot(0, [&] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            QVERIFY(d);
            // Esc calls reject(), which is overridden, so the form must still be visible after it.
            QTest::keyClick(d, Qt::Key_Escape);
            aperta = d->isVisible();
            // Closing the ranking form's window from outside goes through closeEvent and ends the
            // program.
            d->windowHandle()->close();
        });
        f.serie->mostraClassifica();
        QVERIFY(aperta);
        QVERIFY(inChiusura());
        QVERIFY(!f.isVisible());
    }

    // A clickable label: one click, one call; none while disabled; a press
    // dropped by a pause makes no click when the button is released after.
    void etichettaCliccabile() {
        ServiziFinti s;
        FormProva f;
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        auto* l = trova<QLabel>(&f, "Label1");
        int clic = 0;
        cliccabile(l, [&] { ++clic; });
        clicReale(l);
        QCOMPARE(clic, 1);
        l->setEnabled(false);
        clicReale(l);
        QCOMPARE(clic, 1);
        l->setEnabled(true);
        // The point is in window coordinates, because the press and release below go to the
        // window, not to the label.
        const QPoint p = l->mapTo(&f, l->rect().center());
        // The press arrives inside the pause and is dropped; the later release alone must not
        // count as a click.
        s.pausa.durante = [&] { QTest::mousePress(f.windowHandle(), Qt::LeftButton, {}, p); };
        pausa(1);
        QTest::mouseRelease(f.windowHandle(), Qt::LeftButton, {}, p);
        QCOMPARE(clic, 1);
    }

    // A label never lies over a box or a button beside it, whether built
    // with the table or later: a click anywhere on the box focuses it, one
    // anywhere on the button presses it, one anywhere on the check box
    // ticks it; overlapping labels keep their order, the later one on top.
    void etichetteSottoIControlli_data() {
        QTest::addColumn<bool>("dopo");
        QTest::newRow("con la tabella") << false;
        QTest::newRow("righe costruite dopo") << true;
    }
    void etichetteSottoIControlli() {
        QFETCH(bool, dopo);
        ServiziFinti s;
        FormBase f(9000, 7200, colori::grigio);
        std::vector<const Controllo*> leggere;
        for (const Controllo& c : kStrati) {
            // With dopo, the label rows are kept back and built only after the form is shown;
            // every other row is built alone, in table order.
            if (dopo && c.tipo == Tipo::Etichetta)
                leggere.push_back(&c);
            else
                costruisci(&f, std::span(&c, 1));
        }
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        for (const Controllo* c : leggere) {
            auto* e = costruisciRiga<Etichetta>(&f, *c);
            // The test sets the label's text itself, after costruisciRiga builds the row.
            e->setText(QString::fromUtf8(c->testo));
            e->show();
        }

        auto* casella = trova<Casella>(&f, "Casella");
        auto* casellaC = trova<Casella>(&f, "CasellaC");
        auto* pulsante = trova<QPushButton>(&f, "Pulsante");
        int premuto = 0;
        connect(pulsante, &QPushButton::clicked, [&] { ++premuto; });
        // the middle and the bottom of each control, where the labels lie
        const auto punti = [](QWidget* w) {
            // The lower point is 3 px above the bottom edge. Casella spans 600..1200 twips down
            // and Barra spans 300..1200, so both points also lie under Barra.
            return QList<QPoint>{w->rect().center(), QPoint(w->width() / 2, w->height() - 3)};
        };
        for (QWidget* w : {static_cast<QWidget*>(casella), static_cast<QWidget*>(casellaC)}) {
            for (QPoint p : punti(w)) {
                // The focus is moved to the form first, so hasFocus afterwards can only come from
                // the click.
                f.setFocus();
                QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, w->mapTo(&f, p));
                QVERIFY2(w->hasFocus(), qPrintable(w->objectName()));
            }
            // The typed keys must reach the box that the click focused.
            tastoReale(&f, '1');
            tastoReale(&f, '2');
            QCOMPARE(qobject_cast<QLineEdit*>(w)->text(), QStringLiteral("12"));
        }
        // Two clicks, centre and bottom, over the area Scritta also covers, must give two presses.
        for (QPoint p : punti(pulsante))
            QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {}, pulsante->mapTo(&f, p));
        QCOMPARE(premuto, 2);
        // a check box answers anywhere on it, its caption's right and its bottom too
        auto* spunta = trova<QCheckBox>(&f, "Spunta");
        // 3 px in from the bottom-right corner lies inside ScrittaS, which spans 4200..7200 across
        // and 2700..3300 down, over Spunta.
        QTest::mouseClick(f.windowHandle(), Qt::LeftButton, {},
                          spunta->mapTo(&f, QPoint(spunta->width() - 3, spunta->height() - 3)));
        QVERIFY(spunta->isChecked());
        QCOMPARE(f.childAt(casella->geometry().center()), casella);
        QCOMPARE(f.childAt(pulsante->geometry().center()), pulsante);

        // where the two labels overlap the later one shows
        auto* sopra = trova<QLabel>(&f, "Sopra");
        // Sopra spans 4800..6000 twips across and Sotto spans 4200..5400, so 4800 + 450 = 5250
        // lies in both.
        const QPoint comune = sopra->geometry().bottomLeft() + QPoint(px(450), -3);  // clear of the text
        QVERIFY(trova(&f, "Sotto")->geometry().contains(comune));
        QCOMPARE(f.childAt(comune), sopra);
        // The pixel must have Sopra's sfondo, so the later label is drawn on top.
        QCOMPARE(f.grab().toImage().pixelColor(comune), colore(0xFF0000));
    }

    // A start-up form handing over to the drill's form does not end the
    // program; closing the drill's form does.
    void passaggioDiForm() {
        ServiziFinti s;
        FormProva avvio, f;
        mostraPienoSchermo(&avvio);
        QVERIFY(QTest::qWaitForWindowExposed(&avvio));
        // Handing over hides the start-up form and shows f without starting the program's
        // shutdown.
        passaPienoSchermo(&avvio, &f);
        QVERIFY(!avvio.isVisible());
        QVERIFY(f.isVisible());
        QVERIFY(!inChiusura());
        f.close();
        QVERIFY(inChiusura());
    }

    void pausaDiDueSecondi() {
        ServiziFinti s;
        VariantiSerie v;
        v.pausaErrore = 2.0;
        // etichettaDomande names the label SerieDomande writes the question count to; the form
        // only needs to have a label by that name.
        v.etichettaDomande = "LbErrori";  // any label of the form
        FormProva f(v);
        f.serie->flashsbagliato();
        QCOMPARE(s.pausa.pause.last().secondi, 2.0);
        // The 2 s pause moves the clock from 1000 to 1002.
        QCOMPARE(s.orologio.t, 1002.0);
    }

    // Ranking form

    void voti_data() {
        QTest::addColumn<qint64>("errori");
        QTest::addColumn<QString>("parola");
        QTest::addColumn<int>("riga");
        // Counts below 0 are graded like 0, and counts above 4 like 4; the row is 5 − grade.
        QTest::newRow("-1") << qint64(-1) << "ottimo!!!" << 0;
        QTest::newRow("0") << qint64(0) << "ottimo!!!" << 0;
        QTest::newRow("1") << qint64(1) << "distinto!! " << 1;
        QTest::newRow("2") << qint64(2) << "buono!" << 2;
        QTest::newRow("3") << qint64(3) << "sufficiente" << 3;
        QTest::newRow("4") << qint64(4) << "esercitati!" << 4;
        QTest::newRow("40000") << qint64(40000) << "esercitati!" << 4;
    }
    void voti() {
        QFETCH(qint64, errori);
        QFETCH(QString, parola);
        QFETCH(int, riga);
        ServiziFinti s;
        FormProva f;
        allaClassifica([&](QDialog* d) {
            auto* r = trova<QLabel>(d, "RISULTATO");
            QCOMPARE(r->text(), parola);
            // RISULTATO takes its background colour from its row of the table.
            QCOMPARE(r->palette().color(QPalette::Window), colore(tabellaGiudizi[riga].colore));
            for (int g = 0; g < 5; ++g)
                QCOMPARE(trova(d, QStringLiteral("%1_1").arg(tabellaGiudizi[g].forme))->isVisibleTo(d), g == riga);
        });
        f.serie->classifica(static_cast<qint32>(errori));
        QCOMPARE(f.serie->m.contaGiudizi[riga], 1);
        QCOMPARE(f.serie->m.giudizio, 5 - riga);
    }

    void tallyAlMassimoDieci() {
        ServiziFinti s;
        FormProva f;
        for (int i = 0; i < 11; ++i) {
            allaClassifica([](QDialog*) {});
            f.serie->classifica(3);
        }
        // The tally stops at 10: the eleventh sufficiente is not counted.
        QCOMPARE(f.serie->m.contaGiudizi[3], 10);
        allaClassifica([](QDialog* d) {
            // Shapes forme_1 to forme_10 show one per counted grade.
            for (int k = 1; k <= 10; ++k) QVERIFY(trova(d, QStringLiteral("ShSufficiente_%1").arg(k))->isVisibleTo(d));
            QVERIFY(!trova(d, "ShOttimo_1")->isVisibleTo(d));
        });
        f.serie->mostraClassifica();
        // The tally-only view adds nothing.
        QCOMPARE(f.serie->m.contaGiudizi[3], 10);
    }

    void soloClassificaPrimaDiTutto() {
        ServiziFinti s;
        FormProva f;
        allaClassifica([](QDialog* d) {
            QCOMPARE(testoDi(d, "RISULTATO"), QString());
            QVERIFY(!trova(d, "LbTrecord")->isVisibleTo(d));
            QVERIFY(!trova(d, "Image1")->isVisibleTo(d));
            for (const auto& g : tabellaGiudizi)
                QVERIFY(!trova(d, QStringLiteral("%1_1").arg(g.forme))->isVisibleTo(d));
        });
        f.serie->mostraClassifica();
        // Before any series, CLASSIFICA sets giudizio to 7, shows no grade word, record or
        // picture, and leaves the counts untouched.
        QCOMPARE(f.serie->m.giudizio, 7);
        QCOMPARE(f.serie->m.contaGiudizi, (std::array<qint32, 5>{}));
    }

    void primato_data() {
        QTest::addColumn<double>("primatoPrima");
        QTest::addColumn<double>("durata");
        QTest::addColumn<qint32>("errori");
        QTest::addColumn<bool>("nuovo");
        QTest::addColumn<double>("primatoDopo");
        QTest::addColumn<QString>("mostrato");
        // 45.37 is kept as 45.3, cut to tenths rather than rounded, and shown with a comma and two
        // spaces before "secondi". A tie is not a record, a time of 200 or more never sets one,
        // and neither does a series with any error.
        QTest::newRow("primo record") << 200.0 << 45.37 << 0 << true << 45.3 << "45,3  secondi";
        QTest::newRow("pari non e record") << 45.3 << 45.3 << 0 << false << 45.3 << "45,3  secondi";
        QTest::newRow("piu veloce") << 45.3 << 30.0 << 0 << true << 30.0 << "30  secondi";
        QTest::newRow("200 o piu nessuno") << 200.0 << 250.0 << 0 << false << 200.0 << "";
        QTest::newRow("errori mai") << 45.3 << 10.0 << 1 << false << 45.3 << "45,3  secondi";
    }
    void primato() {
        QFETCH(double, primatoPrima);
        QFETCH(double, durata);
        QFETCH(qint32, errori);
        QFETCH(bool, nuovo);
        QFETCH(double, primatoDopo);
        QFETCH(QString, mostrato);
        ServiziFinti s;
        FormProva f;
        f.serie->m.primato = primatoPrima;
        // The series starts now and the clock moves on by durata, so the series lasts exactly
        // durata.
        f.serie->m.inizioSerie = s.orologio.t;
        s.orologio.avanza(durata);
        allaClassifica([&](QDialog* d) {
            QCOMPARE(testoDi(d, "LbNuovoRecord"), nuovo ? QStringLiteral("Nuovo Record!") : QString());
            QCOMPARE(trova(d, "Image1")->isVisibleTo(d), nuovo);
            QCOMPARE(trova(d, "LbTrecord")->isVisibleTo(d), !mostrato.isEmpty());
            if (!mostrato.isEmpty()) QCOMPARE(testoDi(d, "LbTrecord"), mostrato);
        });
        f.serie->classifica(errori);
        QCOMPARE(f.serie->m.primato, primatoDopo);
    }

    void proseguiEOrologio_data() {
        QTest::addColumn<int>("modo");
        QTest::addColumn<bool>("soloClassifica");
        QTest::addColumn<double>("atteso");
        // The series starts at 1000 and PROSEGUI comes at 1012.6. RiavviaOrologio restarts the
        // clock at 1012.6; the tally-only view and SoloChiudi leave 1000; RiavviaArrotondato
        // rounds to 1013.
        QTest::newRow("fine serie") << int(Prosegui::RiavviaOrologio) << false << 1012.6;
        QTest::newRow("CLASSIFICA") << int(Prosegui::RiavviaOrologio) << true << 1000.0;
        QTest::newRow("solo chiude") << int(Prosegui::SoloChiudi) << false << 1000.0;
        QTest::newRow("arrotondato") << int(Prosegui::RiavviaArrotondato) << false << 1013.0;
    }
    void proseguiEOrologio() {
        QFETCH(int, modo);
        QFETCH(bool, soloClassifica);
        QFETCH(double, atteso);
        ServiziFinti s;
        VariantiSerie v;
        v.prosegui = static_cast<Prosegui>(modo);
        FormProva f(v);
        f.serie->m.inizioSerie = 1000.0;
        s.orologio.avanza(12.6);
        allaClassifica([](QDialog*) {});
        if (soloClassifica)
            QTest::mouseClick(trova<QPushButton>(&f, "Command3"), Qt::LeftButton);
        else
            f.serie->classifica(2);
        QCOMPARE(f.serie->m.inizioSerie, atteso);
    }

    void lampeggio_data() {
        QTest::addColumn<bool>("perVoto");
        QTest::addColumn<int>("errori");
        QTest::addColumn<int>("intervallo");
        // The fixed interval is 300 ms. With lampeggioPerVoto, grade 5 (0 errors) blinks every 200
        // ms and grade 1 (9 errors) every 1000 ms; the tally-only view uses
        // lampeggioSoloClassifica, 300 ms.
        QTest::newRow("fisso") << false << 3 << 300;
        QTest::newRow("ottimo") << true << 0 << 200;
        QTest::newRow("esercitati") << true << 9 << 1000;
        QTest::newRow("solo classifica") << true << -100 << 300;
    }
    void lampeggio() {
        QFETCH(bool, perVoto);
        QFETCH(int, errori);
        QFETCH(int, intervallo);
        ServiziFinti s;
        VariantiSerie v;
        v.lampeggioPerVoto = perVoto;
        FormProva f(v);
        allaClassifica([&](QDialog* d) {
            auto* t = d->findChild<QTimer*>("Timer1");
            QCOMPARE(t->interval(), intervallo);
            auto* r = trova(d, "RISULTATO");
            const bool prima = r->isVisible();
            // Each timeout toggles RISULTATO's visibility, so two timeouts bring it back.
            QMetaObject::invokeMethod(t, "timeout");
            QCOMPARE(r->isVisible(), !prima);
            QMetaObject::invokeMethod(t, "timeout");
            QCOMPARE(r->isVisible(), prima);
        });
        // The errori value −100 chooses the tally-only view here.
        if (errori == -100)
            f.serie->mostraClassifica();
        else
            f.serie->classifica(errori);
    }

    void intestazioneEFoto() {
        ServiziFinti s;
        VariantiSerie v;
        v.intestazione = true;
        FormProva f(v);
        // Tallies for grades 5 to 1, as in contaGiudizi.
        f.serie->m.contaGiudizi = {3, 1, 2, 0, 1};
        f.serie->m.inizioSerie = s.orologio.t;
        s.orologio.avanza(45.37);
        allaClassifica([](QDialog* d) {
            QVERIFY(trova(d, "Label1")->isVisibleTo(d));
            QCOMPARE(testoDi(d, "Label1"), QStringLiteral("livello raggiunto nell'ultima serie di domande"));
            // The grabbed image is saved in the working directory, so the laid-out form can be
            // looked at.
            d->grab().save("classificaform.png");
        });
        f.serie->classifica(0);
    }
};

// QTEST_MAIN builds the application object the widgets need and runs every private slot as a test.
QTEST_MAIN(TstFrame)
#include "tst_frame.moc"
