#include "estrazione.h"

#include "piattaforma.h"

#include <algorithm>
#include <cmath>

namespace frame {

namespace {
// Tries before a draw that keeps missing takes the next free value.
constexpr int kTentativi = 1000;
}  // namespace

int estrai(double k, double c) { return static_cast<int>(std::floor(caso() * k + c)); }

int estraiDiverso(double k, double c, int precedente) {
    int v = estrai(k, c);
    for (int i = 1; v == precedente && i < kTentativi; ++i) v = estrai(k, c);
    if (v != precedente) return v;
    // the range is [lo, hi]: the value after precedente, wrapping round
    const int lo = static_cast<int>(std::floor(c));
    const int hi = static_cast<int>(std::ceil(k + c)) - 1;
    if (hi <= lo) return v;
    return v >= hi ? lo : v + 1;
}

int Estrazione::estraiEsercizio(int n) {
    if (n <= 0) return 0;
    if (esercizioUsato.size() < static_cast<std::size_t>(n) + 1) esercizioUsato.resize(static_cast<std::size_t>(n) + 1, 0);
    const auto somma = [&] {
        int s = 0;
        for (int i = 0; i <= n; ++i) s += esercizioUsato[static_cast<std::size_t>(i)];
        return s;
    };
    const auto prova = [&](int k) {
        bool trovato = false;
        if (esercizioUsato[static_cast<std::size_t>(k)] == 0) {
            esercizioUsato[static_cast<std::size_t>(k)] = 1;
            trovato = true;
        }
        if (somma() >= n - 1) std::fill(esercizioUsato.begin(), esercizioUsato.begin() + n + 1, qint8(0));
        return trovato;
    };
    for (int i = 0; i < kTentativi; ++i) {
        const int k = std::clamp(estrai(n), 0, n - 1);
        if (prova(k)) return k;
    }
    // a generator stuck on used rows: the first free row
    for (int k = 0; k < n; ++k)
        if (esercizioUsato[static_cast<std::size_t>(k)] == 0 && prova(k)) return k;
    return 0;
}

}  // namespace frame
