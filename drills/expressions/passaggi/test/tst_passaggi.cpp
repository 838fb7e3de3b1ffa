// The staged expressions: the stage tables re-derived with integer
// arithmetic, the no-repeat draw through the start handler, and one
// expression per program played as a pupil would, cell by cell.

#include "chainrules.h"
#include "chaintimes.h"
#include "mixedchain.h"
#include "testi.h"

#include "frame/avvio.h"
#include "frame/clic.h"
#include "frame/falsi.h"
#include "frame/unita.h"
#include "prova/banco.h"
#include "prova/verifica_riga.h"

#include <QApplication>
#include <QGroupBox>
#include <QPointer>
#include <QSet>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <optional>

using namespace frame;
using passaggi::Form1;

namespace {

using Fabbrica = passaggi::Variante (*)();

// The form on the fakes, at the design size, shown and active.
struct Banco {
    ServiziFinti s;
    std::unique_ptr<Form1> f;

    // pienoSchermo: shown as the program shows it, so a close from
    // outside ends the program.
    explicit Banco(Fabbrica v, bool pienoSchermo = false) {
        s.schermo.dimensione = {px(12000), px(9000)};
        f = std::make_unique<Form1>(v());
        pienoSchermo ? mostraPienoSchermo(f.get()) : f->show();
        f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f.get()));
        f->serie()->timer()->stop();
    }
    ~Banco() {
        for (const QString& n : s.lettore.nomi()) motore::prova::suonati().insert(n);
    }

    QString testo(const QString& nome) const { return trova<QLabel>(f.get(), nome)->text(); }
    bool visibile(const QString& nome) const { return trova(f.get(), nome)->isVisible(); }
    int domande() const { return testo("LbDomande").toInt(); }
    int errori() const { return testo("LbErrori").toInt(); }
    QColor fondoAvviso() const { return trova(f.get(), "avviso")->palette().color(QPalette::Window); }

    // The next draw takes this row.
    void riga(int r) { s.caso.metti({(r + 0.5) / f->variante().n}); }

    // A right result: its praise sound draws first, then the next row.
    void risultato(const QString& t, int r) {
        s.caso.metti({0.0});
        riga(r);
        scrivi(t);
    }

    // A click on VIA through the window.
    void via() { clicReale(trova(f.get(), "VIA")); }

    // The focus. The offscreen platform does not give the activation back
    // to the window when the ranking form closes, as a desktop does.
    QWidget* fuoco() {
        if (!QApplication::activeWindow()) {
            f->activateWindow();
            if (!QTest::qWaitForWindowActive(f.get())) return nullptr;
        }
        return QApplication::focusWidget();
    }

    // Types into the box with the focus and presses Enter.
    void scrivi(const QString& t) {
        auto* b = qobject_cast<Casella*>(fuoco());
        QVERIFY2(b, "no box has the focus");
        b->clear();
        QTest::keyClicks(b, t);
        QTest::keyClick(b, Qt::Key_Return);
    }
    void scrivi(const QStringList& celle) {
        for (const QString& c : celle) scrivi(c);
    }
};

// Closes every ranking form shown while it lives, noting its grade and
// the counters it found.
class Classifiche {
public:
    Classifiche() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            voti << trova<QLabel>(d, "RISULTATO")->text();
            if (mentre) mentre();
            QTest::mouseClick(trova<QPushButton>(d, "Command1"), Qt::LeftButton);
        });
        timer_.start();
    }
    QStringList voti;
    std::function<void()> mentre;

private:
    QTimer timer_;
};

// Integer power.
qint64 potenza(qint64 b, qint64 e) {
    qint64 p = 1;
    for (qint64 i = 0; i < e; ++i) p *= b;
    return p;
}

// A number cell: decimal, no sign, blanks or leading zeros.
std::optional<qint64> numero(const QString& t) {
    bool ok = false;
    const qint64 v = t.toLongLong(&ok);
    if (!ok || v < 0 || QString::number(v) != t) return std::nullopt;
    return v;
}

// A line of numbers and operators worked from left to right: the runs
// joined by "*" and ":" first (each division exact), then "+" and "-"
// with no partial result below 0.
struct Lavoro {
    QStringList prodotti;  // the line with every run of * and : computed
    qint64 risultato = 0;
    QString errore;
};

Lavoro lavora(const QList<qint64>& valori, const QStringList& op) {
    Lavoro l;
    qint64 gruppo = valori[0];
    QList<qint64> gruppi;
    QStringList segni;
    for (int k = 0; k < op.size(); ++k) {
        const qint64 v = valori[k + 1];
        if (op[k] == "*") {
            gruppo *= v;
        } else if (op[k] == ":") {
            if (v == 0 || gruppo % v != 0) l.errore = QStringLiteral("%1 : %2 is not exact").arg(gruppo).arg(v);
            else gruppo /= v;
        } else {
            gruppi << gruppo;
            segni << op[k];
            gruppo = v;
        }
    }
    gruppi << gruppo;
    qint64 r = gruppi[0];
    l.prodotti << QString::number(gruppi[0]);
    for (int k = 0; k < segni.size(); ++k) {
        r = segni[k] == "+" ? r + gruppi[k + 1] : r - gruppi[k + 1];
        if (r < 0) l.errore = QStringLiteral("partial result %1").arg(r);
        l.prodotti << segni[k] << QString::number(gruppi[k + 1]);
    }
    l.risultato = r;
    return l;
}

QStringList celle(const std::array<QString, 15>& riga, int da, int a) {
    QStringList c;
    for (int i = da; i <= a; ++i) c << riga[static_cast<std::size_t>(i)];
    return c;
}

}  // namespace

class TstPassaggi : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaApplicazione(); }

    void cleanupTestCase() {
        const QString m = motore::prova::suoniMancanti(motore::prova::suonati());
        QVERIFY2(m.isEmpty(), qPrintable(m));
    }

    // Every row: the powers line is the expression with its powers
    // computed, the multiplication line is the line before it with its
    // runs of * and : computed, the result is that line worked out; every
    // step whole and never negative; every cell in its exact text.
    void tabelle_data() {
        QTest::addColumn<int>("programma");
        QTest::addColumn<int>("riga");
        const char* nomi[] = {"mixedchain", "chainrules"};
        const int righe[] = {23, 21};
        for (int p = 0; p < 2; ++p)
            for (int r = 0; r < righe[p]; ++r) QTest::addRow("%s %d", nomi[p], r) << p << r;
    }
    void tabelle() {
        QFETCH(int, programma);
        QFETCH(int, riga);
        const passaggi::TabelleStadi t =
            passaggi::carica(programma == 0 ? passaggi::righeMiste() : passaggi::righeProprieta());
        QCOMPARE(t.righe, programma == 0 ? 23 : 21);
        const int r = riga;

        QList<qint64> valori;
        QStringList op;
        for (int k = 1; k <= passaggi::kTermini; ++k) {
            const auto n = numero(t.numero(r, k));
            QVERIFY2(n, qPrintable(t.numero(r, k)));
            const QString e = t.esponente(r, k);
            if (e.isEmpty()) {
                valori << *n;
            } else {
                const auto x = numero(e);
                QVERIFY2(x, qPrintable(e));
                valori << potenza(*n, *x);
            }
            if (k < passaggi::kTermini) {
                op << t.operatore(r, k);
                QVERIFY2(QStringList({"+", "-", "*", ":"}).contains(op.last()), qPrintable(op.last()));
            }
        }

        QList<qint64> prima = valori;  // the stage the multiplication line works on
        if (programma == 0) {
            QCOMPARE(t.ultimaPotenze[r], qint16(14));
            QStringList atteso;
            for (int k = 0; k < passaggi::kTermini; ++k) {
                atteso << QString::number(valori[k]);
                if (k < op.size()) atteso << op[k];
            }
            QCOMPARE(celle(t.passaggioPotenze[r], 0, 14), atteso);
            // the next stage works on the powers line as written
            prima.clear();
            for (int i = 0; i <= 14; i += 2) {
                const auto v = numero(t.passaggioPotenze[r][i]);
                QVERIFY(v);
                prima << *v;
            }
        }

        const Lavoro l = lavora(prima, op);
        QVERIFY2(l.errore.isEmpty(), qPrintable(l.errore));
        const int ultima = t.ultimaProdotti[r];
        QVERIFY(ultima % 2 == 0 && ultima >= 2 && ultima <= 12);
        QCOMPARE(celle(t.passaggioProdotti[r], 0, ultima), l.prodotti);
        for (int i = ultima + 1; i <= 13; ++i) QVERIFY(t.passaggioProdotti[r][i].isEmpty());

        // the result is the multiplication line worked out, as written
        QList<qint64> linea;
        QStringList segni;
        for (int i = 0; i <= ultima; ++i) {
            if (i % 2) {
                segni << t.passaggioProdotti[r][i];
                continue;
            }
            const auto v = numero(t.passaggioProdotti[r][i]);
            QVERIFY(v);
            linea << *v;
        }
        const Lavoro fine = lavora(linea, segni);
        QVERIFY2(fine.errore.isEmpty(), qPrintable(fine.errore));
        QCOMPARE(t.risultato(r), QString::number(fine.risultato));
        QCOMPARE(fine.risultato, l.risultato);
    }

    // The start handler draws without repeating: N - 1 different rows,
    // each try on a used row drawn again; then every mark is clear and the
    // next draw may repeat the last row.
    void estrazione_data() {
        QTest::addColumn<Fabbrica>("variante");
        QTest::newRow("mixedchain") << Fabbrica(mixedchain::variante);
        QTest::newRow("chainrules") << Fabbrica(chainrules::variante);
    }
    void estrazione() {
        QFETCH(Fabbrica, variante);
        Banco b(variante);
        const int n = b.f->variante().n;
        QList<int> ordine;
        for (int i = 0; i < n; ++i) ordine << (i * 5 + 3) % n;
        QList<int> visti;
        for (int i = 0; i < n - 1; ++i) {
            for (int u : visti) b.riga(u);  // every used row first
            b.riga(ordine[i]);
            const int prima = b.s.caso.usati;
            i == 0 ? b.via() : b.f->VIA_Click();
            QCOMPARE(b.s.caso.usati - prima, int(visti.size()) + 1);
            QCOMPARE(b.testo("LbCodice"), QString::number(ordine[i]));
            visti << ordine[i];
            const int segnati = int(std::count(b.f->estrazione().esercizioUsato.begin(),
                                               b.f->estrazione().esercizioUsato.end(), 1));
            QCOMPARE(segnati, i == n - 2 ? 0 : i + 1);
        }
        QCOMPARE(b.f->estrazione().esercizioUsato.size(), std::size_t(101));
        b.riga(visti.last());
        b.f->VIA_Click();
        QCOMPARE(b.testo("LbCodice"), QString::number(visti.last()));
        QCOMPARE(int(b.f->estrazione().esercizioUsato[n]), 0);
    }

    // mixedchain, row 0, from the first press of VIA to the ranking form:
    // the expression row, the powers line with a sign typed as "/", a "*"
    // typed where "+" is asked, the multiplication line, a wrong and a
    // right result; two wrong cells grade "buono!".
    void mixedchain() {
        Banco b(mixedchain::variante);
        QCOMPARE(b.testo("avviso"), passaggi::testi::inizio);
        QCOMPARE(b.s.lettore.nomi(), QStringList{"premivia"});
        for (const char* n : {"Frame2", "Frame3", "Text1", "LbTempo", "num_1", "per_1"}) QVERIFY(!b.visibile(n));

        Classifiche c;
        b.riga(0);
        b.via();
        QVERIFY(c.voti.isEmpty());
        QVERIFY(!b.visibile("VIA"));
        QCOMPARE(b.testo("LbCodice"), "0");
        QCOMPARE(b.testo("LbDomande"), "0");
        QCOMPARE(b.testo("LbErrori"), "0");
        const QStringList numeri = {"3", "2", "10", "2", "5", "3", "7", "8"};
        const QStringList esponenti = {"", "2", "", "2", "", "2", "", ""};
        const QStringList operatori = {"per", "meno", "per", "div", "piu", "piu", "meno"};
        for (int k = 1; k <= 8; ++k) {
            QCOMPARE(b.testo(QStringLiteral("num_%1").arg(k)), numeri[k - 1]);
            QCOMPARE(b.testo(QStringLiteral("esp_%1").arg(k)), esponenti[k - 1]);
            if (k == 8) break;
            for (const char* op : {"piu", "meno", "per", "div"})
                QCOMPARE(b.visibile(QStringLiteral("%1_%2").arg(op).arg(k)), operatori[k - 1] == op);
        }
        QCOMPARE(b.testo("meno_2"), "_");
        QVERIFY(b.visibile("LbUguale") && b.visibile("Frame2") && !b.visibile("Frame3"));
        QCOMPARE(b.fuoco(), b.f->tx1(0));
        QVERIFY(!b.f->tx1(1)->isVisible());
        QCOMPARE(b.testo("avviso"), passaggi::testi::numero);
        QCOMPARE(b.fondoAvviso(), colore(passaggi::tinte::chiedeNumero));

        // a right number: locked, counted, the sign asked next
        b.scrivi("3");
        QVERIFY(!b.f->tx1(0)->isEnabled());
        QCOMPARE(b.f->tx1(0)->palette().color(QPalette::Base), colore(passaggi::tinte::form));
        QCOMPARE(b.domande(), 1);
        QCOMPARE(b.testo("avviso"), passaggi::testi::segno);
        QCOMPARE(b.fondoAvviso(), colore(passaggi::tinte::chiedeAltro));
        QCOMPARE(b.fuoco(), b.f->tx1(1));
        QVERIFY(b.s.pausa.pause.isEmpty());  // a cell within the line has no praise pause

        // "*" accepted stands 100 twips below the line
        const int alto = b.f->tx1(0)->y();
        b.scrivi("*");
        QCOMPARE(b.f->tx1(1)->y(), alto + px(100));

        // an empty box is no answer
        b.scrivi("   ");
        QCOMPARE(b.domande(), 2);
        QVERIFY(b.s.pausa.pause.isEmpty());
        b.scrivi("4");

        // "*" where "-" is asked: lowered, wrong, back on the line and empty
        bool abbassata = false;
        b.s.pausa.durante = [&] {
            abbassata = b.f->tx1(3)->y() == alto + px(100);
            QCOMPARE(b.testo("gratifica"), "NO RIPROVA");
        };
        b.scrivi("*");
        QVERIFY(abbassata);
        QCOMPARE(b.f->tx1(3)->y(), alto);
        QVERIFY(b.f->tx1(3)->text().isEmpty());
        QCOMPARE(b.fuoco(), b.f->tx1(3));
        QCOMPARE(b.errori(), 1);
        QCOMPARE(b.domande(), 4);
        QCOMPARE(b.s.lettore.nomi().last(), "sbagliato1");
        QCOMPARE(b.testo("avviso"), passaggi::testi::segno);

        b.scrivi({"-", "10", "*", "4"});
        QCOMPARE(b.f->tx1(5)->y(), alto + px(100));
        b.scrivi("/");  // ":" asked: the slash stands for it
        QCOMPARE(b.f->tx1(7)->text(), ":");
        QVERIFY(!b.f->tx1(7)->isEnabled());
        QCOMPARE(b.f->tx1(7)->y(), alto);
        b.scrivi({"5", "+", "9", "+", "7", "-"});
        b.s.pausa.pause.clear();
        b.scrivi("8");
        // the powers line is complete: praise once, the next line opens
        QCOMPARE(b.s.pausa.pause.size(), 1);
        QCOMPARE(b.domande(), 16);
        QVERIFY(b.visibile("Frame3") && b.visibile("Frame2"));
        QCOMPARE(b.fuoco(), b.f->tx2(0));
        QCOMPARE(b.testo("avviso"), passaggi::testi::numero);
        QVERIFY(b.f->attesoNumero());
        QCOMPARE(b.fondoAvviso(), colore(passaggi::tinte::chiedeAltro));

        b.scrivi({"12", "-", "8", "+", "9", "+", "7", "-", "8"});
        QCOMPARE(b.domande(), 25);
        QVERIFY(b.visibile("Lbuguale3") && b.visibile("Text1"));
        QCOMPARE(b.fuoco(), b.f->text1());
        QCOMPARE(b.testo("avviso"), passaggi::testi::risultato);
        QVERIFY(!b.f->attesoNumero());

        b.scrivi("012");
        QCOMPARE(b.errori(), 2);
        QVERIFY(b.f->text1()->text().isEmpty());
        QCOMPARE(b.fuoco(), b.f->text1());

        // the right result: praise, then the ranking form before row 5
        int domandeAllaClassifica = -1;
        c.mentre = [&] { domandeAllaClassifica = b.f->serie()->m.domande; };
        b.risultato(" 12 ", 5);
        QCOMPARE(c.voti, QStringList{"buono!"});
        QCOMPARE(domandeAllaClassifica, 27);
        QCOMPARE(b.testo("LbDomande"), "0");
        QCOMPARE(b.testo("LbErrori"), "0");
        QCOMPARE(b.testo("LbCodice"), "5");
        QCOMPARE(b.testo("num_1"), "5");
        QVERIFY(!b.visibile("Frame3") && !b.visibile("Text1"));
        QCOMPARE(b.fuoco(), b.f->tx1(0));
        QCOMPARE(b.fondoAvviso(), colore(passaggi::tinte::chiedeNumero));
        for (int i = 1; i < 15; ++i) QCOMPARE(b.f->tx1(i)->y(), alto);

        // CLASSIFICA shows the tally only and gives the cell back its focus
        QTest::mouseClick(trova<QPushButton>(b.f.get(), "Command3"), Qt::LeftButton);
        QCOMPARE(c.voti.size(), 2);
        QCOMPARE(c.voti.last(), "");
        QCOMPARE(b.f->serie()->m.giudizio, 7);
        QCOMPARE(b.fuoco(), b.f->tx1(0));
    }

    // chaintimes, row 0: the powers line given and locked, the "*" cells
    // lowered; a cell with a leading zero and a wrong result are wrong,
    // and the result box gets the focus back; grade "buono!".
    void chaintimes() {
        Banco b(chaintimes::variante);
        Classifiche c;
        b.riga(0);
        b.via();
        const QStringList date = QString("3 * 4 - 10 * 4 : 5 + 9 + 7 - 8").split(' ');
        const int alto = b.f->tx1(0)->y();
        for (int i = 0; i < 15; ++i) {
            QCOMPARE(b.f->tx1(i)->text(), date[i]);
            QVERIFY(b.f->tx1(i)->isVisible() && !b.f->tx1(i)->isEnabled());
            QCOMPARE(b.f->tx1(i)->y(), alto + (date[i] == "*" ? px(100) : 0));
        }
        for (const char* n : {"num_1", "esp_2", "per_1", "LbUguale"}) QVERIFY(!b.visibile(n));
        QVERIFY(b.visibile("Frame2") && b.visibile("Frame3") && b.visibile("lbuguale2"));
        clicReale(b.f->tx1(3));
        QCOMPARE(b.fuoco(), b.f->tx2(0));
        QCOMPARE(b.testo("avviso"), passaggi::testi::numero);
        QCOMPARE(b.fondoAvviso(), colore(passaggi::tinte::chiedeNumero));

        b.scrivi("012");
        QCOMPARE(b.errori(), 1);
        QCOMPARE(b.fuoco(), b.f->tx2(0));
        b.scrivi(" 12");
        QCOMPARE(b.testo("avviso"), passaggi::testi::segno);
        b.scrivi({"-", "8", "+", "9", "+", "7", "-", "8"});
        QCOMPARE(b.testo("avviso"), passaggi::testi::risultato);
        QCOMPARE(b.domande(), 10);

        b.scrivi("11");
        QCOMPARE(b.errori(), 2);
        QVERIFY(b.f->text1()->isVisible() && b.f->text1()->isEnabled());
        QVERIFY(b.f->text1()->text().isEmpty());
        QCOMPARE(b.fuoco(), b.f->text1());

        b.risultato("12", 13);
        QCOMPARE(c.voti, QStringList{"buono!"});
        QCOMPARE(b.testo("LbCodice"), "13");
        QCOMPARE(b.f->tx1(2)->text(), "0");
        QCOMPARE(b.fuoco(), b.f->tx2(0));
    }

    // Inside the pause of a wrong cell and of a right result, FINE ends
    // the program at the first click and a close from outside ends it
    // cleanly; a click on CLASSIFICA and an Enter are dropped, and no
    // ranking form opens after the close.
    void chiudiNellaPausa_data() {
        QTest::addColumn<Fabbrica>("variante");
        QTest::addColumn<bool>("giusta");
        QTest::addColumn<bool>("dallEsterno");
        const std::pair<const char*, Fabbrica> programmi[] = {{"mixedchain", mixedchain::variante},
                                                              {"chaintimes", chaintimes::variante},
                                                              {"chainrules", chainrules::variante}};
        for (const auto& [n, v] : programmi)
            for (bool giusta : {false, true})
                for (bool esterno : {false, true})
                    QTest::addRow("%s, %s, %s", n, giusta ? "right result" : "wrong cell",
                                  esterno ? "window manager" : "FINE")
                        << v << giusta << esterno;
    }
    void chiudiNellaPausa() {
        QFETCH(Fabbrica, variante);
        QFETCH(bool, giusta);
        QFETCH(bool, dallEsterno);
        Banco b(variante, true);
        Classifiche c;
        b.riga(13);
        b.via();
        const auto& t = b.f->tabelle();
        if (giusta) {
            // a wrong cell first, so the series' length is reached
            b.scrivi("x");
            if (b.f->variante().potenze == passaggi::Potenze::Chieste)
                for (int i = 0; i <= 14; ++i) b.scrivi(t.passaggioPotenze[13][i]);
            for (int i = 0; i <= t.ultimaProdotti[13]; ++i) b.scrivi(t.passaggioProdotti[13][i]);
        }
        const int domande = b.f->serie()->m.domande;
        b.s.pausa.pause.clear();
        QPointer<QWidget> vivo = b.f.get();
        b.s.pausa.durante = [&] {
            clicReale(trova(b.f.get(), "Command3"));
            tastoReale(b.f.get(), Qt::Key_Return);
            QVERIFY(!inChiusura());
            if (dallEsterno)
                b.f->windowHandle()->close();
            else
                clicReale(trova(b.f.get(), "FINE"));
            QVERIFY(inChiusura());
            QVERIFY(!b.f->isVisible());
        };
        b.scrivi(giusta ? t.risultato(13) : QStringLiteral("x9"));
        QVERIFY(!b.s.pausa.durante);
        QCOMPARE(b.s.pausa.pause.size(), 1);
        QCOMPARE(b.f->serie()->m.domande, giusta ? 0 : domande + 1);
        QVERIFY(c.voti.isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(vivo);
    }

    // chainrules, row 0 and then row 19: no powers line; its own prompt
    // for a number; a power typed for its value is wrong. The first
    // expression reaches five answers (grade "distinto!! "), the next,
    // flawless, four: no ranking form before the third.
    void chainrules() {
        Banco b(chainrules::variante);
        Classifiche c;
        b.riga(0);
        b.via();
        QCOMPARE(b.testo("num_1"), "3");
        QCOMPARE(b.testo("esp_1"), "5");
        QCOMPARE(b.testo("esp_2"), "");
        QVERIFY(b.visibile("per_1") && b.visibile("div_2") && b.visibile("LbUguale"));
        QVERIFY(!b.visibile("Frame2") && b.visibile("Frame3"));
        QCOMPARE(trova<QGroupBox>(b.f.get(), "Frame3")->title(),
                 "Calcolare  MOLTIPLICAZIONI E DIVISIONI CON LE PROPRIETA' delle POTENZE");
        QCOMPARE(b.fuoco(), b.f->tx2(0));
        QCOMPARE(b.testo("avviso"), passaggi::testi::numeroPotenza);
        QCOMPARE(b.fondoAvviso(), colore(passaggi::tinte::chiedeNumero));

        b.scrivi("3^2");
        QCOMPARE(b.errori(), 1);
        b.scrivi("9");
        QCOMPARE(b.testo("avviso"), passaggi::testi::segno);
        b.scrivi("+");
        QCOMPARE(b.testo("avviso"), passaggi::testi::numeroPotenza);
        QCOMPARE(b.fondoAvviso(), colore(passaggi::tinte::chiedeNumero));
        b.scrivi("1");
        QCOMPARE(b.testo("avviso"), passaggi::testi::risultato);
        QCOMPARE(b.fuoco(), b.f->text1());

        b.risultato("10", 19);
        QCOMPARE(c.voti, QStringList{"distinto!! "});
        QCOMPARE(b.testo("LbCodice"), "19");
        QCOMPARE(b.testo("num_4"), "0");

        b.scrivi({"0", "-", "0"});
        b.risultato("0", 1);
        QCOMPARE(c.voti.size(), 1);
        QCOMPARE(b.testo("LbDomande"), "4");
        QCOMPARE(b.testo("LbCodice"), "1");
    }
    // Every expression of the two programs that show one, at the design
    // size and on wider screens: the pieces stand apart on one line, each
    // exponent raised right after its base, the "=" last, all inside the
    // window.
    void rigaEspressione_data() {
        QTest::addColumn<Fabbrica>("v");
        QTest::addColumn<QSize>("schermo");
        for (QSize s : {QSize(800, 600), QSize(1280, 1024), QSize(1920, 1080)}) {
            QTest::addRow("mixedchain %dx%d", s.width(), s.height()) << Fabbrica(mixedchain::variante) << s;
            QTest::addRow("chainrules %dx%d", s.width(), s.height()) << Fabbrica(chainrules::variante) << s;
        }
    }
    void rigaEspressione() {
        QFETCH(Fabbrica, v);
        QFETCH(QSize, schermo);
        ServiziFinti s;
        s.schermo.dimensione = schermo;
        Form1 f(v());
        f.resize(schermo);
        f.show();
        QVERIFY(QTest::qWaitForWindowExposed(&f));
        f.serie()->timer()->stop();
        for (int r = 0; r < f.variante().n; ++r) {
            auto& marche = f.estrazione().esercizioUsato;
            std::fill(marche.begin(), marche.end(), qint8(0));
            s.caso.metti({(r + 0.5) / f.variante().n});
            f.VIA_Click();
            QCOMPARE(f.espressioneCorrente(), r);
            std::vector<apici::Pezzo> riga;
            for (int k = 1; k <= passaggi::kTermini; ++k) {
                riga.push_back({trova(&f, QStringLiteral("num_%1").arg(k)), apici::Ruolo::Termine});
                riga.push_back({trova(&f, QStringLiteral("esp_%1").arg(k)), apici::Ruolo::Esponente});
                if (k < passaggi::kTermini)
                    for (const char* o : {"piu", "meno", "per", "div"})
                        riga.push_back({trova(&f, QStringLiteral("%1_%2").arg(QLatin1String(o)).arg(k)),
                                        apici::Ruolo::Segno});
            }
            riga.push_back({trova(&f, "LbUguale"), apici::Ruolo::Segno});
            QVERIFY(trova(&f, "LbUguale")->isVisible());
            const QString errore = apici::prova::verificaRiga(riga, f.rect());
            QVERIFY2(errore.isEmpty(), qPrintable(QStringLiteral("row %1: %2").arg(r).arg(errore)));
        }
    }
};

QTEST_MAIN(TstPassaggi)
#include "tst_passaggi.moc"
