// The launcher driven as a pupil would: clicks on the menu's captions, the
// drills it starts, the information page.

#include "launchpad.h"

#include "frame/avvio.h"
#include "frame/falsi.h"
#include "frame/ridimschermo.h"
#include "frame/unita.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QFileInfo>
#include <QSet>
#include <QTest>

using namespace frame;
using launchpad::Form1;
using launchpad::Form2;

namespace {

// The Frame2 controls visible at its first level, already in the order QStringList::sort gives (C,
// then L, then P). visibili() returns a sorted list and QCOMPARE checks order too, so this list
// must stay sorted.
const QStringList kPrimoOperazioni = {"Command3", "Label15", "Label16", "Label17", "Label18",
                                      "Label19",  "Label20", "PotInverse", "PotRegole"};
// The Frame3 controls visible at its first level, kept sorted for the same reason as
// kPrimoOperazioni.
const QStringList kPrimoMedia = {"Command2", "Label12", "Label26", "Label30",
                                 "Label35",  "Label39", "Label45", "Label48"};

// The names of the controls shown in a frame, sorted.
QStringList visibili(QWidget* f, const char* cornice) {
    // Only direct children of the frame are counted, and unnamed widgets are skipped. So helper
    // widgets without an object name never show up in the expected lists.
    QWidget* c = trova(f, cornice);
    QStringList n;
    for (QWidget* w : c->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (!w->objectName().isEmpty() && w->isVisibleTo(c)) n << w->objectName();
    // Sorting makes the result independent of the order in which the controls were created.
    n.sort();
    return n;
}

// Takes the list by value and sorts the copy. Expected lists can then be written in menu order and
// still compared with visibili().
QStringList ordinati(QStringList l) {
    l.sort();
    return l;
}

// A real left click through QTest, so it goes through the same mouse event path a pupil's click
// would take.
void clicca(QWidget* f, const QString& nome) { QTest::mouseClick(trova(f, nome), Qt::LeftButton); }

// Reads a caption from a label, then from a button. Anything else is read as a group box, which is
// how the frames' titles (TABELLINE, OPERAZIONI, ...) are fetched.
QString testoDi(QWidget* f, const QString& nome) {
    QWidget* w = trova(f, nome);
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    return qobject_cast<QGroupBox*>(w)->title();
}

// The menu on the fake screen, shown.
struct Menu {
    // Declared before f, so the fake services exist when Form1 is built. Members are destroyed in
    // reverse order, so the services also outlive the form.
    ServiziFinti s;
    Form1 f;
    Menu() {
        f.show();
        // qFatal aborts the whole run: if the window is never exposed, every later visibility
        // check would be meaningless.
        if (!QTest::qWaitForWindowExposed(&f)) qFatal("menu not shown");
    }
    // pagina() goes null once the page is deleted (QPointer), and deleting a null pointer does
    // nothing. So this frees the information page only when a test left it open.
    ~Menu() { delete f.pagina(); }
};

void chiudiPagina(Form1& f) {
    f.pagina()->close();
    // Flushes posted DeferredDelete events, so a deletion scheduled by the close happens now. The
    // test never spins an event loop, and the following checks on the QPointer and on the registry
    // need the deletion done.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

class TstLaunchpad : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before any test slot builds a form.
    void initTestCase() { preparaApplicazione(); }

    void allAvvio() {
        Menu m;
        QWidget* f = &m.f;
        // the menu registered its 83 controls and filled the screen
        const RegistroControlli& r = registro();
        // The registry counts 83 controls for the menu and names the menu as the registered form.
        QCOMPARE(r.numeroControlli, 83);
        QCOMPARE(r.formRegistrato.data(), f);
        // Entries are checked from 1 to 83, so the registry is read as 1-based here. Every slot in
        // that range must hold a live control.
        for (int i = 1; i <= 83; ++i) QVERIFY(r.elencoControlli[i]);
        // The menu takes the fake screen's whole size.
        QCOMPARE(f->size(), m.s.schermo.dimensione);
        // frameGeometry includes the window frame, so the outer corner sits at the origin, not
        // just the client area.
        QCOMPARE(f->frameGeometry().topLeft(), QPoint(0, 0));
        QCOMPARE(f->windowTitle(), QStringLiteral("Form1"));

        // These four go through the QGroupBox branch of testoDi.
        QCOMPARE(testoDi(f, "Frame1"), QStringLiteral("TABELLINE"));
        QCOMPARE(testoDi(f, "Frame2"), QStringLiteral("OPERAZIONI"));
        QCOMPARE(testoDi(f, "Frame3"), QStringLiteral("PRIMA MEDIA"));
        QCOMPARE(testoDi(f, "Frame4"), QStringLiteral("PROBLEMI"));
        QCOMPARE(testoDi(f, "Command1"), QStringLiteral("FINE"));
        QCOMPARE(testoDi(f, "Command4"), QStringLiteral("COME STUDIARE LE TABELLINE"));

        // first levels: no entry of either frame
        QCOMPARE(visibili(f, "Frame2"), kPrimoOperazioni);
        QCOMPARE(visibili(f, "Frame3"), kPrimoMedia);
        // Expected captions, compared exactly. Double spaces inside some texts, such as "NOMI
        // delle  POSIZIONI", are part of the caption.
        const std::pair<const char*, const char*> prime[] = {
            {"Label20", "ADDIZIONI"},
            {"Label19", "SOTTRAZIONE"},
            {"Label18", "MOLTIPLICAZIONE"},
            {"Label17", "DIVISIONE"},
            {"PotInverse", "Significato della parola digitsense"},
            {"Label16", "NOMI delle OPERAZIONI"},
            {"Label15", "NOMI delle  POSIZIONI delle CIFRE"},
            {"PotRegole", "IMPORTANZA DEL LINGUAGGIO"},
            {"Command3", "INDIETRO"},
            {"Label30", "SISTEMI di NUMERAZIONE"},
            {"Label26", "Trasformazioni in scala  EQUIVALENZE"},
            {"Label12", "POTENZE"},
            {"Label35", "ESPRESSIONI"},
            {"Label39", "Divisibilità e scomposizione in fattori primi"},
            {"Label45", "M.C.D.         m.c.m."},
            {"Label48", "FRAZIONI"},
            {"Command2", "INDIETRO"},
        };
        // fromUtf8, because captions such as "Divisibilità" contain non-ASCII letters.
        for (const auto& [nome, testo] : prime) QCOMPARE(testoDi(f, nome), QString::fromUtf8(testo));
        // Only the count is checked for Frame1.
        QCOMPARE(visibili(f, "Frame1").size(), 10);
        // PROBLEMI shows exactly its three entries, with no category level.
        QCOMPARE(visibili(f, "Frame4"), QStringList({"Label57", "Label58", "Label59"}));
    }

    // Each row gives the header to click, the frame that holds it, and the controls that frame
    // must show afterwards.
    void categorie_data() {
        QTest::addColumn<QString>("intestazione");
        QTest::addColumn<QString>("cornice");
        QTest::addColumn<QStringList>("mostrati");
        auto riga = [](const char* nome, const char* testa, const char* cornice, QStringList m) {
            // The expected controls are written in screen order and sorted here, to match
            // visibili().
            QTest::newRow(nome) << QString(testa) << QString(cornice) << ordinati(m);
        };
        riga("ADDIZIONI", "Label20", "Frame2",
             {"Label20", "AdFACILE", "AdMedia", "AdDifficile", "AdComplemento", "Command3"});
        riga("SOTTRAZIONE", "Label19", "Frame2",
             {"Label19", "SotFacile", "SotMedio", "SotDifficile", "SotINVERSA", "Command3"});
        riga("MOLTIPLICAZIONE", "Label18", "Frame2", {"Label18", "MolFacile", "MolMEDIO", "MolInversa", "Command3"});
        riga("DIVISIONE", "Label17", "Frame2",
             {"Label17", "DivFacile", "DivMedio", "DivInversa", "DivDifficile", "Command3"});
        // In Frame3 rows the clicked header is absent from the shown list (Label30 is hidden),
        // while Frame2 rows keep their header (Label20 stays). That difference decides the repeat
        // click below.
        riga("SISTEMI di NUMERAZIONE", "Label30", "Frame3", {"Label29", "Label28", "Label27", "Command2"});
        riga("EQUIVALENZE", "Label26", "Frame3",
             {"Label25", "Label24", "Label23", "Label22", "Label21", "Label10", "Label11", "Command2"});
        riga("POTENZE", "Label12", "Frame3",
             {"Label13", "Label14", "Label31", "Label32", "Label33", "Label34", "Label44", "Command2"});
        riga("ESPRESSIONI", "Label35", "Frame3", {"Label36", "Label56", "Label37", "Label38", "Command2"});
        riga("Divisibilità", "Label39", "Frame3", {"Label40", "Label41", "Label42", "Command2"});
        riga("M.C.D.", "Label45", "Frame3", {"Label46", "Label47", "Command2"});
        riga("FRAZIONI", "Label48", "Frame3",
             {"Label49", "Label50", "Label51", "Label52", "Label53", "Label54", "Label55", "Command2"});
    }
    void categorie() {
        QFETCH(QString, intestazione);
        QFETCH(QString, cornice);
        QFETCH(QStringList, mostrati);
        Menu m;
        QWidget* f = &m.f;
        // Picks the frame pair: a Frame2 header leaves Frame3 alone and goes back with Command3; a
        // Frame3 header leaves Frame2 alone and goes back with Command2.
        const bool operazioni = cornice == "Frame2";
        const char* altra = operazioni ? "Frame3" : "Frame2";
        // The frame that was not clicked must stay at its first level throughout.
        const QStringList primoAltra = operazioni ? kPrimoMedia : kPrimoOperazioni;
        const QString indietro = operazioni ? "Command3" : "Command2";

        clicca(f, intestazione);
        QCOMPARE(visibili(f, qPrintable(cornice)), mostrati);
        QCOMPARE(visibili(f, altra), primoAltra);
        // the open header again changes nothing
        if (operazioni) {
            // Only Frame2 keeps the open header visible, so only there can it be clicked a second
            // time.
            clicca(f, intestazione);
            QCOMPARE(visibili(f, qPrintable(cornice)), mostrati);
        }
        // back to the first level, and "INDIETRO" there changes nothing
        const QStringList primo = operazioni ? kPrimoOperazioni : kPrimoMedia;
        // The first pass goes back to the first level. The second pass clicks INDIETRO again while
        // already there (Command3 and Command2 are in the first-level lists) and must leave both
        // frames unchanged.
        for (int volta = 0; volta < 2; ++volta) {
            clicca(f, indietro);
            QCOMPARE(visibili(f, qPrintable(cornice)), primo);
            QCOMPARE(visibili(f, altra), primoAltra);
        }
        // Moving through categories never starts a drill; avviati records every start request.
        QVERIFY(m.s.avviatore.avviati.isEmpty());
    }

    void cornici_indipendenti() {
        Menu m;
        QWidget* f = &m.f;
        // ADDIZIONI open in Frame2 and POTENZE open in Frame3 at the same time: each frame keeps
        // its own level.
        const QStringList addizioni =
            ordinati({"Label20", "AdFACILE", "AdMedia", "AdDifficile", "AdComplemento", "Command3"});
        const QStringList potenze =
            ordinati({"Label13", "Label14", "Label31", "Label32", "Label33", "Label34", "Label44", "Command2"});
        clicca(f, "Label20");
        clicca(f, "Label12");
        QCOMPARE(visibili(f, "Frame2"), addizioni);
        QCOMPARE(visibili(f, "Frame3"), potenze);
        // Command2 resets only Frame3; Frame2 keeps ADDIZIONI open.
        clicca(f, "Command2");
        QCOMPARE(visibili(f, "Frame2"), addizioni);
        QCOMPARE(visibili(f, "Frame3"), kPrimoMedia);
        clicca(f, "Label48");
        // Command3 resets only Frame2. Frame3 keeps the FRAZIONI level opened just before, with
        // its 8 controls including Label55.
        clicca(f, "Command3");
        QCOMPARE(visibili(f, "Frame2"), kPrimoOperazioni);
        QCOMPARE(visibili(f, "Frame3").size(), 8);
        QVERIFY(visibili(f, "Frame3").contains("Label55"));
    }

    // Each entry: its caption, the category that shows it, the drill it starts.
    void voci_data() {
        // An empty categoria means the entry is visible at the first level without opening
        // anything.
        QTest::addColumn<QString>("controllo");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<QString>("categoria");
        QTest::addColumn<QString>("programma");
        // 63 rows, one per entry of kVoci. Trailing spaces in "mixedchain " and "partsum " are
        // part of those captions.
        const char* const righe[][4] = {
            {"Label1", "del 2", "", "drilltwo"},
            {"Label2", "del 3", "", "drillthree"},
            {"Label3", "del 4", "", "drillfour"},
            {"Label4", "del 5", "", "drillfive"},
            {"Label5", "del 6", "", "drillsix"},
            {"Label6", "del 7", "", "drillseven"},
            {"Label7", "del 8", "", "drilleight"},
            {"Label8", "del 9", "", "drillnine"},
            {"Label9", "drillskip", "", "drillskip"},
            {"PotInverse", "Significato della parola digitsense", "", "digitsense"},
            {"Label16", "NOMI delle OPERAZIONI", "", "signwords"},
            {"Label15", "NOMI delle  POSIZIONI delle CIFRE", "", "placeslots"},
            {"AdFACILE", "livello FACILE", "Label20", "pluseasy"},
            {"AdMedia", "livello MEDIO", "Label20", "plusmid"},
            {"AdDifficile", "livello DIFFICILE", "Label20", "plushard"},
            {"AdComplemento", "plusten", "Label20", "plusten"},
            {"SotFacile", "livello FACILE", "Label19", "minuseasy"},
            {"SotMedio", "livello MEDIO", "Label19", "minusmid"},
            {"SotDifficile", "livello DIFFICILE", "Label19", "minushard"},
            {"SotINVERSA", "INVERSA", "Label19", "minusback"},
            {"MolFacile", "livello SEMPLICE", "Label18", "timeseasy"},
            {"MolMEDIO", "livello DIFFICILE", "Label18", "timeshard"},
            {"MolInversa", "INVERSA", "Label18", "timesback"},
            {"DivFacile", "livello FACILE", "Label17", "shareeasy"},
            {"DivMedio", "livello MEDIO", "Label17", "sharemid"},
            {"DivInversa", "INVERSA", "Label17", "shareback"},
            {"DivDifficile", "longshare", "Label17", "longshare"},
            {"Label29", "basetwo", "Label30", "basetwo"},
            {"Label28", "Da N° Romano a Normale", "Label30", "glyphread"},
            {"Label27", "Da N° Normale a Romano", "Label30", "glyphwrite"},
            {"Label25", "Moltiplicazioni e divisoni per 10 o 100 o 1000", "Label26", "tenshift"},
            {"Label24", "rulerstep", "Label26", "rulerstep"},
            {"Label23", "Musure delle superfici", "Label26", "surfacestep"},
            {"Label22", "cubicstep", "Label26", "cubicstep"},
            {"Label21", "weightstep", "Label26", "weightstep"},
            {"Label10", "pourstep", "Label26", "pourstep"},
            {"Label11", "cubicpour", "Label26", "cubicpour"},
            {"Label13", "raisedrill", "Label12", "raisedrill"},
            {"Label14", "raiseback", "Label12", "raiseback"},
            {"Label31", "equalfoot x e  :", "Label12", "equalfoot"},
            {"Label32", "raisetwice", "Label12", "raisetwice"},
            {"Label33", "equaltop x  e  :", "Label12", "equaltop"},
            {"Label34", "raisechain", "Label12", "raisechain"},
            {"Label44", "squareroot", "Label12", "squareroot"},
            {"Label36", "pluschain e sottrazioni", "Label35", "pluschain"},
            {"Label56", "chaintimes e divisioni", "Label35", "chaintimes"},
            {"Label37", "mixedchain ", "Label35", "mixedchain"},
            {"Label38", "chainrules delle potenze", "Label35", "chainrules"},
            {"Label40", "splittest   2    3    5   11", "Label39", "splittest"},
            {"Label41", "primeassist facilitata", "Label39", "primeassist"},
            {"Label42", "primebreak", "Label39", "primebreak"},
            {"Label46", "gcdhunt e  m.c.m.", "Label45", "gcdhunt"},
            {"Label47", "Calcolo rapido del m.c.m.", "Label45", "lcmquick"},
            {"Label49", "partwords", "Label48", "partwords"},
            {"Label50", "partshrink", "Label48", "partshrink"},
            {"Label51", "partmorph", "Label48", "partmorph"},
            {"Label52", "partsum ", "Label48", "partsum"},
            {"Label53", "partproduct", "Label48", "partproduct"},
            {"Label54", "POTENZE A BASE FRAZIONARIA", "Label48", "partraise"},
            {"Label55", "partchain", "Label48", "partchain"},
            {"Label57", "totalgap", "", "totalgap"},
            {"Label58", "stripparts", "", "stripparts"},
            {"Label59", "gridparts", "", "gridparts"},
        };
        // The control name doubles as the row name, since each control appears once.
        for (const auto& r : righe)
            QTest::newRow(r[0]) << QString(r[0]) << QString::fromUtf8(r[1]) << QString(r[2]) << QString(r[3]);
    }
    void voci() {
        QFETCH(QString, controllo);
        QFETCH(QString, testo);
        QFETCH(QString, categoria);
        QFETCH(QString, programma);
        Menu m;
        QWidget* f = &m.f;
        // Category entries stay hidden until their header is clicked, so the header is opened
        // first.
        if (!categoria.isEmpty()) clicca(f, categoria);
        QWidget* voce = trova(f, controllo);
        QVERIFY(voce->isVisible());
        QCOMPARE(testoDi(f, controllo), testo);
        // The frame is taken from the entry's parent, so one check covers entries of all four
        // frames.
        const QString cornice = voce->parentWidget()->objectName();
        const QStringList prima = visibili(f, qPrintable(cornice));

        // two clicks, two copies; the menu stays where it is
        clicca(f, controllo);
        // The second click asks for a second start rather than being ignored.
        clicca(f, controllo);
        // The expected path is the program folder joined with the drill's executable name.
        const QString percorso = QDir(m.s.programma()).filePath(programma);
        QCOMPARE(m.s.avviatore.avviati, QStringList({percorso, percorso}));
        QCOMPARE(visibili(f, qPrintable(cornice)), prima);
        // A start that succeeds shows no message.
        QVERIFY(m.s.messaggi.testi.isEmpty());
    }

    // Every entry starts a program that the build has made beside the
    // launcher; every program of the suite has its entry.
    void programmiCostruiti() {
        // The build's output folder comes from the environment. The test fails, rather than skips,
        // when it is missing.
        const QString bin = qEnvironmentVariable("PALESTRA_BIN");
        QVERIFY2(!bin.isEmpty(), "PALESTRA_BIN is not set");
        QSet<QString> nomi;
        for (const launchpad::Voce& v : launchpad::voci()) {
            const QFileInfo programma(QDir(bin).filePath(QString::fromLatin1(v.programma)));
            // The program name is the failure message, so the broken entry is named.
            QVERIFY2(programma.isFile() && programma.isExecutable(), v.programma);
            nomi.insert(QString::fromLatin1(v.programma));
        }
        // A set, so two entries naming the same program would bring the count below 63. 63 equals
        // the number of entries, so every entry names a different program.
        QCOMPARE(nomi.size(), 63);
    }

    void cartellaConSeparatore() {
        Menu m;
        // Set after the menu is built, so the launcher reads the folder when the entry is clicked.
        servizi().cartellaProgramma = "/opt/palestra/";
        clicca(&m.f, "Label57");
        // The folder's own trailing slash is kept and another one is added, giving "//".
        QCOMPARE(m.s.avviatore.avviati, QStringList{"/opt/palestra//totalgap"});
    }

    void programmaMancante_data() {
        QTest::addColumn<bool>("parte");
        QTest::addColumn<bool>("presente");
        QTest::addColumn<QStringList>("messaggi");
        // Missing file: the message is testi::nonInstallato with %1 replaced by "plusten".
        QTest::newRow("non installato") << false << false
                                        << QStringList{"Il programma plusten non è ancora installato."};
        // The file exists but the start fails: no message. The message depends only on the file
        // being absent.
        QTest::newRow("presente ma non parte") << false << true << QStringList{};
        QTest::newRow("parte") << true << true << QStringList{};
    }
    void programmaMancante() {
        QFETCH(bool, parte);
        QFETCH(bool, presente);
        QFETCH(QStringList, messaggi);
        Menu m;
        QWidget* f = &m.f;
        // Sets whether the fake launcher reports success for the starts that follow.
        m.s.avviatore.riesce = parte;
        if (presente) {
            // An empty file is enough to make the program present; QFile closes it when this scope
            // ends.
            QFile file(QDir(m.s.programma()).filePath("plusten"));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        clicca(f, "Label20");
        // AdComplemento is reached through ADDIZIONI (Label20), so the header is clicked first.
        clicca(f, "AdComplemento");
        QCOMPARE(m.s.messaggi.testi, messaggi);
        // the menu goes on
        QCOMPARE(visibili(f, "Frame2"),
                 ordinati({"Label20", "AdFACILE", "AdMedia", "AdDifficile", "AdComplemento", "Command3"}));
        // A later start from the same category still works after the failure.
        m.s.avviatore.riesce = true;
        clicca(f, "AdFACILE");
        // Two in every row: the AdComplemento request is recorded even when the file is absent or
        // the start fails.
        QCOMPARE(m.s.avviatore.avviati.size(), 2);
        // The successful start adds no message to those from the first click.
        QCOMPARE(m.s.messaggi.testi, messaggi);
    }

    void paginaInformativa() {
        Menu m;
        Form1& f = m.f;
        auto* etichetta = trova(&f, "Label1");
        // No page exists before the first opening.
        QVERIFY(!f.pagina());

        // "COME STUDIARE LE TABELLINE": the page, maximised, the times-table text alone
        clicca(&f, "Command4");
        // A QPointer, so the test can later see the page's deletion.
        QPointer<Form2> p = f.pagina();
        QVERIFY(p && p->isVisible());
        QVERIFY(p->isMaximized());
        QCOMPARE(p->windowTitle(), QStringLiteral("Form2"));
        // Text2 holds the times-table text and Text1 the language text; the two boxes overlap and
        // only one is shown at a time.
        auto* tabelline = trova<QPlainTextEdit>(p, "Text2");
        auto* lingua = trova<QPlainTextEdit>(p, "Text1");
        QVERIFY(tabelline->isVisible());
        QVERIFY(!lingua->isVisible());
        QVERIFY(tabelline->isReadOnly());
        // its wrapped lines do not fit: a scroll bar keeps the end within reach
        QVERIFY(tabelline->verticalScrollBar()->maximum() > 0);
        QVERIFY(tabelline->verticalScrollBar()->isVisible());
        // Unlike Text2, Text1 accepts typing.
        QVERIFY(!lingua->isReadOnly());
        // While open, the page replaces the menu in the registry, with 2 controls: Text1 at index
        // 1 and Text2 at index 2.
        QCOMPARE(registro().formRegistrato.data(), p.data());
        QCOMPARE(registro().numeroControlli, 2);
        QCOMPARE(registro().elencoControlli[1].data(), lingua);
        QCOMPARE(registro().elencoControlli[2].data(), tabelline);

        // Text2 cannot be edited
        const QString testoTabelline = tabelline->toPlainText();
        tabelline->setFocus();
        // Keys typed into the read-only box leave its text unchanged.
        QTest::keyClicks(tabelline, "abc");
        QCOMPARE(tabelline->toPlainText(), testoTabelline);

        // "IMPORTANZA DEL LINGUAGGIO" on the open page: not loaded again, its size stays
        p->setWindowState(Qt::WindowNoState);
        p->resize(px(6000), px(4500));
        // the boxes follow the page's own size
        const double rx = twips(p->width()) / 11880, ry = twips(p->height()) / 8595;
        const QRect scalata = rettangoloPx({135 * rx, 45 * ry, 11700 * rx, 8475 * ry});
        QCOMPARE(lingua->geometry(), scalata);
        clicca(&f, "PotRegole");
        // The same page object is reused; no new window is built.
        QCOMPARE(f.pagina(), p.data());
        QCOMPARE(p->size(), QSize(px(6000), px(4500)));
        QVERIFY(lingua->isVisible());
        QVERIFY(!tabelline->isVisible());

        // the menu's controls no longer follow the menu
        const QRect prima = etichetta->geometry();
        // Resizing the menu leaves Label1 in place, because the registry now names the page. The
        // page's box is also unchanged, since the page kept its size.
        f.resize(f.width() / 2, f.height() / 2);
        QCOMPARE(etichetta->geometry(), prima);
        QCOMPARE(lingua->geometry(), scalata);

        // typed text lasts until the page closes
        const QString testoLingua = lingua->toPlainText();
        lingua->setFocus();
        QTest::keyClicks(lingua, "xyz");
        QVERIFY(lingua->toPlainText() != testoLingua);
        // Switching to the times-table text and back keeps what was typed into Text1.
        clicca(&f, "Command4");
        clicca(&f, "PotRegole");
        QVERIFY(lingua->toPlainText() != testoLingua);

        // closed: deleted, the registry names nothing, a menu resize touches nothing
        chiudiPagina(f);
        QVERIFY(!p && !f.pagina());
        QVERIFY(!registro().formRegistrato);
        // After closing, the registry names no form, so resizing the menu still moves none of its
        // controls.
        f.resize(f.width() * 2, f.height() * 2);
        QCOMPARE(etichetta->geometry(), prima);

        // opened again: loaded afresh, with the stored text
        clicca(&f, "PotRegole");
        QVERIFY(f.pagina() && f.pagina()->isMaximized());
        QCOMPARE(registro().formRegistrato.data(), f.pagina());
        // The text is the one loaded before typing: the edits were lost with the deleted page.
        QCOMPARE(trova<QPlainTextEdit>(f.pagina(), "Text1")->toPlainText(), testoLingua);
        QVERIFY(trova(f.pagina(), "Text1")->isVisible());
        QVERIFY(!trova(f.pagina(), "Text2")->isVisible());
    }

    // The two texts as designed: opening line, line count and lengths.
    void testiDellaPagina_data() {
        QTest::addColumn<QString>("casella");
        QTest::addColumn<QString>("apertura");
        QTest::addColumn<int>("righe");
        QTest::addColumn<int>("minima");
        QTest::addColumn<int>("massima");
        QTest::addColumn<int>("caratteri");
        QTest::newRow("Text2") << "Text2"
                               << QString::fromUtf8("Sarà bene ricordare che l'avvento delle calcolatrici "
                                                    "portatili NON ha eliminato la necessità di ")
                               << 19 << 23 << 96 << 1575;
        QTest::newRow("Text1") << "Text1"
                               << QString::fromUtf8("Ricerche hanno evidenziato come, esista una diretta "
                                                    "proporzionalità tra la conoscenza ")
                               << 14 << 12 << 95 << 1168;
    }
    void testiDellaPagina() {
        QFETCH(QString, casella);
        QFETCH(QString, apertura);
        QFETCH(int, righe);
        QFETCH(int, minima);
        QFETCH(int, massima);
        QFETCH(int, caratteri);
        // The fake services are created before the page, which is built on its own without the
        // menu.
        ServiziFinti s;
        Form2 p;
        // The text ends with a newline, so splitting on '\n' leaves one empty last piece.
        QStringList l = trova<QPlainTextEdit>(&p, casella)->toPlainText().split('\n');
        // Removes that empty piece after checking it is empty, which proves the final line is
        // terminated.
        QCOMPARE(l.takeLast(), QString());  // the last line ends too
        QCOMPARE(l.size(), righe);
        QCOMPARE(l.first(), apertura);
        // corta starts at 1000, above any line's length, so the first line sets it.
        int corta = 1000, lunga = 0, tutti = 0;
        for (const QString& r : l) {
            corta = std::min<int>(corta, r.size());
            lunga = std::max<int>(lunga, r.size());
            // Two extra per line for CR LF. For Text2, 1575 minus 19 × 2 leaves 1537 characters of
            // text; for Text1, 1168 minus 28 leaves 1140.
            tutti += r.size() + 2;  // CR LF
        }
        QCOMPARE(corta, minima);
        QCOMPARE(lunga, massima);
        QCOMPARE(tutti, caratteri);
    }
};

// Generates main(), which builds the QApplication these widget tests need.
QTEST_MAIN(TstLaunchpad)
#include "tst_launchpad.moc"
