#include "risposte.h"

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

}  // namespace frame::risposte
