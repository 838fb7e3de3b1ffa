// raisechain driven as a pupil would: "via", each question window answered
// in its box with Enter, help, TERMINA and VALUTAZIONE; its generators
// checked over many draws against the expression as it is shown.

#include "form1.h"
#include "testi.h"

#include "prova/verifica_riga.h"

#include "frame/avvio.h"
#include "frame/clic.h"
#include "frame/falsi.h"

#include <QApplication>
#include <QPointer>
#include <QRandomGenerator>
#include <QTest>

#include <memory>

using namespace frame;
using namespace raisechain;

namespace {

// The value that makes Int(Rnd * k + c) give v.
double valore(double k, double c, int v) { return (v - c + 0.5) / k; }
// The value that picks question window k.
double finestraK(int k) { return valore(5, 2, k); }

QString testo(const QWidget* f, const QString& nome) { return trova<QLabel>(f, nome)->text(); }

// The expression of a window read back from its labels, left to right, and
// worked out exactly: in Form2 to Form5 as the exponent of the one base
// ("x" adds, ":" takes away, a power multiplies), in Form6 as a value. A
// step below zero, two different bases or 0 to the 0 is an error.
class Lettura {
public:
    Lettura(const QWidget* f, const TipoFinestra& t) : valori_(t.numero == 6) {
        for (const Voce& v : t.riga) {
            const QString n = QString::fromLatin1(v.nome);
            if (n == u"Label5_2") break;
            pezzi_.append({testo(f, n), v.ruolo});
        }
        if (!valori_) base_ = testo(f, "Label6");
    }
    qint64 valore() {
        const qint64 v = espressione();
        if (i_ != pezzi_.size()) errore = "pieces left over";
        return v;
    }
    QString errore;

private:
    struct P { QString t; apici::Ruolo r; };
    qint64 espressione() {
        qint64 v = termine();
        while (i_ < pezzi_.size() && pezzi_[i_].r == apici::Ruolo::Segno) {
            const QString op = pezzi_[i_++].t;
            const qint64 w = termine();
            if (valori_) v = op == u"+" ? v + w : op == u"-" ? v - w : (errore = "sign " + op, 0);
            else v = op == u"x" ? v + w : op == u":" ? v - w : (errore = "sign " + op, 0);
            if (v < 0) errore = "a step below zero";
        }
        return v;
    }
    qint64 termine() {
        if (i_ >= pezzi_.size()) return errore = "missing term", 0;
        qint64 v = 0;
        bool zero = false;
        const P p = pezzi_[i_++];
        if (p.r == apici::Ruolo::Parentesi) {
            v = espressione();
            const QString chiusa = p.t == u"(" ? ")" : "]";
            if (i_ >= pezzi_.size() || pezzi_[i_++].t != chiusa) errore = "bracket not closed";
        } else if (valori_) {
            v = p.t.toLongLong();
            zero = v == 0;
        } else {
            if (p.t != base_) errore = "a base differs";
            v = 1;
        }
        while (i_ < pezzi_.size() && pezzi_[i_].r == apici::Ruolo::Esponente) {
            const QString e = pezzi_[i_++].t;
            const qint64 k = e.isEmpty() ? 1 : e.toLongLong();
            if (valori_) {
                if (zero && k == 0) errore = "0 to the 0";
                qint64 p = 1;
                for (qint64 j = 0; j < k; ++j) p *= v;
                v = p;
            } else {
                v *= k;
            }
        }
        return v;
    }
    QList<P> pezzi_;
    int i_ = 0;
    bool valori_;
    QString base_;
};

// The help text worked out: numbers, "x" before "+" and "-", brackets.
qint64 calcolaAiuto(const QString& s, QString& errore) {
    int i = 0;
    const auto salta = [&] { while (i < s.size() && s[i] == u' ') ++i; };
    std::function<qint64()> somma;
    const auto fattore = [&]() -> qint64 {
        salta();
        if (i < s.size() && s[i] == u'(') {
            ++i;
            const qint64 v = somma();
            salta();
            if (i >= s.size() || s[i++] != u')') errore = "bracket";
            return v;
        }
        const int da = i;
        while (i < s.size() && s[i].isDigit()) ++i;
        if (da == i) errore = "number expected at " + QString::number(da);
        return s.mid(da, i - da).toLongLong();
    };
    const auto prodotto = [&] {
        qint64 v = fattore();
        for (salta(); i < s.size() && s[i] == u'x'; salta()) {
            ++i;
            v *= fattore();
        }
        return v;
    };
    somma = [&] {
        qint64 v = prodotto();
        for (salta(); i < s.size() && (s[i] == u'+' || s[i] == u'-'); salta()) {
            const QChar op = s[i++];
            v = op == u'+' ? v + prodotto() : v - prodotto();
        }
        return v;
    };
    const qint64 v = somma();
    if (i != s.size()) errore = "text left over";
    return v;
}

// The first operator label, which shows the order drawn.
bool primoOrdine(const QWidget* f, int k) {
    if (k == 2) return testo(f, "Label5_0") == u":";
    if (k == 6) return testo(f, "PIU1") == u"+";
    return testo(f, "per") == u"x";
}

struct Banco {
    ServiziFinti s;
    std::unique_ptr<Form1> f;

    explicit Banco(QSize schermo = {800, 600}) {
        s.schermo.dimensione = schermo;
        f = std::make_unique<Form1>();
    }
    FinestraDomanda* finestra() const { return f->finestra(); }
    Modulo1& m() const { return f->modulo(); }
    Casella* box() const { return trova<Casella>(finestra(), "Text1"); }
    QPushButton* pulsante(const QWidget* w, const char* nome) const { return trova<QPushButton>(w, nome); }

    void via(int k = 2) {
        s.caso.metti({finestraK(k)});
        QTest::mouseClick(pulsante(f.get(), "via"), Qt::LeftButton);
    }
    void rispondi(const QString& t) {
        box()->setText(t);
        QTest::keyClick(box(), Qt::Key_Return);
    }
    // The right answer after the given seconds.
    void giusta(double secondi) {
        s.orologio.avanza(secondi);
        rispondi(QString::number(m().rispostaAttesa));
    }
    // Which grade markers show.
    QList<bool> segni() const {
        QList<bool> v;
        for (const RigaVoto& r : kVoti) v << !trova(f.get(), QLatin1String(r.segno))->isHidden();
        return v;
    }
};

QList<bool> soloSegno(int r) {
    QList<bool> v(5, false);
    v[r] = true;
    return v;
}

}  // namespace

class TstRaisechain : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaApplicazione(); }

    // Many draws of each window: the answer is the whole number that the
    // expression shown works out to, within the window's range for the
    // order drawn, every step from 0 up; the help text works out to it too.
    void generatori_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<QList<int>>("intervalli");  // order 1 from, to; order 2 from, to
        QTest::newRow("Form2") << 2 << QList<int>{0, 40, 6, 48};
        QTest::newRow("Form3") << 3 << QList<int>{7, 48, 0, 21};
        QTest::newRow("Form4") << 4 << QList<int>{0, 24, 0, 36};
        QTest::newRow("Form5") << 5 << QList<int>{3, 14, 4, 15};
        QTest::newRow("Form6") << 6 << QList<int>{1, 13, 2, 15};
    }
    void generatori() {
        QFETCH(int, k);
        QFETCH(QList<int>, intervalli);
        ServiziFinti s;
        Modulo1 m;
        FinestraDomanda f(tipoFinestra(k), m, nullptr);
        QRandomGenerator g(quint32(k) * 97);
        QSet<qint32> visti[2];
        for (int i = 0; i < 5000; ++i) {
            for (int j = 0; j < 20; ++j) s.caso.metti({g.generateDouble()});
            f.Form_Load();
            s.caso.coda.clear();
            Lettura l(&f, tipoFinestra(k));
            const qint64 v = l.valore();
            QVERIFY2(l.errore.isEmpty(), qPrintable(l.errore));
            QCOMPARE(qint64(m.rispostaAttesa), v);
            QString errore;
            QCOMPARE(calcolaAiuto(m.testoAiuto, errore), v);
            QVERIFY2(errore.isEmpty(), qPrintable(errore + ": " + m.testoAiuto));
            const int o = primoOrdine(&f, k) ? 0 : 1;
            QVERIFY2(v >= intervalli[2 * o] && v <= intervalli[2 * o + 1], qPrintable(QString::number(v)));
            visti[o].insert(m.rispostaAttesa);
        }
        // both orders drawn, each over much of its range
        QVERIFY(visti[0].size() > 5 && visti[1].size() > 5);
    }

    // Draws worked by hand: the numbers, the order, the adjustments.
    void esempi_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<QList<double>>("caso");
        QTest::addColumn<int>("risposta");
        QTest::addColumn<QString>("aiuto");
        QTest::addColumn<QStringList>("etichette");  // name=caption
        const auto v = valore;
        QTest::newRow("(B^2)^3 : B^4 x B^1")
            << 2 << QList<double>{v(6, 2, 5), v(6, 1, 2), v(4, 1, 3), v(6, 3, 4), v(4, 0, 1), v(2, 1, 1)} << 3
            << " 2 x 3  -   4  +   1" << QStringList{"Label5_0=:", "Label5_1=x", "Label2_0=5", "Label6=5"};
        QTest::newRow("E0 raised to 10, order 1")
            << 2 << QList<double>{v(6, 2, 2), v(6, 1, 1), v(4, 1, 2), v(6, 3, 8), v(4, 0, 3), v(2, 1, 1)} << 15
            << " 10 x 2  -   8  +   3" << QStringList{"Label4_0=10"};
        QTest::newRow("E0 raised to 10, order 2")
            << 2 << QList<double>{v(6, 2, 2), v(6, 1, 1), v(4, 1, 2), v(6, 3, 8), v(4, 0, 3), v(2, 1, 2)} << 25
            << " 10 x 2  +   8 -  3" << QStringList{"Label5_0=x", "Label5_1=:"};
        QTest::newRow("Form3 a raised to 30")
            << 3 << QList<double>{v(6, 2, 7), v(6, 10, 10), v(4, 0, 3), v(3, 1, 3), v(2, 1, 2), v(4, 0, 0), v(2, 1, 2)}
            << 12 << " 30 -  3x 3x 2 +  0" << QStringList{"Label4_0=30", "per=:", "diviso=x"};
        QTest::newRow("Form4 e = 0")
            << 4 << QList<double>{v(6, 2, 3), v(6, 5, 9), v(4, 0, 1), v(3, 1, 2), v(2, 1, 2), v(3, 0, 0), v(2, 1, 1)}
            << 0 << "( 9 +  1 -  2x 2) x 0" << QStringList{"Label4_4=0"};
        QTest::newRow("Form5 exponents 1 unwritten, 0 written")
            << 5 << QList<double>{v(10, 2, 11), v(6, 5, 5), v(4, 0, 0), v(3, 1, 1), v(2, 1, 1), v(2, 1, 2)} << 7
            << " 5 -  0 +  1 +  1"
            << QStringList{"Label4_0=5", "Label4_1=0", "Label4_2=", "Label4_3=", "Label2_3=11", "p=x"};
        QTest::newRow("Form6 B and b both 0")
            << 6
            << QList<double>{v(3, 1, 1), v(3, 0, 0), v(3, 1, 2), v(3, 1, 3), v(2, 1, 1), v(2, 0, 0), v(13, 1, 13),
                             v(2, 0, 1), v(2, 0, 0), v(2, 1, 1)}
            << 1 << " 1 +  1 -  2 +  1"
            << QStringList{"LabelB=13", "Label4_1=0", "PIU1=+", "meno=-", "Piu=+"};
        QTest::newRow("Form6 order 2, A raised")
            << 6
            << QList<double>{v(3, 1, 1), v(3, 0, 2), v(3, 1, 1), v(3, 1, 1), v(2, 1, 1), v(2, 0, 1), v(2, 0, 0),
                             v(2, 0, 0), v(2, 1, 2)}
            << 4 << " 4 -  2 +  1+  1" << QStringList{"LabelA=2", "Label4_0=2", "PIU1=-"};
    }
    void esempi() {
        QFETCH(int, k);
        QFETCH(QList<double>, caso);
        QFETCH(int, risposta);
        QFETCH(QString, aiuto);
        QFETCH(QStringList, etichette);
        ServiziFinti s;
        Modulo1 m;
        FinestraDomanda f(tipoFinestra(k), m, nullptr);
        s.caso.coda = caso;
        f.Form_Load();
        QVERIFY(s.caso.coda.isEmpty());
        QCOMPARE(m.rispostaAttesa, risposta);
        QCOMPARE(m.testoAiuto, aiuto);
        for (const QString& e : etichette) QCOMPARE(testo(&f, e.section('=', 0, 0)), e.section('=', 1));
    }

    // What Enter does with a typed answer: the leading number, and it must
    // equal the answer exactly; text with no leading number is wrong, an
    // empty or blank box no answer.
    void letture_data() {
        QTest::addColumn<int>("attesa");
        QTest::addColumn<QString>("testo");
        QTest::addColumn<int>("esito");  // 1 right, 0 wrong, -1 no answer
        const struct { int a; const char* t; int e; } c[] = {
            {7, "7", 1},   {7, " 7", 1},  {7, "7abc", 1}, {7, "07", 1},   {7, "7,0", 1},   {4, "3.6", 0},
            {4, "4.4", 0}, {2, "2.5", 0}, {4, "3,5", 0},  {7, "-7", 0},   {7, "8", 0},     {0, "0", 1},
            {0, "abc7", 0}, {7, "99999999999999999999", 0}, {7, "70000", 0}, {7, "", -1}, {0, "", -1},
            {0, "   ", -1}, {7, "sette", 0}, {0, "-", 0}, {22, "22,0000000000000001", 0},
            {2, "2.0000000000000001", 0}, {22, "22,000", 1}};
        for (const auto& x : c) QTest::addRow("%d '%s'", x.a, x.t) << x.a << QString(x.t) << x.e;
    }
    void letture() {
        QFETCH(int, attesa);
        QFETCH(QString, testo);
        QFETCH(int, esito);
        Banco b;
        b.via(3);
        b.m().rispostaAttesa = attesa;
        QPointer<FinestraDomanda> f = b.finestra();
        b.s.orologio.avanza(3);
        b.rispondi(testo);
        if (esito == 1) {
            QCOMPARE(b.s.pausa.pause.size(), 1);
            QCOMPARE(b.m().numeroDomanda, 2);
            QVERIFY(b.finestra() != f);
        } else {
            QCOMPARE(b.finestra(), f.data());
            QVERIFY(b.m().cronometroAttivo);
            QVERIFY(b.s.pausa.pause.isEmpty());
            QCOMPARE(::testo(f, "Label7"), esito == 0 ? testi::riprova : QString());
            QCOMPARE(b.box()->text(), esito == 0 ? QString() : testo);
        }
    }

    // The verdict by the time of the right answer, shown for two seconds
    // while the clock stands.
    void verdetti_data() {
        QTest::addColumn<double>("secondi");
        QTest::addColumn<QString>("verdetto");
        QTest::newRow("4.9") << 4.9 << testi::eccezionale;
        QTest::newRow("5.0") << 5.0 << testi::ottimo;
        QTest::newRow("9.9") << 9.9 << testi::ottimo;
        QTest::newRow("10.0") << 10.0 << testi::bene;
        QTest::newRow("14.9") << 14.9 << testi::bene;
        QTest::newRow("15.0") << 15.0 << testi::esatto;
    }
    void verdetti() {
        QFETCH(double, secondi);
        QFETCH(QString, verdetto);
        Banco b;
        b.via(6);
        // a wrong answer first: the clock goes on
        b.s.orologio.avanza(secondi / 2);
        b.rispondi("99");
        QCOMPARE(testo(b.finestra(), "Label7"), testi::riprovaValore);
        QPointer<FinestraDomanda> f = b.finestra();
        b.s.pausa.durante = [&] {
            QCOMPARE(testo(f, "Label7"), verdetto);
            QCOMPARE(testo(f, "mostratempo"), QString::number(std::floor(secondi)));
        };
        b.giusta(secondi / 2);
        QCOMPARE(b.s.pausa.pause.size(), 1);
        QCOMPARE(b.s.pausa.pause.first().secondi, 2.0);
        QCOMPARE(b.m().tempoTotale, secondi);
        QCOMPARE(testo(b.f.get(), "Label2"), QString::number(std::floor(secondi)));
        QCOMPARE(testo(b.finestra(), "mostratempo"), QStringLiteral("0"));
    }

    // The help button shows once the time passes five seconds; its first
    // press adds ten seconds at once, a second press nothing.
    void aiuto() {
        Banco b;
        b.via(2);
        auto* aiuto = b.pulsante(b.finestra(), "AIUTO");
        QCOMPARE(aiuto->text(), QStringLiteral("AIUTO (penalità 10 secondi)"));
        b.s.orologio.avanza(5.0);
        b.finestra()->Timer1_Timer();
        QVERIFY(aiuto->isHidden());
        b.s.orologio.avanza(0.25);
        b.finestra()->Timer1_Timer();
        QVERIFY(!aiuto->isHidden());
        QTest::mouseClick(aiuto, Qt::LeftButton);
        QCOMPARE(testo(b.finestra(), "Label8"), b.m().testoAiuto);
        QCOMPARE(testo(b.finestra(), "mostratempo"), QStringLiteral("15"));
        QTest::mouseClick(aiuto, Qt::LeftButton);
        b.finestra()->Timer1_Timer();
        QCOMPARE(testo(b.finestra(), "mostratempo"), QStringLiteral("15"));
        b.giusta(0);
        QCOMPARE(b.m().tempoTotale, 15.25);
        QVERIFY(!b.m().aiutoUsato);
    }

    // During the two seconds after a right answer, Enter, AIUTO and TERMINA
    // are dropped; FINE ends the program.
    void attesaDopoGiusta_data() {
        QTest::addColumn<bool>("fine");
        QTest::newRow("dropped") << false;
        QTest::newRow("FINE") << true;
    }
    void attesaDopoGiusta() {
        QFETCH(bool, fine);
        Banco b;
        mostraPienoSchermo(b.f.get());
        QVERIFY(QTest::qWaitForWindowExposed(b.f.get()));
        b.via(4);
        b.s.orologio.avanza(6);
        b.finestra()->Timer1_Timer();
        QPointer<FinestraDomanda> f = b.finestra();
        auto* aiuto = b.pulsante(f, "AIUTO");
        QVERIFY(!aiuto->isHidden());
        b.s.pausa.durante = [&] {
            QCOMPARE(b.s.pausa.pause.last().lasciaEventi, true);
            tastoReale(b.box(), Qt::Key_Return);
            clicReale(aiuto);
            clicReale(b.pulsante(f, "Command1"));
            QVERIFY(!inChiusura());
            if (fine) clicReale(b.pulsante(b.f.get(), "Command1"));
        };
        b.giusta(0);
        QCOMPARE(b.s.pausa.pause.size(), 1);
        QVERIFY(testo(f, "Label8").isEmpty());
        QVERIFY(trova(b.f.get(), "via")->isHidden());
        if (fine) {
            // the program ends: nothing more is asked
            QVERIFY(inChiusura());
            QVERIFY(!b.f->isVisible());
            QCOMPARE(b.m().numeroDomanda, 1);
        } else {
            QCOMPARE(b.m().numeroDomanda, 2);
            QVERIFY(b.finestra() && b.finestra() != f);
        }
    }

    // Two series: each is timed and graded by itself, from its own five
    // answers; VALUTAZIONE grades the last finished series. The windows
    // show the numbers 1 to 5, never the same window twice in a row, and
    // each is freed once answered. Enter on Form1 never ends the program.
    void dueSerie() {
        Banco b;
        b.f->show();
        b.f->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(b.f.get()));
        QCOMPARE(QApplication::focusWidget(), trova(b.f.get(), "via"));
        for (QPushButton* p : b.f->findChildren<QPushButton*>()) QVERIFY(!p->isDefault() && !p->autoDefault());
        QCOMPARE(trova(b.f.get(), "Command1")->focusPolicy(), Qt::NoFocus);

        // Enter on Form1 presses "via", at start-up and after a series
        QRandomGenerator g(5);
        auto* via = b.pulsante(b.f.get(), "via");
        const double tempi[2] = {40, 9.98};
        for (int serie = 0; serie < 2; ++serie) {
            via->setFocus();  // after VALUTAZIONE: the pupil moves back to "via"
            b.s.caso.metti({g.generateDouble()});
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);  // pressed at once
            QCOMPARE(testo(b.f.get(), "Label2"), QStringLiteral("0"));
            QString precedente = serie == 0 ? QString() : QStringLiteral("x");
            for (int n = 1; n <= 5; ++n) {
                QPointer<FinestraDomanda> f = b.finestra();
                QVERIFY(f && f->isVisible());
                QCOMPARE(testo(f, QLatin1String(f->tipo().etichettaNumero)), QString::number(n));
                QVERIFY(f->objectName() != precedente);
                precedente = f->objectName();
                QVERIFY(trova(b.f.get(), "via")->isHidden());
                for (int j = 0; j < 30; ++j) b.s.caso.metti({g.generateDouble()});
                b.giusta(tempi[serie]);
                b.s.caso.coda.clear();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                QVERIFY(f.isNull());
                if (n == 2) {  // mid-series: nothing graded yet, then the grade of the first
                    QTest::mouseClick(b.pulsante(b.f.get(), "Command2"), Qt::LeftButton);
                    QCOMPARE(b.segni(), serie == 0 ? QList<bool>(5, true) : soloSegno(4));
                }
            }
            QVERIFY(!b.finestra());
            QVERIFY(!via->isHidden());
            QCOMPARE(QApplication::focusWidget(), via);
            QCOMPARE(b.m().numeroDomanda, 0);
            QCOMPARE(testo(b.f.get(), "Label2"), serie == 0 ? QStringLiteral("200") : QStringLiteral("49"));
            QTest::mouseClick(b.pulsante(b.f.get(), "Command2"), Qt::LeftButton);
            QCOMPARE(b.segni(), soloSegno(serie == 0 ? 4 : 0));
        }
        QVERIFY(b.f->isVisible());
    }

    // The grade rows of a five-question series.
    void soglie_data() {
        QTest::addColumn<double>("totale");
        QTest::addColumn<int>("riga");
        const struct { double t; int r; } c[] = {{0, 0},   {49.9, 0}, {50, 1},  {74.9, 1},  {75, 2},
                                                 {109.9, 2}, {110, 3}, {179.9, 3}, {180, 4}, {1e9, 4}};
        for (const auto& x : c) QTest::addRow("%g", x.t) << x.t << x.r;
    }
    void soglie() {
        QFETCH(double, totale);
        QFETCH(int, riga);
        QCOMPARE(rigaVoto(totale), riga);
        QCOMPARE(QString(kVoti[4].parola), QStringLiteral("ALLENATI    ANCORA"));
    }

    // TERMINA: the window goes, Form1 comes back with "via" hidden for the
    // rest of the run; the time already booked stays.
    void termina() {
        Banco b;
        b.via(5);
        b.giusta(12);
        QPointer<FinestraDomanda> f = b.finestra();
        QTest::mouseClick(b.pulsante(f, "Command1"), Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(f.isNull());
        QVERIFY(!b.finestra());
        QVERIFY(trova(b.f.get(), "via")->isHidden());
        QCOMPARE(b.f->focusWidget(), trova(b.f.get(), "Command2"));
        QCOMPARE(b.m().tempoTotale, 12.0);
        QCOMPARE(b.m().numeroDomanda, 2);
        QTest::mouseClick(b.pulsante(b.f.get(), "Command2"), Qt::LeftButton);
        QCOMPARE(b.segni(), QList<bool>(5, true));
    }

    // Closing Form1 from outside during the wait after a right answer ends
    // the program: no new window opens, and nothing is deleted under the
    // running handler.
    void chiusuraNellAttesa() {
        Banco b;
        mostraPienoSchermo(b.f.get());
        QVERIFY(QTest::qWaitForWindowExposed(b.f.get()));
        b.via(2);
        QPointer<FinestraDomanda> w = b.finestra();
        b.s.pausa.durante = [&b] { QVERIFY(b.f->windowHandle()->close()); };
        b.giusta(3);
        QVERIFY(inChiusura());
        QCOMPARE(b.m().numeroDomanda, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(w.isNull() || w->isHidden());
        QVERIFY(!b.finestra() || b.finestra() == w);
    }

    // Each window at several screen sizes: the exponents smaller and
    // raised after their bases, the texts whole inside the window.
    void finestre_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<QSize>("schermo");
        for (QSize s : {QSize(640, 480), QSize(800, 600), QSize(1280, 1024), QSize(1920, 1080), QSize(1024, 1280)})
            for (int k = kPrimaFinestra; k <= kUltimaFinestra; ++k)
                QTest::addRow("Form%d %dx%d", k, s.width(), s.height()) << k << s;
    }
    void finestre() {
        QFETCH(int, k);
        QFETCH(QSize, schermo);
        Banco b(schermo);
        b.f->show();
        // the widest numbers each window draws
        b.s.caso.metti({finestraK(k)});
        for (int j = 0; j < 20; ++j) b.s.caso.metti({0.999});
        QTest::mouseClick(b.pulsante(b.f.get(), "via"), Qt::LeftButton);
        FinestraDomanda* f = b.finestra();
        b.s.orologio.avanza(6);
        f->Timer1_Timer();
        QTest::mouseClick(b.pulsante(f, "AIUTO"), Qt::LeftButton);
        trova<frame::Etichetta>(f, "Label7")->setText(testi::eccezionale);
        b.box()->setText(QStringLiteral("48"));
        b.f->resize(schermo);
        QApplication::processEvents();
        QVERIFY(QRect(QPoint(), b.f->size()).contains(f->geometry()));
        QVERIFY(!f->geometry().intersects(trova(b.f.get(), "Command1")->geometry()));  // FINE stays whole
        std::vector<apici::Pezzo> riga;
        for (const Voce& v : f->tipo().riga) riga.push_back({trova(f, QLatin1String(v.nome)), v.ruolo});
        const QString errore = apici::prova::verificaRiga(riga, f->rect());
        QVERIFY2(errore.isEmpty(), qPrintable(errore));
        for (const char* n : {"Label7", "Label8", "mostratempo", "Command1", "AIUTO", "Label3_0", "Label3_1"}) {
            QWidget* w = f->findChild<QWidget*>(n);
            if (!w) continue;
            const QString t = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                      : qobject_cast<QPushButton*>(w)->text();
            const QFontMetrics fm(w->font());
            if (qstrcmp(n, "AIUTO") == 0)  // a caption that may wrap
                QVERIFY(fm.boundingRect(w->rect(), Qt::AlignCenter | Qt::TextWordWrap, t).height() <= w->height());
            else
                QVERIFY2(fm.horizontalAdvance(t) <= w->width(), n);
            QVERIFY2(f->rect().contains(w->geometry()), n);
        }
        const QFontMetrics fm(b.box()->font());
        QVERIFY(fm.horizontalAdvance(b.box()->text()) < b.box()->width());
    }
};

QTEST_MAIN(TstRaisechain)
#include "tst_raisechain.moc"
