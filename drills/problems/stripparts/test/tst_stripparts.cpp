// The strip-parts drill driven as a pupil would: its bank recomputed from
// the texts, the figures on the screen and after a resize, one problem of
// each kind with a wrong try, and a whole pass through the bank.

#include "banca.h"
#include "form1.h"
#include "testi.h"

#include "frame/avvio.h"
#include "frame/ridimschermo.h"
#include "frame/risposte.h"
#include "prova/banco.h"

#include <QApplication>
#include <QRegularExpression>

#include <numeric>

using namespace frame;
using namespace stripparts;
using problemi::prova::Banco;

namespace {

// The screen the drill is designed for, 12060 by 9030 twips, in pixels; at this size the scale k
// computed in segmenti and rettangolo comes to 1.
const QSize kSchermo = {px(12060), px(9030)};

// Gives the number of unit fractions of a segment named by its ordinal in the texts, so "secondo"
// reads kParti[1], which the chain answers in unProblemaPerGenere show to be 10.
int partiDi(const QString& nome) {
    static const QStringList nomi = {"primo", "secondo", "terzo"};
    return kParti[static_cast<std::size_t>(nomi.indexOf(nome))];
}

// A bench over Form1, built on the whole bank and a given screen size.
struct Aula : Banco<Form1> {
    explicit Aula(QSize schermo = kSchermo) : Banco<Form1>(kProblemi, schermo) {}

    // The bank row of the problem now posed, found through the form's drawn row.
    const Problema& aperto() const { return tabDomande[static_cast<std::size_t>(f->rigaEstratta())]; }

    // The right answer to the open problem; the next draw takes `dopo`.
    void giusta(int dopo) {
        // The draw is fixed before answering because the right answer itself poses the next
        // problem.
        prossima(dopo);
        const Problema& p = aperto();
        // Answer k of a three-rectangle problem is the frame riquadri[k - 1], so answer 1 means
        // FrRet2 and answer 2 means FrRet1.
        static const char* const riquadri[] = {"FrRet2", "FrRet1", "FrRet3"};
        switch (p.tipo) {
        case Conta:
        case Rettangolo:
            rispondi("Text1", QString::number(p.risposta));
            break;
        case Segmento:
            clic(QStringLiteral("FrSegmento%1").arg(p.risposta));
            break;
        case Scelta:
            clic(QStringLiteral("LbRisposta%1").arg(p.risposta));
            break;
        case Catena:
            // A chain takes the unit length in Inp1, then that length times the parts of the
            // first, second and third segment. For row 19, with unit 2, that gives 2, 16, 20 and
            // 12, and the last of these poses the next problem.
            rispondi("Inp1", QString::number(p.risposta));
            for (int k = 0; k < 3; ++k) rispondi(QStringLiteral("Inp%1").arg(k + 2), QString::number(p.risposta * kParti[k]));
            break;
        case Confronto:
            clic(riquadri[p.risposta - 1]);
            break;
        }
    }
};

}  // namespace

class TstStripparts : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaApplicazione(); }

    // Every answer of the bank follows from its text and its figures.
    void banca() {
        // Each pattern pulls from a text the figures its answer rests on: the ordinal digit of the
        // counted segment, a segment given by its parts, a segment given as a fraction of another,
        // a measure and what it asks for, or a sum or difference of two segments at the end of the
        // text.
        const QRegularExpression conta("nel (\\d)° segmento");
        const QRegularExpression haParti("che ha (\\d+) unità");
        const QRegularExpression frazione("che è (\\d+)/(\\d+) del (\\w+) segmento");
        const QRegularExpression scelta("Se il (\\w+) segmento misura (\\d+) cm, quanto misura (il (\\w+) segmento|l'unità)");
        const QRegularExpression catena("(somma|differenza) \\w+ (?:il )?(\\w+) segmento \\w+ il (\\w+) è (\\d+) cm: $");
        for (int r = 0; r < kProblemi; ++r) {
            const Problema& p = tabDomande[static_cast<std::size_t>(r)];
            const QString t = QString::fromUtf8(p.testo);
            const QString riga = QStringLiteral("row %1").arg(r);
            switch (p.tipo) {
            case Conta: {
                const auto m = conta.match(t);
                QVERIFY2(m.hasMatch(), qPrintable(riga));
                // Counting asks for the parts of the segment whose ordinal is captured, so "nel 1°
                // segmento" expects kParti[0], 8.
                QCOMPARE(p.risposta, kParti[static_cast<std::size_t>(m.captured(1).toInt() - 1)]);
                break;
            }
            case Segmento: {
                int parti = 0;
                if (const auto m = haParti.match(t); m.hasMatch()) {
                    parti = m.captured(1).toInt();
                } else {
                    const auto f = frazione.match(t);
                    QVERIFY2(f.hasMatch(), qPrintable(riga));
                    // The denominator of a fraction a/b of a segment must be that segment's own
                    // parts; the numerator is then the parts of the segment sought.
                    QCOMPARE(f.captured(2).toInt(), partiDi(f.captured(3)));
                    parti = f.captured(1).toInt();
                }
                // The answer is the 1-based place of those parts in kParti, so 10 parts expect
                // segment 2.
                QCOMPARE(p.risposta, static_cast<int>(std::find(kParti.begin(), kParti.end(), parti) - kParti.begin()) + 1);
                break;
            }
            case Scelta: {
                const auto m = scelta.match(t);
                QVERIFY2(m.hasMatch(), qPrintable(riga));
                // The unit is the given length divided by the parts of the measured segment. The
                // asked measure is that unit, or the unit times the asked segment's parts: if the
                // second segment is 20 cm, the unit is 2 cm and the third segment is 12 cm.
                const double unita = m.captured(2).toDouble() / partiDi(m.captured(1));
                const double misura = m.captured(4).isEmpty() ? unita : unita * partiDi(m.captured(4));
                const QString giusta = risposte::decimale(misura) + testi::cm;
                QStringList scelte;
                for (const char* s : p.scelte) scelte << QString::fromUtf8(s);
                // Exactly one choice must carry the right text, so the expected answer is unique
                // and its 1-based place is the answer.
                QCOMPARE(scelte.count(giusta), 1);
                QCOMPARE(p.risposta, scelte.indexOf(giusta) + 1);
                break;
            }
            case Catena: {
                const auto m = catena.match(t);
                QVERIFY2(m.hasMatch(), qPrintable(riga));
                const int a = partiDi(m.captured(2)), b = partiDi(m.captured(3));
                // The captured length is spread over the sum or difference of the two segments'
                // parts, which must be positive and divide it evenly. The unit is the answer, so a
                // 6 cm difference between the second and first segment gives 6 / (10 − 8) = 3.
                const int parti = m.captured(1) == "somma" ? a + b : a - b;
                QVERIFY(parti > 0);
                QCOMPARE(m.captured(4).toInt() % parti, 0);
                QCOMPARE(p.risposta, m.captured(4).toInt() / parti);
                break;
            }
            case Rettangolo: {
                const int h = p.lati[0], b = p.lati[1];
                // Keywords are tried in this order, so a text naming the perimeter is read as a
                // perimeter before any mention of the base. With height 4 and base 8 the values
                // are 24, 4, 12, 8 and 4.
                const int atteso = t.contains("perimetro")    ? 2 * (h + b)
                                   : t.contains("differenza") ? std::abs(b - h)
                                   : t.contains("somma")      ? b + h
                                   : t.contains("base")       ? b
                                                              : h;
                QCOMPARE(p.risposta, atteso);
                QVERIFY(p.dimensione == 2500 || p.dimensione == 2000);
                break;
            }
            case Confronto: {
                QList<int> adatti;
                for (int k = 0; k < 3; ++k)
                    if (problemi::prova::rispetta(t, p.lati[2 * k], p.lati[2 * k + 1])) adatti << k + 1;
                QCOMPARE(adatti, QList<int>{p.risposta});
                break;
            }
            default:
                QFAIL(qPrintable(riga));
            }
            // Every side, used or not, stays within the number of pieces a side can show.
            for (int l : p.lati) QVERIFY(l >= 0 && l <= problemi::kPezziLato);
        }
    }

    void avvio() {
        Aula a;
        // Before VIA, only the start prompt and the counters' captions show, and every problem
        // control is hidden.
        QCOMPARE(a.testo("avviso"), problemi::testi::iniziare);
        QCOMPARE(a.testo("LbRisposte"), "risposte");
        QCOMPARE(a.testo("LbErrori"), "errori");
        QCOMPARE(a.testo("LbCodice"), "codice");
        for (const char* n : {"LbTempo", "Text1", "FrSegmento1", "LbSegmento3", "FrRet1", "LbRisposta1", "LbSub1",
                              "Inp1"})
            QVERIFY2(a.w(n)->isHidden(), n);
        // Only the prompt to press VIA has been spoken.
        QCOMPARE(a.s.lettore.nomi(), QStringList{"premivia"});
        QCOMPARE(a.f->serie()->m.primato, 200.0);
        const RegistroControlli& r = registro();
        // Fifty slots are registered: slot 1 holds the prompt, slot 32 the VIA button, and slot 33
        // nothing.
        QCOMPARE(r.numeroControlli, 50);
        QCOMPARE(r.elencoControlli[1]->objectName(), "avviso");
        QCOMPARE(r.elencoControlli[32]->objectName(), "VIA");
        QVERIFY(!r.elencoControlli[33]);
    }

    // The segments at the design size, then on a wider screen after a resize.
    void segmenti() {
        Aula a;
        // Row 0, a counting problem, shows all three segments.
        a.prossima(0);
        a.via();
        QCOMPARE(a.f->rigaEstratta(), 0);
        for (QSize schermo : {kSchermo, QSize(1920, 1080)}) {
            a.f->resize(schermo);
            // One scale serves both axes, the smaller of the two ratios to the design size, so the
            // figures keep their shape on a wider screen.
            const double k = std::min(twips(schermo.width()) / 12060, twips(schermo.height()) / 9030);
            // A unit piece takes a twentieth of the design width, 603 twips; the gap and the bar
            // height are a tenth of that, 60.3 twips.
            const double passo = 12060.0 / 20, spessore = passo / 10;
            for (int n = 1; n <= 3; ++n) {
                const int parti = kParti[n - 1];
                QWidget* fr = a.w(QStringLiteral("FrSegmento%1").arg(n));
                QVERIFY(fr->isVisible());
                // A segment's frame spans its pieces minus the last gap: 8 × 603 − 60.3 = 4763.7
                // twips for the first segment, before scaling.
                QCOMPARE(fr->size(), rettangoloPx({0, 0, (parti * passo - spessore) * k, spessore * k}).size());
                // The frame's left edge follows the width ratio alone, not k.
                QCOMPARE(fr->x(), px(3000 * twips(schermo.width()) / 12060));
                for (int i = 0; i < problemi::kPartiSegmento; ++i) {
                    QWidget* s = a.w(QStringLiteral("Seg%1_%2").arg(n).arg(i));
                    // Of the kPartiSegmento pieces, only as many as the segment has parts are
                    // shown.
                    QCOMPARE(s->isVisible(), i < parti);
                    if (i < parti) {
                        // Piece i starts i steps in and is one gap short of a step, so
                        // neighbouring pieces are split by the gap and all stay inside the frame.
                        QCOMPARE(s->geometry(), rettangoloPx({i * passo * k, 0, (passo - spessore) * k, spessore * k}));
                        QVERIFY(fr->rect().contains(s->geometry()));
                    }
                }
                // The segment's name is 200 scaled twips wider than its frame.
                QCOMPARE(a.w(QStringLiteral("LbSegmento%1").arg(n))->width(), fr->width() + px(200 * k));
            }
        }
        // The first two pieces of the second segment have different fills.
        QCOMPARE(a.f->findChild<Forma*>("Seg2_0")->riempimento, colore(0x0000FF));
        QCOMPARE(a.f->findChild<Forma*>("Seg2_1")->riempimento, colore(0xFF0000));
        // painters refuse what they have no shapes for, and change nothing
        QVERIFY(!a.f->pittore().dimensionaSegmento(1, 1, 11));
        QVERIFY(!a.f->pittore().dimensionaSegmento(4, 1, 8));
        QVERIFY(!a.f->pittore().dimensionaRettangolo(problemi::Riquadro::Centrale, 9, 3));
        QVERIFY(!a.f->pittore().dimensionaRettangolo(static_cast<problemi::Riquadro>(3), 3, 3));
        // another orientation only shows the frame
        const QSize prima = a.w("FrSegmento1")->size();
        // The call succeeds, yet the first segment's frame keeps its size, its eighth piece stays
        // shown and the rectangle stays hidden.
        QVERIFY(a.f->pittore().dimensionaSegmento(1, 2, 8));
        QCOMPARE(a.w("FrSegmento1")->size(), prima);
        QVERIFY(a.w("Seg1_7")->isVisible());
        QVERIFY(a.w("FrRet1")->isHidden());
    }

    // A rectangle of the bank, its sides counted in pieces, at two sizes.
    void rettangolo() {
        Aula a;
        a.prossima(26);  // height 4, base 8
        a.via();
        QCOMPARE(a.testo("LbDOMANDA"), "Quante unità frazionarie ha l'altezza?");
        for (QSize schermo : {kSchermo, QSize(1920, 1080)}) {
            a.f->resize(schermo);
            const double k = std::min(twips(schermo.width()) / 12060, twips(schermo.height()) / 9030);
            // One piece is a sixth of the design width split into eight: 251.25 twips.
            const double u = 12060.0 / 6 / 8;
            QWidget* fr = a.w("FrRet1");
            QVERIFY(fr->isVisible());
            // The frame holds the base of 8 pieces plus 140 twips and the height of 4 pieces: 2150
            // by 1005 twips before scaling.
            QCOMPARE(fr->size(), rettangoloPx({0, 0, (8 * u + 140) * k, 4 * u * k}).size());
            // Counts the visible pieces on each of the four sides, in the order of the names
            // below, and checks that each lies inside the frame.
            int visibili[4] = {};
            for (int i = 0; i < problemi::kPezziLato; ++i) {
                int l = 0;
                for (const char* lato : {"Altezza1", "Altezza2", "Base1", "Base2"}) {
                    QWidget* s = a.w(QStringLiteral("%1_%2").arg(lato).arg(i));
                    if (s->isVisible()) {
                        ++visibili[l];
                        QVERIFY(fr->rect().contains(s->geometry()));
                    }
                    ++l;
                }
            }
            // Both heights show 4 pieces and both bases show 8, matching the row.
            QCOMPARE(QList<int>(std::begin(visibili), std::end(visibili)), (QList<int>{4, 4, 8, 8}));
            // The first base piece sits 62 twips in from the left, and its 60-twip strip ends 2
            // twips above the frame's bottom: y = 1005 − 62 = 943.
            QCOMPARE(a.w("Base1_0")->geometry(), rettangoloPx({62 * k, (4 * u - 62) * k, u * k, 60 * k}));
        }
        // Only one rectangle is posed, and the segments are gone.
        QVERIFY(a.w("FrRet2")->isHidden());
        QVERIFY(a.w("FrSegmento1")->isHidden());
    }

    // One problem of each kind, each with a wrong try first.
    void unProblemaPerGenere() {
        Aula a;
        // Row 0 counts the first segment; the answer goes in Text1, which holds the focus.
        a.prossima(0);
        a.via();
        QVERIFY(a.w("VIA")->isHidden());
        QVERIFY(a.w("LbTempo")->isVisible());
        QCOMPARE(a.testo("LbCodice"), "0");
        QCOMPARE(a.testo("LbErrori"), "0");
        QCOMPARE(a.testo("LbRisposte"), "risposte");
        QCOMPARE(a.testo("avviso"), problemi::testi::scrivi);
        QCOMPARE(a.testo("LbDOMANDA"), "Quante unità frazionarie ci sono nel 1° segmento?");
        QCOMPARE(QApplication::focusWidget(), a.w("Text1"));

        // counting: an empty box is no answer, a fraction is wrong, the count is right
        a.rispondi("Text1", "");
        a.rispondi("Text1", "  ");
        QCOMPARE(a.domande(), 0);
        // A decimal is a wrong count: one try, one error, the box emptied and the first
        // wrong-answer sound played.
        a.rispondi("Text1", "7,5");
        QCOMPARE(a.domande(), 1);
        QCOMPARE(a.errori(), 1);
        QCOMPARE(a.testo("LbErrori"), "1");
        QCOMPARE(a.box("Text1")->text(), "");
        QCOMPARE(a.s.lettore.nomi().last(), "sbagliato1");
        // a click on a segment in a counting problem is no answer
        a.clic("FrSegmento2");
        QCOMPARE(a.domande(), 1);
        a.prossima(19);
        // Blanks around the answer are ignored; every try, right or wrong, adds to the answers.
        a.rispondi("Text1", " 8 ");
        QCOMPARE(a.domande(), 2);
        QCOMPARE(a.testo("LbRisposte"), "2");

        // the chain
        QCOMPARE(a.f->rigaEstratta(), 19);
        // The chain opens with only its first step shown and focused.
        QVERIFY(a.w("LbSub1")->isVisible());
        QVERIFY(a.w("LbSub2")->isHidden());
        QCOMPARE(QApplication::focusWidget(), a.w("Inp1"));
        // A wrong step is emptied; a right one is kept, with its unit added, and locked.
        a.rispondi("Inp1", "3");
        QCOMPARE(a.box("Inp1")->text(), "");
        a.rispondi("Inp1", "2");
        QCOMPARE(a.box("Inp1")->text(), "2 cm");
        QVERIFY(!a.box("Inp1")->isEnabled());
        // A decimal is wrong here too; the wrong 3 and 15,6 bring the errors to 3.
        a.rispondi("Inp2", "15,6");
        QCOMPARE(a.errori(), 3);
        // 016 is taken as 16 but shown as typed.
        a.rispondi("Inp2", "016");
        a.rispondi("Inp3", "20");
        QCOMPARE(QApplication::focusWidget(), a.w("Inp4"));
        QCOMPARE(a.box("Inp2")->text(), "016 cm");
        QCOMPARE(a.box("Inp3")->text(), "20 cm");
        a.prossima(3);
        a.rispondi("Inp4", "12");
        // Eight tries so far: two on row 0 and six in the chain, four of them right.
        QCOMPARE(a.domande(), 8);
        QCOMPARE(a.errori(), 3);

        // a segment: the frame or its name; the tenth answer closes the series,
        // graded at the start of the next problem
        QCOMPARE(a.f->rigaEstratta(), 3);
        QVERIFY(a.w("Inp1")->isHidden());
        QCOMPARE(a.testo("avviso"), "");
        // nothing to type: a stray Enter presses no button
        QCOMPARE(QApplication::focusWidget(), a.f.get());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // A wrong segment is an error, and the segment stays on screen.
        a.clic("FrSegmento1");
        QCOMPARE(a.errori(), 4);
        QVERIFY(a.w("FrSegmento1")->isVisible());
        // No ranking yet, after nine tries.
        QVERIFY(a.arbitro->viste.isEmpty());
        a.prossima(17);
        a.pensa();
        // The click on the third segment's name is the tenth try. It answers row 3, closes the
        // series with one ranking and resets both counters.
        problemi::prova::clic(a.f.get(), a.w("LbSegmento3"), QPoint(3, 3));
        QCOMPARE(a.arbitro->viste.size(), 1);
        QCOMPARE(a.arbitro->viste[0].risultato, "esercitati!");
        QCOMPARE(a.domande(), 0);
        QCOMPARE(a.testo("LbRisposte"), "0");
        QCOMPARE(a.errori(), 0);

        // a written answer
        QCOMPARE(a.f->rigaEstratta(), 17);
        QCOMPARE(a.testo("avviso"), testi::clicca);
        // The written choices show decimals with a comma and the unit.
        QCOMPARE(a.testo("LbRisposta2"), "4,8 cm");
        // LbRisposta1 is wrong and LbRisposta2 is right, and row 25 follows.
        a.clic("LbRisposta1");
        QCOMPARE(a.errori(), 1);
        a.prossima(25);
        a.clic("LbRisposta2");
        QCOMPARE(a.domande(), 2);

        // one rectangle: clicks on it are no answer
        QCOMPARE(a.f->rigaEstratta(), 25);
        // Row 25 takes a typed number: clicking its rectangle counts nothing, 3 is wrong and 4 is
        // right.
        a.clic("FrRet1");
        QCOMPARE(a.domande(), 2);
        a.rispondi("Text1", "3");
        a.prossima(30);
        a.rispondi("Text1", "4");
        QCOMPARE(a.domande(), 4);
        QCOMPARE(a.errori(), 2);

        // three rectangles
        QCOMPARE(a.f->rigaEstratta(), 30);
        for (const char* n : {"FrRet1", "FrRet2", "FrRet3"}) QVERIFY(a.w(n)->isVisible());
        // A wrong rectangle is an error and stays shown; FrRet2 is right for row 30 and poses row
        // 1.
        a.clic("FrRet1");
        QCOMPARE(a.errori(), 3);
        QVERIFY(a.w("FrRet1")->isVisible());
        a.prossima(1);
        a.clic("FrRet2");
        QCOMPARE(a.domande(), 6);
        QCOMPARE(a.f->rigaEstratta(), 1);
        // Only six tries since the ranking, so there is no second one.
        QCOMPARE(a.arbitro->viste.size(), 1);
    }

    // The per-problem clock and the prompt's colours.
    void orologioEColori() {
        Aula a;
        a.prossima(0);
        a.via();
        // Reads the prompt's background colour.
        const auto sfondo = [&] { return a.w("avviso")->palette().color(QPalette::Window); };
        QCOMPARE(sfondo(), colore(0xFFFFC0));
        // The clock shows whole seconds, so 7.4 s reads 7.
        a.s.orologio.avanza(7.4);
        a.f->Timer1_Timer();
        QCOMPARE(a.testo("LbTempo"), "7");
        // Each right answer poses the next problem, switches the prompt between two backgrounds
        // and restarts the clock, which then reads 3 after 3 s.
        a.giusta(1);
        QCOMPARE(sfondo(), colore(0xC0FFFF));
        a.s.orologio.avanza(3);
        a.f->Timer1_Timer();
        QCOMPARE(a.testo("LbTempo"), "3");
        a.giusta(2);
        QCOMPARE(sfondo(), colore(0xFFFFC0));
    }

    // A pass through the bank: every row once, ranking forms every ten
    // answers, the news at the end, and a next pass without the last row.
    void passo() {
        Aula a;
        a.prossima(0);
        a.via();
        QList<int> poste;
        // Each right answer draws the next row in order. After the last one, row 41 is asked for,
        // the row that just closed the pass.
        for (int r = 0; r < kProblemi; ++r) {
            poste << a.f->rigaEstratta();
            a.giusta(r + 1 < kProblemi ? r + 1 : 41);
        }
        QList<int> tutte(kProblemi);
        std::iota(tutte.begin(), tutte.end(), 0);
        // Every row was posed once, in order.
        QCOMPARE(poste, tutte);
        // 36 single answers and six chains of four: 60 answers, graded in tens
        QCOMPARE(a.arbitro->viste.size(), 6);
        const auto ultima = a.arbitro->viste.last();
        QCOMPARE(ultima.avviso, problemi::testi::bancaFinita);
        // The end-of-bank notice is a fourteenth of the screen's height.
        QCOMPARE(ultima.alto, px(twips(a.s.schermo.dimensione.height()) / 14));
        // The series has restarted: no answers, and its start set to the current clock time.
        QCOMPARE(a.domande(), 0);
        QCOMPARE(a.f->serie()->m.inizioSerie, a.s.orologio.t);
        // row 41 closed the pass: the next is another, drawn past it
        QVERIFY(a.f->rigaEstratta() != 41);
        // Only two rows are marked used in the new pass: the one that closed the last pass and the
        // one now posed.
        QCOMPARE(std::accumulate(a.f->esercizioUsato().begin(), a.f->esercizioUsato().end(), 0), 2);
        QVERIFY(a.w("VIA")->isHidden());
        // The notice has already given way to the new problem's prompt.
        QCOMPARE(a.testo("avviso") == problemi::testi::bancaFinita, false);
    }

    // Closing the window during the praise: the next problem is not posed.
    void chiusuraInPausa() {
        Aula a;
        a.prossima(0);
        a.via();
        // The pause before the next problem closes the form, which must then pose nothing and
        // grade nothing.
        a.s.pausa.durante = [&] { a.f->close(); };
        a.prossima(5);
        a.rispondi("Text1", "8");
        // The right answer on row 0 is not followed by row 5.
        QCOMPARE(a.f->rigaEstratta(), 0);
        QVERIFY(a.arbitro->viste.isEmpty());
    }
};

QTEST_MAIN(TstStripparts)
#include "tst_stripparts.moc"
