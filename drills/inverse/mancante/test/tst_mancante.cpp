// The four missing-term drills played as a pupil would: Via, the shown
// box, Enter, whole series on the fake clock, with scripted draws and the
// sound recorder.

#include "minusback.h"
#include "raiseback.h"
#include "shareback.h"
#include "timesback.h"

#include "frame/avvio.h"
#include "frame/clic.h"
#include "frame/falsi.h"
#include "frame/ridimschermo.h"
#include "frame/unita.h"
#include "prova/banco.h"
#include "risultati.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QTest>

#include <cmath>
#include <functional>
#include <random>
#include <set>
#include <tuple>

using namespace frame;
using motore::FormEsercizio;

namespace {

// What the tests know of each drill, written from its design.
struct Programma {
    QString nome;
    motore::ProfiloEsercizio (*profilo)();
    int limite;                      // L: a series is L + 1 right answers
    std::array<int, 3> alti;         // upper bounds of the first three bands
    double attesaErrore;             // wrong-answer pause
    bool attesaConEventi;
    bool recordInFondo;              // the record step after the closing prompt
    bool label7ConTesto;             // t & " secondi Record attuale." on a record
    bool label7NascostaAdOgniSerie;
    QStringList svuotateAFine[3];    // boxes emptied when the last answer is typed in box k
    QString avvio;
    QStringList suoni;               // prompts for incognita 1, 2, 3
    // The design's rule for a question (k, A, B) and its C.
    std::function<bool(int k, int a, int b)> valida;
    std::function<qint64(int a, int b)> c;
    // The scripted values that draw A and B for incognita k.
    std::function<QList<double>(int k, int a, int b)> valori;
};

qint64 potenza(int a, int b) {
    qint64 p = 1;
    for (int i = 0; i < b; ++i) p *= a;
    return p;
}

bool tra(int v, int da, int a) { return v >= da && v <= a; }
double u(int i, int k) { return (i + 0.5) / k; }  // Int(u * k) = i
double uIncognita(int k) { return (k - 1 + 0.5) / 3; }

const QString kAvvio = QStringLiteral("     Per incominciare clicca sul tasto VIA.");
const QStringList T1 = {QStringLiteral("Text1")}, T2 = {QStringLiteral("Text2")}, T3 = {QStringLiteral("Text3")};
const QStringList T12 = {QStringLiteral("Text1"), QStringLiteral("Text2")};

const std::vector<Programma>& programmi() {
    static const std::vector<Programma> v = {
        {"shareback", shareback::profilo, 9, {35, 50, 70}, 2.0, true, true, false, true, {T12, T12, T3}, kAvvio,
         {"Calcola_dividendo", "Calcola_divisore", "Calcola_quoziente"},
         [](int k, int a, int b) {
             return tra(b, 1, 10) && (k == 2 ? tra(a, 1, 10) : tra(a, 0, 9)) && a % b == 0;
         },
         [](int a, int b) { return qint64(a / b); },
         [](int k, int a, int b) {
             return QList<double>{u(b - 1, 10), u(k == 2 ? a - 1 : a, 10)};
         }},
        {"timesback", timesback::profilo, 4, {25, 40, 60}, 2.0, false, true, true, false, {T1, T2, T3}, kAvvio,
         {"calcola_fattore1", "calcola_fattore2", "calcola_prodotto"},
         [](int k, int a, int b) {
             if (k == 1) return tra(b, 1, 10) && tra(a, 0, 9);
             if (k == 2) return tra(b, 0, 9) && tra(a, 1, 10);
             return tra(b, 0, 9) && tra(a, 0, 9);
         },
         [](int a, int b) { return qint64(a) * b; },
         [](int k, int a, int b) {
             return QList<double>{u(k == 1 ? b - 1 : b, 10), u(k == 2 ? a - 1 : a, 10)};
         }},
        {"minusback", minusback::profilo, 4, {25, 45, 70}, 3.0, false, false, true, false, {{}, {}, {}}, kAvvio,
         {"calcola_minuendo", "calcola_sottraendo", "calcola_differenza"},
         [](int, int a, int b) { return tra(a, 0, 9) && tra(b, 0, 9) && a > b; },
         [](int a, int b) { return qint64(a) - b; },
         [](int, int a, int b) { return QList<double>{u(b, 10), u(a, 10)}; }},
        {"raiseback", raiseback::profilo, 9, {40, 60, 80}, 2.0, false, true, false, true, {T1, T2, T3},
         "Per incominciare clicca sul tasto VIA.", {"calcola_base", "calcola_esponente", "calcola_potenza"},
         // the design's draw, less the questions that every answer or no
         // single answer satisfies
         [](int k, int a, int b) {
             if (!(k == 2 ? tra(b, 1, 4) : tra(b, 0, 3)) || !tra(a, 0, 9)) return false;
             if (a + b <= 0 || potenza(a, b) > 150) return false;
             if (k == 1) return b >= 1;
             if (k == 2) return a >= 2;
             return true;
         },
         [](int a, int b) { return potenza(a, b); },
         [](int k, int a, int b) { return QList<double>{u(k == 2 ? b - 1 : b, 4), u(a, 10)}; }},
    };
    return v;
}

const Programma& programma(const QString& nome) {
    for (const Programma& p : programmi())
        if (p.nome == nome) return p;
    qFatal("no drill %s", qPrintable(nome));
}

struct Domanda {
    int k = 0;
    int a = 0;
    int b = 0;
    qint64 c = 0;
    qint64 coperto() const { return k == 1 ? a : k == 2 ? b : c; }
};

struct Banco : motore::prova::Banco {
    const Programma& p;
    std::mt19937 g{20261213};

    explicit Banco(const Programma& prog) : motore::prova::Banco(prog.profilo), p(prog) {}

    // The box of the open question, -1 if no box is shown.
    int aperta() const {
        for (int i = 0; i < 3; ++i)
            if (box(i)->isVisible() && box(i)->isEnabled()) return i;
        return -1;
    }
    Domanda leggi() const {
        return {aperta() + 1, testo("Label3").toInt(), testo("Label5").toInt(), testo("Label24").toLongLong()};
    }

    // Random draws from a fixed seed, enough for the next question.
    void rifornisci() {
        std::uniform_real_distribution<double> d(0.0, 1.0);
        while (s.caso.coda.size() < 2000) s.caso.coda.append(d(g));
    }
    // The values that pose (k, A, B) at once, then the praise draw
    // ("esatto").
    void metti(int k, int a, int b, bool premio = true) {
        s.caso.coda.append(uIncognita(k));
        s.caso.coda.append(p.valori(k, a, b));
        if (premio) s.caso.coda.append(0.1);
    }
    void via() { QTest::mouseClick(trova<QPushButton>(f.get(), "Via"), Qt::LeftButton); }
    // Types t into the box and presses Enter (with random draws queued
    // after any scripted ones, for the question that may follow).
    void rispondi(const QString& t, int i = -1) {
        rifornisci();
        Casella* b = box(i < 0 ? aperta() : i);
        QVERIFY(b);
        b->clear();
        QTest::keyClicks(b, t);
        QTest::keyClick(b, Qt::Key_Return);
    }
    void giusta() { rispondi(QString::number(leggi().coperto())); }
    // A whole series on random draws whose last Enter comes `durata`
    // seconds after Via.
    void serie(double durata) {
        rifornisci();
        via();
        const double inizio = s.orologio.t;
        for (int q = 0; q < p.limite; ++q) {
            rifornisci();
            giusta();
        }
        s.orologio.t = inizio + durata;
        giusta();
    }
};

// A sound recorder that looks at the form when "conga" starts.
struct LettoreSpia : LettoreFinto {
    std::function<void()> allaConga;
    void suona(const QString& file, bool fino) override {
        LettoreFinto::suona(file, fino);
        if (allaConga && QFileInfo(file).completeBaseName() == QLatin1String("conga")) allaConga();
    }
};

void righeProgrammi() {
    QTest::addColumn<QString>("nome");
    for (const Programma& p : programmi()) QTest::newRow(qPrintable(p.nome)) << p.nome;
}

}  // namespace

class TstMancante : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaApplicazione(); }

    void avvio_data() { righeProgrammi(); }
    void avvio() {
        QFETCH(QString, nome);
        Banco b(programma(nome));
        QCOMPARE(b.f->titolo(), nome);
        QCOMPARE(b.testo("lbricomincia"), b.p.avvio);
        QCOMPARE(b.testo("Label1"), QStringLiteral("0"));
        QCOMPARE(b.testo("Label2"), QStringLiteral("0"));
        QCOMPARE(registro().numeroControlli, 38);
        const QStringList ultimi = {"Via", "Frame2", "Lbclok", "CmdPrimato", "Label18",
                                    "Label22", "Label23", "Text1", "Text2", "Text3"};
        for (int i = 0; i < ultimi.size(); ++i)
            QCOMPARE(registro().elencoControlli[29 + i]->objectName(), ultimi[i]);
        QVERIFY(!b.box(0)->isEnabled());
        QVERIFY(!b.box(1)->isEnabled());
        QVERIFY(b.box(2)->isEnabled());
        for (int i = 0; i < 3; ++i) {
            QVERIFY(b.box(i)->isVisible());
            QCOMPARE(b.box(i)->text(), QString());
        }
        QVERIFY(!b.w("Label7")->isVisible());
        QVERIFY(!b.w("CmdPrimato")->isVisible());
        QCOMPARE(b.f->stato.primatoSerie, 99);
        // Enter in the quotient, product ... box before Via does nothing
        b.rispondi("5", 2);
        QCOMPARE(b.testo("Label1"), QStringLiteral("0"));
        QVERIFY(b.s.lettore.suonati.isEmpty());
        QVERIFY(b.s.pausa.pause.isEmpty());
        QVERIFY(trova<QWidget>(b.f.get(), "chiudi")->isEnabled());
    }

    // Many random questions, each answered right: the covered number, the
    // ranges and conditions of the drill, no term equal to the previous
    // question's (the first question against 0), across series ends too;
    // and every question the drill may ask is asked.
    void domande_data() { righeProgrammi(); }
    void domande() {
        QFETCH(QString, nome);
        Banco b(programma(nome));
        const Programma& p = b.p;
        int primoPrec = 0, secondoPrec = 0;
        std::set<std::tuple<int, int, int>> visti;
        for (int q = 0; q < 3000; ++q) {
            b.rifornisci();
            if (b.f->stato.inCorso == 0) b.via();
            const Domanda d = b.leggi();
            const QString dove = QStringLiteral("question %1: k %2, A %3, B %4, C %5")
                                     .arg(q).arg(d.k).arg(d.a).arg(d.b).arg(d.c);
            QVERIFY2(d.k >= 1 && d.k <= 3, qPrintable(dove));
            QVERIFY2(p.valida(d.k, d.a, d.b), qPrintable(dove));
            QVERIFY2(d.c == p.c(d.a, d.b), qPrintable(dove));
            QVERIFY2(d.a != primoPrec && d.b != secondoPrec, qPrintable(dove));
            QCOMPARE(b.f->stato.rispostaAttesa, double(d.coperto()));
            QCOMPARE(b.s.lettore.nomi().last(), p.suoni[d.k - 1]);
            QCOMPARE(QApplication::focusWidget(), b.box(d.k - 1));
            // the covered number's label is under its box or hidden
            QCOMPARE(b.w("Label3")->isVisible(), d.k != 1);
            QCOMPARE(b.w("Label24")->isVisible(), d.k != 3);
            for (int i = 0; i < 3; ++i) QCOMPARE(b.box(i)->isVisible(), i == d.k - 1);
            if (nome == QLatin1String("raiseback")) QVERIFY2(d.c <= 150, qPrintable(dove));
            if (nome == QLatin1String("minusback")) QVERIFY2(d.a > d.b && d.c >= 1, qPrintable(dove));
            visti.insert({d.k, d.a, d.b});
            primoPrec = d.a;
            secondoPrec = d.b;
            const int fatte = b.f->stato.domandeFatte;
            b.giusta();
            QVERIFY2(b.f->stato.domandeFatte == fatte + 1 || b.f->stato.inCorso == 0, qPrintable(dove));
        }
        std::set<std::tuple<int, int, int>> possibili;
        for (int k = 1; k <= 3; ++k)
            for (int a = -1; a <= 12; ++a)
                for (int b2 = -1; b2 <= 12; ++b2)
                    if (p.valida(k, a, b2)) possibili.insert({k, a, b2});
        QCOMPARE(visti, possibili);
        if (nome == QLatin1String("shareback")) {
            // 33 divisions with the dividend or quotient covered, 27 with the divisor
            int n[4] = {};
            for (const auto& [k, a, b2] : possibili) ++n[k];
            QCOMPARE(n[1], 33);
            QCOMPARE(n[2], 27);
            QCOMPARE(n[3], 33);
        }
    }

    // The first question of a run draws again a try with a 0 in it, then
    // one that breaks the drill's condition.
    void primaDomanda_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QList<double>>("valori");
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        // shareback: divisor, then dividend
        QTest::newRow("shareback dividend 0, inexact") << "shareback"
            << QList<double>{uIncognita(1), u(1, 10), u(0, 10), u(2, 10), u(7, 10), u(2, 10), u(6, 10)} << 1 << 6 << 3;
        QTest::newRow("timesback B 0, A 0") << "timesback"
            << QList<double>{uIncognita(3), u(0, 10), u(3, 10), u(2, 10), u(0, 10), u(2, 10), u(3, 10)} << 3 << 3 << 2;
        QTest::newRow("minusback B 0, A < B") << "minusback"
            << QList<double>{uIncognita(2), u(0, 10), u(5, 10), u(4, 10), u(3, 10), u(4, 10), u(5, 10)} << 2 << 5 << 4;
        QTest::newRow("raiseback exponent 0, 6^3") << "raiseback"
            << QList<double>{uIncognita(3), u(0, 4), u(5, 10), u(3, 4), u(6, 10), u(3, 4), u(5, 10)} << 3 << 5 << 3;
    }
    void primaDomanda() {
        QFETCH(QString, nome);
        QFETCH(QList<double>, valori);
        QFETCH(int, k);
        QFETCH(int, a);
        QFETCH(int, b);
        Banco banco(programma(nome));
        banco.s.caso.coda = valori;
        banco.via();
        const Domanda d = banco.leggi();
        QCOMPARE(d.k, k);
        QCOMPARE(d.a, a);
        QCOMPARE(d.b, b);
        QCOMPARE(d.c, banco.p.c(a, b));
        QCOMPARE(banco.s.caso.usati, valori.size());
        QCOMPARE(banco.s.lettore.nomi(), QStringList{banco.p.suoni[k - 1]});
        QCOMPARE(banco.testo("lbricomincia"), QStringLiteral("     Scrivi il risultato e premi il tasto invio."));
        QVERIFY(!banco.w("Via")->isVisible());
    }

    // raiseback asks no question that every answer, or no single answer,
    // satisfies: such a try is drawn again.
    void raisebackEscluse_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("aNo");
        QTest::addColumn<int>("bNo");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::newRow("base covered, exponent 0") << 1 << 4 << 0 << 4 << 2;
        QTest::newRow("exponent covered, base 1") << 2 << 1 << 3 << 5 << 3;
        QTest::newRow("exponent covered, base 0") << 2 << 0 << 2 << 3 << 2;
        QTest::newRow("0 to the 0") << 3 << 0 << 0 << 5 << 2;
        QTest::newRow("4 to the 4 is over 150") << 2 << 4 << 4 << 3 << 4;
    }
    void raisebackEscluse() {
        QFETCH(int, k);
        QFETCH(int, aNo);
        QFETCH(int, bNo);
        QFETCH(int, a);
        QFETCH(int, b);
        Banco banco(programma("raiseback"));
        banco.metti(3, 7, 1, false);  // a first question, 7 to the 1
        banco.via();
        QCOMPARE(banco.leggi().a, 7);
        banco.s.caso.coda = {uIncognita(k)};
        banco.s.caso.coda << banco.p.valori(k, aNo, bNo) << banco.p.valori(k, a, b);
        banco.f->Via_Click();
        const Domanda d = banco.leggi();
        QCOMPARE(d.k, k);
        QCOMPARE(d.a, a);
        QCOMPARE(d.b, b);
        QVERIFY(banco.s.caso.coda.isEmpty());
    }

    // raiseback's answer rules: a base or an exponent that gives the same
    // power is right; a value that is not whole or whose power is not
    // finite is wrong.
    void raisebackRisposte_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<bool>("giusto");
        QTest::newRow("3^2 base 3") << 1 << 3 << 2 << "3" << true;
        QTest::newRow("3^2 base -3") << 1 << 3 << 2 << "-3" << true;
        QTest::newRow("3^2 base 3,0") << 1 << 3 << 2 << "3,0" << true;
        QTest::newRow("3^2 base 4") << 1 << 3 << 2 << "4" << false;
        QTest::newRow("3^2 base 3,5") << 1 << 3 << 2 << "3,5" << false;
        QTest::newRow("3^2 base 1e200 (power overflows)") << 1 << 3 << 2 << "1e200" << false;
        QTest::newRow("3^2 base 1e999") << 1 << 3 << 2 << "1e999" << false;
        QTest::newRow("2^3 base -2") << 1 << 2 << 3 << "-2" << false;
        QTest::newRow("0^2 base 0") << 1 << 0 << 2 << "0" << true;
        QTest::newRow("0^2 base 1") << 1 << 0 << 2 << "1" << false;
        QTest::newRow("1^3 base 1") << 1 << 1 << 3 << "1" << true;
        QTest::newRow("1^3 base -1") << 1 << 1 << 3 << "-1" << false;
        QTest::newRow("2^3 exponent 3") << 2 << 2 << 3 << "3" << true;
        QTest::newRow("2^3 exponent 03.0") << 2 << 2 << 3 << "03.0" << true;
        QTest::newRow("2^3 exponent 2") << 2 << 2 << 3 << "2" << false;
        QTest::newRow("2^3 exponent -3") << 2 << 2 << 3 << "-3" << false;
        QTest::newRow("2^3 exponent 3,5") << 2 << 2 << 3 << "3,5" << false;
        QTest::newRow("2^3 exponent 1e10 (power overflows)") << 2 << 2 << 3 << "1e10" << false;
        QTest::newRow("2^3 exponent 1e999") << 2 << 2 << 3 << "1e999" << false;
        QTest::newRow("2^3 exponent -1e999") << 2 << 2 << 3 << "-1e999" << false;
        QTest::newRow("9^2 exponent 2") << 2 << 9 << 2 << "2" << true;
        QTest::newRow("3^4 exponent 4") << 2 << 3 << 4 << "4" << true;
        QTest::newRow("5^3 power 125") << 3 << 5 << 3 << "125" << true;
        QTest::newRow("5^3 power 124") << 3 << 5 << 3 << "124" << false;
        QTest::newRow("5^3 power 1e999") << 3 << 5 << 3 << "1e999" << false;
        QTest::newRow("8^0 power 1") << 3 << 8 << 0 << "1" << true;
        QTest::newRow("8^0 power 8") << 3 << 8 << 0 << "8" << false;
        QTest::newRow("0^3 power 0") << 3 << 0 << 3 << "0" << true;
    }
    void raisebackRisposte() {
        QFETCH(int, k);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, scritto);
        QFETCH(bool, giusto);
        Banco banco(programma("raiseback"));
        // a first question whose terms differ from the case's
        banco.metti(3, a == 2 ? 3 : 2, b == 1 ? 2 : 1, false);
        banco.via();
        banco.metti(k, a, b);
        banco.f->Via_Click();
        const Domanda d = banco.leggi();
        QCOMPARE(d.k, k);
        QCOMPARE(d.a, a);
        QCOMPARE(d.b, b);
        banco.s.lettore.svuota();
        banco.rispondi(scritto);
        QCOMPARE(banco.f->stato.domandeFatte, giusto ? 1 : 0);
        QCOMPARE(banco.s.lettore.nomi().value(0), giusto ? QStringLiteral("esatto")
                                                          : (k < 3 ? QStringLiteral("sbagliato") : QString()));
        QCOMPARE(banco.s.pausa.pause.size(), 1);
    }

    // One whole series: the sounds in order (prompt, "sbagliato" in the
    // first two boxes only, praise, and "conga" for the record), the
    // record step where the drill puts it, the end of the series and the
    // records form.
    void serie_data() { righeProgrammi(); }
    void serie() {
        QFETCH(QString, nome);
        Banco b(programma(nome));
        const Programma& p = b.p;
        LettoreSpia lettore;
        lettore.orologio = &b.s.orologio;
        Servizi sv = servizi();
        sv.lettore = &lettore;
        installa(sv);
        QString rigaAllaConga;
        qint32 inCorsoAllaConga = 1;
        lettore.allaConga = [&] {
            rigaAllaConga = b.testo("lbricomincia");
            inCorsoAllaConga = b.f->stato.inCorso;
        };

        // questions cycling through the three covered numbers, each differing
        // from the one before
        QList<Domanda> domande;
        int pa = 0, pb = 0;
        for (int q = 0; q <= p.limite; ++q) {
            const int k = q % 3 + 1;
            std::vector<std::pair<int, int>> scelte;
            for (int a = 0; a <= 10; ++a)
                for (int bb = 0; bb <= 10; ++bb)
                    if (p.valida(k, a, bb) && a != pa && bb != pb) scelte.push_back({a, bb});
            QVERIFY(!scelte.empty());
            const auto [a, bb] = scelte[(q * 7) % scelte.size()];
            domande << Domanda{k, a, bb, p.c(a, bb)};
            b.metti(k, a, bb, q < p.limite);
            pa = a;
            pb = bb;
        }

        QStringList attesi;
        b.via();
        const double inizio = b.s.orologio.t;
        for (int q = 0; q <= p.limite; ++q) {
            const Domanda d = b.leggi();
            QCOMPARE(d.k, domande[q].k);
            QCOMPARE(d.a, domande[q].a);
            QCOMPARE(d.b, domande[q].b);
            QCOMPARE(d.c, domande[q].c);
            attesi << p.suoni[d.k - 1];
            if (q < 3) {  // a wrong answer first in each box
                b.rispondi(QString::number(d.coperto() + 1));
                if (d.k < 3) attesi << "sbagliato";
                QCOMPARE(b.f->stato.domandeFatte, q);
                QCOMPARE(b.box(d.k - 1)->text(), QString());
                QCOMPARE(b.leggi().a, d.a);
            }
            if (q == p.limite) b.s.orologio.t = inizio + 20.5;
            b.giusta();
            if (q < p.limite) attesi << "esatto";
        }
        attesi << "conga";
        QCOMPARE(lettore.nomi(), attesi);
        for (const LettoreFinto::Voce& v : lettore.suonati) QVERIFY(!v.fino);  // none waits for its end
        for (const QString& n : lettore.nomi()) motore::prova::suonati().insert(n);

        // three wrong answers, each with the drill's pause; the praise pauses
        QCOMPARE(b.s.pausa.pause.size(), 3 + p.limite);
        for (int i = 0; i < b.s.pausa.pause.size(); ++i) {
            const bool errore = i % 2 == 0 && i < 6;
            QCOMPARE(b.s.pausa.pause[i].secondi, errore ? p.attesaErrore : 1.0);
            QCOMPARE(b.s.pausa.pause[i].lasciaEventi, errore ? p.attesaConEventi : true);
        }

        // the record step, before or after the closing prompt
        const QString ricomincia = QStringLiteral("       Premi VIA per ricominciare.(tasto invio)");
        if (p.recordInFondo) {
            QCOMPARE(rigaAllaConga, ricomincia);
            QCOMPARE(inCorsoAllaConga, 0);
        } else {
            QCOMPARE(rigaAllaConga, QStringLiteral("     Scrivi il risultato e premi il tasto invio."));
            QCOMPARE(inCorsoAllaConga, -1);
        }

        // the end of the series
        QCOMPARE(b.testo("lbricomincia"), ricomincia);
        QCOMPARE(b.f->stato.inCorso, 0);
        QCOMPARE(b.testo("Label1"), QStringLiteral("20"));
        QCOMPARE(b.testo("Label2"), QString::number(p.limite + 1));
        QCOMPARE(b.testo("Label9"), QString());
        QCOMPARE(b.testo("Label3"), QString());
        QCOMPARE(b.testo("Label5"), QString());
        QCOMPARE(b.testo("Label8"), QStringLiteral("20 secondi"));
        QCOMPARE(b.testo("lbfine"), QStringLiteral("Nuovo Record! "));
        QVERIFY(b.w("Label7")->isVisible());
        QCOMPARE(b.testo("Label7"), p.label7ConTesto ? QStringLiteral("20 secondi Record attuale.") : " ");
        QVERIFY(b.w("CmdPrimato")->isVisible());
        QCOMPARE(b.tally(), (QList<int>{1, 0, 0, 0}));
        QCOMPARE(b.f->stato.primatoSerie, 20);
        QVERIFY(b.w("Via")->isVisible());
        QCOMPARE(QApplication::focusWidget(), b.w("Via"));
        const Domanda ultima = domande.last();
        Casella* box = b.box(ultima.k - 1);
        QVERIFY(box->isVisible());
        QVERIFY(!box->isEnabled());
        const bool svuotata = p.svuotateAFine[ultima.k - 1].contains(box->objectName());
        QCOMPARE(box->text(), svuotata ? QString() : QString::number(ultima.coperto()));
        QCOMPARE(b.w("Label24")->isVisible(), ultima.k != 3);
        // the close button works after the series
        auto* chiudi = trova<QPushButton>(b.f.get(), "chiudi");
        QVERIFY(chiudi->isVisible() && chiudi->isEnabled());
        QVERIFY(chiudi->property("palestraSempreAttivo").toBool());

        // the records form saves under the drill's title
        QTest::mouseClick(trova<QPushButton>(b.f.get(), "CmdPrimato"), Qt::LeftButton);
        motore::FrmRisultati* r = b.f->risultati();
        QVERIFY(r && r->isVisible());
        trova<QLineEdit>(r, "Text1")->setText("Luca");
        QTest::mouseClick(trova<QPushButton>(r, "Command1"), Qt::LeftButton);
        QFile file(QDir(b.s.primati()).filePath(nome));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().startsWith("20  13/12/2026  Luca"));
        QTest::mouseClick(trova<QPushButton>(r, "Command2"), Qt::LeftButton);
        QCOMPARE(lettore.nomi().last(), QStringLiteral("premivia"));
        for (const QString& n : lettore.nomi()) motore::prova::suonati().insert(n);

        // the next Via opens a new series; Label7 hidden where the drill says
        b.rifornisci();
        b.via();
        QCOMPARE(b.f->stato.domandeFatte, 0);
        QCOMPARE(b.testo("Label2"), QStringLiteral("0"));
        QCOMPARE(b.testo("Label8"), QString());
        QCOMPARE(b.testo("lbfine"), QString());
        QCOMPARE(b.w("Label7")->isVisible(), !p.label7NascostaAdOgniSerie);
        QVERIFY(!b.w("CmdPrimato")->isVisible());
        const Domanda nuova = b.leggi();
        QVERIFY(nuova.a != ultima.a && nuova.b != ultima.b);
        QCOMPARE(b.box(nuova.k - 1)->text(), QString());
        QVERIFY(b.box(nuova.k - 1)->isEnabled());
        installa({&b.s.orologio, &b.s.caso, &b.s.pausa, &b.s.lettore, &b.s.messaggi, &b.s.avviatore, &b.s.schermo,
                  b.s.programma(), b.s.primati()});
    }

    // Series times on the band bounds.
    void fasce_data() {
        QTest::addColumn<QString>("nome");
        for (const Programma& p : programmi()) {
            const int* h = p.alti.data();
            const int tempi[] = {h[0], h[0] + 1, h[1], h[1] + 1, h[2], h[2] + 1};
            for (int i = 0; i < 6; ++i)
                QTest::newRow(qPrintable(QStringLiteral("%1 %2 s").arg(p.nome).arg(tempi[i])))
                    << p.nome;
        }
    }
    void fasce() {
        QFETCH(QString, nome);
        const QString riga = QString::fromLatin1(QTest::currentDataTag());
        const int tempo = riga.section(' ', 1, 1).toInt();
        Banco b(programma(nome));
        const auto& h = b.p.alti;
        const int fascia = tempo <= h[0] ? 0 : tempo <= h[1] ? 1 : tempo <= h[2] ? 2 : 3;
        b.serie(tempo + 0.9);
        QList<int> atteso{0, 0, 0, 0};
        atteso[fascia] = 1;
        QCOMPARE(b.tally(), atteso);
        QCOMPARE(b.testo("Label1"), QString::number(tempo));
        QCOMPARE(b.f->stato.primatoSerie, tempo < 99 ? tempo : 99);
    }

    // No answer is judged in a pause: neither the keys of the pupil nor
    // the handler itself; after a wrong pause the same question waits with
    // its box emptied, after the praise the next question's box is empty.
    void pause_data() { righeProgrammi(); }
    void pause() {
        QFETCH(QString, nome);
        Banco b(programma(nome));
        const Programma& p = b.p;
        b.metti(1, 6, 2);  // valid as a first question in every drill
        QVERIFY(p.valida(1, 6, 2));
        b.metti(3, 8, 1, false);
        QVERIFY(p.valida(3, 8, 1));
        b.via();
        Domanda d = b.leggi();
        const QString giusta = QString::number(d.coperto());
        int inPausa = 0;
        b.s.pausa.durante = [&] {
            ++inPausa;
            QCOMPARE(b.f->sfondo(), colore(0xC0C0FF));
            QCOMPARE(b.testo("Label9"), QStringLiteral("ERRATO "));
            QTest::keyClicks(b.box(0), giusta);
            QTest::keyClick(b.box(0), Qt::Key_Return);
            b.box(0)->setText(giusta);
            b.f->invio(0);
            b.f->Via_Click();
        };
        b.rispondi(QString::number(d.coperto() + 3));
        QCOMPARE(inPausa, 1);
        QCOMPARE(b.s.pausa.pause.size(), 1);
        QCOMPARE(b.s.pausa.pause[0].secondi, p.attesaErrore);
        QCOMPARE(b.s.pausa.pause[0].lasciaEventi, p.attesaConEventi);
        QCOMPARE(b.f->stato.domandeFatte, 0);
        QCOMPARE(b.f->stato.inCorso, -1);
        QCOMPARE(b.f->sfondo(), colore(0xE0E0E0));
        QCOMPARE(b.testo("Label9"), QString());
        QCOMPARE(b.box(0)->text(), QString());
        QVERIFY(b.box(0)->isEnabled());
        QCOMPARE(QApplication::focusWidget(), b.box(0));
        QCOMPARE(b.leggi().a, d.a);
        QCOMPARE(b.s.caso.usati, 3);

        // the praise pause: the answered box disabled, nothing judged
        b.s.pausa.durante = [&] {
            ++inPausa;
            QCOMPARE(b.testo("Label9"), QStringLiteral("BENE!!"));
            QCOMPARE(b.testo("Label2"), QStringLiteral("1"));
            QVERIFY(!b.box(0)->isEnabled());
            b.box(0)->setEnabled(true);
            QTest::keyClicks(b.box(0), giusta);
            QTest::keyClick(b.box(0), Qt::Key_Return);
            b.f->invio(0);
            b.f->Via_Click();
            b.box(0)->setEnabled(false);
        };
        b.rispondi(giusta);
        QCOMPARE(inPausa, 2);
        QCOMPARE(b.s.pausa.pause.size(), 2);
        QCOMPARE(b.s.pausa.pause[1].secondi, 1.0);
        QCOMPARE(b.f->stato.domandeFatte, 1);
        d = b.leggi();
        QCOMPARE(d.k, 3);
        QCOMPARE(d.a, 8);
        QCOMPARE(b.box(2)->text(), QString());
        QVERIFY(b.box(2)->isEnabled());
        QCOMPARE(QApplication::focusWidget(), b.box(2));
        QCOMPARE(b.testo("Label9"), QString());
        // the new question answers as usual
        b.rispondi(QString::number(d.coperto()));
        QCOMPARE(b.f->stato.domandeFatte, 2);
    }

    // Typed answers: the lenient leading number read exactly, a comma as a
    // decimal point, a number too large for the type is wrong; an empty box
    // is no answer, text with no leading number a wrong one.
    void letture_data() {
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<int>("esito");  // 1 right, 0 wrong, -1 no answer
        QTest::newRow("7") << "7" << 1;
        QTest::newRow("leading zero and blanks") << " 07 " << 1;
        QTest::newRow("letters after") << "7abc" << 1;
        QTest::newRow("7,0") << "7,0" << 1;
        QTest::newRow("7,5") << "7,5" << 0;
        QTest::newRow("C + 65536") << "W" << 0;
        QTest::newRow("1e999") << "1e999" << 0;
        QTest::newRow("almost whole") << "7,0000000000000001" << 0;
        QTest::newRow("empty") << "" << -1;
        QTest::newRow("blanks only") << "  " << -1;
        QTest::newRow("no digit") << "abc" << 0;
    }
    void letture() {
        QFETCH(QString, scritto);
        QFETCH(int, esito);
        for (const Programma& p : programmi()) {
            Banco b(p);
            b.metti(3, 8, 1);  // C is 8 X 1, 8 - 1, 8 : 1 or 8 to the 1
            b.via();
            const qint64 c = b.leggi().c;
            const QString t = scritto == QLatin1String("W") ? QString::number(c + 65536)
                                                            : QString(scritto).replace("7", QString::number(c));
            b.rispondi(t);
            if (esito < 0) {
                QVERIFY(b.s.pausa.pause.isEmpty());
                QCOMPARE(b.box(2)->text(), t);
            } else {
                QCOMPARE(b.f->stato.domandeFatte, esito);
                if (esito == 0) QCOMPARE(b.box(2)->text(), QString());  // emptied by the feedback
            }
        }
    }

    // Typed through the window into the open box: letters and an almost
    // whole number get the wrong-answer feedback, the box is emptied and
    // the question stays, in each drill.
    void senzaNumeroDallaFinestra() {
        for (const Programma& p : programmi()) {
            for (const char* scritto : {"abc", "*,0000000000000001"}) {
                Banco b(p);
                b.metti(3, 8, 1);
                b.via();
                const QString c = QString::number(b.leggi().c);
                QCOMPARE(QApplication::focusWidget(), b.box(2));
                QString visto;
                b.s.pausa.durante = [&] { visto = b.testo("Label9"); };
                scriviReale(b.f.get(), QString::fromLatin1(scritto).replace("*", c));
                QCOMPARE(visto, QStringLiteral("ERRATO "));
                QCOMPARE(b.box(2)->text(), QString());
                QCOMPARE(b.f->stato.domandeFatte, 0);
                b.rifornisci();
                scriviReale(b.f.get(), c);
                QCOMPARE(b.f->stato.domandeFatte, 1);
            }
        }
    }

    // Each drill with each number covered, a wrong answer and a series
    // end, to look at (not compared).
    void schermate() {
        const QString cartella = QDir::temp().filePath("palestra-schermate");
        QDir().mkpath(cartella);
        const QMap<QString, QList<Domanda>> domande = {
            {"shareback", {{1, 6, 3}, {2, 8, 4}, {3, 9, 3}}},
            {"timesback", {{1, 5, 3}, {2, 2, 4}, {3, 3, 2}}},
            {"minusback", {{1, 5, 3}, {2, 9, 4}, {3, 7, 2}}},
            {"raiseback", {{1, 5, 3}, {2, 2, 4}, {3, 3, 2}}},
        };
        for (const Programma& p : programmi()) {
            {
                Banco b(p);
                for (const Domanda& d : domande[p.nome]) {
                    QVERIFY(p.valida(d.k, d.a, d.b));
                    b.metti(d.k, d.a, d.b, false);
                    b.f->Via_Click();
                    QCOMPARE(b.leggi().k, d.k);
                    QCOMPARE(b.leggi().a, d.a);
                    b.box(d.k - 1)->setText(d.k == 1 ? "5" : "");
                    b.s.orologio.avanza(3);
                    b.f->Timer1_Timer();
                    QVERIFY(b.f->grab().save(QStringLiteral("%1/%2-%3.png").arg(cartella, p.nome).arg(d.k)));
                }
                b.s.pausa.durante = [&] {
                    b.f->grab().save(QStringLiteral("%1/%2-errato.png").arg(cartella, p.nome));
                };
                b.rispondi("99");
            }
            Banco b(p);
            b.serie(12);
            QVERIFY(b.f->grab().save(QStringLiteral("%1/%2-fine.png").arg(cartella, p.nome)));
        }
    }

    // The close button ends the program after a series.
    void chiudi() {
        Banco b(programma("timesback"));
        b.serie(30);
        QCOMPARE(b.f->stato.inCorso, 0);
        QTest::mouseClick(trova<QPushButton>(b.f.get(), "chiudi"), Qt::LeftButton);
        QVERIFY(!b.f->isVisible());
    }

    // Every sound the drills played, and every prompt, is in the build's suoni/.
    void suoniEsistono() {
        QSet<QString> nomi = motore::prova::suonati();
        for (const Programma& p : programmi())
            for (const QString& s : p.suoni) nomi.insert(s);
        QVERIFY(nomi.contains("sbagliato") && nomi.contains("conga") && nomi.contains("esatto"));
        const QString mancanti = motore::prova::suoniMancanti(nomi);
        QVERIFY2(mancanti.isEmpty(), qPrintable(mancanti));
    }
};

QTEST_MAIN(TstMancante)
#include "tst_mancante.moc"
