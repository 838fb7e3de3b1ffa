/*
 * Reads typed answers as exact decimals, a digit string and a power of ten, and writes numbers
 * back in the comma form. decimaleIniziale and decimaleIntero both read through mantissa and then
 * normale, which strips zeros so that equal values are equal member by member; uguale and
 * interoSerie then compare with the default operator==. Exponents pass through limita at each
 * step, so adding two of them stays inside qint64.
 */
#include "risposte.h"

#include <QByteArray>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace frame::risposte {

namespace {
bool spazio(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }
bool cifra(QChar c) { return c >= u'0' && c <= u'9'; }
}  // namespace

bool vuota(const QString& t) { return t.trimmed().isEmpty(); }

// An atteso outside the 16-bit range is wrong even when the text matches it. For "6,0",
// decimaleIntero yields digits "60" with exponent -1, and normale turns that into "6" with
// exponent 0, which equals da(6).
std::optional<bool> interoSerie(const QString& t, int atteso) {
    if (vuota(t)) return std::nullopt;
    if (atteso < -32768 || atteso > 32767) return false;
    const std::optional<Decimale> v = decimaleIntero(t);
    return v && *v == Decimale::da(atteso);
}

QString testo(const QString& t) { return t.trimmed(); }

// Rounds to cifre decimals and drops trailing zeros. 45.34 with cifre 1 gives r = 45.3 and then
// "45,3"; 45.04 gives r = 45.0, whole, so "45". The whole-number test comes first, so the chop
// loop always stops at a nonzero digit before the point.
QString decimale(double v, int cifre) {
    const double p = std::pow(10.0, cifre);
    const double r = std::round(v * p) / p;
    if (r == std::floor(r)) return QString::number(static_cast<qint64>(r));
    QString s = QString::number(r, 'f', cifre);
    while (s.endsWith(u'0')) s.chop(1);
    s.replace(u'.', u',');
    return s;
}

// Exact decimals.

namespace {

// Exponents are kept far inside qint64, so sums of them never overflow.
constexpr qint64 kEsponenteMassimo = qint64(1) << 60;

qint64 limita(qint64 e) { return std::clamp(e, -kEsponenteMassimo, kEsponenteMassimo); }

// Drops leading and trailing zeros, moving the exponent with the latter.
Decimale normale(bool negativo, QString cifre, qint64 esponente) {
    // For "001200" with exponent -3, inizio is 2 and fine is 4, giving "12" with exponent -3 + 2 =
    // -1, that is 1.2. All zeros give empty digits, exponent 0 and no sign.
    int inizio = 0;
    while (inizio < cifre.size() && cifre[inizio] == u'0') ++inizio;
    int fine = cifre.size();
    while (fine > inizio && cifre[fine - 1] == u'0') --fine;
    Decimale d;
    d.cifre = cifre.mid(inizio, fine - inizio);
    d.esponente = d.cifre.isEmpty() ? 0 : limita(esponente + (cifre.size() - fine));
    d.negativo = negativo && !d.cifre.isEmpty();
    return d;
}

// The power of ten of the leading digit.
qint64 ordine(const Decimale& d) { return d.esponente + d.cifre.size() - 1; }

std::strong_ordering confrontaModuli(const Decimale& a, const Decimale& b) {
    // Zero has no digits, so it is handled first: zero is below any nonzero value.
    if (a.zero() || b.zero()) return b.zero() <=> a.zero();
    if (ordine(a) != ordine(b)) return ordine(a) <=> ordine(b);
    // With equal leading powers the digit strings line up place by place, so text order is numeric
    // order. A shorter prefix is smaller because the longer string ends in a nonzero digit.
    const int c = a.cifre.compare(b.cifre);
    return c <=> 0;
}

}  // namespace

Decimale Decimale::da(qint64 intero, qint64 esponente) {
    const bool negativo = intero < 0;
    QString c = QString::number(intero);
    // Only the minus sign is removed, on the text, so the qint64 minimum needs no negation.
    if (negativo) c.remove(0, 1);
    return normale(negativo, c, limita(esponente));
}

std::optional<Decimale> Decimale::di(double v) {
    if (!std::isfinite(v)) return std::nullopt;
    // The shortest round-trip text, such as "0.1" or "1e-05", is read back by decimaleIniziale,
    // which accepts its point and exponent.
    return decimaleIniziale(QString::number(v, 'g', QLocale::FloatingPointShortest));
}

std::optional<qint64> Decimale::intero() const {
    if (zero()) return 0;
    // more than 19 digits never fit
    if (esponente < 0 || esponente + cifre.size() > 19) return std::nullopt;
    bool ok = false;
    const qint64 m = (cifre + QString(static_cast<int>(esponente), u'0')).toLongLong(&ok);
    if (!ok) return std::nullopt;
    return negativo ? -m : m;
}

Decimale Decimale::per10(qint64 potenza) const {
    Decimale d = *this;
    // Zero keeps exponent 0, so its form stays the one normale gives.
    if (!zero()) d.esponente = limita(esponente + limita(potenza));
    return d;
}

double Decimale::valore() const {
    if (zero()) return 0.0;
    const double segno = negativo ? -1.0 : 1.0;
    const qint64 x = ordine(*this);
    // These orders lie outside the double range, so the text is never built for them.
    if (x > 310) return segno * INFINITY;
    if (x < -330) return segno * 0.0;
    QByteArray t = cifre.left(1).toLatin1();
    if (cifre.size() > 1) t += '.' + cifre.mid(1).toLatin1();
    t += 'e' + QByteArray::number(x);
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return x > 0 ? segno * INFINITY : segno * 0.0;
    return segno * v;
}

QString Decimale::testo() const {
    if (zero()) return QStringLiteral("0");
    const QString segno = negativo ? QStringLiteral("-") : QString();
    const qint64 x = ordine(*this);
    constexpr qint64 kZeri = 40;
    // Digits "7" with exponent -2 have x = -2 and give "0,07"; digits "35" with exponent -1 have x
    // = 0 and give "3,5". More than 40 zeros after the digits, or before them after the comma,
    // switch to the E form.
    if (esponente > kZeri || -x - 1 > kZeri) {
        QString t = segno + cifre.left(1);
        if (cifre.size() > 1) t += u',' + cifre.mid(1);
        return t + (x < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) + QString::number(std::abs(x));
    }
    if (esponente >= 0) return segno + cifre + QString(static_cast<int>(esponente), u'0');
    if (x >= 0) return segno + cifre.left(static_cast<int>(x) + 1) + u',' + cifre.mid(static_cast<int>(x) + 1);
    return segno + QStringLiteral("0,") + QString(static_cast<int>(-x - 1), u'0') + cifre;
}

std::strong_ordering operator<=>(const Decimale& a, const Decimale& b) {
    // Zero is never negative, so it ranks among the positives, where confrontaModuli puts it
    // lowest. For two negatives the modulus order is reversed.
    if (a.negativo != b.negativo) return b.negativo <=> a.negativo;
    const std::strong_ordering m = confrontaModuli(a, b);
    return a.negativo ? 0 <=> m : m;
}

namespace {

// [sign] digits [. digits] from s[i]: the sign, the digits and how many of
// them follow the point; none when no digit is there.
struct Mantissa {
    bool negativo = false;
    QString cifre;
    qint64 decimali = 0;
};
// i is left just past what was read, even past a lone sign, and callers use it to see what
// follows. ".5" gives digits "5" with one decimal; "." or "-" gives none.
std::optional<Mantissa> mantissa(const QString& s, int& i) {
    const int n = s.size();
    Mantissa m;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) m.negativo = s[i++] == u'-';
    while (i < n && cifra(s[i])) m.cifre.append(s[i++]);
    if (i < n && s[i] == u'.') {
        ++i;
        while (i < n && cifra(s[i])) m.cifre.append(s[i++]), ++m.decimali;
    }
    if (m.cifre.isEmpty()) return std::nullopt;
    return m;
}

}  // namespace

std::optional<Decimale> decimaleIniziale(const QString& t) {
    QString s;
    s.reserve(t.size());
    // Blanks are removed before parsing, so "1 2" reads as 12.
    for (QChar c : t) {
        if (spazio(c)) continue;
        s.append(c == u',' ? QChar(u'.') : c);
    }
    int i = 0;
    const int n = s.size();
    const std::optional<Mantissa> m = mantissa(s, i);
    if (!m) return std::nullopt;
    qint64 esponente = 0;
    // An exponent letter with no digits after it adds 0, so "5e" and "5ex" both read as 5. Digits
    // past the cap saturate at kEsponenteMassimo instead of overflowing. For "12,5e2abc", the
    // mantissa "125" has one decimal, so the exponent is 2 - 1 = 1, giving 1250.
    if (i < n && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        int j = i + 1;
        bool meno = false;
        if (j < n && (s[j] == u'+' || s[j] == u'-')) meno = s[j++] == u'-';
        qint64 e = 0;
        while (j < n && cifra(s[j])) {
            const int d = s[j++].unicode() - u'0';
            e = e >= kEsponenteMassimo / 10 ? kEsponenteMassimo : std::min(e * 10 + d, kEsponenteMassimo);
        }
        esponente = meno ? -e : e;
    }
    return normale(m->negativo, m->cifre, limita(esponente - m->decimali));
}

std::optional<Decimale> decimaleIntero(const QString& t) {
    QString s = t.trimmed();
    s.replace(u',', u'.');
    int i = 0;
    const std::optional<Mantissa> m = mantissa(s, i);
    // Only the ends are trimmed, so an inner blank or an exponent letter stops mantissa before the
    // end and the text has no number.
    if (!m || i != s.size()) return std::nullopt;
    return normale(m->negativo, m->cifre, -m->decimali);
}

bool uguale(const std::optional<Decimale>& letto, double atteso) {
    const std::optional<Decimale> a = Decimale::di(atteso);
    return letto && a && *letto == *a;
}

}  // namespace frame::risposte
