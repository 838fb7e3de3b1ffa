#pragma once
// Reading typed answers. A comma reads as a decimal point everywhere.

#include <QString>

#include <compare>
#include <optional>

namespace frame::risposte {

// The lenient rule of the timed drills: blanks anywhere are ignored, the
// leading number (sign, digits, decimal point, exponent) is read up to the
// first character that cannot continue it, the rest is ignored, and a text
// that does not begin with a number reads as 0. A text with no digit at
// all is no answer (nullopt).
std::optional<double> numeroIniziale(const QString& testo);

// The whole-text rule: the text without leading and trailing blanks must
// be a number and nothing else; otherwise nullopt.
std::optional<double> numeroIntero(const QString& testo);

// The whole-number rule of the question series, against a 16-bit answer:
// no answer (nullopt) when the text holds no digit; otherwise right only
// when the whole text is a number with no fractional part, within
// -32768..32767, equal to atteso ("6,0" is 6; "6,5" is never rounded).
std::optional<bool> interoSerie(const QString& testo, int atteso);

// The text without leading and trailing blanks, for answers compared as text.
QString testo(const QString& testo);

// Whether a typed value equals the expected value exactly; a value that
// is not finite is never equal.
bool uguale(double letto, double atteso);

// A decimal in the Italian form, with a comma ("45,3"; "45" when whole).
QString decimale(double v, int cifre = 1);

// An exact decimal number: (-1 if negativo) x cifre x 10^esponente, where
// cifre holds the significant digits without leading or trailing zeros.
// Zero has no digits and is never negative, so equal numbers are equal
// member by member.
struct Decimale {
    bool negativo = false;
    QString cifre;
    qint64 esponente = 0;

    // intero x 10^esponente.
    static Decimale da(qint64 intero, qint64 esponente = 0);
    bool zero() const { return cifre.isEmpty(); }
    // This number x 10^potenza.
    Decimale per10(qint64 potenza) const;
    // The nearest double; +-inf when too large, 0 when too small.
    double valore() const;
    // The Italian form with a comma and no exponent ("0,07", "-3,5",
    // "1000"); a number that would need more than 40 zeros is written
    // "1,5E+99" instead.
    QString testo() const;

    friend bool operator==(const Decimale&, const Decimale&) = default;
    friend std::strong_ordering operator<=>(const Decimale& a, const Decimale& b);
};

// The lenient leading-number rule of numeroIniziale, read exactly: blanks
// anywhere are ignored, a comma is a decimal point, [sign] digits
// [. digits] [E|D [sign] digits] is read up to the first character that
// cannot continue it; a text that does not begin with a number reads as
// 0; a text with no digit at all is no answer (nullopt). Any length and
// any exponent are read without overflow ("1e999" is 10^999).
std::optional<Decimale> decimaleIniziale(const QString& testo);

}  // namespace frame::risposte
