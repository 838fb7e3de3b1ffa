/*
 * Italian prompts for the lcmquick drill: the start prompt, the request to click submultiples, and
 * the request to type the result and press Enter.
 */
#pragma once
// lcmquick's texts, exactly as shown.

#include <QString>

namespace lcmquick::testi {
inline const QString iniziare = QStringLiteral("Clicca sul tasto VIA per iniziare.");
inline const QString sottomultipli = QStringLiteral("Clicca sui numeri che sono SOTTOMULTIPLI di altri.");
inline const QString scriviMcm = QStringLiteral("Scrivi il m.c.m. calcolato tra i rimanenti, poi INVIO.");
}  // namespace lcmquick::testi
