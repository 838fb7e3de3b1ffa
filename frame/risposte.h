#pragma once
// Reading typed answers. A comma reads as a decimal point everywhere.

#include <QString>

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

// The text without leading and trailing blanks, for answers compared as text.
QString testo(const QString& testo);

// Whether a typed value equals the expected value exactly; a value that
// is not finite is never equal.
bool uguale(double letto, double atteso);

// A decimal in the Italian form, with a comma ("45,3"; "45" when whole).
QString decimale(double v, int cifre = 1);

}  // namespace frame::risposte
