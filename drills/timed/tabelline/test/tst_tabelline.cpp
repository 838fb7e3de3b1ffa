// The nine times-table drills driven as a pupil would: the draws, whole
// series with each kind of wrong-answer feedback, the bands, the reset at
// a new series, the sounds on disk and the look of the two form designs.

#include "tabelline.h"

#include "frame/audio.h"
#include "frame/avvio.h"
#include "frame/falsi.h"
#include "frame/ridimschermo.h"
#include "frame/unita.h"
#include "prova/banco.h"

#include <QDir>
#include <QGroupBox>
#include <QTest>

#include <cmath>
#include <memory>

using frame::Etichetta;
using motore::FormEsercizio;

namespace {

const char* const kParole[] = {"", "", "due", "tre", "quattro", "cinque", "sei", "sette", "otto", "nove"};

// A sound recorder that can act as the pupil while a line plays to its end.
class LettoreProva : public frame::LettoreFinto {
public:
    std::function<void()> durante;
    void suona(const QString& file, bool fino) override {
        LettoreFinto::suona(file, fino);
        if (fino && durante) {
            auto azione = std::move(durante);
            durante = nullptr;
            azione();
        }
    }
};

// The fakes' own screen and one drill form, with a recorder that can act
// inside a line played to its end.
struct Banco : motore::prova::Banco {
    LettoreProva lettore;

    explicit Banco(const QString& nome) : motore::prova::Banco([&] { return tabelline::profilo(nome); }, QSize()) {
        lettore.orologio = &s.orologio;
        frame::Servizi v = frame::servizi();
        v.lettore = &lettore;
        frame::installa(v);
    }
    ~Banco() { f.reset(); }  // the form goes before its recorder
    int primo() const { return testo(QStringLiteral("Label3")).toInt(); }
    int secondo() const { return testo(QStringLiteral("Label5")).toInt(); }
    void via() { QTest::mouseClick(f->pulsante(QStringLiteral("Via")), Qt::LeftButton); }
    void rispondi(const QString& t) {
        frame::Casella* b = f->casella(0);
        QTest::keyClicks(b, t);
        QTest::keyClick(b, Qt::Key_Return);
    }
    void giusta() { rispondi(QString::number(primo() * secondo())); }
    void sbagliata() { rispondi(QString::number(primo() * secondo() + 1)); }
    QString conto(int k) const { return testo(QStringLiteral("Label15_%1").arg(k)); }
};

// Values for the draws: each lands in one of the eight factors, with a
// few values at the ends of [0, 1).
QList<double> valori(int seme, int n) {
    QList<double> v;
    quint32 x = 2463534242u + quint32(seme) * 7919u;
    for (int i = 0; i < n; ++i) {
        x ^= x << 13;
        x ^= x >> 17;
        x ^= x << 5;
        const int k = int(x % 10);
        v << (k == 8 ? 0.0 : k == 9 ? 0.99999 : (k + 0.5) / 8.0);
    }
    return v;
}

int fattore(double r) { return int(std::floor(r * 8 + 2)); }

}  // namespace

class TstTabelline : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { frame::preparaApplicazione(); }

    void estrazioni_data();
    void estrazioni();
    void serieIntera_data();
    void serieIntera();
    void nuovaSerie_data();
    void nuovaSerie();
    void fasce_data();
    void fasce();
    void letture_data();
    void letture();
    void suoniEsistono();
    void aspetto_data();
    void aspetto();
};

// Thirty questions over three series, against a model of the draw: the
// first factor, the second in 2..9 and never the previous one (the first
// question takes its first draw), and the values the praise takes.
void TstTabelline::estrazioni_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("fisso");          // 0: drawn
    QTest::addColumn<bool>("premioACaso");   // the praise draws a value
    QTest::addColumn<bool>("premioAllUltima");
    QTest::newRow("drilltwo") << "drilltwo" << 2 << true << true;
    QTest::newRow("drillthree") << "drillthree" << 3 << true << false;
    QTest::newRow("drillfour") << "drillfour" << 4 << true << false;
    QTest::newRow("drillfive") << "drillfive" << 5 << true << false;
    QTest::newRow("drillsix") << "drillsix" << 6 << true << false;
    QTest::newRow("drillseven") << "drillseven" << 7 << true << false;
    QTest::newRow("drilleight") << "drilleight" << 8 << false << false;
    QTest::newRow("drillnine") << "drillnine" << 9 << true << false;
    QTest::newRow("drillskip") << "drillskip" << 0 << true << false;
}

void TstTabelline::estrazioni() {
    QFETCH(QString, nome);
    QFETCH(int, fisso);
    QFETCH(bool, premioACaso);
    QFETCH(bool, premioAllUltima);

    int scartate = 0, primoRipetuto = 0;
    for (int seme = 0; seme < 4; ++seme) {
        // the script and the questions it must give, built together; every
        // third question first offers the previous second factor again
        const QList<double> r = valori(seme * 31 + fisso, 1000);
        int k = 0;
        QList<double> v;
        QList<QPair<int, int>> attese;
        const int domande = 30;
        int precedente = 0;  // empty
        for (int q = 0; q < domande; ++q) {
            if (q > 0 && premioACaso && (q % 10 != 0 || premioAllUltima)) v << r[k++];
            if (q % 3 == 1) {
                if (!fisso) v << r[k++];
                v << (precedente - 2 + 0.5) / 8.0;
                ++scartate;
            }
            int a, c;
            for (;;) {
                const double x = fisso ? 0 : r[k++];
                a = fisso ? fisso : fattore(x);
                if (!fisso) v << x;
                v << r[k];
                c = fattore(r[k++]);
                if (c != precedente) break;
                ++scartate;
            }
            attese << qMakePair(a, c);
            precedente = c;
        }
        if (premioAllUltima) v << 0.5;

        Banco b(nome);
        b.s.caso.coda = v;
        b.via();
        for (int q = 0; q < domande; ++q) {
            QCOMPARE(b.primo(), attese[q].first);
            QCOMPARE(b.secondo(), attese[q].second);
            QVERIFY(b.primo() >= 2 && b.primo() <= 9);
            QVERIFY(b.secondo() >= 2 && b.secondo() <= 9);
            if (fisso) QCOMPARE(b.primo(), fisso);
            if (q > 0 && q % 10 != 0) {
                QVERIFY(b.secondo() != attese[q - 1].second);
                if (b.primo() == attese[q - 1].first) ++primoRipetuto;
            }
            b.giusta();
            if (q % 10 == 9) {
                QCOMPARE(b.testo("Label2"), QStringLiteral("10"));
                if (q < domande - 1) b.via();
            }
        }
        // the draws took exactly the scripted values
        QVERIFY(b.s.caso.coda.isEmpty());
        QCOMPARE(b.s.caso.usati, v.size());
    }
    QVERIFY(scartate > 10);
    // drillskip compares only the second factor: the first may repeat
    if (!fisso) QVERIFY(primoRipetuto > 0);
}

// One whole series: a wrong answer first, then ten right ones. While the
// feedback runs, the pupil types the right answer and presses Enter: it
// is not judged and the question stays.
void TstTabelline::serieIntera_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("errore");     // what the wrong answer plays; "frase": the spoken line
    QTest::addColumn<double>("attesa");      // the pause after it (0: none)
    QTest::addColumn<bool>("conEventi");
    QTest::addColumn<int>("premi");          // praise sounds in the series
    QTest::addColumn<int>("t");              // series time
    QTest::addColumn<int>("fascia");
    QTest::addColumn<bool>("primato");
    // the spoken line takes 0.5 s (1.5 s three times); each praise pause 1 s
    QTest::newRow("drillfour: line, pause") << "drillfour" << "frase" << 1.0 << true << 9 << 11 << 0 << false;
    QTest::newRow("drilleight: line, no pause") << "drilleight" << "frase" << 0.0 << true << 9 << 10 << 0 << false;
    QTest::newRow("drillskip: sbagliato") << "drillskip" << "sbagliato" << 2.0 << false << 9 << 11 << 0 << true;
    QTest::newRow("drilltwo: praise at the end") << "drilltwo" << "frase" << 1.0 << true << 10 << 11 << 0 << false;
}

void TstTabelline::serieIntera() {
    QFETCH(QString, nome);
    QFETCH(QString, errore);
    QFETCH(double, attesa);
    QFETCH(bool, conEventi);
    QFETCH(int, premi);
    QFETCH(int, t);
    QFETCH(int, fascia);
    QFETCH(bool, primato);

    Banco b(nome);
    b.lettore.durata = 0.5;
    const bool salta = nome == QLatin1String("drillskip");
    const bool premioACaso = nome != QLatin1String("drilleight");
    // second factors 2, 6, 2, 6 ...; drillskip's first factor always 4;
    // the praise value 0 picks "esatto"
    for (int q = 0; q < 10; ++q) {
        if (q > 0 && premioACaso) b.s.caso.metti({0.0});
        if (salta) b.s.caso.metti({0.25});
        b.s.caso.metti({q % 2 ? 0.5 : 0.0});
    }
    b.s.caso.metti({0.0});  // drilltwo's last praise

    const double inizio = b.s.orologio.t;
    b.via();
    QCOMPARE(b.testo("lbricomincia"), motore::testi::scrivi);
    const int a = b.primo(), c = b.secondo();
    QCOMPARE(c, 2);
    const QString frase = QString::fromLatin1(kParole[a]) + QString::number(c);

    bool visto = false;
    auto provaDurante = [&] {
        visto = true;
        QCOMPARE(b.f->sfondo(), frame::colore(motore::tinte::errore));
        QCOMPARE(b.testo("Label9"), motore::testi::errato);
        b.rispondi(QString::number(a * c));
        QCOMPARE(b.testo("Label2"), QStringLiteral("0"));
        QVERIFY(!b.lettore.nomi().contains(QStringLiteral("esatto")));
    };
    if (errore == QLatin1String("frase")) {
        b.lettore.durante = provaDurante;  // between the first and the second playing
        if (attesa > 0) b.s.pausa.durante = provaDurante;
    } else {
        b.s.pausa.durante = provaDurante;
    }
    b.sbagliata();
    QVERIFY(visto);

    QStringList attesi;
    if (errore == QLatin1String("frase")) {
        attesi << frase << frase << frase;
        for (int k = 0; k < 3; ++k) QVERIFY(b.lettore.suonati[k].fino);
    } else {
        attesi << QStringLiteral("sbagliato");
        QVERIFY(!b.lettore.suonati[0].fino);
    }
    QCOMPARE(b.lettore.nomi(), attesi);
    QCOMPARE(b.s.pausa.pause.size(), attesa > 0 ? 1 : 0);
    if (attesa > 0) {
        QCOMPARE(b.s.pausa.pause[0].secondi, attesa);
        QCOMPARE(b.s.pausa.pause[0].lasciaEventi, conEventi);
    }
    // the same question, restored and emptied
    QCOMPARE(b.primo(), a);
    QCOMPARE(b.secondo(), c);
    QCOMPARE(b.f->casella(0)->text(), QString());
    QCOMPARE(b.testo("Label9"), QString());
    QCOMPARE(b.f->sfondo(), frame::colore(motore::tinte::fondo));
    QCOMPARE(b.testo("Label2"), QStringLiteral("0"));
    QCOMPARE(b.f->stato.inCorso, -1);
    QVERIFY(b.f->casella(0)->hasFocus());

    for (int q = 0; q < 10; ++q) {
        QCOMPARE(b.secondo(), q % 2 ? 6 : 2);
        if (salta) QCOMPARE(b.primo(), 4);
        b.giusta();
        if (q < 9) QCOMPARE(b.testo("Label2"), QString::number(q + 1));
    }
    for (int k = 0; k < premi; ++k) attesi << QStringLiteral("esatto");
    attesi << QStringLiteral("conga");
    QCOMPARE(b.lettore.nomi(), attesi);
    for (int k = 3; k < b.lettore.suonati.size(); ++k) QVERIFY(!b.lettore.suonati[k].fino);

    QCOMPARE(int(std::floor(b.s.orologio.t - inizio)), t);
    QCOMPARE(b.testo("Label1"), QString::number(t));
    QCOMPARE(b.testo("Label2"), QStringLiteral("10"));
    QCOMPARE(b.testo("Label8"), QString::number(t) + motore::testi::secondi);
    QCOMPARE(b.testo("lbfine"), motore::testi::nuovoRecord);
    QCOMPARE(b.testo("lbricomincia"), motore::testi::ricomincia);
    QCOMPARE(b.testo("Label3"), QString());
    QCOMPARE(b.testo("Label5"), QString());
    QCOMPARE(b.testo("Label9"), QString());
    QCOMPARE(b.f->casella(0)->text(), QString());
    for (int k = 0; k < 4; ++k) QCOMPARE(b.conto(k), QString::number(k == fascia ? 1 : 0));
    QCOMPARE(b.f->stato.primatoSerie, t);
    QCOMPARE(b.f->pulsante("CmdPrimato")->isVisible(), primato);
    QVERIFY(b.f->pulsante("Via")->isVisible());
    QVERIFY(b.f->pulsante("Via")->hasFocus());
    QVERIFY(!b.f->casella(0)->isEnabled());
    QCOMPARE(b.f->stato.inCorso, 0);
    // Enter in the box between series does nothing
    const int n = b.lettore.suonati.size();
    QTest::keyClick(b.f->casella(0), Qt::Key_Return);
    QCOMPARE(b.lettore.suonati.size(), n);

    if (primato) {
        // the records form saves the time in the file named after the title
        QTest::mouseClick(b.f->pulsante("CmdPrimato"), Qt::LeftButton);
        QVERIFY(!b.f->pulsante("CmdPrimato")->isVisible());
        QVERIFY(b.f->risultati() && b.f->risultati()->isVisible());
        QTest::keyClicks(frame::trova<QLineEdit>(b.f->risultati(), "Text1"), QStringLiteral("Anna"));
        b.f->risultati()->Command1_Click();
        const QStringList righe = motore::leggiPrimati(motore::filePrimati(nome));
        QCOMPARE(righe.size(), 1);
        QVERIFY(righe[0].startsWith(QString::number(t) + QStringLiteral("  ")));
        QVERIFY(motore::filePrimati(nome).endsWith(QStringLiteral("/drillskip")));
    }
}

// A new series clears the last one's displays in all nine (drilltwo
// too); the tallies and the best time stay; Label7 keeps what the form gave it.
void TstTabelline::nuovaSerie_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("label7");
    QTest::addColumn<bool>("label7Visibile");
    QTest::addColumn<QString>("avvio");
    const QString vuota = QStringLiteral(" ");
    const QString tempo = QStringLiteral("Tempo record");
    const QString a = motore::testi::avvio;
    QTest::newRow("drilltwo") << "drilltwo" << vuota << true << a;
    QTest::newRow("drillthree") << "drillthree" << vuota << true << a;
    QTest::newRow("drillfour") << "drillfour" << tempo << false << a;
    QTest::newRow("drillfive") << "drillfive" << vuota << true << a;
    QTest::newRow("drillsix") << "drillsix" << vuota << true << a;
    QTest::newRow("drillseven") << "drillseven" << vuota << true << a;
    QTest::newRow("drilleight") << "drilleight" << tempo << true << motore::testi::avvioInvio;
    QTest::newRow("drillnine") << "drillnine" << vuota << true << a;
    QTest::newRow("drillskip") << "drillskip" << vuota << true << a;
}

void TstTabelline::nuovaSerie() {
    QFETCH(QString, nome);
    QFETCH(QString, label7);
    QFETCH(bool, label7Visibile);
    QFETCH(QString, avvio);

    Banco b(nome);
    b.s.caso.coda = valori(7, 400);
    auto* l7 = b.f->etichetta("Label7");
    QCOMPARE(b.testo("lbricomincia"), avvio);
    QCOMPARE(b.f->titolo(), nome);
    QCOMPARE(b.testo("Label1"), QStringLiteral("0"));
    QCOMPARE(b.testo("Label2"), QStringLiteral("0"));
    QCOMPARE(l7->text(), label7);
    QCOMPARE(l7->isVisible(), label7Visibile);
    QVERIFY(!b.f->pulsante("CmdPrimato")->isVisible());

    b.via();
    for (int q = 0; q < 10; ++q) b.giusta();
    QVERIFY(!b.testo("Label8").isEmpty());
    QCOMPARE(b.testo("Label2"), QStringLiteral("10"));
    QCOMPARE(l7->text(), label7);
    QCOMPARE(l7->isVisible(), label7Visibile);
    const qint32 primato = b.f->stato.primatoSerie;
    const QString conto = b.conto(0);

    b.s.orologio.avanza(5);
    b.via();
    QCOMPARE(b.testo("Label1"), QStringLiteral("0"));
    QCOMPARE(b.testo("Label2"), QStringLiteral("0"));
    QCOMPARE(b.testo("Label8"), QString());
    QCOMPARE(b.testo("Label9"), QString());
    QCOMPARE(b.testo("lbfine"), QString());
    QCOMPARE(b.testo("lbricomincia"), motore::testi::scrivi);
    QVERIFY(!b.f->pulsante("CmdPrimato")->isVisible());
    QCOMPARE(b.f->stato.domandeFatte, 0);
    QCOMPARE(b.f->stato.primatoSerie, primato);
    QCOMPARE(b.conto(0), conto);
    QCOMPARE(l7->text(), label7);
    QCOMPARE(l7->isVisible(), label7Visibile);
    // the new series is timed from this press
    b.giusta();
    QCOMPARE(b.testo("Label1"), QStringLiteral("0"));
    QCOMPARE(b.testo("Label2"), QStringLiteral("1"));
}

// Series times on the band bounds; a closed last band ends at 300.
void TstTabelline::fasce_data() {
    QTest::addColumn<QString>("nome");
    QTest::addColumn<int>("t");
    QTest::addColumn<int>("fascia");  // -1: none
    QTest::newRow("drillfour 300") << "drillfour" << 300 << 3;
    QTest::newRow("drillfour 301") << "drillfour" << 301 << -1;
    QTest::newRow("drilltwo 301") << "drilltwo" << 301 << -1;
    QTest::newRow("drillthree 39") << "drillthree" << 39 << 1;
    QTest::newRow("drillfour 40") << "drillfour" << 40 << 1;
    QTest::newRow("drillfive 37") << "drillfive" << 37 << 1;
    QTest::newRow("drillfive 38") << "drillfive" << 38 << 2;
    QTest::newRow("drillsix 31") << "drillsix" << 31 << 0;
    QTest::newRow("drillsix 301") << "drillsix" << 301 << 3;
    QTest::newRow("drillseven 53") << "drillseven" << 53 << 2;
    QTest::newRow("drillseven 54") << "drillseven" << 54 << 3;
    QTest::newRow("drillseven 301") << "drillseven" << 301 << -1;
    QTest::newRow("drilleight 25") << "drilleight" << 25 << 0;
    QTest::newRow("drilleight 26") << "drilleight" << 26 << 1;
    QTest::newRow("drilleight 301") << "drilleight" << 301 << -1;
    QTest::newRow("drillnine 54") << "drillnine" << 54 << 2;
    QTest::newRow("drillnine 600") << "drillnine" << 600 << 3;
    QTest::newRow("drillskip 35") << "drillskip" << 35 << 0;
    QTest::newRow("drillskip 36") << "drillskip" << 36 << 1;
    QTest::newRow("drillskip 61") << "drillskip" << 61 << 3;
}

void TstTabelline::fasce() {
    QFETCH(QString, nome);
    QFETCH(int, t);
    QFETCH(int, fascia);

    Banco b(nome);
    b.s.caso.coda = valori(t, 400);
    const double inizio = b.s.orologio.t;
    b.via();
    for (int q = 0; q < 9; ++q) b.giusta();
    b.s.orologio.t = inizio + t + 0.75;
    b.giusta();
    QCOMPARE(b.testo("Label1"), QString::number(t));
    for (int k = 0; k < 4; ++k) QCOMPARE(b.conto(k), QString::number(k == fascia ? 1 : 0));
    // a series of 99 s or more is never a record
    QCOMPARE(b.testo("lbfine").isEmpty(), t >= 99);
}

// Reading the answer to 4 X 7.
void TstTabelline::letture_data() {
    QTest::addColumn<QString>("scritto");
    QTest::addColumn<QString>("esito");  // giusta, sbagliata, niente
    QTest::newRow("28") << "28" << "giusta";
    QTest::newRow("028") << "028" << "giusta";
    QTest::newRow("28 and blanks") << "28  " << "giusta";
    QTest::newRow("2 8") << "2 8" << "giusta";
    QTest::newRow("28abc") << "28abc" << "giusta";
    QTest::newRow("28,5") << "28,5" << "sbagliata";
    QTest::newRow("27") << "27" << "sbagliata";
    QTest::newRow("huge") << "99999999999999999999" << "sbagliata";
    QTest::newRow("28,0000000000000001") << "28,0000000000000001" << "sbagliata";
    QTest::newRow("empty") << "" << "niente";
    QTest::newRow("blanks") << "   " << "niente";
    QTest::newRow("letters") << "abc" << "sbagliata";
}

void TstTabelline::letture() {
    QFETCH(QString, scritto);
    QFETCH(QString, esito);

    Banco b(QStringLiteral("drillfour"));
    b.s.caso.metti({0.7, 0.0, 0.0});  // 4 X 7, the praise, then 4 X 2
    b.via();
    QCOMPARE(b.primo(), 4);
    QCOMPARE(b.secondo(), 7);
    b.rispondi(scritto);
    if (esito == QLatin1String("giusta")) {
        QCOMPARE(b.testo("Label2"), QStringLiteral("1"));
        QCOMPARE(b.secondo(), 2);
    } else if (esito == QLatin1String("sbagliata")) {
        QCOMPARE(b.lettore.nomi(), QStringList({"quattro7", "quattro7", "quattro7"}));
        QCOMPARE(b.testo("Label2"), QStringLiteral("0"));
        QCOMPARE(b.secondo(), 7);
    } else {
        QVERIFY(b.lettore.suonati.isEmpty());
        QVERIFY(b.s.pausa.pause.isEmpty());
        QCOMPARE(b.testo("Label2"), QStringLiteral("0"));
        QCOMPARE(b.f->casella(0)->text(), scritto);
    }
}

// Every sound the nine programs play is in the generated sounds folder:
// the spoken line of each product (2..9 for every table, never 1), the
// praise, "sbagliato", "conga" and the records form's "premivia".
void TstTabelline::suoniEsistono() {
    const QString bin = qEnvironmentVariable("PALESTRA_BIN");
    QVERIFY2(!bin.isEmpty(), "PALESTRA_BIN not set");
    QStringList suonati;
    QStringList attesi;

    for (int a = 2; a <= 9; ++a) {
        const QString nome = QString::fromLatin1(tabelline::tabelle[a - 2].nome);
        Banco b(nome);
        // the questions a x 2 ... a x 9, one wrong answer each
        for (int c = 2; c <= 9; ++c) {
            if (c > 2 && a != 8) b.s.caso.metti({(c - 2) % 5 / 5.0 + 0.01});
            b.s.caso.metti({(c - 2 + 0.5) / 8.0});
        }
        b.via();
        for (int c = 2; c <= 9; ++c) {
            QCOMPARE(b.primo(), a);
            QCOMPARE(b.secondo(), c);
            b.sbagliata();
            attesi << QString::fromLatin1(kParole[a]) + QString::number(c);
            b.giusta();
        }
        suonati << b.lettore.nomi();
    }
    {
        Banco b(QStringLiteral("drillskip"));
        b.s.caso.coda = valori(3, 400);
        b.via();
        b.sbagliata();
        for (int q = 0; q < 10; ++q) b.giusta();
        suonati << b.lettore.nomi();
    }
    QCOMPARE(attesi.size(), 64);
    for (const QString& n : attesi) QVERIFY2(suonati.contains(n), qPrintable(n));
    for (const char* p : frame::audio::premi) QVERIFY2(suonati.contains(QLatin1String(p)), p);
    QVERIFY(suonati.contains(QStringLiteral("sbagliato")));
    QVERIFY(suonati.contains(QStringLiteral("conga")));
    for (const QString& n : suonati) QVERIFY2(!n.endsWith(QLatin1Char('1')), qPrintable(n));

    suonati << QStringLiteral("premivia");
    const QString mancanti = motore::prova::suoniMancanti(QSet<QString>(suonati.begin(), suonati.end()));
    QVERIFY2(mancanti.isEmpty(), qPrintable(mancanti));
}

// The two designs mid-question: 32 controls registered, the question line
// inside frame1, everything the pupil needs inside the window. With
// TABELLINE_FOTO set, the grabs are saved there.
void TstTabelline::aspetto_data() {
    QTest::addColumn<QString>("nome");
    QTest::newRow("drillfour") << "drillfour";
    QTest::newRow("drilleight") << "drilleight";
    QTest::newRow("drillskip") << "drillskip";
    QTest::newRow("drilltwo") << "drilltwo";
}

void TstTabelline::aspetto() {
    QFETCH(QString, nome);
    Banco b(nome);
    b.s.caso.metti({0.7, 0.7});  // 7 (drillskip: 7 X 7)
    b.f->resize(1024, 768);
    const QString cartella = qEnvironmentVariable("TABELLINE_FOTO");
    b.via();
    // the wrong-answer feedback, then the same question with an answer typed
    QPixmap errato;
    b.lettore.durante = [&] { errato = b.f->grab(); };
    b.s.pausa.durante = [&] { errato = b.f->grab(); };
    b.rispondi(QStringLiteral("2"));
    QVERIFY(!errato.isNull());
    if (!cartella.isEmpty()) errato.save(QDir(cartella).filePath(nome + QStringLiteral("-errato.png")));
    b.f->casella(0)->setText(QStringLiteral("2"));
    QCOMPARE(frame::registro().numeroControlli, 32);

    const QRect finestra = b.f->rect();
    auto* f1 = b.f->findChild<QGroupBox*>("frame1");
    QVERIFY(finestra.contains(f1->geometry()));
    for (const char* n : {"Label3", "Label4", "Label5", "Label6", "Text3"}) {
        auto* w = b.f->findChild<QWidget*>(n);
        QVERIFY2(f1->rect().contains(w->geometry()), n);
        QVERIFY2(w->isVisible(), n);
    }
    for (const char* n : {"Lbclok", "Label9", "Label8", "lbfine", "Frame2", "Label17", "Label21"}) {
        auto* w = b.f->findChild<QWidget*>(n);
        QVERIFY2(finestra.contains(w->geometry().adjusted(0, 0, -1, -1)) || qstrcmp(n, "Frame2") == 0, n);
    }
    // the clock stands clear of frame1, the bottom bar reaches the lower edge
    QVERIFY(!f1->geometry().intersects(b.f->findChild<QWidget*>("Lbclok")->geometry()));
    QVERIFY(b.f->findChild<QWidget*>("Frame2")->geometry().bottom() >= finestra.bottom() - 1);
    auto* chiudi = b.f->pulsante("chiudi");
    QVERIFY(finestra.contains(QRect(chiudi->mapTo(b.f.get(), QPoint(0, 0)), chiudi->size())));

    const QPixmap foto = b.f->grab();
    QVERIFY(!foto.isNull());
    if (!cartella.isEmpty()) foto.save(QDir(cartella).filePath(nome + QStringLiteral(".png")));

    // a whole series: the band and the record at its end
    for (int i = 0; i < 200; ++i) b.s.caso.metti({0.1 + 0.2 * (i % 5)});
    b.f->casella(0)->clear();
    for (int i = 0; i < 10; ++i) b.giusta();
    QCOMPARE(b.f->stato.inCorso, 0);
    if (!cartella.isEmpty()) b.f->grab().save(QDir(cartella).filePath(nome + QStringLiteral("-fine.png")));
}

QTEST_MAIN(TstTabelline)
#include "tst_tabelline.moc"
