/*
 * Reads and shows products of prime powers. A Fattori counts its powers up to the first slot with
 * base 0, multiplies them, and maps answer-box numbers to bases and exponents. celle lays a Numero
 * out as the 16 captions of one table line.
 */
#include "potenze.h"

namespace fattori {

int Fattori::quante() const {
    int n = 0;
    while (n < static_cast<int>(p.size()) && p[static_cast<std::size_t>(n)].base != 0) ++n;
    return n;
}

qint64 Fattori::prodotto(int n) const {
    qint64 r = 1;
    // quante() bounds j, so an n past the stored powers multiplies only those, and an n of 0 or
    // less gives 1.
    for (int j = 0; j < n && j < quante(); ++j)
        for (int e = 0; e < p[static_cast<std::size_t>(j)].esponente; ++e) r *= p[static_cast<std::size_t>(j)].base;
    return r;
}

int Fattori::cella(int k) const {
    // Example: k=3 gives j=1 and is odd, so it is the base of the second power; k=4 is its
    // exponent.
    const int j = (k - 1) / 2;
    if (k < 1 || j >= quante()) return 0;
    const Potenza& q = p[static_cast<std::size_t>(j)];
    return k % 2 ? q.base : q.esponente;
}

QString cifre(qint64 v) { return QString::number(v); }

std::array<QString, 16> celle(const Numero& n) {
    std::array<QString, 16> c;
    if (n.valore == 0) return c;
    c[0] = cifre(n.valore);
    c[1] = QStringLiteral("=");
    const int quante = n.fattori.quante();
    for (int j = 0; j < quante; ++j) {
        const Potenza& q = n.fattori.p[static_cast<std::size_t>(j)];
        const std::size_t b = static_cast<std::size_t>(2 + 3 * j);
        c[b] = QString::number(q.base);
        if (q.esponente != 1) c[b + 1] = QString::number(q.esponente);
        if (j + 1 < quante) c[b + 2] = QStringLiteral("*");
    }
    return c;
}

}  // namespace fattori
