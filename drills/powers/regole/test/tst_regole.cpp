// equalfoot, equaltop and raisetwice driven as a pupil would: VIA, the
// base typed into Text1, the exponent into Text2, Enter.

#include "equalfoot.h"
#include "equaltop.h"
#include "raisetwice.h"

#include "prova/verifica_riga.h"

#include "frame/avvio.h"
#include "frame/clic.h"
#include "frame/falsi.h"
#include "frame/unita.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QRandomGenerator>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace frame;
using regole::FormRegole;

namespace {

enum class Programma { Equalfoot, Equaltop, Raisetwice };
enum class Atteso { Giusta, Sbagliata, Nessuna };

// The value that makes Int(Rnd * k + c) give v.
double valore(double k, double c, int v) { return (v - c + 0.5) / k; }

struct Banco {
    ServiziFinti s;
    std::unique_ptr<FormRegole> f;
    Programma p;

    explicit Banco(Programma programma, QSize schermo = {800, 600}) : p(programma) {
        s.schermo.dimensione = schermo;
        if (p == Programma::Equalfoot) f.reset(equalfoot::crea());
        else if (p == Programma::Equaltop) f.reset(equaltop::crea());
        else f.reset(new raisetwice::Form1);
    }
    regole::FormTabella* tabella() const { return static_cast<regole::FormTabella*>(f.get()); }
    raisetwice::Form1* potenza() const { return static_cast<raisetwice::Form1*>(f.get()); }

    QString testo(const QString& nome) const { return trova<QLabel>(f.get(), nome)->text(); }
    QWidget* w(const QString& nome) const { return trova(f.get(), nome); }
    Casella* box(int k) const { return trova<Casella>(f.get(), QStringLiteral("Text%1").arg(k)); }
    int domande() const { return f->serie()->m.domande; }
    int errori() const { return f->serie()->m.errori; }

    // The draw of the next expression: the row (equalfoot, equaltop) or
    // the base and exponents (raisetwice).
    void prossima(int riga, int interno = 0, int esterno = 0) {
        if (p == Programma::Raisetwice)
            s.caso.metti({valore(11, 0, riga), valore(riga ? 11 : 10, riga ? 0 : 1, interno),
                          valore(riga ? 11 : 10, riga ? 0 : 1, esterno)});
        else
            s.caso.metti({valore(regole::kRighe, 0, riga)});
    }
    void via(int riga, int interno = 0, int esterno = 0) {
        prossima(riga, interno, esterno);
        QTest::mouseClick(trova<QPushButton>(f.get(), "VIA"), Qt::LeftButton);
    }
    void rispondi(int k, const QString& t) {
        box(k)->setText(t);
        QTest::keyClick(box(k), Qt::Key_Return);
    }
    // The result shown re-derived from the labels.
    std::pair<QString, QString> risultato() const;
};

// The labels of a table row, re-derived exactly: same base (exponents add
// and subtract), or same exponent (bases multiply and divide), left to right.
std::pair<QString, QString> Banco::risultato() const {
    if (p == Programma::Raisetwice)
        return {testo("espressione"), QString::number(testo("Label1").toInt() * testo("Label2").toInt())};
    qint64 basi = 0, esponenti = 0;
    bool primo = true;
    QString op;
    for (int k = 1; k <= 4; ++k) {
        const QString b = testo(QStringLiteral("espressione_%1").arg(k));
        const QString e = testo(QStringLiteral("esp_%1").arg(k));
        if (!b.isEmpty()) {
            const qint64 vb = b.toLongLong(), ve = e.isEmpty() ? 1 : e.toLongLong();
            if (primo) {
                basi = vb;
                esponenti = ve;
            } else if (p == Programma::Equalfoot) {  // the same base
                if (vb != basi) return {"base differs", ""};
                esponenti += op == "*" ? ve : -ve;
                if (esponenti < 0) return {"", "negative step"};
            } else {  // equaltop: the same exponent
                if (ve != esponenti) return {"", "exponent differs"};
                if (op == "*") basi *= vb;
                else if (basi % vb) return {"remainder", ""};
                else basi /= vb;
            }
            primo = false;
        }
        if (k < 4) {
            const bool per = !w(QStringLiteral("per_%1").arg(k))->isHidden();
            const bool div = !w(QStringLiteral("div_%1").arg(k))->isHidden();
            if (per && div) return {"two signs", ""};
            if (per) op = "*";
            else if (div) op = ":";
            else if (!primo) return {"no sign", ""};
        }
    }
    return {QString::number(basi), QString::number(esponenti)};
}

// Runs fn on the ranking form once it shows, then presses PROSEGUI.
void allaClassifica(std::function<void(QDialog*)> fn) {
    QTimer::singleShot(0, [fn] {
        auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(d);
        fn(d);
        QTest::mouseClick(trova<QPushButton>(d, "Command1"), Qt::LeftButton);
    });
}

bool numero(const char* c) {
    const QString s = QString::fromLatin1(c);
    if (s.isEmpty() || (s.size() > 1 && s[0] == u'0')) return false;
    for (QChar ch : s)
        if (!ch.isDigit()) return false;
    return true;
}

}  // namespace

Q_DECLARE_METATYPE(Programma)
Q_DECLARE_METATYPE(Atteso)

class TstRegole : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaApplicazione(); }

    // Every row of both tables: its cells well formed, its result the exact
    // value of its terms taken left to right, with no step below zero and
    // no remainder.
    void tabelle_data() {
        QTest::addColumn<bool>("stessaBase");
        QTest::newRow("equalfoot") << true;
        QTest::newRow("equaltop") << false;
    }
    void tabelle() {
        QFETCH(bool, stessaBase);
        const auto& t = stessaBase ? equalfoot::tabellaEspressioni : equaltop::tabellaEspressioni;
        for (int r = 0; r < regole::kRighe; ++r) {
            const regole::Riga& c = t[r];
            const QString riga = QStringLiteral("row %1").arg(r);
            QVERIFY2(numero(c[regole::kColonnaBase]) && numero(c[regole::kColonnaEsponente]), qPrintable(riga));
            int primo = 0;  // the first filled slot; every cell before it empty
            while (primo < 4 && !*c[primo * 3]) {
                for (int j = 0; j < 3; ++j) QVERIFY2(!*c[primo * 3 + j], qPrintable(riga));
                ++primo;
            }
            QVERIFY2(primo <= 2, qPrintable(riga));  // two to four terms
            const qint64 rb = QString(c[regole::kColonnaBase]).toLongLong();
            const qint64 re = QString(c[regole::kColonnaEsponente]).toLongLong();
            qint64 basi = 0, esponenti = 0;
            for (int k = primo; k < 4; ++k) {
                const char* b = c[k * 3];
                const char* e = c[k * 3 + 1];
                QVERIFY2(numero(b), qPrintable(riga));
                QVERIFY2(!*e || (numero(e) && QString(e) != "1") || QString(e) == "0", qPrintable(riga));
                const qint64 vb = QString(b).toLongLong(), ve = *e ? QString(e).toLongLong() : 1;
                const QString op = k == primo ? QString() : QString(c[k * 3 - 1]);
                QVERIFY2(k == primo || op == "*" || op == ":", qPrintable(riga));
                if (stessaBase) {
                    QCOMPARE(vb, rb);
                    esponenti = k == primo ? ve : op == "*" ? esponenti + ve : esponenti - ve;
                    QVERIFY2(esponenti >= 0, qPrintable(riga));
                } else {
                    QCOMPARE(ve, re);
                    if (k == primo || op == "*") {
                        basi = k == primo ? vb : basi * vb;
                    } else {
                        QVERIFY2(basi % vb == 0, qPrintable(riga));
                        basi /= vb;
                    }
                }
            }
            if (stessaBase) QCOMPARE(esponenti, re);
            else QCOMPARE(basi, rb);
        }
    }

    // Every row on the real form: the row number, the expression as the
    // pupil sees it, and the result re-derived from what is shown answered
    // right at the first try.
    void righeMostrate_data() {
        QTest::addColumn<Programma>("p");
        QTest::newRow("equalfoot") << Programma::Equalfoot;
        QTest::newRow("equaltop") << Programma::Equaltop;
    }
    void righeMostrate() {
        QFETCH(Programma, p);
        for (int r = 0; r < regole::kRighe; ++r) {
            Banco b(p);
            b.via(r);
            QCOMPARE(b.tabella()->espressioneCorrente(), r);
            QCOMPARE(b.testo("LbCodice"), QString::number(r));
            const auto [base, esponente] = b.risultato();
            b.rispondi(1, base);
            b.rispondi(2, esponente);
            QVERIFY2(b.domande() == 2 && b.errori() == 0, qPrintable(QStringLiteral("row %1").arg(r)));
        }
    }

    // Typed through the window into the base box: a word, a decimal and an
    // almost whole number are wrong, each counted once; the number read is
    // shown with a comma during the feedback.
    void senzaNumeroDallaFinestra_data() {
        QTest::addColumn<Programma>("p");
        QTest::addColumn<QString>("base");
        QTest::newRow("equalfoot") << Programma::Equalfoot << "9";
        QTest::newRow("equaltop") << Programma::Equaltop << "50";
        QTest::newRow("raisetwice") << Programma::Raisetwice << "3";
    }
    void senzaNumeroDallaFinestra() {
        QFETCH(Programma, p);
        QFETCH(QString, base);
        Banco b(p);
        b.f->show();
        b.f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(b.f.get()));
        if (p == Programma::Raisetwice) b.via(3, 2, 4);
        else b.via(p == Programma::Equalfoot ? 0 : 9);
        QCOMPARE(QApplication::focusWidget(), b.box(1));
        const QStringList scritti{"nove", base + ",5", base + ",0000000000000001"};
        QStringList visti;
        for (const QString& t : scritti) {
            b.s.pausa.durante = [&] { visti << b.testo("gratifica") + u'|' + b.box(1)->text(); };
            scriviReale(b.f.get(), t);
            QCOMPARE(b.box(1)->text(), QString());
        }
        const QString no = QStringLiteral("NO RIPROVA|");
        if (p == Programma::Raisetwice)  // the box keeps the text as typed
            QCOMPARE(visti, QStringList({no + scritti[0], no + scritti[1], no + scritti[2]}));
        else  // a number is written anew, with a comma
            QCOMPARE(visti, QStringList({no + "nove", no + ' ' + base + ",5", no + ' ' + base + ",0000000000000001"}));
        QCOMPARE(b.errori(), 3);
        QCOMPARE(b.domande(), 3);
        scriviReale(b.f.get(), base);
        QCOMPARE(b.domande(), 4);
        QCOMPARE(b.errori(), 3);
    }

    // Typed texts for the base and the exponent: a number's written forms,
    // fractions, numbers out of range, texts that are no number and empty
    // boxes.
    void letture_data() {
        QTest::addColumn<Programma>("p");
        QTest::addColumn<int>("casella");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<Atteso>("atteso");
        const auto G = Atteso::Giusta, S = Atteso::Sbagliata, N = Atteso::Nessuna;
        // equalfoot row 0: 9 and 4
        const struct { int k; const char* t; Atteso a; } foot[] = {
            {1, "9", G}, {1, " 9 ", G}, {1, "09", G}, {1, "+9", G}, {1, "9,0", G}, {1, "9.5", S}, {1, "8", S},
            {1, "9a", S}, {1, "-9", S}, {1, "99999999999999999999", S}, {1, "", N}, {1, "   ", N}, {1, "nove", S},
            {1, "9,0000000000000001", S},
            {2, "4", G}, {2, " 4 ", G}, {2, "04", S}, {2, "4.0", S}, {2, "+4", S}, {2, "5", S}, {2, "", N},
            {2, "x", S}};
        for (const auto& c : foot)
            QTest::addRow("equalfoot %d '%s'", c.k, c.t) << Programma::Equalfoot << c.k << QString(c.t) << c.a;
        // equaltop row 9: 50 and 2
        QTest::newRow("equaltop 1 '050'") << Programma::Equaltop << 1 << "050" << G;
        QTest::newRow("equaltop 1 '5'") << Programma::Equaltop << 1 << "5" << S;
        // raisetwice (3^2)^4: 3 and 8
        const struct { int k; const char* t; Atteso a; } twice[] = {
            {1, "3", G}, {1, "03", G}, {1, " 3 ", G}, {1, "+3", G}, {1, "3,0", G}, {1, "3.5", S}, {1, "2.5", S},
            {1, "32771", S}, {1, "-3", S}, {1, "3 3", S}, {1, "1e400", S}, {1, "", N}, {1, "tre", S},
            {1, "3.0000000000000001", S},
            {2, "8", G}, {2, "08", G}, {2, "8.5", S}, {2, "7.5", S}, {2, "100000000000000000000", S},
            {2, "-8", S}, {2, "", N}};
        for (const auto& c : twice)
            QTest::addRow("raisetwice %d '%s'", c.k, c.t) << Programma::Raisetwice << c.k << QString(c.t) << c.a;
    }
    void letture() {
        QFETCH(Programma, p);
        QFETCH(int, casella);
        QFETCH(QString, testo);
        QFETCH(Atteso, atteso);
        Banco b(p);
        if (p == Programma::Raisetwice) b.via(3, 2, 4);
        else b.via(p == Programma::Equalfoot ? 0 : 9);
        if (casella == 2) b.rispondi(1, p == Programma::Raisetwice ? "3" : p == Programma::Equalfoot ? "9" : "50");
        const int prima = b.domande();
        const int pause = b.s.pausa.pause.size();
        b.rispondi(casella, testo);
        switch (atteso) {
        case Atteso::Giusta:
            QCOMPARE(b.errori(), 0);
            QCOMPARE(b.domande(), casella);
            if (casella == 1) {
                QVERIFY(!b.box(1)->isEnabled());
                QVERIFY(!b.box(2)->isHidden());
                if (p == Programma::Equalfoot) QCOMPARE(b.box(1)->text(), QStringLiteral(" 9"));
            }
            break;
        case Atteso::Sbagliata:
            QCOMPARE(b.domande(), prima + 1);
            QCOMPARE(b.errori(), 1);
            QVERIFY(b.box(casella)->text().isEmpty());
            QVERIFY(b.box(casella)->isEnabled());
            break;
        case Atteso::Nessuna:
            QCOMPARE(b.domande(), prima);
            QCOMPARE(b.errori(), 0);
            QCOMPARE(b.s.pausa.pause.size(), pause);
            break;
        }
    }

    // One expression per program through the real handlers: the start-up,
    // a wrong base, the right base, the right exponent and the next one.
    void unaDomanda_data() {
        QTest::addColumn<Programma>("p");
        QTest::addColumn<QString>("avvisoBase");
        QTest::newRow("equalfoot") << Programma::Equalfoot << "Scrivi la base e premi il tasto INVIO.";
        QTest::newRow("equaltop") << Programma::Equaltop << "Scrivi la base e premi il tasto INVIO.";
        QTest::newRow("raisetwice") << Programma::Raisetwice << "Scrivi la base e premi il tasto INVIO. ";
    }
    void unaDomanda() {
        QFETCH(Programma, p);
        QFETCH(QString, avvisoBase);
        Banco b(p);
        const bool twice = p == Programma::Raisetwice;
        QCOMPARE(b.testo("avviso"), QStringLiteral("Clicca sul tasto VIA per iniziare."));
        QCOMPARE(b.s.lettore.nomi(), QStringList{"premivia"});
        QCOMPARE(b.testo("LbDomande"), QStringLiteral("domande"));
        QCOMPARE(b.testo("LbErrori"), QStringLiteral("errori"));
        for (const char* n : {"Text1", "Text2", "LbUguale", "base", "esponente", "LbTempo", "Command1", "Command2"})
            QVERIFY2(b.w(n)->isHidden(), n);
        QVERIFY(!b.w("Command1")->isEnabled());

        // equalfoot row 5: 6^2 * 6^4; equaltop row 2: 6^2 * 2^2; raisetwice (7^0)^5
        b.via(twice ? 7 : p == Programma::Equalfoot ? 5 : 2, 0, 5);
        const auto [base, esponente] = b.risultato();
        QCOMPARE(base, twice ? "7" : p == Programma::Equalfoot ? "6" : "12");
        QCOMPARE(esponente, twice ? "0" : p == Programma::Equalfoot ? "6" : "2");
        QVERIFY(b.w("VIA")->isHidden());
        QVERIFY(b.w("Command1")->isEnabled() && b.w("Command1")->isHidden());  // azzeratutto
        QCOMPARE(b.testo("avviso"), avvisoBase);
        QCOMPARE(b.w("avviso")->palette().color(QPalette::Window), colore(regole::kAvvisoCeleste));
        QCOMPARE(b.testo("LbDomande"), QStringLiteral("0"));
        QCOMPARE(b.testo("LbErrori"), QStringLiteral("0"));
        QVERIFY(!b.w("base")->isHidden() && b.w("esponente")->isHidden());
        QVERIFY(!b.box(1)->isHidden() && b.box(2)->isHidden());
        QCOMPARE(b.w("LbCodice")->isHidden(), twice);

        // a wrong base: "NO RIPROVA" on the tinted form for one second
        b.s.pausa.durante = [&b] {
            QCOMPARE(b.testo("gratifica"), QStringLiteral("NO RIPROVA"));
            QCOMPARE(b.f->sfondo(), colore(colori::arancioChiaro));
        };
        b.rispondi(1, "5");
        QCOMPARE(b.s.pausa.pause.last().secondi, 1.0);
        QCOMPARE(b.s.lettore.nomi().last(), QStringLiteral("sbagliato1"));
        QCOMPARE(b.testo("LbErrori"), QStringLiteral("1"));

        // the right base: the praise; the exponent box opens before it, or
        // in raisetwice after it
        b.s.pausa.durante = [&b, twice] {
            QCOMPARE(b.testo("gratifica"), QStringLiteral("BENE!!"));
            QCOMPARE(b.box(2)->isHidden(), twice);
        };
        b.rispondi(1, base);
        QVERIFY(!b.box(2)->isHidden() && b.box(2)->isEnabled());
        QVERIFY(b.w("base")->isHidden() && !b.w("esponente")->isHidden());
        QCOMPARE(b.testo("avviso"), QStringLiteral("Scrivi l'esponente e premi il tasto INVIO. "));
        // every sound heard is made by the build
        const QDir suoni(qEnvironmentVariable("PALESTRA_BIN") + QStringLiteral("/suoni"));
        for (const QString& n : b.s.lettore.nomi())
            QVERIFY2(QFile::exists(suoni.filePath(n + QStringLiteral(".wav"))), qPrintable(n));
        QCOMPARE(b.testo("LbDomande"), QStringLiteral("2"));

        // the right exponent: the next expression, the prompt in its other colour
        b.rispondi(2, esponente);
        QCOMPARE(b.domande(), 3);
        QCOMPARE(b.errori(), 1);
        QCOMPARE(b.testo("LbDomande"), QStringLiteral("3"));
        QCOMPARE(b.testo("avviso"), avvisoBase);
        QCOMPARE(b.w("avviso")->palette().color(QPalette::Window), colore(regole::kAvvisoGiallo));
        QVERIFY(b.box(1)->isEnabled() && b.box(1)->text().isEmpty() && b.box(2)->isHidden());
        QVERIFY(!b.w("base")->isHidden() && b.w("esponente")->isHidden());
    }

    // Five expressions without a wrong answer count ten questions: after
    // the praise of the fifth exponent the ranking form grades them 5, and
    // the counters start again from 0.
    void classificaDopoDieci() {
        Banco b(Programma::Raisetwice);
        b.via(1, 1, 2);
        for (int i = 1; i <= 5; ++i) {
            b.rispondi(1, QString::number(i));
            QCOMPARE(b.domande(), 2 * i - 1);
            b.s.caso.metti({0.1});  // the praise sound of the exponent
            b.prossima(i + 1, i + 1, 2);
            if (i == 5)
                allaClassifica([](QDialog* d) { QCOMPARE(trova<QLabel>(d, "RISULTATO")->text(), "ottimo!!!"); });
            b.rispondi(2, QString::number(2 * i));
        }
        QCOMPARE(b.testo("espressione"), QStringLiteral("6"));
        QCOMPARE(b.f->serie()->m.contaGiudizi[0], 1);
        QCOMPARE(b.domande(), 0);
        QCOMPARE(b.testo("LbDomande"), QStringLiteral("0"));
        QCOMPARE(b.testo("LbErrori"), QStringLiteral("0"));
    }

    // raisetwice never asks 0 to the 0: a base 0 takes its exponents from 1
    // to 10; any other base from 0 to 10. The first ten bases differ.
    void maiZeroAllaZero() {
        Banco b(Programma::Raisetwice);
        b.s.caso.metti({valore(11, 0, 0), 0.0, 0.0});
        QTest::mouseClick(trova<QPushButton>(b.f.get(), "VIA"), Qt::LeftButton);
        QCOMPARE(b.testo("Label1"), QStringLiteral("1"));
        QCOMPARE(b.testo("Label2"), QStringLiteral("1"));
        QRandomGenerator g(11);
        QSet<int> basi{0};
        for (int i = 0; i < 400; ++i) {
            // answer right, the next expression drawn from random values
            for (int j = 0; j < 40; ++j) b.s.caso.metti({g.generateDouble()});
            b.f->serie()->m.domande = 0;  // no ranking form in between
            b.rispondi(1, b.testo("espressione"));
            b.rispondi(2, b.risultato().second);
            const int base = b.potenza()->basePotenza(), a = b.potenza()->esponenteInterno(),
                      e = b.potenza()->esponenteEsterno();
            if (i < 9) basi.insert(base);
            QVERIFY(base >= 0 && base <= 10 && a >= 0 && a <= 10 && e >= 0 && e <= 10);
            QVERIFY(base != 0 || (a >= 1 && e >= 1));
            b.s.caso.coda.clear();
        }
        QCOMPARE(basi.size(), 10);
        QCOMPARE(b.f->serie()->m.errori, 0);
    }

    // "CLASSIFICA" shows the tallies and gives the focus back to the open box.
    void classificaRidaIlFuoco() {
        Banco b(Programma::Equalfoot);
        b.f->show();
        b.f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(b.f.get()));
        QCOMPARE(QApplication::focusWidget(), b.w("VIA"));
        allaClassifica([](QDialog*) {});
        QTest::mouseClick(trova<QPushButton>(b.f.get(), "Command3"), Qt::LeftButton);
        QVERIFY(b.f->focusWidget() != b.box(1) && b.f->focusWidget() != b.box(2));
        b.via(0);
        QCOMPARE(b.f->focusWidget(), b.box(1));
        b.rispondi(1, "9");
        QCOMPARE(b.f->focusWidget(), b.box(2));
        allaClassifica([](QDialog* d) { QVERIFY(!trova(d, "LbOttimo")->isHidden()); });
        QTest::mouseClick(trova<QPushButton>(b.f.get(), "Command3"), Qt::LeftButton);
        QCOMPARE(b.f->focusWidget(), b.box(2));
        QCOMPARE(b.f->serie()->m.giudizio, 7);
        QCOMPARE(b.domande(), 1);
    }

    // Closing the window from outside during a feedback pause ends the
    // program: the handler stops there on the live form, poses nothing and
    // opens no ranking form, though one was due.
    void chiusuraNellaPausa() {
        Banco b(Programma::Equaltop);
        mostraPienoSchermo(b.f.get());
        QVERIFY(QTest::qWaitForWindowExposed(b.f.get()));
        b.via(0);
        b.rispondi(1, "8");
        b.f->serie()->m.domande = regole::kLunghezzaSerie - 1;
        b.s.pausa.durante = [&b] { QVERIFY(b.f->windowHandle()->close()); };
        b.rispondi(2, "3");
        QVERIFY(inChiusura());
        QVERIFY(!b.f->isVisible());
        QCOMPARE(b.s.pausa.pause.size(), 2);
        QCOMPARE(b.f->serie()->m.giudizio, 0);
        QCOMPARE(b.testo("LbCodice"), QStringLiteral("0"));
        QVERIFY(!b.box(2)->isEnabled() || !b.box(2)->isHidden());
    }

    // The exponents stand smaller and raised at the upper right of their
    // bases, the expression before the "=" sign, at every screen size.
    void apici_data() {
        QTest::addColumn<Programma>("p");
        QTest::addColumn<QSize>("schermo");
        for (QSize s : {QSize(640, 480), QSize(800, 600), QSize(1280, 1024), QSize(1920, 1080), QSize(1024, 1280)}) {
            const QString m = QStringLiteral("%1x%2").arg(s.width()).arg(s.height());
            QTest::addRow("equalfoot %s", qPrintable(m)) << Programma::Equalfoot << s;
            QTest::addRow("equaltop %s", qPrintable(m)) << Programma::Equaltop << s;
            QTest::addRow("raisetwice %s", qPrintable(m)) << Programma::Raisetwice << s;
        }
    }
    void apici() {
        QFETCH(Programma, p);
        QFETCH(QSize, schermo);
        Banco b(p, schermo);
        b.f->show();
        using apici::Ruolo;
        std::vector<apici::Pezzo> riga;
        if (p == Programma::Raisetwice) {
            b.via(10, 10, 10);
            riga = {{b.w("parentesi1"), Ruolo::Parentesi}, {b.w("espressione"), Ruolo::Termine},
                    {b.w("Label1"), Ruolo::Esponente}, {b.w("parentesi2"), Ruolo::Parentesi},
                    {b.w("Label2"), Ruolo::Esponente}};
        } else {
            b.via(p == Programma::Equalfoot ? 0 : 26);  // four terms, two-digit bases in equaltop
            for (int k = 1; k <= 4; ++k) {
                riga.push_back({b.w(QStringLiteral("espressione_%1").arg(k)), Ruolo::Termine});
                riga.push_back({b.w(QStringLiteral("esp_%1").arg(k)), Ruolo::Esponente});
                if (k == 4) break;
                riga.push_back({b.w(QStringLiteral("per_%1").arg(k)), Ruolo::Segno});
                riga.push_back({b.w(QStringLiteral("div_%1").arg(k)), Ruolo::Segno});
            }
        }
        riga.push_back({b.w("LbUguale"), Ruolo::Segno});
        b.f->resize(schermo);
        QApplication::processEvents();
        const QString errore = apici::prova::verificaRiga(riga, b.f->rect());
        QVERIFY2(errore.isEmpty(), qPrintable(errore));
    }
};

QTEST_MAIN(TstRegole)
#include "tst_regole.moc"
