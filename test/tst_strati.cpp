// Every program's forms, as built and after the start button: no label,
// shape, line or picture lies above a box, button, frame or other
// windowed control beside it that it overlaps.

#include "drills/divisibility/gcdhunt/form1.h"
#include "drills/divisibility/lcmquick/form1.h"
#include "drills/divisibility/primeassist/form1.h"
#include "drills/divisibility/primebreak/form1.h"
#include "drills/divisibility/splittest/form1.h"
#include "drills/expressions/passaggi/chainrules.h"
#include "drills/expressions/passaggi/chaintimes.h"
#include "drills/expressions/passaggi/mixedchain.h"
#include "drills/expressions/pluschain/pluschain.h"
#include "drills/fractions/partchain/form1.h"
#include "drills/fractions/partproduct/form1.h"
#include "drills/fractions/partraise/form1.h"
#include "drills/fractions/partsum/form1.h"
#include "drills/fractions/partwords/form1.h"
#include "drills/fractions/riduzione/partmorph.h"
#include "drills/fractions/riduzione/partshrink.h"
#include "drills/inverse/longshare/presentazione.h"
#include "drills/inverse/longshare/principale.h"
#include "drills/inverse/mancante/minusback.h"
#include "drills/inverse/mancante/raiseback.h"
#include "drills/inverse/mancante/shareback.h"
#include "drills/inverse/mancante/timesback.h"
#include "drills/measures/scale/programmi.h"
#include "drills/measures/tenshift/tenshift.h"
#include "drills/numeration/binario/basetwo.h"
#include "drills/numeration/cifre/digitsense.h"
#include "drills/numeration/posizioni/placeslots.h"
#include "drills/numeration/romani/glyphread.h"
#include "drills/numeration/romani/glyphwrite.h"
#include "drills/numeration/termini/signwords.h"
#include "drills/powers/raisechain/form1.h"
#include "drills/powers/regole/equalfoot.h"
#include "drills/powers/regole/equaltop.h"
#include "drills/powers/regole/raisetwice.h"
#include "drills/problems/gridparts/form1.h"
#include "drills/problems/stripparts/form1.h"
#include "drills/problems/totalgap/form1.h"
#include "drills/timed/addsott/addsott.h"
#include "drills/timed/moltdiv/raisedrill.h"
#include "drills/timed/moltdiv/shareeasy.h"
#include "drills/timed/moltdiv/sharemid.h"
#include "drills/timed/moltdiv/squareroot.h"
#include "drills/timed/moltdiv/timeseasy.h"
#include "drills/timed/moltdiv/timeshard.h"
#include "drills/timed/motore/risultati.h"
#include "drills/timed/plusten/plusten.h"
#include "drills/timed/tabelline/tabelline.h"
#include "launcher/launchpad.h"

#include "frame/avvio.h"
#include "frame/falsi.h"
#include "frame/modulo.h"
#include "frame/serie.h"
#include "frame/unita.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <functional>
#include <memory>

using Crea = std::function<QWidget*()>;
// Registers the factory type, so std::function can be used as a QTest data column.
Q_DECLARE_METATYPE(Crea)

namespace {

template <class T>
Crea form() {
    // A factory that default-constructs T when the row runs.
    return [] { return new T; };
}
Crea timed(motore::ProfiloEsercizio (*profilo)()) {
    // The profile function is called only when the factory runs, inside the test body, after the
    // fake services for that row exist.
    return [profilo] { return new motore::FormEsercizio(profilo()); };
}

// The widget's name (its class where it has none).
QString nome(const QWidget* w) {
    // Falls back to the class name, so unnamed widgets still show up in the report.
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The widget's name and its containers', up to its window.
QString percorso(const QWidget* w) {
    QString n = nome(w);
    // Prepends each container's name until a window is reached, giving a path such as
    // "Form1/Frame2/Label20".
    for (; !w->isWindow() && w->parentWidget(); w = w->parentWidget()) n = nome(w->parentWidget()) + u'/' + n;
    return n;
}

// Every lightweight control above an overlapping windowed sibling, in
// every widget there is now, shown or not.
QStringList coperture() {
    QStringList v;
    // Scans every widget in the application, so widgets left over from an earlier row would be
    // checked as well.
    for (QWidget* padre : QApplication::allWidgets()) {
        QList<QWidget*> figli;
        // Qt keeps sibling widgets in children() in stacking order, lowest first. Windows are left
        // out because they do not share their parent's surface.
        for (QObject* o : padre->children())
            if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) figli << w;
        for (int i = 0; i < figli.size(); ++i) {
            // Only windowed siblings can be covered; lightweight ones are skipped as the lower
            // widget.
            if (frame::leggero(figli[i])) continue;
            // Only later siblings lie above figli[i]. Geometry is compared whether or not the
            // widgets are visible.
            for (int j = i + 1; j < figli.size(); ++j)
                if (frame::leggero(figli[j]) && figli[j]->geometry().intersects(figli[i]->geometry()))
                    v << percorso(figli[j]) + QStringLiteral(" over ") + nome(figli[i]);
        }
    }
    return v;
}

QAbstractButton* avvio(QWidget* form) {
    // Returns the first visible, enabled button whose name is "via" in any letter case. It returns
    // null when there is none, and then only the built state is checked.
    for (auto* b : form->findChildren<QAbstractButton*>())
        if (b->objectName().compare(QLatin1String("via"), Qt::CaseInsensitive) == 0 && b->isVisible() &&
            b->isEnabled())
            return b;
    return nullptr;
}

}  // namespace

class TstStrati : public QObject {
    Q_OBJECT
private slots:
    // Runs once, before any form is built.
    void initTestCase() { frame::preparaApplicazione(); }

    void nessunaEtichettaSopra_data() {
        QTest::addColumn<Crea>("crea");
        QTest::newRow("gcdhunt") << form<gcdhunt::Form1>();
        QTest::newRow("lcmquick") << form<lcmquick::Form1>();
        QTest::newRow("primeassist") << form<primeassist::Form1>();
        QTest::newRow("primebreak") << form<primebreak::Form1>();
        QTest::newRow("splittest") << form<splittest::Form1>();
        QTest::newRow("chainrules") << Crea([] { return new passaggi::Form1(chainrules::variante()); });
        QTest::newRow("chaintimes") << Crea([] { return new passaggi::Form1(chaintimes::variante()); });
        QTest::newRow("mixedchain") << Crea([] { return new passaggi::Form1(mixedchain::variante()); });
        QTest::newRow("pluschain") << form<pluschain::Form1>();
        QTest::newRow("partchain") << form<partchain::Form1>();
        QTest::newRow("partproduct") << form<partproduct::Form1>();
        QTest::newRow("partraise") << form<partraise::Form1>();
        QTest::newRow("partsum") << form<partsum::Form1>();
        QTest::newRow("partwords") << form<partwords::Form1>();
        QTest::newRow("partmorph") << Crea([] { return new riduzione::Form1(partmorph::variante()); });
        QTest::newRow("partshrink") << Crea([] { return new riduzione::Form1(partshrink::variante()); });
        QTest::newRow("longshare") << form<longshare::presentazione>();
        QTest::newRow("longshare principale") << form<longshare::principale>();
        QTest::newRow("minusback") << timed(minusback::profilo);
        QTest::newRow("raiseback") << timed(raiseback::profilo);
        QTest::newRow("shareback") << timed(shareback::profilo);
        QTest::newRow("timesback") << timed(timesback::profilo);
        QTest::newRow("cubicpour") << Crea([] { return cubicpour::crea(); });
        QTest::newRow("cubicstep") << Crea([] { return cubicstep::crea(); });
        QTest::newRow("pourstep") << Crea([] { return pourstep::crea(); });
        QTest::newRow("rulerstep") << Crea([] { return rulerstep::crea(); });
        QTest::newRow("surfacestep") << Crea([] { return surfacestep::crea(); });
        QTest::newRow("weightstep") << Crea([] { return weightstep::crea(); });
        QTest::newRow("tenshift") << form<tenshift::Form1>();
        QTest::newRow("basetwo") << form<basetwo::Form1>();
        QTest::newRow("digitsense") << form<digitsense::Form1>();
        QTest::newRow("placeslots") << form<placeslots::Form1>();
        QTest::newRow("glyphread") << form<glyphread::Form1>();
        QTest::newRow("glyphwrite") << form<glyphwrite::Form1>();
        QTest::newRow("signwords") << form<signwords::Form1>();
        QTest::newRow("raisechain") << form<raisechain::Form1>();
        QTest::newRow("equalfoot") << Crea([] { return equalfoot::crea(); });
        QTest::newRow("equaltop") << Crea([] { return equaltop::crea(); });
        QTest::newRow("raisetwice") << form<raisetwice::Form1>();
        QTest::newRow("gridparts") << form<gridparts::Form1>();
        QTest::newRow("stripparts") << form<stripparts::Form1>();
        QTest::newRow("totalgap") << form<totalgap::Form1>();
        QTest::newRow("minuseasy") << timed(minuseasy::profilo);
        QTest::newRow("minushard") << timed(minushard::profilo);
        QTest::newRow("minusmid") << timed(minusmid::profilo);
        QTest::newRow("pluseasy") << timed(pluseasy::profilo);
        QTest::newRow("plushard") << timed(plushard::profilo);
        QTest::newRow("plusmid") << timed(plusmid::profilo);
        QTest::newRow("raisedrill") << timed(raisedrill::profilo);
        QTest::newRow("shareeasy") << timed(shareeasy::profilo);
        QTest::newRow("sharemid") << timed(sharemid::profilo);
        QTest::newRow("squareroot") << timed(squareroot::profilo);
        QTest::newRow("timeseasy") << timed(timeseasy::profilo);
        QTest::newRow("timeshard") << timed(timeshard::profilo);
        QTest::newRow("plusten") << timed(plusten::profilo);
        QTest::newRow("drilleight") << timed(drilleight::profilo);
        QTest::newRow("drillfive") << timed(drillfive::profilo);
        QTest::newRow("drillfour") << timed(drillfour::profilo);
        QTest::newRow("drillnine") << timed(drillnine::profilo);
        QTest::newRow("drillseven") << timed(drillseven::profilo);
        QTest::newRow("drillsix") << timed(drillsix::profilo);
        QTest::newRow("drillskip") << timed(drillskip::profilo);
        QTest::newRow("drillthree") << timed(drillthree::profilo);
        QTest::newRow("drilltwo") << timed(drilltwo::profilo);
        QTest::newRow("launchpad") << form<launchpad::Form1>();
        QTest::newRow("launchpad Form2") << form<launchpad::Form2>();
        QTest::newRow("classificaform") << Crea([] {
            // static, so the module and series variants persist after the lambda returns and stay
            // valid for the form built from them.
            static frame::Modulo1 m;
            static const frame::VariantiSerie v;
            return new frame::Classificaform(m, v, nullptr);
        });
        QTest::newRow("FrmRisultati") << Crea([] {
            // The results form gets two fixed callbacks: one always returns "plusten", the other
            // always returns 30.
            return new motore::FrmRisultati([] { return QStringLiteral("plusten"); }, [] { return 30; });
        });
        QTest::newRow("aiuto") << Crea([] { return new misure::aiuto(misure::scale::rulerstep); });
    }
    void nessunaEtichettaSopra() {
        QFETCH(Crea, crea);
        frame::ServiziFinti s;
        // The screen size is set before the form is built.
        s.schermo.dimensione = {frame::px(12000), frame::px(9000)};
        // varied draws, so that no redraw waits for a different value
        quint32 x = 12345;
        for (int i = 0; i < 20000; ++i) {
            // Unsigned arithmetic wraps modulo 2^32. The top 24 bits divided by 2^24 give a value
            // in [0, 1): if x >> 8 were 2^23, the draw would be 0.5. All 20000 draws are queued
            // before the form exists.
            x = x * 1103515245u + 12345u;
            s.caso.coda << (x >> 8) / double(1u << 24);
        }
        // unique_ptr deletes the form when the row ends, so its widgets do not stay in
        // allWidgets() for later rows.
        std::unique_ptr<QWidget> f(crea());
        f->show();
        // Checks the form as built, before any interaction.
        QStringList v = coperture();
        QVERIFY2(v.isEmpty(), qPrintable(v.join(QLatin1String(", "))));
        if (QAbstractButton* via = avvio(f.get())) {
            // Pressing the start button can show or move controls, so the check is repeated on the
            // new state.
            via->click();
            v = coperture();
            QVERIFY2(v.isEmpty(), qPrintable(v.join(QLatin1String(", "))));
        }
    }
};

QTEST_MAIN(TstStrati)
#include "tst_strati.moc"
