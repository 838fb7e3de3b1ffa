#include "risposte.h"

#include <QByteArray>

#include <algorithm>
#include <cmath>

namespace frame::risposte {

namespace {
bool spazio(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r'; }
bool cifra(QChar c) { return c >= u'0' && c <= u'9'; }
}  // namespace

std::optional<double> numeroIniziale(const QString& t) {
    bool qualcheCifra = false;
    QString s;
    s.reserve(t.size());
    for (QChar c : t) {
        if (spazio(c)) continue;
        if (cifra(c)) qualcheCifra = true;
        s.append(c == u',' ? QChar(u'.') : c);
    }
    if (!qualcheCifra) return std::nullopt;
    // longest leading number: [sign] digits [. digits] [E|D [sign] digits]
    int i = 0;
    const int n = s.size();
    QString numero;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) numero.append(s[i++]);
    int cifre = 0;
    while (i < n && cifra(s[i])) numero.append(s[i++]), ++cifre;
    if (i < n && s[i] == u'.') {
        numero.append(s[i++]);
        while (i < n && cifra(s[i])) numero.append(s[i++]), ++cifre;
    }
    if (cifre == 0) return 0.0;
    if (i < n && (s[i] == u'e' || s[i] == u'E' || s[i] == u'd' || s[i] == u'D')) {
        int j = i + 1;
        QString esp = QStringLiteral("e");
        if (j < n && (s[j] == u'+' || s[j] == u'-')) esp.append(s[j++]);
        int ce = 0;
        while (j < n && cifra(s[j])) esp.append(s[j++]), ++ce;
        if (ce) numero += esp;
    }
    bool ok = false;
    const double v = numero.toDouble(&ok);
    if (ok) return v;
    // out of range: a value that equals no answer
    return numero.startsWith(u'-') ? -INFINITY : INFINITY;
}

std::optional<double> numeroIntero(const QString& t) {
    QString s = t.trimmed();
    if (s.isEmpty()) return std::nullopt;
    s.replace(u',', u'.');
    for (QChar c : s)
        if (!(cifra(c) || c == u'.' || c == u'+' || c == u'-')) return std::nullopt;
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::optional<bool> interoSerie(const QString& t, int atteso) {
    if (std::none_of(t.begin(), t.end(), cifra)) return std::nullopt;
    const std::optional<double> v = numeroIntero(t);
    if (!v || *v != std::floor(*v) || *v < -32768 || *v > 32767) return false;
    return static_cast<int>(*v) == atteso;
}

QString testo(const QString& t) { return t.trimmed(); }

bool uguale(double letto, double atteso) {
    return std::isfinite(letto) && letto == atteso;
}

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
    if (a.zero() || b.zero()) return b.zero() <=> a.zero();
    if (ordine(a) != ordine(b)) return ordine(a) <=> ordine(b);
    const int c = a.cifre.compare(b.cifre);
    return c <=> 0;
}

}  // namespace

Decimale Decimale::da(qint64 intero, qint64 esponente) {
    const bool negativo = intero < 0;
    QString c = QString::number(intero);
    if (negativo) c.remove(0, 1);
    return normale(negativo, c, limita(esponente));
}

Decimale Decimale::per10(qint64 potenza) const {
    Decimale d = *this;
    if (!zero()) d.esponente = limita(esponente + limita(potenza));
    return d;
}

double Decimale::valore() const {
    if (zero()) return 0.0;
    const double segno = negativo ? -1.0 : 1.0;
    const qint64 x = ordine(*this);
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
    if (a.negativo != b.negativo) return b.negativo <=> a.negativo;
    const std::strong_ordering m = confrontaModuli(a, b);
    return a.negativo ? 0 <=> m : m;
}

std::optional<Decimale> decimaleIniziale(const QString& t) {
    bool qualcheCifra = false;
    QString s;
    s.reserve(t.size());
    for (QChar c : t) {
        if (spazio(c)) continue;
        if (cifra(c)) qualcheCifra = true;
        s.append(c == u',' ? QChar(u'.') : c);
    }
    if (!qualcheCifra) return std::nullopt;
    int i = 0;
    const int n = s.size();
    bool negativo = false;
    if (i < n && (s[i] == u'+' || s[i] == u'-')) negativo = s[i++] == u'-';
    QString cifre;
    qint64 decimali = 0;
    while (i < n && cifra(s[i])) cifre.append(s[i++]);
    if (i < n && s[i] == u'.') {
        ++i;
        while (i < n && cifra(s[i])) cifre.append(s[i++]), ++decimali;
    }
    if (cifre.isEmpty()) return Decimale{};
    qint64 esponente = 0;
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
    return normale(negativo, cifre, limita(esponente - decimali));
}

}  // namespace frame::risposte
