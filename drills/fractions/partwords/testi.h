/*
 * Holds the four prompts of partwords, one per question type: numerator, denominator, quotient and
 * the kind of fraction.
 */
#pragma once
// The texts of partwords.

#include <QString>

namespace partwords::testi {

inline const QString cliccaNumeratore = QStringLiteral("Clicca sul NUMERATORE.");
inline const QString cliccaDenominatore = QStringLiteral("Clicca sul DENOMINATORE.");
inline const QString cliccaQuoziente = QStringLiteral("Clicca sul QUOZIENTE della frazione.");
inline const QString tipoFrazione = QStringLiteral("E' PROPRIA, IMPROPRIA o APPARENTE?");

}  // namespace partwords::testi
