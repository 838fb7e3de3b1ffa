// The six scales of units, and the conversion along a scale.

#include "scala.h"

namespace misure {

namespace {

// Seven positions from mm to km, shared by cubicstep, rulerstep and surfacestep; only passiDieci
// (3, 1, 2) tells volume, length and area apart.
const Unita kMetri[] = {{"mm", "mm"}, {"cm", "cm"}, {"dm", "dm"}, {"m", "m"},
                        {"dam", "dam"}, {"hm", "hm"}, {"km", "km"}};
// Ten positions from mg to t. With passiDieci 1, converti counts every neighbouring pair as one
// factor of ten.
const Unita kPesi[] = {{"mg", "mg"}, {"cg", "cg"}, {"dg", "dg"}, {"g", "g"}, {"dag", "dag"},
                       {"hg", "hg"}, {"kg", "kg"}, {"Mg", "Mg"}, {"q", "q"}, {"t", "t"}};
// Five positions. The start caption of the litre has a leading blank that its arrival caption
// lacks.
const Unita kCapacita[] = {{"cl", "cl"}, {"dl", "dl"}, {" litri", "litri"}, {"dal", "dal"}, {"hl", "hl"}};
// the cubic centimetre to the cubic metre, ten times each; the litre is
// also the cubic decimetre
const Unita kVolumiCapacita[] = {{"cm", "cm", true},       {"cl", "cl"},   {"dl", "dl"},
                                 {"litri", "litri", false, "dm"}, {"dal", "dal"}, {"hl", "hl"},
                                 {"m", "m", true}};

}  // namespace

namespace scale {

// A factor of 1000 per step, numerators up to 100, and the superscript 3 beside both captions on
// every question.
const ScalaUnita cubicstep{
    .programma = "cubicstep",
    .titolo = "Scala delle unità di misura dei volumi",
    .unita = kMetri,
    .passiDieci = 3,
    .numeratoreMassimo = 100,
    .apice = Apice::Sempre,
    .testoApice = "3",
    .tipiMisti = false,
    .figura = "Picture1",
    .figuraAttiva = true,
    .arrivoASinistra = false,
    .messaggioPrimaDelSuono = false,
    .gradini = {"km³", "hm³", "dam³", "m³", "dm³", "cm³", "mm³"},
    .dimensioneFigura = {450, 340},
};

// A factor of 10 and no superscripts. The arrival is left-aligned, so the constructor anchors only
// valore and partenza.
const ScalaUnita rulerstep{
    .programma = "rulerstep",
    .titolo = "Scala delle unità di misura di lunghezza",
    .unita = kMetri,
    .passiDieci = 1,
    .numeratoreMassimo = 100,
    .apice = Apice::Nessuno,
    .testoApice = "",
    .tipiMisti = false,
    .figura = "Picture2",
    .figuraAttiva = false,
    .arrivoASinistra = true,
    .messaggioPrimaDelSuono = false,
    .gradini = {"km", "hm", "dam", "m", "dm", "cm", "mm"},
    .dimensioneFigura = {450, 340},
};

// Numerators up to 10, a factor of 10 per step.
const ScalaUnita weightstep{
    .programma = "weightstep",
    .titolo = "Scala delle unità di misura dei pesi",
    .unita = kPesi,
    .passiDieci = 1,
    .numeratoreMassimo = 10,
    .apice = Apice::Nessuno,
    .testoApice = "",
    .tipiMisti = false,
    .figura = "Picture2",
    .figuraAttiva = false,
    .arrivoASinistra = true,
    .messaggioPrimaDelSuono = false,
    .gradini = {"kg", "hg", "dag", "g", "dg", "cg", "mg"},
    .dimensioneFigura = {450, 340},
};

// The picture lists seven steps from m³ to cm³, while questions are drawn only from the five
// capacities.
const ScalaUnita pourstep{
    .programma = "pourstep",
    .titolo = "Scala delle unità di misura delle capacità",
    .unita = kCapacita,
    .passiDieci = 1,
    .numeratoreMassimo = 10,
    .apice = Apice::Nessuno,
    .testoApice = "",
    .tipiMisti = false,
    .figura = "Picture2",
    .figuraAttiva = false,
    .arrivoASinistra = true,
    .messaggioPrimaDelSuono = false,
    .gradini = {"m³", "hl", "dal", "litro", "dl", "cl", "cm³"},
    .dimensioneFigura = {450, 340},
};

// A factor of 100, a superscript caption with a leading blank, and a smaller picture than the
// other scales (398 by 310 pixels).
const ScalaUnita surfacestep{
    .programma = "surfacestep",
    .titolo = "Scala delle unità di misura delle aree",
    .unita = kMetri,
    .passiDieci = 2,
    .numeratoreMassimo = 100,
    .apice = Apice::Sempre,
    .testoApice = " 2",
    .tipiMisti = false,
    .figura = "Picture1",
    .figuraAttiva = true,
    .arrivoASinistra = false,
    .messaggioPrimaDelSuono = false,
    .gradini = {"km²", "hm²", "dam²", "m²", "dm²", "cm²", "mm²"},
    .dimensioneFigura = {398, 310},
};

// The only mixed scale: every question crosses between cubic and capacity units, superscripts
// follow only cubic captions, and the end message is also written before the sound.
const ScalaUnita cubicpour{
    .programma = "cubicpour",
    .titolo = "Scala delle unità di misura dei volumi e delle capacità",
    .unita = kVolumiCapacita,
    .passiDieci = 1,
    .numeratoreMassimo = 10,
    .apice = Apice::SoloCubiche,
    .testoApice = "3",
    .tipiMisti = true,
    .figura = "Picture2",
    .figuraAttiva = true,
    .arrivoASinistra = false,
    .messaggioPrimaDelSuono = true,
    .gradini = {"m³", "hl", "dal", "l = dm³", "dl", "cl", "cm³"},
    .dimensioneFigura = {450, 340},
};

}  // namespace scale

// 10 to the power passiDieci by repeated multiplication: 3 gives 1000, and zero or a negative
// count gives 1.
int ScalaUnita::fattorePasso() const {
    int f = 1;
    for (int i = 0; i < passiDieci; ++i) f *= 10;
    return f;
}

// Computes partenza − arrivo steps times passiDieci powers of ten. On surfacestep, km (7) to m (4)
// is 3 × 2 = 6, so 5 km² becomes 5000000 m².
Decimale converti(const ScalaUnita& s, const Decimale& numero, int partenza, int arrivo) {
    // one step down the staircase multiplies by fattorePasso, one step up divides
    return numero.per10(static_cast<qint64>(s.passiDieci) * (partenza - arrivo));
}

QString testoNumero(const Decimale& d) {
    const QString segno = d.negativo ? QStringLiteral("-") : QStringLiteral(" ");
    // Zero is written as its sign field and one digit, before any work on the digits.
    if (d.zero()) return segno + QStringLiteral("0");
    // at most 15 significant digits, the last one rounded
    QString c = d.cifre;
    // With cifre "35" and esponente -1 (that is, 3.5), x = -1 + 2 - 1 = 0.
    qint64 x = d.esponente + c.size() - 1;  // the power of ten of the first digit
    // Rounds half up on the sixteenth digit and carries through nines. A carry out of fifteen
    // nines becomes a single 1 one power higher, and trailing zeros left by the cut are dropped.
    if (c.size() > 15) {
        const bool su = c[15] >= u'5';
        c.truncate(15);
        if (su) {
            int i = 14;
            while (i >= 0 && c[i] == u'9') c[i--] = u'0';
            if (i >= 0) {
                c[i] = QChar(c[i].unicode() + 1);
            } else {
                c.prepend(u'1');
                c.chop(1);
                ++x;
            }
        }
        while (c.endsWith(u'0')) c.chop(1);
    }
    // x = 20 gives " 1E+20". The exponent has at least two digits, so x = -5 is written as E-05.
    if (x < -4 || x > 14) {
        QString t = c.left(1);
        if (c.size() > 1) t += u'.' + c.mid(1);
        const QString e = QString::number(std::abs(x)).rightJustified(2, u'0');
        return segno + t + (x < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) + e;
    }
    const int n = static_cast<int>(x);
    // Below one: a point, then −n−1 zeros, then the digits; "2" at x = -3 gives " .002".
    if (n < 0) return segno + u'.' + QString(-n - 1, u'0') + c;
    // A whole number is padded with zeros: "2" at x = 1 gives " 20".
    if (c.size() <= n + 1) return segno + c + QString(n + 1 - c.size(), u'0');
    // Otherwise the point goes after the first n+1 digits: "35" at x = 0 gives "3.5".
    return segno + c.left(n + 1) + u'.' + c.mid(n + 1);
}

}  // namespace misure
