#pragma once
// Reading typed answers. A comma reads as a decimal point everywhere.

#include <QString>

#include <compare>
#include <optional>

namespace frame::risposte {

// An empty box, or one holding only blanks, is no answer: Enter on it
// does nothing. Any other text is an answer, and one in which the box's
// rule finds no number is a wrong one, never right (not even where the
// answer is 0).
bool vuota(const QString& testo);

// The whole-number rule of the question series, against a 16-bit answer:
// no answer (nullopt) for an empty or blank box; otherwise right only when
// the whole text is a whole number within -32768..32767 equal to atteso,
// read exactly ("6,0" is 6; "6,5" and "6,0000000000000001" are never
// rounded into 6; "abc" is wrong).
std::optional<bool> interoSerie(const QString& testo, int atteso);

// The text without leading and trailing blanks, for answers compared as text.
QString testo(const QString& testo);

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
    // The shortest decimal that reads back as v ("0.1" for 0.1); none for
    // a value that is not finite.
    static std::optional<Decimale> di(double v);
    bool zero() const { return cifre.isEmpty(); }
    // The value as a whole number, when it is one and fits 64 bits.
    std::optional<qint64> intero() const;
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

// The lenient leading-number rule of the timed drills, read exactly:
// blanks anywhere are ignored, a comma is a decimal point, [sign] digits
// [. digits] [E|D [sign] digits] is read up to the first character that
// cannot continue it and the rest is ignored ("12abc" is 12). A text that
// does not begin with a number ("abc", "x5", "-", ",", "e5") has none
// (nullopt). Any length and any exponent are read without overflow
// ("1e999" is 10^999).
std::optional<Decimale> decimaleIniziale(const QString& testo);

// The whole-text rule, read exactly: the text without leading and trailing
// blanks must be [sign] digits [. digits] (or [sign] . digits) and nothing
// else; otherwise none ("12a", "1 2", "1e3", "abc").
std::optional<Decimale> decimaleIntero(const QString& testo);

// Whether a number was read and equals atteso exactly: the typed digits
// against the shortest decimal of atteso, so "2.0000000000000001" is not 2
// and "0,1" is 0.1. No number, or an atteso that is not finite, is never
// equal.
bool uguale(const std::optional<Decimale>& letto, double atteso);

}  // namespace frame::risposte
