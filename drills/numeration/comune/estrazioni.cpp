/*
 * Draws a value again and again until its mark in marche is 0, then falls back to scanning the
 * range floor(c) to ceil(k + c) − 1, wrapping round from the last value drawn.
 */
#include "estrazioni.h"

#include "frame/estrazione.h"

#include <cmath>

namespace numerazione {

namespace {
constexpr int kTentativi = 1000;

bool libero(const std::vector<qint8>& marche, int v) {
    return v >= 0 && v < static_cast<int>(marche.size()) && marche[static_cast<std::size_t>(v)] == 0;
}
}  // namespace

int estraiLibero(double k, double c, const std::vector<qint8>& marche) {
    int v = frame::estrai(k, c);
    for (int i = 1; !libero(marche, v) && i < kTentativi; ++i) v = frame::estrai(k, c);
    if (libero(marche, v)) return v;
    const int lo = static_cast<int>(std::floor(c));
    const int hi = static_cast<int>(std::ceil(k + c)) - 1;
    const int n = hi - lo + 1;
    for (int i = 1; i <= n; ++i) {
        // With lo 0, n 10 and v 8, i = 1..10 checks 9, 0, 1 … 8; the second modulo keeps the index
        // non-negative when v is below lo.
        const int w = lo + ((v - lo + i) % n + n) % n;
        if (libero(marche, w)) return w;
    }
    return v;
}

}  // namespace numerazione
