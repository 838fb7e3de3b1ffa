// The six addition and subtraction drills driven as a pupil would: the
// draws over many scripted random values, answers, whole series with
// their sounds, bands and records, and how each screen reads.

#include "addsott.h"
#include "prova/banco.h"
#include "risultati.h"

#include "frame/avvio.h"
#include "frame/falsi.h"
#include "frame/modulo.h"
#include "frame/ridimschermo.h"
#include "frame/unita.h"
#include "frame/audio.h"

#include <QDir>
#include <QGroupBox>
#include <QSet>
#include <QTest>

#include <functional>
#include <random>

using frame::trova;
using motore::FormEsercizio;

namespace {

// Questions, each as its scripted tries (first, second operand).
using Domande = QList<QList<QPair<int, int>>>;

// What each program should be, written from its design.
struct Atteso {
    // Program name, used both by atteso() and as the data-row tag; profilo builds the form's
    // profile for Banco.
    const char* nome;
    std::function<motore::ProfiloEsercizio()> profilo;
    // True for the three addition drills; it picks x + y over x - y in risultato, the screen texts
    // checked in aspetto, and the pair shapes built in serie.
    bool somma;
    int primoDa, primoA, secondoDa, secondoA;  // the raw draws
    // Scale k and offset c of each operand's draw Int(Rnd * k + c), which per reads back:
    // pluseasy's 20 and 0 give 0..19 for the first operand, and plushard's 30 and 3 give 3..32 for
    // the second, matching the raw ranges before them.
    double kPrimo, cPrimo, kSecondo, cSecondo;
    int minimo, massimo;                        // accepted results
    int limite;                                 // right answers per series
    // Caption of frame1 and of the form, and also the exact file name under which serie expects
    // the series record to be saved.
    const char* titolo;
    const char* record;                         // Label7 after the time
};

// Built once, on the first call; Banco keeps a reference into it, which stays valid because the
// list is a function-local static.
const QList<Atteso>& attesi() {
    static const QList<Atteso> a = {
        {"pluseasy", pluseasy::profilo, true, 0, 19, 0, 29, 20, 0, 30, 0, 0, 10, 10, "Addizione  da 0 a 10",
         " secondi Record attuale."},
        {"plusmid", plusmid::profilo, true, 1, 20, 1, 30, 20, 1, 30, 1, 0, 30, 5, "Addizione  da 2 a 30",
         " secondi Record attuale."},
        {"plushard", plushard::profilo, true, 2, 21, 3, 32, 20, 2, 30, 3, 0, 50, 5, "Addizione  da 5 a 50",
         " secondi Record attuale."},
        {"minuseasy", minuseasy::profilo, false, 0, 29, 0, 29, 30, 0, 30, 0, 0, 10, 5,
         " Livello FACILE differenza da 0 a 10", " secondi  Record attuale."},
        {"minusmid", minusmid::profilo, false, 0, 29, 0, 29, 30, 0, 30, 0, 5, 20, 5,
         " Livello MEDIO differenza da 5 a 20", " secondi  Reccord attuale."},
        {"minushard", minushard::profilo, false, 1, 90, 1, 90, 90, 1, 90, 1, 10, 30, 5,
         " Livello DIFFICILE differenza da 10 a 30", " secondi  Record attuale."},
    };
    return a;
}

// Linear lookup by name; an unknown name stops the run through qFatal, so that path returns no
// value.
const Atteso& atteso(const QString& nome) {
    for (const Atteso& a : attesi())
        if (nome == QLatin1String(a.nome)) return a;
    qFatal("no program %s", qPrintable(nome));
}

// Expected answer for the operands on screen: minushard 50 and 23 give 27, and pluseasy 3 and 7
// give 10.
int risultato(const Atteso& a, int x, int y) { return a.somma ? x + y : x - y; }

// The random value that draws v from Int(Rnd * k + c).
double per(double v, double k, double c) { return (v - c + 0.5) / k; }

using motore::prova::suonati;

// A drill form on the fakes' own screen, shown.
struct Banco : motore::prova::Banco {
    const Atteso& a;
    explicit Banco(const Atteso& at) : motore::prova::Banco(at.profilo, QSize()), a(at) {}
    // Keeps the sounds heard so far and empties the recorder.
    void svuotaSuoni() {
        // Names played so far join the process-wide set that cleanupTestCase checks against the
        // sound files; the recorder is then emptied, so the next comparison sees only the sounds
        // that follow.
        for (const QString& n : s.lettore.nomi()) suonati().insert(n);
        s.lettore.svuota();
    }
    // Looked up on every call rather than kept, so it still reaches the button after schermate
    // replaces the form f.
    QPushButton* via() const { return f->pulsante(QStringLiteral("Via")); }
    // Operands are read back from the screen text, and an empty label reads as 0.
    int primo() const { return testo("Label3").toInt(); }
    int secondo() const { return testo("Label5").toInt(); }
    // Scripts the tries of one question, each a pair of operands.
    void prove(std::initializer_list<std::pair<int, int>> coppie) {
        // Each pair queues two random values, first operand then second, that per turns into the
        // wanted draw: plushard's 21 becomes (21 - 2 + 0.5) / 20 = 0.975, and Int(0.975 * 20 + 2)
        // = Int(21.5) = 21. The half step keeps the value inside its unit, so truncation lands on
        // the wanted integer.
        for (auto [x, y] : coppie) s.caso.metti({per(x, a.kPrimo, a.cPrimo), per(y, a.kSecondo, a.cSecondo)});
    }
    void rispondi(const QString& t) {
        // Cleared first because the box may still hold an earlier answer, which keyClicks would
        // otherwise extend.
        box()->clear();
        QTest::keyClicks(box(), t);
        QTest::keyClick(box(), Qt::Key_Return);
    }
    // Types the sum or difference of whatever pair is shown, so callers need not track which try
    // the drill accepted.
    void rispondiGiusto() { rispondi(QString::number(risultato(a, primo(), secondo()))); }
};

}  // namespace

class TstAddsott : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { frame::preparaApplicazione(); }

    void cleanupTestCase() {
        // every sound the drills played exists in the build's suoni folder
        const QString mancanti = motore::prova::suoniMancanti(suonati());
        // Runs once after every test function, so the set holds the sounds of all of them; the
        // failure message lists the missing names.
        QVERIFY2(mancanti.isEmpty(), qPrintable(mancanti));
    }

    // Many questions, answered right, series after series: every question
    // in range, meeting its condition, never repeating what must differ
    // (the first question against 0); every value that can be accepted
    // turns up.
    void generatore_data() {
        QTest::addColumn<QString>("nome");
        for (const Atteso& a : attesi()) QTest::newRow(a.nome) << QString(a.nome);
    }
    void generatore() {
        QFETCH(QString, nome);
        Banco b(atteso(nome));
        const Atteso& a = b.a;
        // A fixed seed, so each run scripts the same sequence and any failure repeats.
        std::mt19937 g(20261213);
        std::uniform_real_distribution<double> r(0.0, 1.0);
        // A large supply: each try takes two values, each praise after a right answer takes one
        // more, and refused tries add pairs beyond the 4000 questions.
        for (int i = 0; i < 600000; ++i) b.s.caso.coda.append(r(g));

        // Both start at 0, the drill's empty previous pair, so the first question may not show 0
        // as its second operand nor, in a subtraction, as its first.
        int primoPrima = 0, secondoPrima = 0;
        QSet<int> primi, secondi;
        for (int n = 0; n < 4000; ++n) {
            // Via is visible only before the first question and after a series ends, so this
            // starts each new series; otherwise the loop just answers.
            if (b.via()->isVisible()) QTest::mouseClick(b.via(), Qt::LeftButton);
            QVERIFY(b.box()->isEnabled() && b.box()->text().isEmpty());
            const int x = b.primo(), y = b.secondo();
            QVERIFY2(x >= a.primoDa && x <= a.primoA, qPrintable(QString::number(x)));
            QVERIFY2(y >= a.secondoDa && y <= a.secondoA, qPrintable(QString::number(y)));
            const int z = risultato(a, x, y);
            QVERIFY2(z >= a.minimo && z <= a.massimo, qPrintable(QString("%1 %2").arg(x).arg(y)));
            // In additions only the second operand must differ from the previous question's;
            // subtractions also need a fresh first operand.
            QVERIFY(y != secondoPrima);
            if (!a.somma) QVERIFY(x != primoPrima);
            primoPrima = x;
            secondoPrima = y;
            primi << x;
            secondi << y;
            b.rispondiGiusto();
        }
        QVERIFY(b.s.caso.coda.size() > 1000);  // the script never ran dry

        // the values of each operand that some accepted question can hold
        QSet<int> attesiPrimi, attesiSecondi;
        // Brute force over both raw ranges, keeping the operands of pairs whose result is
        // accepted. For minusmid, 0..29 for each operand with differences 5..20, this gives first
        // operands 5..29 and second operands 0..24.
        for (int x = a.primoDa; x <= a.primoA; ++x)
            for (int y = a.secondoDa; y <= a.secondoA; ++y) {
                const int z = risultato(a, x, y);
                if (z < a.minimo || z > a.massimo) continue;
                attesiPrimi << x;
                attesiSecondi << y;
            }
        // Set equality checks both ways: no drawn operand lies outside the reachable values, and
        // every reachable value appeared within the 4000 questions.
        QCOMPARE(primi, attesiPrimi);
        QCOMPARE(secondi, attesiSecondi);
    }

    // Scripted tries, question by question: the last try of each question
    // is the one accepted; the others are drawn again. Each try draws
    // both operands.
    void prove_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<Domande>("domande");
        // {3, 0} is refused because its second operand equals the empty previous 0, so {3, 7} is
        // asked.
        QTest::newRow("pluseasy first: second 0 is the empty previous")
            << "pluseasy" << Domande{{{3, 0}, {3, 7}}};
        // First question: {0, 0} repeats the 0 second operand and {19, 29} sums to 48, over 10.
        // Second question: {9, 1} repeats 1 and {11, 0} sums to 11. Third question: a first
        // operand of 0 may repeat.
        QTest::newRow("pluseasy: 0 + 0, the first may repeat, the second not")
            << "pluseasy" << Domande{{{0, 0}, {19, 29}, {9, 1}}, {{9, 1}, {11, 0}, {0, 0}}, {{0, 0}, {0, 10}}};
        // {20, 11} and {1, 30} both sum to 31, over 30. Next, {5, 10} repeats the accepted 10, not
        // the refused 11 or 30, and {20, 20} sums to 40. Then {2, 20} repeats 20.
        QTest::newRow("plusmid: bounds; a rejected try is no previous")
            << "plusmid" << Domande{{{20, 11}, {1, 30}, {20, 10}}, {{5, 10}, {20, 20}, {1, 20}}, {{2, 20}, {20, 10}}};
        QTest::newRow("plushard: lowest draw, 21 + 29 but not 21 + 30")
            << "plushard" << Domande{{{2, 3}}, {{21, 30}, {21, 3}, {21, 29}}, {{21, 29}, {2, 3}}};
        QTest::newRow("minuseasy first: neither operand 0; difference 0")
            << "minuseasy" << Domande{{{0, 0}, {5, 0}, {0, 5}, {7, 7}}, {{7, 3}, {9, 7}, {3, 5}, {29, 18}, {8, 8}}};
        QTest::newRow("minusmid: 4 and 21 drawn again, 5 and 20 accepted")
            << "minusmid" << Domande{{{10, 6}, {26, 5}, {9, 4}}, {{25, 4}, {9, 5}, {10, 29}, {29, 9}},
                               {{26, 3}, {26, 9}, {26, 8}}};
        // 90 - 59 = 31 is over 30, 1 - 90 is negative and 39 - 30 = 9 is under 10. In the second
        // question, 90 - 61 = 29 is in range but repeats the first operand 90, and 40 - 60 is
        // negative.
        QTest::newRow("minushard: 90 - 60 yes, 90 - 59 no, no negatives")
            << "minushard" << Domande{{{90, 59}, {1, 90}, {39, 30}, {90, 60}}, {{90, 61}, {40, 60}, {89, 59}}};
    }
    void prove() {
        QFETCH(QString, nome);
        QFETCH(Domande, domande);
        Banco b(atteso(nome));
        for (int i = 0; i < domande.size(); ++i) {
            // A right answer draws its praise before the next question, so every question after
            // the first is preceded by one praise value; 0.0 picks esatto.
            if (i > 0) b.s.caso.metti({0.0});  // the praise of the right answer: "esatto"
            for (const auto& [x, y] : domande[i]) b.prove({{x, y}});
            // usati counts the values consumed, so the difference measures the draws caused by
            // this one click or answer.
            const int prima = b.s.caso.usati;
            if (i == 0)
                QTest::mouseClick(b.via(), Qt::LeftButton);
            else
                b.rispondiGiusto();
            // Two values for each scripted try, plus the praise: three tries after a right answer
            // take 7 values, which proves every refused try was drawn and nothing more.
            QCOMPARE(b.s.caso.usati - prima, 2 * int(domande[i].size()) + (i > 0 ? 1 : 0));
            QCOMPARE(b.primo(), domande[i].last().first);
            QCOMPARE(b.secondo(), domande[i].last().second);
        }
        QVERIFY(b.s.caso.coda.isEmpty());
    }

    // Typed answers: the sum or difference of the open question, read by
    // the leading-number rule, exactly; an empty box is no answer, text with
    // no leading number a wrong one, even where the answer is 0.
    void risposte_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<QString>("esito");  // giusta, sbagliata, nulla
        QTest::newRow("sum") << "plusmid" << 12 << 9 << "21" << "giusta";
        QTest::newRow("sum as 21.0") << "plusmid" << 12 << 9 << "21.0" << "giusta";
        QTest::newRow("sum as 21,0") << "plusmid" << 12 << 9 << "21,0" << "giusta";
        // Inner blanks are expected to be skipped, so " 2 1" counts as 21.
        QTest::newRow("inner blank") << "plusmid" << 12 << 9 << " 2 1" << "giusta";
        QTest::newRow("letters after") << "plusmid" << 12 << 9 << "21abc" << "giusta";
        QTest::newRow("fraction not rounded") << "plusmid" << 12 << 9 << "21,5" << "sbagliata";
        QTest::newRow("the difference in an addition") << "plusmid" << 12 << 9 << "3" << "sbagliata";
        // A number far beyond any integer range is expected to count as wrong.
        QTest::newRow("huge") << "plusmid" << 12 << 9 << "99999999999999999999" << "sbagliata";
        QTest::newRow("empty") << "plusmid" << 12 << 9 << "" << "nulla";
        QTest::newRow("no digit") << "plusmid" << 12 << 9 << "abc" << "sbagliata";
        // As a double this is exactly 21; the test still expects it to be wrong.
        QTest::newRow("almost whole") << "plusmid" << 12 << 9 << "21,0000000000000001" << "sbagliata";
        QTest::newRow("difference") << "minushard" << 50 << 23 << "27" << "giusta";
        QTest::newRow("the sum in a subtraction") << "minushard" << 50 << 23 << "73" << "sbagliata";
        QTest::newRow("difference 0") << "minuseasy" << 7 << 7 << "0" << "giusta";
        QTest::newRow("difference 0, empty box") << "minuseasy" << 7 << 7 << "" << "nulla";
        QTest::newRow("difference 0, letters") << "minuseasy" << 7 << 7 << "zero" << "sbagliata";
    }
    void risposte() {
        QFETCH(QString, nome);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(QString, scritto);
        QFETCH(QString, esito);
        Banco b(atteso(nome));
        // Scripts the open question, which Via then draws.
        b.prove({{x, y}});
        QTest::mouseClick(b.via(), Qt::LeftButton);
        QCOMPARE(b.primo(), x);
        QCOMPARE(b.secondo(), y);
        // Queued ahead of the answer: a right answer consumes the praise value and the pair x + 1,
        // y + 1, so the first operand shown afterwards tells whether the drill moved on.
        b.s.caso.metti({0.0});
        b.prove({{x + 1, y + 1}});
        b.rispondi(scritto);
        if (esito == "giusta") {
            // Label2 holds the count of right answers in the series.
            QCOMPARE(b.testo("Label2"), QString("1"));
            QCOMPARE(b.s.lettore.nomi(), QStringList{"esatto"});
            QCOMPARE(b.primo(), x + 1);
        } else if (esito == "sbagliata") {
            QCOMPARE(b.testo("Label2"), QString("0"));
            QCOMPARE(b.s.lettore.nomi(), QStringList{"sbagliato"});
            // A wrong answer empties the box and keeps the same question on screen.
            QCOMPARE(b.box()->text(), QString());
            QCOMPARE(b.primo(), x);
        } else {
            QCOMPARE(b.testo("Label2"), QString("0"));
            QVERIFY(b.s.lettore.nomi().isEmpty());
            // An empty box plays nothing and leaves its text untouched.
            QCOMPARE(b.box()->text(), scritto);
        }
    }

    // Whole series, one after another: one wrong answer, then right ones;
    // the series time on a band bound, records, the sounds in order, the
    // records file named by the title; Label7 stays up between series.
    void serie_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QList<int>>("tempi");
        QTest::addColumn<QList<int>>("fasce");  // -1: no band
        // Times sit on either side of band bounds; plushard's 501 falls outside every band, so no
        // count rises for it.
        QTest::newRow("pluseasy") << "pluseasy" << QList<int>{58, 59, 31, 32} << QList<int>{2, 3, 0, 1};
        QTest::newRow("plusmid") << "plusmid" << QList<int>{30, 31, 70, 71} << QList<int>{0, 1, 2, 3};
        QTest::newRow("plushard") << "plushard" << QList<int>{46, 45, 500, 501} << QList<int>{2, 1, 3, -1};
        QTest::newRow("minuseasy") << "minuseasy" << QList<int>{31, 30, 26, 61} << QList<int>{2, 1, 1, 3};
        QTest::newRow("minusmid") << "minusmid" << QList<int>{31, 30, 80, 81} << QList<int>{1, 0, 2, 3};
        QTest::newRow("minushard") << "minushard" << QList<int>{91, 41, 40, 90} << QList<int>{3, 1, 0, 2};
    }
    void serie() {
        QFETCH(QString, nome);
        QFETCH(QList<int>, tempi);
        QFETCH(QList<int>, fasce);
        Banco b(atteso(nome));
        const Atteso& a = b.a;
        const QString record = QString::fromUtf8(a.record);
        // Series counted per band so far, expected in Label15_0 to Label15_3.
        QList<int> conti(4, 0);
        // The test takes 99 as the best time before any series. Each row's first time is under 99
        // and so is a record, while later times such as plushard's 500 are not.
        int migliore = 99;
        QString label7;
        // a fresh pair for each question q: the operands that must differ
        // alternate, and none is 0 at the first question
        int q = 0;
        // q runs across all series, so the alternation also holds across a series boundary; p goes
        // 1, 0, 1, ... from the first question on.
        auto coppia = [&]() -> std::pair<int, int> {
            const int p = (++q) % 2;
            // Additions keep the lowest first operand, which may repeat, and alternate the second
            // between secondoDa + 1 and secondoDa, starting away from 0: pluseasy gives {0, 1},
            // {0, 0}, {0, 1}.
            if (a.somma) return {a.primoDa, a.secondoDa + p};
            const int x = a.primoA - p;
            // Subtractions alternate both operands, with the difference alternating between minimo
            // + 1 and minimo: minusmid gives {28, 22}, then {29, 24}, differences 6 and 5.
            return {x, x - a.minimo - p};
        };
        for (int s = 0; s < tempi.size(); ++s) {
            b.svuotaSuoni();
            // Pauses are recorded per series, so the count checked below covers this series only.
            b.s.pausa.pause.clear();
            b.prove({coppia()});
            // Start time against which the clock is set for the last answer.
            const double inizio = b.s.orologio.t;
            QTest::mouseClick(b.via(), Qt::LeftButton);
            QCOMPARE(b.testo("Label1"), QString("0"));
            QCOMPARE(b.testo("Label2"), QString("0"));
            QCOMPARE(b.testo("Label8"), QString());
            QVERIFY(!b.f->pulsante("CmdPrimato")->isVisible());
            QCOMPARE(b.f->etichetta("Label7")->isVisible(), s > 0);  // not hidden at a series start
            QCOMPARE(b.testo("Label7"), s > 0 ? label7 : QString(" "));
            QCOMPARE(b.testo("lbricomincia"), motore::testi::scrivi);

            // wrong: the tint and "ERRATO " through a 2-second wait
            QColor tinta;
            QString errato;
            // Runs in every later pause too, but tinta and errato are checked right after the
            // wrong answer's wait.
            b.s.pausa.durante = [&] {
                tinta = b.f->sfondo();
                errato = b.testo("Label9");
            };
            // -1 is below every minimo, so it is wrong in all six drills.
            b.rispondi("-1");
            // During the wait the ground is tinted and Label9 warns; afterwards the ground, Label9
            // and the box are restored, and the right count stays 0.
            QCOMPARE(tinta, frame::colore(0xC0C0FF));
            QCOMPARE(errato, QString("ERRATO "));
            QCOMPARE(b.f->sfondo(), frame::colore(0xE0E0E0));
            QCOMPARE(b.testo("Label9"), QString());
            QCOMPARE(b.box()->text(), QString());
            QCOMPARE(b.testo("Label2"), QString("0"));

            // Sounds in play order: the wrong answer's first, then one praise for each right
            // answer but the last, then conga on a record.
            QStringList attesi{"sbagliato"};
            for (int k = 1; k <= a.limite; ++k) {
                if (k < a.limite) {
                    // (k % 5) / 5 + 0.01 falls inside the (k % 5)-th fifth of [0, 1), for example
                    // 0.61 for k = 3, and the test expects that fifth to pick premi[3].
                    b.s.caso.metti({(k % 5) / 5.0 + 0.01});  // praise: esatto .. esatto5
                    b.prove({coppia()});
                    attesi << QString::fromLatin1(frame::audio::premi[k % 5]);
                } else {
                    // Only the clock moves before the last answer, with no praise or pair queued;
                    // the series time is expected to read as the whole seconds tempi[s], without
                    // the extra 0.9.
                    b.s.orologio.t = inizio + tempi[s] + 0.9;  // the last Enter
                }
                b.rispondiGiusto();
                QCOMPARE(b.testo("Label2"), QString::number(k));
            }
            const int t = tempi[s];
            // Strictly less: equalling the best time is not a new record.
            const bool nuovo = t < migliore;
            if (nuovo) {
                migliore = t;
                label7 = QString::number(t) + record;
                attesi << "conga";
            }
            if (fasce[s] >= 0) ++conti[fasce[s]];
            QCOMPARE(b.s.lettore.nomi(), attesi);
            // The series has limite pauses in all: first the 2-second wrong wait, which holds
            // events, and last a 1-second pause that lets events through.
            QCOMPARE(b.s.pausa.pause.size(), a.limite);
            QCOMPARE(b.s.pausa.pause.first().secondi, 2.0);
            QVERIFY(!b.s.pausa.pause.first().lasciaEventi);
            QCOMPARE(b.s.pausa.pause.last().secondi, 1.0);
            QVERIFY(b.s.pausa.pause.last().lasciaEventi);

            QCOMPARE(b.testo("Label1"), QString::number(t));
            for (int k = 0; k < 4; ++k)
                QCOMPARE(b.testo(qPrintable(QString("Label15_%1").arg(k))), QString::number(conti[k]));
            // After a series the operands and box are emptied, the box is disabled, and Via
            // returns with the restart caption.
            QCOMPARE(b.testo("Label3"), QString());
            QCOMPARE(b.testo("Label5"), QString());
            QCOMPARE(b.box()->text(), QString());  // emptied at the end
            QVERIFY(!b.box()->isEnabled());
            QVERIFY(b.via()->isVisible());
            QCOMPARE(b.testo("lbricomincia"), motore::testi::ricomincia);
            QCOMPARE(b.testo("Label8"), nuovo ? QString::number(t) + " secondi" : QString());
            QCOMPARE(b.testo("lbfine"), nuovo ? QString("Nuovo Record! ") : QString());
            QCOMPARE(b.f->pulsante("CmdPrimato")->isVisible(), nuovo);
            QVERIFY(b.f->etichetta("Label7")->isVisible());
            QCOMPARE(b.testo("Label7"), label7);
            // The form's best time for the series matches the test's running best.
            QCOMPARE(b.f->stato.primatoSerie, migliore);

            // Only the first series, always a record here, goes through the results form and the
            // file.
            if (s == 0) {
                // the record saved in the file named by the title
                QTest::mouseClick(b.f->pulsante("CmdPrimato"), Qt::LeftButton);
                QVERIFY(b.f->risultati());
                QTest::keyClicks(trova<QLineEdit>(b.f->risultati(), "Text1"), "Anna");
                // Command1_Click saves the typed name; the file then holds one line built by
                // rigaPrimato from the time, the fake clock's date and the name.
                b.f->risultati()->Command1_Click();
                const QString file = QDir(b.s.primati()).filePath(QString::fromUtf8(a.titolo));
                QCOMPARE(motore::leggiPrimati(file),
                         QStringList{motore::rigaPrimato(t, b.s.orologio.oggi(), "Anna")});
                // After Command2_Click the last sound played is expected to be premivia.
                b.f->risultati()->Command2_Click();
                QCOMPARE(b.s.lettore.nomi().last(), QString("premivia"));
            }
        }
    }

    // Each screen: its form, title, sign, names, banner and Label7.
    void aspetto_data() {
        QTest::addColumn<QString>("nome");
        for (const Atteso& a : attesi()) QTest::newRow(a.nome) << QString(a.nome);
    }
    void aspetto() {
        QFETCH(QString, nome);
        Banco b(atteso(nome));
        const Atteso& a = b.a;
        // The frame1 caption and the form title both equal the table's title.
        QCOMPARE(trova<QGroupBox>(b.f.get(), "frame1")->title(), QString::fromUtf8(a.titolo));
        QCOMPARE(b.f->titolo(), QString::fromUtf8(a.titolo));
        QCOMPARE(b.f->larghezzaDesign(), a.somma ? 12000.0 : 12300.0);
        QCOMPARE(b.testo("Label4"), QString(a.somma ? "+" : "_"));
        QCOMPARE(b.testo("Label6"), QString("="));
        QCOMPARE(b.testo("Label18"), QString(a.somma ? "ADDENDO 1°" : "MINUENDO"));
        QCOMPARE(b.testo("Label22"), QString(a.somma ? "ADDENDO 2°" : "SOTTRAENDO"));
        QCOMPARE(b.testo("Label23"), QString(a.somma ? "SOMMA" : "DIFFERENZA"));
        QCOMPARE(b.testo("lbricomincia"), QString("     Per incominciare clicca sul tasto VIA."));
        QVERIFY(!b.f->etichetta("Label7")->isVisible());
        QVERIFY(!b.f->pulsante("CmdPrimato")->isVisible());
        // Exact number of controls registered for the form.
        QCOMPARE(frame::registro().numeroControlli, 35);
        // Of the six drills, only minusmid places Label9 differently.
        QCOMPARE(frame::geometriaDesign(b.f->etichetta("Label9")).x(), nome == "minusmid" ? 4140.0 : 5445.0);
        // term names fit their text, on the operands' colours
        for (const char* n : {"Label18", "Label22", "Label23"}) {
            QLabel* l = b.f->etichetta(n);
            // The width must cover the text's advance in its own font, so no name is clipped.
            QVERIFY(l->width() >= l->fontMetrics().horizontalAdvance(l->text()));
        }
        QCOMPARE(b.f->etichetta("Label3")->palette().color(QPalette::Window),
                 a.somma ? QColor(0x80, 0xFF, 0xFF) : QColor(0xFF, 0xC0, 0xC0));
        QCOMPARE(b.f->etichetta("Label5")->palette().color(QPalette::Window),
                 a.somma ? QColor(0x80, 0xFF, 0xFF) : QColor(0xFF, 0xE0, 0xC0));
    }

    // Screenshots mid-question, when a folder is given.
    void schermate() {
        const QString cartella = qEnvironmentVariable("ADDSOTT_SCHERMATE");
        if (cartella.isEmpty()) QSKIP("ADDSOTT_SCHERMATE not set");
        for (const char* n : {"plushard", "minusmid"}) {
            Banco b(atteso(n));
            b.s.schermo.dimensione = {1024, 768};
            // The form is rebuilt after the screen size is set, so it lays out for 1024 x 768; the
            // Banco's first form is dropped.
            b.f = std::make_unique<FormEsercizio>(b.a.profilo());
            b.f->show();
            // A pair that passes each drill's rules: plushard 21 + 29 = 50, minusmid 27 - 9 = 18.
            b.prove({{b.a.somma ? 21 : 27, b.a.somma ? 29 : 9}});
            QTest::mouseClick(b.via(), Qt::LeftButton);
            QTest::keyClicks(b.box(), "4");
            // Seven seconds pass with one timer tick, so the shot shows a running time next to the
            // partial answer 4.
            b.s.orologio.avanza(7);
            b.f->Timer1_Timer();
            QVERIFY(b.f->grab().save(cartella + "/" + n + ".png"));
            // and at the end of a record series
            for (int k = 0; k < b.a.limite; ++k) {
                b.s.caso.metti({0.0});
                // The pairs alternate so each differs from the previous question: plushard 2 + 4,
                // 2 + 3, ..., and minusmid 28 - 10, 27 - 9, ..., all in range.
                b.prove({{b.a.somma ? 2 : 28 - k % 2, b.a.somma ? 3 + (k + 1) % 2 : 10 - k % 2}});
                b.rispondiGiusto();
            }
            // limite right answers end the series, bringing Via back.
            QVERIFY(b.via()->isVisible());
            QVERIFY(b.f->grab().save(cartella + "/" + n + "-fine.png"));
        }
    }
};

QTEST_MAIN(TstAddsott)
#include "tst_addsott.moc"
