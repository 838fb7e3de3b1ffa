/*
 * Turns a number held place by place into Roman numerals and draws question numbers for each
 * drill's difficulty levels. The level tables hold each place's width, the question limit and the
 * four time bands.
 */
#include "romani.h"

#include "frame/estrazione.h"

namespace romani {

namespace {

// Rows are places, units first, and columns are digits; the thousands row stops at 3, and its null
// entries give empty text.
const char* const kSimboli[4][10] = {
    {"", "I", "II", "III", "IV", "V", "VI", "VII", "VIII", "IX"},
    {"", "X", "XX", "XXX", "XL", "L", "LX", "LXX", "LXXX", "XC"},
    {"", "C", "CC", "CCC", "CD", "D", "DC", "DCC", "DCCC", "CM"},
    {"", "M", "MM", "MMM", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
};

// Widths units / tens / hundreds / thousands, limit, bands (the last one open).
const LivelloDifficolta kLettura[3] = {
    {9, 0, 0, 0, 7, {{{0, 14}, {15, 26}, {27, 50}, {51, std::nullopt}}}},
    {9, 9, 9, 0, 5, {{{0, 29}, {30, 69}, {70, 119}, {120, std::nullopt}}}},
    {9, 9, 9, 3, 4, {{{0, 39}, {40, 79}, {80, 149}, {150, std::nullopt}}}},
};
const LivelloDifficolta kScrittura[3] = {
    {9, 0, 0, 0, 4, {{{0, 20}, {21, 35}, {36, 50}, {51, std::nullopt}}}},
    {9, 9, 9, 0, 4, {{{0, 40}, {41, 69}, {70, 119}, {120, std::nullopt}}}},
    {9, 9, 9, 3, 2, {{{0, 59}, {60, 100}, {101, 180}, {181, std::nullopt}}}},
};

// Draws before a generator stuck on the previous units digit gives way.
constexpr int kTentativi = 1000;

}  // namespace

QString simboliRomani(int posto, int cifra) {
    // Any place or digit out of range gives empty text.
    if (posto < 0 || posto > 3 || cifra < 0 || cifra > 9) return {};
    const char* s = kSimboli[posto][cifra];
    return s ? QString::fromLatin1(s) : QString();
}

QString scriviRomano(const Numero& n) {
    return simboliRomani(3, n.cifraMigliaia) + simboliRomani(2, n.cifraCentinaia) +
           simboliRomani(1, n.cifraDecine) + simboliRomani(0, n.cifraUnita);
}

QString scriviRomano(int valore) {
    // For example, 1888 splits into units 8, tens 8, hundreds 8 and thousands 1, and renders as
    // MDCCCLXXXVIII.
    return scriviRomano(Numero{valore % 10, valore / 10 % 10, valore / 100 % 10, valore / 1000});
}

const LivelloDifficolta& livello(Verso v, int n) {
    // Out-of-range levels are clamped, so 0 gives facile and 5 gives difficile.
    const int i = std::clamp(n, 1, 3) - 1;
    return v == Verso::Lettura ? kLettura[i] : kScrittura[i];
}

Numero estraiNumero(const LivelloDifficolta& l, qint16& unitaPrecedente) {
    Numero n;
    for (int i = 0; i < kTentativi; ++i) {
        n.cifraUnita = frame::estrai(l.ampiezzaUnita, 1);
        n.cifraDecine = frame::estrai(l.ampiezzaDecine);
        n.cifraCentinaia = frame::estrai(l.ampiezzaCentinaia);
        n.cifraMigliaia = frame::estrai(l.ampiezzaMigliaia);
        // Only the units digit is checked; the other places may repeat between questions.
        if (n.cifraUnita != unitaPrecedente) break;
    }
    // a generator that keeps the previous units digit: the next one, 1..9
    if (n.cifraUnita == unitaPrecedente) n.cifraUnita = unitaPrecedente % 9 + 1;
    // Written back through the reference, so the caller's next draw avoids this digit.
    unitaPrecedente = static_cast<qint16>(n.cifraUnita);
    return n;
}

}  // namespace romani
