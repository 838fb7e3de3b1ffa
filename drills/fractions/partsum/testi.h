/*
 * Holds the prompts that partsum's form writes into its avviso label; the tests compare that label
 * against these same strings.
 */
#pragma once
// The texts of partsum.

#include <QString>

namespace partsum::testi {

inline const QString scriviMcm = QStringLiteral("Scrivi il m.c.m. dei denominatori e premi INVIO. ");
inline const QString calcolaNumeratore = QStringLiteral("Calcola il numeratore.");
inline const QString riduci = QStringLiteral("Riduci la frazione risultante ai partshrink.");

}  // namespace partsum::testi
