/*
 * Holds the fixed question and prompt texts that the reduction form shows. The test compares its
 * prompts with these same strings, so changing one changes what the test expects.
 */
#pragma once
// The texts of partmorph and partshrink.

#include <QString>

namespace riduzione::testi {

inline const QString domanda = QStringLiteral("LA FRAZIONE E' RIDOTTA AI partshrink?");
inline const QString divido = QStringLiteral("  divido il numeratore e il denominatore per:");
inline const QString rispondi = QStringLiteral("Rispondi alla domanda.");
inline const QString giaRidotta = QStringLiteral("NO è già ridotta ai partshrink");
inline const QString scriviDivisore = QStringLiteral("Scrivi il divisore in comune concludi con INVIO");
inline const QString numeratoreMancante = QStringLiteral("Scrivi il numeratore mancante.");

}  // namespace riduzione::testi
