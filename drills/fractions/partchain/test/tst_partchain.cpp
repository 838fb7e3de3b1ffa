// partchain: its tables re-derived with exact fractions, and its form
// driven as a pupil would through every step of an exercise.

#include "form1.h"
#include "modulo1.h"
#include "testi.h"

#include "comune/tabelle.h"

#include "frame/avvio.h"
#include "frame/clic.h"
#include "frame/falsi.h"
#include "frame/ridimschermo.h"
#include "frame/unita.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QTest>
#include <QTimer>

#include <numeric>

using namespace frame;
using frazioni::cella;
using partchain::Form1;

namespace {

// Exact fractions, always in lowest terms with a positive denominator.
struct Q {
    qint64 n = 0, d = 1;
    Q(qint64 a = 0, qint64 b = 1) {
        const qint64 g = std::gcd(a, b);
        n = (b < 0 ? -a : a) / g;
        d = (b < 0 ? -b : b) / g;
    }
    friend Q operator+(Q a, Q b) { return {a.n * b.d + b.n * a.d, a.d * b.d}; }
    friend Q operator-(Q a, Q b) { return {a.n * b.d - b.n * a.d, a.d * b.d}; }
    friend Q operator*(Q a, Q b) { return {a.n * b.n, a.d * b.d}; }
    friend bool operator==(Q a, Q b) { return a.n == b.n && a.d == b.d; }
};

// A table number: decimal digits, no sign, no leading zero.
qint64 intero(const QString& s) {
    bool ok = false;
    const qint64 v = s.toLongLong(&ok);
    if (!ok || s.isEmpty() || QString::number(v) != s || v <= 0) {
        qWarning() << "not a table number:" << s;
        return -1;
    }
    return v;
}

const QSet<int> kTreFrazioni{0, 2, 4, 6, 8, 11, 13, 14, 15, 16, 20};
const QSet<int> kGiaRidotte{1, 4, 6, 10, 13, 17, 18, 19};

// The fake random value that draws row r of 21 on a fresh form.
double perRiga(int r) { return (r + 0.5) / partchain::numeroRighe; }

QString testoDi(QWidget* f, const QString& nome) { return trova<QLabel>(f, nome)->text(); }
bool visibile(QWidget* f, const QString& nome) { return trova(f, nome)->isVisible(); }

// Runs fn on the ranking form once it is shown, then presses PROSEGUI.
void allaClassifica(std::function<void(QDialog*)> fn) {
    QTimer::singleShot(0, [fn] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(d);
        fn(d);
        QTest::mouseClick(trova<QPushButton>(d, "Command1"), Qt::LeftButton);
    });
}

struct Banco {
    ServiziFinti s;
    std::unique_ptr<Form1> f;
    explicit Banco(QSize schermo = {px(12000), px(9000)}) {
        s.schermo.dimensione = schermo;
        f = std::make_unique<Form1>();
        f->show();
        QApplication::setActiveWindow(f.get());
    }
    int domande() const { return f->serie->m.domande; }
    int errori() const { return f->serie->m.errori; }
    void via(int riga) {
        s.caso.metti({perRiga(riga)});
        QTest::mouseClick(trova<QPushButton>(f.get(), "VIA"), Qt::LeftButton);
    }
    // A click on the term through the window, as the pupil makes it.
    void clic(int i) { clicReale(f->dati(i)); }
    // Types into the box that has the focus, which must be atteso, and presses Enter.
    void scrivi(const QString& atteso, const QString& testo) {
        QWidget* w = QApplication::focusWidget();
        QVERIFY2(w && w->objectName() == atteso, qPrintable(w ? w->objectName() : QStringLiteral("nessuno")));
        QTest::keyClicks(w, testo);
        QTest::keyClick(w, Qt::Key_Return);
    }
    Casella* casella(const QString& nome) const { return trova<Casella>(f.get(), nome); }
};

QColor sfondoCasella(QLineEdit* c) { return c->palette().color(QPalette::Base); }

// Every step of row r answered right, from the cancellations to the last
// step before the one that ends the exercise; returns that last box and its answer.
std::pair<QString, QString> risolviFinoAllUltimo(Banco& b, int r) {
    for (int i = 0; i < 14; ++i) {
        const int v = cella(partchain::tabellaSemplificazioni, r, i);
        if (v <= 0) continue;
        b.clic(i);
        b.scrivi(QStringLiteral("txsemp_%1").arg(i), QString::number(v));
    }
    for (int i = 0; i < 11 && !cella(partchain::tabellaMoltiplicazioni, r, i).isEmpty(); ++i)
        b.scrivi(QStringLiteral("Text5_%1").arg(i), cella(partchain::tabellaMoltiplicazioni, r, i));
    b.scrivi("Text1", cella(partchain::tabellaDenominatore, r, 7));
    for (int i = 0; i < 7 && !cella(partchain::tabellaDenominatore, r, i).isEmpty(); ++i)
        b.scrivi(QStringLiteral("Nx_%1").arg(i), cella(partchain::tabellaDenominatore, r, i));
    if (cella(partchain::tabellaRisultato, r, 1).isEmpty()) return {"Text2", cella(partchain::tabellaRisultato, r, 0)};
    b.scrivi("Text2", cella(partchain::tabellaRisultato, r, 0));
    b.scrivi("Text3", cella(partchain::tabellaRisultato, r, 1));
    return {"Text4", cella(partchain::tabellaRisultato, r, 2)};
}

}  // namespace

class TstPartchain : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaApplicazione(); }

    // Every cell of the five tables, from the expression: the cancelled
    // values keep every term's value, the multiplications give fractions in
    // lowest terms, the numerators over the least common multiple of their
    // denominators, the result over it equals the expression, and the
    // reduced result is in lowest terms.
    void tabelle_data() {
        QTest::addColumn<int>("r");
        for (int r = 0; r < partchain::numeroRighe; ++r) QTest::addRow("riga %d", r) << r;
    }
    void tabelle() {
        using namespace partchain;
        QFETCH(int, r);
        // the expression as posed, and after the cancellations
        std::array<qint64, 14> posto{}, semplificato{};
        QStringList operatori;
        int daSemplificare = 0;
        for (int i = 0; i < 14; ++i) {
            const int s = cella(tabellaSemplificazioni, r, i);
            if (i % 3 == 2) {
                operatori << cella(tabellaEsercizi, r, i);
                QVERIFY(QStringList({"+", "-", "*"}).contains(operatori.last()));
                QCOMPARE(s, 0);
                continue;
            }
            posto[i] = intero(cella(tabellaEsercizi, r, i));
            QVERIFY(posto[i] > 0);
            QVERIFY(s >= 0);
            if (s > 0) {
                // a proper divisor of its term
                QVERIFY(s < posto[i] && posto[i] % s == 0);
                ++daSemplificare;
            }
            semplificato[i] = s > 0 ? s : posto[i];
        }
        QVERIFY(daSemplificare >= 4 && daSemplificare <= 10);
        for (int c : {14, 15}) QCOMPARE(cella(tabellaSemplificazioni, r, c), qint16(0));

        // the terms of the sum: a fraction or a product of two
        const auto frazione = [](const std::array<qint64, 14>& t, int k) { return Q(t[3 * k], t[3 * k + 1]); };
        QList<Q> termini, prodotti;
        QStringList segni;
        for (int k = 0; k < 5; ++k) {
            Q valore = frazione(posto, k);
            Q dopo = frazione(semplificato, k);
            qint64 num = semplificato[3 * k], den = semplificato[3 * k + 1];
            if (k < 4 && operatori[k] == "*") {
                QVERIFY2(k == 3 || operatori[k + 1] != "*", "two products side by side");
                valore = valore * frazione(posto, k + 1);
                dopo = dopo * frazione(semplificato, k + 1);
                num *= semplificato[3 * k + 3];
                den *= semplificato[3 * k + 4];
                if (k < 3) segni << operatori[k + 1];
                ++k;
            } else if (k < 4) {
                segni << operatori[k];
            }
            QVERIFY(dopo == valore);
            // the product of the cancelled numbers is in lowest terms already
            QCOMPARE(std::gcd(num, den), qint64(1));
            termini << valore;
            prodotti << Q(num, den);
        }
        QCOMPARE(termini.size(), kTreFrazioni.contains(r) ? 3 : 4);

        // after the multiplications
        for (int j = 0; j < termini.size(); ++j) {
            QCOMPARE(intero(cella(tabellaMoltiplicazioni, r, 3 * j)), prodotti[j].n);
            QCOMPARE(intero(cella(tabellaMoltiplicazioni, r, 3 * j + 1)), prodotti[j].d);
            if (j + 1 < termini.size()) QCOMPARE(cella(tabellaMoltiplicazioni, r, 3 * j + 2), segni[j]);
        }
        for (int c = 3 * int(termini.size()) - 1; c < 16; ++c) QCOMPARE(cella(tabellaMoltiplicazioni, r, c), QString());

        // over the least common denominator
        qint64 mcm = 1;
        for (const Q& p : prodotti) mcm = std::lcm(mcm, p.d);
        QCOMPARE(intero(cella(tabellaDenominatore, r, 7)), mcm);
        qint64 somma = 0;
        for (int j = 0; j < termini.size(); ++j) {
            const qint64 n = prodotti[j].n * (mcm / prodotti[j].d);
            QCOMPARE(intero(cella(tabellaDenominatore, r, 2 * j)), n);
            if (j > 0) QCOMPARE(cella(tabellaDenominatore, r, 2 * j - 1), segni[j - 1]);
            somma = j == 0 || segni[j - 1] == "+" ? somma + n : somma - n;
            QVERIFY2(somma > 0, "a running total is not positive");
        }
        for (int c = 2 * int(termini.size()) - 1; c < 7; ++c) QCOMPARE(cella(tabellaDenominatore, r, c), QString());
        for (int c = 8; c < 11; ++c) QCOMPARE(cella(tabellaDenominatore, r, c), QString());

        // the result equals the expression, read with products first
        Q valore = termini[0];
        for (int j = 1; j < termini.size(); ++j)
            valore = segni[j - 1] == "+" ? valore + termini[j] : valore - termini[j];
        QCOMPARE(intero(cella(tabellaRisultato, r, 0)), somma);
        QVERIFY(Q(somma, mcm) == valore);
        const qint64 g = std::gcd(somma, mcm);
        QCOMPARE(g == 1, kGiaRidotte.contains(r));
        if (g == 1) {
            QCOMPARE(cella(tabellaRisultato, r, 1), QString());
            QCOMPARE(cella(tabellaRisultato, r, 2), QString());
        } else {
            QCOMPARE(intero(cella(tabellaRisultato, r, 1)), valore.n);
            QCOMPARE(intero(cella(tabellaRisultato, r, 2)), valore.d);
        }
    }

    // Before the first start only the prompt and the bottom bar show.
    void avvio() {
        Banco b;
        Form1* f = b.f.get();
        QCOMPARE(testoDi(f, "avviso"), QStringLiteral("Clicca sul tasto VIA per iniziare."));
        QCOMPARE(b.s.lettore.nomi(), QStringList{"premivia"});
        for (const char* n : {"VIA", "LbDomande", "LbErrori", "Command3", "FINE", "LbCodice", "avviso"})
            QVERIFY2(visibile(f, n), n);
        for (const char* n : {"Command1", "Command2", "LbTempo", "LbUguale", "gratifica", "Frame2", "Frame3",
                              "Frame5", "espressione", "Text1"})
            QVERIFY2(!visibile(f, n), n);
        for (int i = 0; i < 14; ++i) QVERIFY(!f->dati(i)->isVisible() && !f->txsemp(i)->isVisible());
        QCOMPARE(testoDi(f, "LbDomande"), QStringLiteral("domande"));
        QCOMPARE(registro().numeroControlli, 100);
        QVERIFY(!registro().elencoControlli[28] && !registro().elencoControlli[100]);
    }

    // Row 0 from the first start to the next exercise, with one wrong answer
    // at every stage; the ranking of the finished exercise comes first.
    void esercizioCompleto() {
        Banco b;
        Form1* f = b.f.get();
        b.via(0);
        QVERIFY(!visibile(f, "VIA"));
        QCOMPARE(testoDi(f, "LbCodice"), QStringLiteral("0"));
        QCOMPARE(testoDi(f, "avviso"), partchain::testi::cliccaTermini);
        QCOMPARE(trova(f, "avviso")->palette().color(QPalette::Window), colore(0xFFFFC0));
        QStringList righe;
        for (int i = 0; i < 14; ++i) righe << f->dati(i)->text();
        QCOMPARE(righe.join(' '), QStringLiteral("3 4 + 5 2 * 4 15 - 1 14 * 7 2"));
        for (int k = 0; k < 5; ++k) QVERIFY(visibile(f, QStringLiteral("linea_%1").arg(k)));
        QCOMPARE(f->semplificazioniAttese, 6);
        QCOMPARE(b.s.orologio.t, f->serie->m.inizioSerie);

        // cancelling: a term with nothing to cancel, then the 5
        b.clic(0);
        QCOMPARE(b.domande(), 1);
        QCOMPARE(b.errori(), 1);
        QVERIFY(!visibile(f, "Label7_0") && !f->txsemp(0)->isVisible());
        b.clic(3);
        QVERIFY(visibile(f, "Label7_3") && f->txsemp(3)->isVisible());
        QCOMPARE(testoDi(f, "avviso"), partchain::testi::scriviNumero);
        QCOMPARE(b.domande(), 1);
        b.scrivi("txsemp_3", "2");
        QCOMPARE(b.errori(), 2);
        QCOMPARE(f->txsemp(3)->text(), QString());
        b.scrivi("txsemp_3", " 1 ");
        QVERIFY(!f->txsemp(3)->isEnabled());
        QCOMPARE(sfondoCasella(f->txsemp(3)), colore(0xC0FFC0));
        QCOMPARE(testoDi(f, "avviso"), partchain::testi::prosegui);
        QCOMPARE(b.domande(), 3);
        QCOMPARE(f->semplificazioniFatte, 1);
        for (auto [i, v] : {std::pair{4, "1"}, {6, "2"}, {7, "3"}, {10, "2"}}) {
            b.clic(i);
            b.scrivi(QStringLiteral("txsemp_%1").arg(i), v);
        }
        QVERIFY(!visibile(f, "Frame5"));
        b.clic(12);
        b.scrivi("txsemp_12", "1");
        QCOMPARE(testoDi(f, "avviso"), partchain::testi::trascrivi);
        QVERIFY(visibile(f, "Frame5"));
        QCOMPARE(b.domande(), 8);
        QCOMPARE(b.errori(), 2);

        // the multiplications
        for (int i = 0; i < 7; ++i)
            b.scrivi(QStringLiteral("Text5_%1").arg(i), cella(partchain::tabellaMoltiplicazioni, 0, i));
        QVERIFY(visibile(f, "Li1_0") && visibile(f, "Li1_2") && !visibile(f, "Li1_3"));
        b.scrivi("Text5_7", "8");
        QCOMPARE(b.errori(), 3);
        b.scrivi("Text5_7", "4");
        QCOMPARE(testoDi(f, "avviso"), partchain::testi::scriviMcm);
        QCOMPARE(testoDi(f, "espressione"), partchain::testi::barraTre);
        QVERIFY(!f->Text5(8)->isVisible());
        QCOMPARE(b.casella("Text1")->x(), px(1935));

        // the least common denominator and the numerators over it
        b.scrivi("Text1", "24");
        QCOMPARE(b.errori(), 4);
        b.scrivi("Text1", "12");
        QCOMPARE(testoDi(f, "avviso"), partchain::testi::calcolaNumeratore);
        b.scrivi("Nx_0", "9");
        b.scrivi("Nx_1", "+");
        b.scrivi("Nx_2", "8");
        b.scrivi("Nx_3", "+");
        QCOMPARE(b.errori(), 5);
        b.scrivi("Nx_3", "-");
        b.scrivi("Nx_4", "3");
        QVERIFY(visibile(f, "Frame3"));
        QCOMPARE(testoDi(f, "Label6"), QStringLiteral("12"));
        QVERIFY(!f->Nx(5)->isVisible() && !f->Nx(6)->isVisible());

        // the result and its reduction
        b.scrivi("Text2", "014");
        QCOMPARE(b.errori(), 6);
        b.scrivi("Text2", "14");
        QCOMPARE(testoDi(f, "avviso"), QStringLiteral("Riduci ai partshrink il risultato."));
        b.scrivi("Text3", "14");
        b.scrivi("Text3", "7");
        QCOMPARE(testoDi(f, "avviso"), QStringLiteral("Riduci ai partshrink il risultato."));
        b.scrivi("Text4", "12");
        QCOMPARE(b.errori(), 8);
        const int domande = b.domande();
        QString voto, avvisoAllaClassifica;
        bool pulito = false;
        allaClassifica([&](QDialog* d) {
            voto = testoDi(d, "RISULTATO");
            avvisoAllaClassifica = testoDi(f, "avviso");
            pulito = !visibile(f, "Frame5") && !visibile(f, "Frame2") && !visibile(f, "Frame3") &&
                     !f->dati(0)->isVisible();
            QCOMPARE(b.domande(), domande + 2);
        });
        // two praise sounds, then the draw of row 1
        b.s.caso.metti({0, 0, perRiga(1)});
        b.scrivi("Text4", "6");
        QCOMPARE(voto, QStringLiteral("esercitati!"));
        QCOMPARE(avvisoAllaClassifica, QStringLiteral("L'espressione è terminata BENE!!"));
        QVERIFY(pulito);
        // the next exercise, counters back to 0, the other prompt colour
        QCOMPARE(testoDi(f, "LbDomande"), QStringLiteral("0"));
        QCOMPARE(testoDi(f, "LbErrori"), QStringLiteral("0"));
        QCOMPARE(testoDi(f, "LbCodice"), QStringLiteral("1"));
        QCOMPARE(trova(f, "avviso")->palette().color(QPalette::Window), colore(0xC0FFFF));
        QCOMPARE(testoDi(f, "avviso"), partchain::testi::cliccaTermini);
        QVERIFY(!f->txsemp(3)->isVisible() && !visibile(f, "Label7_3"));
        QCOMPARE(sfondoCasella(f->txsemp(3)), QApplication::palette().color(QPalette::Base));
        QCOMPARE(f->semplificazioniFatte, 0);
        QCOMPARE(b.casella("Text1")->x(), px(2655));
        QVERIFY(!QApplication::focusWidget() || QApplication::focusWidget() == f);
        // nor does a button take it when the form is active again after the ranking
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(f);
        QVERIFY(!qobject_cast<QAbstractButton*>(QApplication::focusWidget()));
    }

    // Every row answered right through the handlers: the chain reads the
    // right cells and ends with the right closing words.
    void ogniRiga_data() { tabelle_data(); }
    void ogniRiga() {
        QFETCH(int, r);
        Banco b;
        b.via(r);
        QCOMPARE(b.f->esercizioCorrente(), r);
        const auto [ultima, risposta] = risolviFinoAllUltimo(b, r);
        QCOMPARE(b.errori(), 0);
        const int tre = kTreFrazioni.contains(r);
        QCOMPARE(b.f->Text5(10)->isVisible(), !tre);
        QCOMPARE(b.casella("Text1")->x(), px(tre ? 1935 : 2655));
        QCOMPARE(b.f->Nx(6)->isVisible(), !tre);
        const bool intero = cella(partchain::tabellaRisultato, r, 2) == "1";
        // the praise that closes the exercise: the finished row in view
        const std::function<void()> controllo = [&] {
            QCOMPARE(testoDi(b.f.get(), "avviso"), ultima == "Text2" ? partchain::testi::terminataSubito
                                                                      : partchain::testi::terminataRidotta);
            QCOMPARE(visibile(b.f.get(), "Text4"), ultima == "Text4" && !intero);
            QCOMPARE(visibile(b.f.get(), "Label8"), ultima == "Text4" && !intero);
        };
        // in Text2 the closing words come after the first praise
        if (ultima == "Text2")
            b.s.pausa.durante = [&] { b.s.pausa.durante = controllo; };
        else
            b.s.pausa.durante = controllo;
        int domande = 0;
        allaClassifica([&](QDialog*) { domande = b.domande(); });
        b.scrivi(ultima, risposta);
        // every step counted once, the closing step twice
        int passi = 0;
        for (int i = 0; i < 14; ++i) passi += cella(partchain::tabellaSemplificazioni, r, i) > 0;
        passi += tre ? 8 + 1 + 5 : 11 + 1 + 7;
        passi += ultima == "Text2" ? 2 : 1 + 1 + 2;
        QCOMPARE(domande, passi);
    }

    // A term already accepted: a wrong answer that changes nothing, and its
    // value is never counted twice; the step ends only when every term is in.
    void accettatoUnaVolta() {
        Banco b;
        Form1* f = b.f.get();
        b.via(0);
        b.clic(3);
        b.scrivi("txsemp_3", "1");
        for (int volta = 0; volta < 3; ++volta) {
            b.clic(3);
            QCOMPARE(f->txsemp(3)->text(), QStringLiteral("1"));
            QVERIFY(!f->txsemp(3)->isEnabled());
            QCOMPARE(sfondoCasella(f->txsemp(3)), colore(0xC0FFC0));
            QCOMPARE(f->semplificazioniFatte, 1);
        }
        QCOMPARE(b.errori(), 3);
        // two terms open at once, answered in either order
        b.clic(4);
        b.clic(6);
        QCOMPARE(QApplication::focusWidget(), f->txsemp(6));
        b.scrivi("txsemp_6", "2");
        f->txsemp(4)->setFocus();
        b.scrivi("txsemp_4", "1");
        // a second click on an open term empties it and focuses it again
        b.clic(7);
        QTest::keyClicks(f->txsemp(7), "9");
        b.clic(7);
        QCOMPARE(f->txsemp(7)->text(), QString());
        b.scrivi("txsemp_7", "3");
        b.clic(10);
        b.scrivi("txsemp_10", "2");
        QCOMPARE(f->semplificazioniFatte, 5);
        QVERIFY(!visibile(f, "Frame5"));
        // after the step, every click on a term is wrong and opens nothing
        b.clic(12);
        b.scrivi("txsemp_12", "1");
        QVERIFY(visibile(f, "Frame5"));
        const int errori = b.errori();
        for (int i : {3, 12, 0, 2}) b.clic(i);
        QCOMPARE(b.errori(), errori + 4);
        QCOMPARE(f->semplificazioniFatte, 6);
        QCOMPARE(QApplication::focusWidget(), f->Text5(0));
    }

    // The cancelled value is read as a whole number: blanks and a leading
    // zero are fine; a fraction, a number too large, letters after it or a
    // word are wrong; an empty or blank box is no answer.
    void valoreSemplificato_data() {
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("domande");
        QTest::addColumn<int>("errori");
        QTest::newRow("giusto") << "1" << 1 << 0;
        QTest::newRow("spazi") << " 1 " << 1 << 0;
        QTest::newRow("zero davanti") << "01" << 1 << 0;
        QTest::newRow("virgola") << "1,0" << 1 << 0;
        QTest::newRow("non intero") << "1,5" << 1 << 1;
        QTest::newRow("quasi intero") << "1.00000001" << 1 << 1;
        QTest::newRow("troppo grande") << QString(60, u'9') << 1 << 1;
        QTest::newRow("lettere dopo") << "1a" << 1 << 1;
        QTest::newRow("altro valore") << "5" << 1 << 1;
        QTest::newRow("vuoto") << "" << 0 << 0;
        QTest::newRow("solo spazi") << "  " << 0 << 0;
        QTest::newRow("parola") << "uno" << 1 << 1;
    }
    void valoreSemplificato() {
        QFETCH(QString, testo);
        QFETCH(int, domande);
        QFETCH(int, errori);
        Banco b;
        b.via(0);
        b.clic(3);
        b.scrivi("txsemp_3", testo);
        QCOMPARE(b.domande(), domande);
        QCOMPARE(b.errori(), errori);
        QCOMPARE(b.f->txsemp(3)->isEnabled(), !(domande && !errori));
        if (errori) QCOMPARE(b.f->txsemp(3)->text(), QString());
    }

    // Boxes compared as text: no answer on an empty or blank box; any other
    // text is judged, a word where a number is expected included.
    void caselleDiTesto() {
        Banco b;
        b.via(0);
        for (auto [i, v] : {std::pair{3, "1"}, {4, "1"}, {6, "2"}, {7, "3"}, {10, "2"}, {12, "1"}}) {
            b.clic(i);
            b.scrivi(QStringLiteral("txsemp_%1").arg(i), v);
        }
        const int domande = b.domande();
        // no answer: nothing counted, the text stays
        b.scrivi("Text5_0", "   ");
        QCOMPARE(b.domande(), domande);
        QCOMPARE(b.f->Text5(0)->text(), QStringLiteral("   "));
        b.f->Text5(0)->clear();
        b.scrivi("Text5_0", " 3");
        b.scrivi("Text5_1", "4 ");
        b.scrivi("Text5_2", "*");
        QCOMPARE(b.errori(), 1);
        QCOMPARE(b.f->Text5(2)->text(), QString());
        b.scrivi("Text5_2", "");
        QCOMPARE(b.domande(), domande + 3);
        b.scrivi("Text5_2", "+");
        b.scrivi("Text5_3", "4");  // unreduced 4/6 where 2/3 is expected
        QCOMPARE(b.errori(), 2);
        // keys other than Enter only type
        QCOMPARE(b.f->Text5(3)->text(), QString());
        QTest::keyClicks(b.f->Text5(3), "2x");
        QCOMPARE(b.f->Text5(3)->text(), QStringLiteral("2x"));
        QCOMPARE(b.domande(), domande + 5);
    }

    // The moved LCD box keeps its place at every screen size and through
    // resizes; the other boxes keep theirs.
    void spostamenti_data() {
        QTest::addColumn<QSize>("schermo");
        QTest::newRow("design") << QSize(px(12000), px(9000));
        QTest::newRow("1280x1024") << QSize(1280, 1024);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void spostamenti() {
        QFETCH(QSize, schermo);
        Banco b(schermo);
        b.via(0);
        risolviFinoAllUltimo(b, 0);
        auto* t1 = b.casella("Text1");
        auto* nx2 = b.f->Nx(2);
        const auto controlla = [&](QSize d) {
            // Text1 under Nx(2), at the same scaled left
            QVERIFY2(std::abs(t1->x() - nx2->x()) <= 1, qPrintable(QStringLiteral("%1 %2").arg(t1->x()).arg(nx2->x())));
            QVERIFY(t1->y() > nx2->y() + nx2->height() / 2);
            QVERIFY(b.f->rect().contains(trova(b.f.get(), "Frame3")->geometry()));
            QCOMPARE(b.f->size(), d);
        };
        controlla(schermo);
        for (QSize d : {QSize(1920, 1080), QSize(1024, 768), schermo}) {
            b.f->resize(d);
            riadatta();
            controlla(d);
        }
    }

    // The bars of the result show below their boxes whatever the screen's
    // proportions: a dark stroke right under each box, under most of it.
    void barreDelRisultato_data() { spostamenti_data(); }
    void barreDelRisultato() {
        QFETCH(QSize, schermo);
        Banco b(schermo);
        b.via(0);
        risolviFinoAllUltimo(b, 0);
        auto* cornice = trova(b.f.get(), "Frame3");
        const QImage img = cornice->grab().toImage();
        for (auto [barra, casella] : {std::pair{"Label5", "Text2"}, std::pair{"Label8", "Text3"}}) {
            const QRect l = trova(cornice, barra)->geometry(), c = trova(cornice, casella)->geometry();
            QVERIFY(trova(cornice, barra)->isVisible());
            bool vista = false;
            for (int y = c.bottom() + 1; y <= l.bottom() && !vista; ++y) {
                int scuri = 0;
                for (int x = c.left(); x <= c.right(); ++x) scuri += qGray(img.pixel(x, y)) < 100;
                vista = scuri >= c.width() / 2;
            }
            QVERIFY2(vista, barra);
        }
    }

    // CLASSIFICA shows the tallies without touching the counters; FINE is
    // bound to the close.
    void classificaSolaLettura() {
        Banco b;
        b.via(0);
        b.clic(0);
        QCOMPARE(b.errori(), 1);
        allaClassifica([](QDialog*) {});
        QTest::mouseClick(trova<QPushButton>(b.f.get(), "Command3"), Qt::LeftButton);
        QCOMPARE(b.errori(), 1);
        QCOMPARE(b.domande(), 1);
        QCOMPARE(b.f->serie->m.giudizio, 7);
    }

    // During a feedback pause a click or Enter is not judged.
    void pausaSenzaRisposte() {
        Banco b;
        b.via(0);
        b.clic(3);
        b.s.pausa.durante = [&] {
            b.clic(4);
            b.clic(0);
            QTest::keyClick(b.f->txsemp(3), Qt::Key_Return);
        };
        b.scrivi("txsemp_3", "1");
        QCOMPARE(b.domande(), 1);
        QCOMPARE(b.errori(), 0);
        QVERIFY(!b.f->txsemp(4)->isVisible());
    }

    // "FINE" or a close from the window manager inside a pause, that of a
    // wrong click on a term or the praise that ends an exercise: the
    // program ends, the form outlives its handler, no ranking form opens.
    void chiudiNellaPausa_data() {
        QTest::addColumn<bool>("allaFine");
        QTest::addColumn<bool>("dallEsterno");
        QTest::newRow("termine, FINE") << false << false;
        QTest::newRow("termine, window manager") << false << true;
        QTest::newRow("fine esercizio, FINE") << true << false;
        QTest::newRow("fine esercizio, window manager") << true << true;
    }
    void chiudiNellaPausa() {
        QFETCH(bool, allaFine);
        QFETCH(bool, dallEsterno);
        Banco b;
        mostraPienoSchermo(b.f.get());
        QVERIFY(QTest::qWaitForWindowExposed(b.f.get()));
        b.via(0);
        std::pair<QString, QString> ultima;
        if (allaFine) ultima = risolviFinoAllUltimo(b, 0);
        QPointer<QWidget> vivo = b.f.get();
        const int pause = b.s.pausa.pause.size();
        b.s.pausa.durante = [&] {
            QVERIFY(!inChiusura());
            if (dallEsterno)
                b.f->windowHandle()->close();
            else
                clicReale(trova(b.f.get(), "FINE"));
            QVERIFY(inChiusura());
            QVERIFY(!b.f->isVisible());
        };
        bool classifica = false;
        QTimer::singleShot(0, [&] { classifica = QApplication::activeModalWidget(); });
        if (allaFine)
            b.scrivi(ultima.first, ultima.second);
        else
            b.clic(0);
        QVERIFY(!b.s.pausa.durante);
        QCOMPARE(b.s.pausa.pause.size(), pause + 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(vivo);
        QCoreApplication::processEvents();
        QVERIFY(!classifica);
        QCOMPARE(b.f->serie->m.contaGiudizi, (std::array<qint32, 5>{}));
    }

    // Every sound played is in the generated folder.
    void suoni() {
        const QString bin = qEnvironmentVariable("PALESTRA_BIN");
        if (bin.isEmpty()) QSKIP("PALESTRA_BIN not set");
        if (!QFileInfo::exists(bin + "/suoni/premivia.wav")) QSKIP("no generated sounds");
        Banco b;
        b.via(0);
        b.clic(0);
        b.clic(3);
        b.scrivi("txsemp_3", "1");
        QStringList nomi = b.s.lettore.nomi();
        nomi.removeDuplicates();
        QVERIFY(nomi.contains("premivia") && nomi.contains("sbagliato1"));
        for (const QString& n : nomi) QVERIFY2(QFileInfo::exists(bin + "/suoni/" + n + ".wav"), qPrintable(n));
    }
};

QTEST_MAIN(TstPartchain)
#include "tst_partchain.moc"
