// timeseasy, timeshard, shareeasy, sharemid, raisedrill and squareroot
// played as a pupil would: Via, the answer box, Enter, whole series on the
// fake clock, with scripted draws and the sound recorder.

#include "raisedrill.h"
#include "shareeasy.h"
#include "sharemid.h"
#include "squareroot.h"
#include "timeseasy.h"
#include "timeshard.h"

#include "frame/audio.h"
#include "frame/avvio.h"
#include "frame/falsi.h"
#include "frame/ridimschermo.h"
#include "frame/unita.h"
#include "prova/banco.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

#include <cmath>
#include <functional>
#include <random>

using namespace frame;
using motore::FormEsercizio;

namespace {

enum class Op { Per, Diviso, Potenza, Radice };

// What each program is, as a pupil and its teacher see it.
struct Programma {
    const char* nome;
    motore::ProfiloEsercizio (*profilo)();
    Op op;
    QString titolo;
    int giuste;                   // right answers per series
    std::array<int, 4> da;        // lower bounds of the four bands
    std::array<int, 3> a;         // upper bounds of the first three
    QString avvio;
    QString segno;                // Label4
    QStringList nomi;             // Label18, Label22, Label23
    std::optional<QString> dopoTempo;  // Label7 after t on a record; none: the caption stays
    QString label7;               // Label7's caption when no text is written
    bool nascondeLabel7;          // at every series start
    bool tieneUltima;             // the last answer stays in the box between series
};

const QString kAvvio = QStringLiteral("     Per incominciare clicca sul tasto VIA.");
const QString kAvvioInvio = QStringLiteral("     Per incominciare clicca sul tasto VIA.(tasto invio)");
const QStringList kFattori{"FATTORE 1°", "FATTORE 2°", "PRODOTTO"};
const QStringList kDivisione{"DIVIDENDO", "DIVISORE", "QUOZIENTE"};

const Programma kProgrammi[] = {
    {"timeseasy", timeseasy::profilo, Op::Per, "timeseasy", 5, {0, 36, 51, 82}, {35, 50, 81}, kAvvio, "X",
     kFattori, " secondi  Record attuale.", " ", false, false},
    {"timeshard", timeshard::profilo, Op::Per, "timeshard", 2, {0, 71, 101, 131}, {70, 100, 130}, kAvvio, "X",
     kFattori, " secondi  Record attuale.", " ", false, false},
    {"shareeasy", shareeasy::profilo, Op::Diviso, "shareeasy", 5, {0, 31, 46, 91}, {30, 45, 90}, kAvvio, ":",
     kDivisione, " secondi  Record attuale.", " ", true, true},
    {"sharemid", sharemid::profilo, Op::Diviso, "sharemid", 5, {0, 41, 61, 101}, {40, 60, 100}, kAvvio, ":",
     kDivisione, " secondi Record attuale.", " ", false, true},
    {"raisedrill", raisedrill::profilo, Op::Potenza, "Operazione  Potenza", 8, {0, 33, 51, 71}, {32, 50, 70},
     kAvvioInvio, "X", {"BASE", "ESPONENTE", "POTENZA (risultato)"}, std::nullopt, "Tempo record", true, false},
    {"squareroot", squareroot::profilo, Op::Radice, "squareroot", 10, {0, 30, 41, 61}, {29, 40, 60},
     kAvvioInvio, "V", {"RADICANDO", "", "RADICE (risultato)"}, std::nullopt, " ", true, false},
};

const Programma& programma(const QString& nome) {
    for (const Programma& p : kProgrammi)
        if (nome == QLatin1String(p.nome)) return p;
    qFatal("no program %s", qPrintable(nome));
}

// The r that gives Int(r * k + c) = v.
double r(int v, double k, double c = 0) { return (v - c + 0.5) / k; }

using motore::prova::suonati;

struct Banco : motore::prova::Banco {
    const Programma& p;
    std::mt19937 gen{20261213};
    int lodi = 0;  // praise draws scripted so far

    explicit Banco(const Programma& prog, QSize schermo = {px(12300), px(9210)})
        : motore::prova::Banco(prog.profilo, schermo), p(prog) {}

    qint64 numero(const char* nome) const { return testo(nome).toLongLong(); }

    // The answer worked out from the screen.
    qint64 attesa() const {
        const qint64 x = numero("Label3"), y = numero("Label5");
        switch (p.op) {
        case Op::Per: return x * y;
        case Op::Diviso: return x / y;
        case Op::Potenza: return static_cast<qint64>(std::llround(std::pow(double(x), double(y))));
        case Op::Radice: return static_cast<qint64>(std::llround(std::sqrt(double(x))));
        }
        return -1;
    }

    // Fresh draws for the generator, after `prima` scripted values.
    void estrazioni(std::initializer_list<double> prima = {}) {
        s.caso.coda.clear();
        s.caso.metti(prima);
        std::uniform_real_distribution<double> u(0.0, 1.0);
        for (int i = 0; i < 500; ++i) s.caso.coda.append(u(gen));
    }
    // The praise draw of the next right answer: each of the five in turn.
    double lode() { return (lodi++ % 5 + 0.5) / 5; }
    static QString nomeLode(double v) { return QString::fromLatin1(audio::premi[int(v * 5)]); }

    void via() { QTest::mouseClick(trova<QPushButton>(f.get(), "Via"), Qt::LeftButton); }
    void rispondi(const QString& t) {
        box()->setText(t);
        QTest::keyClick(box(), Qt::Key_Return);
    }
    // A right answer; returns the praise sound it asks for (none at the end).
    QString giusta() {
        const double v = lode();
        const bool ultima = f->stato.domandeFatte + 1 == p.giuste;
        estrazioni({v});
        rispondi(QString::number(attesa()));
        return ultima ? QString() : nomeLode(v);
    }
    // A whole series whose last Enter comes `durata` seconds after Via.
    void serie(double durata) {
        estrazioni();
        via();
        const double inizio = s.orologio.t;
        for (int q = 1; q < p.giuste; ++q) giusta();
        s.orologio.t = inizio + durata;
        giusta();
    }
};

// A question as the pupil sees it: Label3, Label5 and the expected answer.
struct Vista {
    QString primo, secondo;
    double risposta;
};

}  // namespace

Q_DECLARE_METATYPE(Vista)

class TstMoltdiv : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaApplicazione(); }

    void allAvvio_data() {
        QTest::addColumn<QString>("nome");
        for (const Programma& p : kProgrammi) QTest::newRow(p.nome) << QString::fromLatin1(p.nome);
    }
    void allAvvio() {
        QFETCH(QString, nome);
        Banco b(programma(nome));
        QCOMPARE(b.f->titolo(), b.p.titolo);
        QCOMPARE(registro().numeroControlli, 35);
        QCOMPARE(b.testo("lbricomincia"), b.p.avvio);
        QCOMPARE(b.testo("Label4"), b.p.segno);
        QCOMPARE(b.testo("Label18"), b.p.nomi[0]);
        QCOMPARE(b.testo("Label22"), b.p.nomi[1]);
        QCOMPARE(b.testo("Label23"), b.p.nomi[2]);
        QCOMPARE(b.testo("Label7"), b.p.label7);
        QVERIFY(!b.w("Label7")->isVisible());
        QVERIFY(!b.w("CmdPrimato")->isVisible());
        QCOMPARE(b.box()->text(), QString());
        QCOMPARE(b.f->stato.primatoSerie, 99);
        QCOMPARE(b.f->stato.limiteDomande + 1, b.p.giuste);
        QVERIFY(b.s.lettore.suonati.isEmpty());
        QCOMPARE(b.s.caso.usati, 0);  // nothing is drawn at load
        // raisedrill's sign is hidden; squareroot's root sign and index are fixed
        QCOMPARE(b.w("Label4")->isVisible(), b.p.op != Op::Potenza);
        if (b.p.op == Op::Radice) QCOMPARE(b.testo("Label5"), QStringLiteral("2"));
    }

    // Over many draws: the ranges, the condition, and both terms differ
    // from the previous question's (the first question's from 0).
    void estrazioni_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QList<qint64>>("estremi");  // min and max of Label3, Label5, answer
        QTest::addColumn<QList<Vista>>("viste");     // questions that must come up
        // "1 to 10, the tens 20 to 100, the hundreds 200 to 1000"
        QTest::newRow("timeseasy") << "timeseasy" << QList<qint64>{1, 1000, 1, 100, 100, 100000}
                                   << QList<Vista>{{"300", "5", 1500}, {"7", "20", 140}, {"1000", "100", 100000},
                                                   {"10", "10", 100}};
        QTest::newRow("timeshard") << "timeshard" << QList<qint64>{12, 100, 1, 9, 100, 900}
                                   << QList<Vista>{{"12", "9", 108}, {"100", "1", 100}, {"100", "9", 900}};
        QTest::newRow("shareeasy") << "shareeasy" << QList<qint64>{0, 81, 2, 10, 0, 40}
                                   << QList<Vista>{{"0", "5", 0}, {"81", "3", 27}, {"81", "9", 9}, {"80", "2", 40}};
        QTest::newRow("sharemid") << "sharemid" << QList<qint64>{20, 119, 3, 12, 2, 39}
                                  << QList<Vista>{{"20", "10", 2}, {"22", "11", 2}, {"24", "12", 2},
                                                  {"117", "3", 39}};
        QTest::newRow("raisedrill") << "raisedrill" << QList<qint64>{0, 12, 0, 3, 0, 144}
                                    << QList<Vista>{{"5", "3", 125}, {"12", "2", 144}, {"0", "1", 0},
                                                    {"12", "0", 1}, {"0", "3", 0}};
        QTest::newRow("squareroot") << "squareroot" << QList<qint64>{0, 144, 2, 2, 0, 12}
                                    << QList<Vista>{{"0", "2", 0}, {"144", "2", 12}, {"1", "2", 1}};
    }
    void estrazioni() {
        QFETCH(QString, nome);
        QFETCH(QList<qint64>, estremi);
        QFETCH(QList<Vista>, viste);
        Banco b(programma(nome));
        const Op op = b.p.op;
        QList<qint64> minmax{LLONG_MAX, LLONG_MIN, LLONG_MAX, LLONG_MIN, LLONG_MAX, LLONG_MIN};
        QSet<QString> viste_;
        qint64 x0 = 0, y0 = 0;  // the previous question's drawn numbers; empty counts as 0
        for (int q = 0; q < 4000; ++q) {
            b.estrazioni();
            if (q == 0) b.via();
            else b.f->Via_Click();  // as the Enter handler poses the next question
            QCOMPARE(b.f->stato.inCorso, -1);
            const QString sx = b.testo("Label3"), sy = b.testo("Label5");
            bool okx, oky;
            const qint64 x = sx.toLongLong(&okx), y = sy.toLongLong(&oky);
            QVERIFY2(okx && oky && sx == QString::number(x) && sy == QString::number(y), qPrintable(sx + " " + sy));
            const qint64 risposta = b.attesa();
            QCOMPARE(b.f->stato.rispostaAttesa, double(risposta));
            const QString riga = QStringLiteral("%1: %2 %3").arg(q).arg(sx, sy);
            switch (op) {
            case Op::Per: {
                const auto forma = [](qint64 v, qint64 massimo) {
                    return (v >= 1 && v <= 10) || (v % 10 == 0 && v <= 100) || (v % 100 == 0 && v <= massimo);
                };
                if (nome == "timeseasy") QVERIFY2(forma(x, 1000) && forma(y, 100), qPrintable(riga));
                QVERIFY2(x * y >= 100, qPrintable(riga));
                QVERIFY2(x != x0 && y != y0, qPrintable(riga));
                break;
            }
            case Op::Diviso:
                QVERIFY2(x % y == 0, qPrintable(riga));
                QVERIFY2(x != x0 && y != y0, qPrintable(riga));
                break;
            case Op::Potenza:
                QVERIFY2(x + y > 0 && risposta <= 150, qPrintable(riga));
                QVERIFY2(x != x0 && y != y0, qPrintable(riga));
                break;
            case Op::Radice:
                QVERIFY2(risposta * risposta == x, qPrintable(riga));
                QVERIFY2(risposta != x0, qPrintable(riga));  // the root is what is drawn
                break;
            }
            const qint64 valori[] = {x, y, risposta};
            for (int k = 0; k < 3; ++k) {
                minmax[2 * k] = std::min(minmax[2 * k], valori[k]);
                minmax[2 * k + 1] = std::max(minmax[2 * k + 1], valori[k]);
            }
            viste_.insert(sx + " " + sy);
            x0 = op == Op::Radice ? risposta : x;
            y0 = y;
        }
        QCOMPARE(minmax, estremi);
        for (const Vista& v : viste)
            QVERIFY2(viste_.contains(v.primo + " " + v.secondo), qPrintable(v.primo + " " + v.secondo));
    }

    // Scripted draws: what is thrown away and drawn again, the first
    // question against the empty previous terms, the draw order.
    void ridisegni_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QList<double>>("valori");
        QTest::addColumn<QList<Vista>>("domande");
        // timeseasy draws e1, e2, d1, d2
        const auto te = [](int e1, int e2, int d1, int d2) {
            return QList<double>{r(e1, 3), r(e2, 2), r(d1, 10, 1), r(d2, 10, 1)};
        };
        QTest::newRow("timeseasy 9 x 10 drawn again")
            << "timeseasy"
            << (te(0, 1, 9, 1) + te(2, 1, 10, 10) + te(2, 0, 10, 5) + te(1, 1, 5, 10) + te(1, 1, 5, 9)
                + te(1, 0, 5, 3) + te(0, 0, 3, 5))
            // then the default values: 10^2 x 10^1 and 10 x 10
            << QList<Vista>{{"1000", "100", 100000}, {"50", "90", 4500}, {"1000", "100", 100000}};
        const auto ts = [](int a, int b) { return QList<double>{r(a, 100, 1), r(b, 9, 1)}; };
        QTest::newRow("timeshard 11 x 9 drawn again")
            << "timeshard" << (ts(11, 9) + ts(12, 9) + ts(12, 5) + ts(50, 9) + ts(100, 1))
            << QList<Vista>{{"12", "9", 108}, {"100", "1", 100}};
        const auto se = [](int a, int b) { return QList<double>{r(a, 82), r(b, 9, 2)}; };
        QTest::newRow("shareeasy 0 never first")
            << "shareeasy" << (se(0, 5) + se(81, 4) + se(81, 9) + se(0, 5))
            << QList<Vista>{{"81", "9", 9}, {"0", "5", 0}};
        const auto sm = [](int a, int b) { return QList<double>{r(a, 100, 20), r(b, 10, 3)}; };
        QTest::newRow("sharemid exact only")
            << "sharemid" << (sm(20, 3) + sm(117, 3) + sm(24, 3) + sm(20, 10))
            << QList<Vista>{{"117", "3", 39}, {"20", "10", 2}};
        const auto rd = [](int base, int esponente) { return QList<double>{r(base, 13), r(esponente, 4)}; };
        QTest::newRow("raisedrill")
            << "raisedrill" << (rd(0, 2) + rd(3, 0) + rd(6, 3) + rd(5, 3) + rd(12, 3) + rd(5, 2) + rd(12, 2)
                                + rd(0, 0) + rd(12, 1) + rd(1, 0))
            << QList<Vista>{{"5", "3", 125}, {"12", "2", 144}, {"1", "0", 1}};
        QTest::newRow("squareroot 0 never first")
            << "squareroot" << QList<double>{r(0, 13), r(12, 13), r(12, 13), r(0, 13)}
            << QList<Vista>{{"144", "2", 12}, {"0", "2", 0}};
    }
    void ridisegni() {
        QFETCH(QString, nome);
        QFETCH(QList<double>, valori);
        QFETCH(QList<Vista>, domande);
        Banco b(programma(nome));
        b.s.caso.coda = valori;
        // past the script: a question that no scripted value could give
        b.s.caso.predefinito = 0.999;
        for (int q = 0; q < domande.size(); ++q) {
            if (q == 0) b.via();
            else b.f->Via_Click();
            QCOMPARE(b.testo("Label3"), domande[q].primo);
            QCOMPARE(b.testo("Label5"), domande[q].secondo);
            QCOMPARE(b.f->stato.rispostaAttesa, domande[q].risposta);
        }
        QVERIFY(b.s.caso.coda.isEmpty());
    }

    // Answers to 1000 x 100: more than 16 bits, compared exactly.
    void risposteGrandi_data() {
        QTest::addColumn<QString>("scritto");
        QTest::addColumn<bool>("giusto");
        QTest::newRow("100000") << "100000" << true;
        QTest::newRow("blanks inside") << " 100 000 " << true;
        QTest::newRow("comma") << "100000,0" << true;
        QTest::newRow("16 bits") << "34464" << false;
        QTest::newRow("just below") << "99999,9999" << false;
        QTest::newRow("just above") << "100000,00001" << false;
        QTest::newRow("overflow") << "1e999" << false;
    }
    void risposteGrandi() {
        QFETCH(QString, scritto);
        QFETCH(bool, giusto);
        Banco b(programma("timeseasy"));
        b.s.caso.metti({r(2, 3), r(1, 2), r(10, 10, 1), r(10, 10, 1)});
        b.via();
        QCOMPARE(b.testo("Label3"), QStringLiteral("1000"));
        b.estrazioni({0.1});
        b.rispondi(scritto);
        QCOMPARE(b.f->stato.domandeFatte, giusto ? 1 : 0);
        QCOMPARE(b.s.lettore.nomi(), QStringList{giusto ? "esatto" : "sbagliato"});
    }

    // One whole series per program: a wrong answer, the right ones with
    // their praise, the end with the record; then the records file and the
    // next series.
    void serie_data() { allAvvio_data(); }
    void serie() {
        QFETCH(QString, nome);
        Banco b(programma(nome));
        const Programma& p = b.p;
        b.estrazioni();
        b.via();
        const double inizio = b.s.orologio.t;
        QCOMPARE(QApplication::focusWidget(), b.box());
        QCOMPARE(b.testo("lbricomincia"), QStringLiteral("     Scrivi il risultato e premi il tasto invio."));

        // wrong: "sbagliato", the tint and "ERRATO " for 2 seconds, no events
        const QString domanda = b.testo("Label3") + b.testo("Label5");
        b.s.pausa.durante = [&] {
            QCOMPARE(b.f->sfondo(), colore(0xC0C0FF));
            QCOMPARE(b.testo("Label9"), QStringLiteral("ERRATO "));
        };
        b.rispondi(QString::number(b.attesa() + 1));
        QCOMPARE(b.f->sfondo(), colore(0xE0E0E0));
        QCOMPARE(b.testo("Label9"), QString());
        QCOMPARE(b.box()->text(), QString());
        QCOMPARE(b.testo("Label3") + b.testo("Label5"), domanda);
        QCOMPARE(b.f->stato.domandeFatte, 0);
        QCOMPARE(QApplication::focusWidget(), b.box());

        // right answers: "BENE!!" and the praise during 1 second with events
        QStringList suoni{"sbagliato"};
        QList<bool> pause{false};
        for (int q = 1; q < p.giuste; ++q) {
            const QString scritto = QString::number(b.attesa());
            b.s.pausa.durante = [&] {
                QCOMPARE(b.testo("Label9"), QStringLiteral("BENE!!"));
                QCOMPARE(b.testo("Label2"), QString::number(q));
                QCOMPARE(b.box()->text(), scritto);
                QVERIFY(!b.box()->isEnabled());
                QVERIFY(b.w("chiudi")->isEnabled());  // the close button works in every state
            };
            suoni << b.giusta();
            pause << true;
            QCOMPARE(b.box()->text(), QString());
            QVERIFY(b.box()->isEnabled());
            QCOMPARE(QApplication::focusWidget(), b.box());
        }
        // the last one, 20 seconds after Via: a new record
        b.s.orologio.t = inizio + 20.4;
        const QString ultima = QString::number(b.attesa());
        b.giusta();
        suoni << "conga";
        QCOMPARE(b.s.lettore.nomi(), suoni);
        QList<bool> fatte;
        for (const auto& v : b.s.pausa.pause) fatte << v.lasciaEventi;
        QCOMPARE(fatte, pause);
        QCOMPARE(b.s.pausa.pause[0].secondi, 2.0);

        QCOMPARE(b.f->stato.inCorso, 0);
        QCOMPARE(b.testo("Label1"), QStringLiteral("20"));
        QCOMPARE(b.testo("Label2"), QString::number(p.giuste));
        QCOMPARE(b.tally(), (QList<int>{1, 0, 0, 0}));
        QCOMPARE(b.testo("Label8"), QStringLiteral("20 secondi"));
        QCOMPARE(b.testo("lbfine"), QStringLiteral("Nuovo Record! "));
        QVERIFY(b.w("Label7")->isVisible());
        QCOMPARE(b.testo("Label7"), p.dopoTempo ? "20" + *p.dopoTempo : p.label7);
        QVERIFY(b.w("CmdPrimato")->isVisible());
        QCOMPARE(b.testo("Label3"), QString());
        QCOMPARE(b.testo("Label5"), p.op == Op::Radice ? QStringLiteral("2") : QString());
        QCOMPARE(b.box()->text(), p.tieneUltima ? ultima : QString());
        QVERIFY(!b.box()->isEnabled());
        QCOMPARE(b.testo("lbricomincia"), QStringLiteral("       Premi VIA per ricominciare.(tasto invio)"));
        QCOMPARE(QApplication::focusWidget(), b.w("Via"));

        // the records file is named after the title exactly
        QTest::mouseClick(trova<QPushButton>(b.f.get(), "CmdPrimato"), Qt::LeftButton);
        motore::FrmRisultati* fr = b.f->risultati();
        QVERIFY(fr && fr->isVisible());
        trova<QLineEdit>(fr, "Text1")->setText("Luca");
        QTest::mouseClick(trova<QPushButton>(fr, "Command1"), Qt::LeftButton);
        QFile file(QDir(b.s.primati()).filePath(p.titolo));
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
        QCOMPARE(file.readAll(), "20  13/12/2026  Luca" + QByteArray(16, ' ') + "\r\n");
        QTest::mouseClick(trova<QPushButton>(fr, "Command2"), Qt::LeftButton);
        QCOMPARE(b.s.lettore.nomi().last(), QStringLiteral("premivia"));

        // the next series: Label7 hidden where the program hides it
        b.estrazioni();
        b.via();
        QCOMPARE(b.w("Label7")->isVisible(), !p.nascondeLabel7);
        QCOMPARE(b.box()->text(), QString());
        QCOMPARE(b.testo("Label2"), QStringLiteral("0"));
        QCOMPARE(b.testo("Label8"), QString());
        QCOMPARE(b.tally(), (QList<int>{1, 0, 0, 0}));
        if (p.op == Op::Radice) QCOMPARE(b.testo("Label5"), QStringLiteral("2"));
    }

    // The series time on the bounds of each program's bands; 99 seconds
    // or more is never a record.
    void fasce_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<int>("t");
        QTest::addColumn<int>("fascia");
        for (const Programma& p : kProgrammi) {
            const QString n = QString::fromLatin1(p.nome);
            for (int k = 0; k < 3; ++k) {
                QTest::addRow("%s %d", p.nome, p.a[k]) << n << p.a[k] << k;
                QTest::addRow("%s %d", p.nome, p.da[k + 1]) << n << p.da[k + 1] << k + 1;
            }
            QTest::addRow("%s 500", p.nome) << n << 500 << 3;
        }
    }
    void fasce() {
        QFETCH(QString, nome);
        QFETCH(int, t);
        QFETCH(int, fascia);
        Banco b(programma(nome));
        b.serie(t + 0.9);
        QList<int> atteso{0, 0, 0, 0};
        atteso[fascia] = 1;
        QCOMPARE(b.tally(), atteso);
        QCOMPARE(b.testo("Label1"), QString::number(t));
        const bool record = t < 99;
        QCOMPARE(b.w("CmdPrimato")->isVisible(), record);
        QCOMPARE(b.f->stato.primatoSerie, record ? t : 99);
        QCOMPARE(b.s.lettore.nomi().contains("conga"), record);
    }

    // Screenshots to look at (not compared), one per question line.
    void schermate() {
        const QString cartella = QDir::temp().filePath("palestra-schermate");
        QDir().mkpath(cartella);
        for (const char* nome : {"timeseasy", "timeshard", "shareeasy", "raisedrill", "squareroot"}) {
            Banco b(programma(nome), {1024, 768});
            b.estrazioni();
            // the widest questions: two-digit base, three-digit radicand
            if (QLatin1String(nome) == "raisedrill") b.s.caso.coda = {r(12, 13), r(2, 4)};
            if (QLatin1String(nome) == "squareroot") b.s.caso.coda = {r(11, 13)};
            b.via();
            b.box()->setText(QString::number(b.attesa()));
            b.s.orologio.avanza(7);
            b.f->Timer1_Timer();
            QVERIFY(b.f->grab().save(QStringLiteral("%1/%2-domanda.png").arg(cartella, nome)));
        }
        // raisedrill's record: "Tempo record" above the time
        Banco b(programma("raisedrill"), {1024, 768});
        b.serie(15);
        QVERIFY(b.f->grab().save(cartella + "/raisedrill-record.png"));
    }

    // Every sound these programs played is in the generated suoni folder.
    void suoniGenerati() {
        QStringList attesi{"sbagliato", "conga", "premivia"};
        for (const char* n : audio::premi) attesi << n;
        for (const QString& n : attesi) QVERIFY2(suonati().contains(n), qPrintable(n));
        const QString mancanti = motore::prova::suoniMancanti(suonati());
        QVERIFY2(mancanti.isEmpty(), qPrintable(mancanti));
    }
};

QTEST_MAIN(TstMoltdiv)
#include "tst_moltdiv.moc"
