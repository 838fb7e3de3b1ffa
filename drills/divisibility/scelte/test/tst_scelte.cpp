// The clickable cells over five labels, as a quiz form holds them: clicks,
// ticks, the reset of a new question and "RIFACCIO".

#include "scelte/scelte.h"

#include "frame/avvio.h"
#include "frame/clic.h"
#include "frame/piattaforma.h"
#include "frame/falsi.h"
#include "frame/modulo.h"
#include "frame/unita.h"

#include <QTest>

using namespace frame;

namespace {

constexpr Controllo cella(const char* nome, double x) {
    return {.nome = nome, .testo = "7", .x = x, .y = 600, .l = 900, .a = 900, .font = {"Arial", 24, true},
            .sfondo = scelte::libera, .allinea = Allinea::Centro};
}

const Controllo kQuiz[] = {
    cella("CbDomande_1", 600),  cella("CbDomande_2", 1800), cella("CbDomande_3", 3000),
    cella("CbDomande_4", 4200), cella("CbDomande_5", 5400),
    {.nome = "Command1", .tipo = Tipo::Pulsante, .testo = "OK", .x = 600, .y = 3000, .l = 1500, .a = 600},
    {.nome = "Command2", .tipo = Tipo::Pulsante, .testo = "RIFACCIO", .x = 3000, .y = 3000, .l = 1500, .a = 600},
    {.nome = "Trasparente", .testo = "8", .x = 600, .y = 4500, .l = 900, .a = 900},
};

QColor sfondoDi(QWidget* w) { return w->palette().color(QPalette::Window); }

}  // namespace

class TstScelte : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { preparaApplicazione(); }

    void cinqueEtichette() {
        ServiziFinti s;
        FormBase f(12000, 9000, colori::verdeChiaro);
        costruisci(&f, kQuiz);
        f.show();
        scelte::Scelte sc(&f, 5);
        QCOMPARE(sc.numero(), 5);
        QList<int> cliccate;
        sc.clic = [&](int k) {
            cliccate << k;
            sc.segna(k);
        };
        for (int k = 1; k <= 5; ++k) sc.cella(k)->setEnabled(false);
        trova(&f, "Command1")->setEnabled(false);
        trova(&f, "Command2")->setEnabled(false);

        // a new question: every cell and both buttons enabled, no flag touched
        sc.scelti[2] = 1;
        sc.azzeratutto();
        for (int k = 1; k <= 5; ++k) QVERIFY(sc.cella(k)->isEnabled());
        QVERIFY(trova(&f, "Command1")->isEnabled() && trova(&f, "Command2")->isEnabled());
        QCOMPARE(sc.scelti[2], qint16(1));

        // a click ticks its cell, which takes no second click
        QTest::mouseClick(sc.cella(4), Qt::LeftButton);
        QTest::mouseClick(sc.cella(4), Qt::LeftButton);
        QTest::mouseClick(sc.cella(1), Qt::LeftButton);
        QCOMPARE(cliccate, QList<int>({4, 1}));
        QCOMPARE(sfondoDi(sc.cella(4)), colore(scelte::scelta));
        QVERIFY(!sc.cella(4)->isEnabled());
        QCOMPARE(sc.scelti, std::vector<qint16>({0, 1, 1, 0, 1, 0}));

        // RIFACCIO: every flag 0, every cell back
        sc.rifaccio();
        QCOMPARE(sc.scelti, std::vector<qint16>(6, 0));
        for (int k = 1; k <= 5; ++k) {
            QVERIFY(sc.cella(k)->isEnabled());
            QCOMPARE(sfondoDi(sc.cella(k)), colore(scelte::libera));
        }

        // a transparent label stays transparent when coloured
        auto* t = trova(&f, "Trasparente");
        scelte::Scelte::sfondo(t, scelte::scelta);
        QVERIFY(!t->autoFillBackground());
        QVERIFY(sc.cella(1)->autoFillBackground());
    }
};

QTEST_MAIN(TstScelte)
#include "tst_scelte.moc"
