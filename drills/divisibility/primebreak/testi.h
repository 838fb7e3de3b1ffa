#pragma once
// primebreak's texts, exactly as shown.

#include <QString>

namespace primebreak::testi {
inline const QString iniziare = QStringLiteral("Clicca sul tasto VIA per iniziare.");
inline const QString minorFattore = QStringLiteral("Scrivi il minor fattore primo e premi il tasto INVIO. ");
// The quotient prompt after divisor 1, 5 and 6 (one blank before INVIO)
// and after divisor 2, 3 and 4 (two blanks).
inline const QString quoziente = QStringLiteral("Scrivi il quoziente e concludi col tasto INVIO");
inline const QString quozienteDueSpazi = QStringLiteral("Scrivi il quoziente e concludi col tasto  INVIO");
inline const QString baseFattori = QStringLiteral("Scrivi la base dei fattori primi.  ");
inline const QString esponente = QStringLiteral("Scrivi l'esponente anche se uguale a 1");
inline const QString premiOk = QStringLiteral("Premi il tasto OK per proseguire. ");
}  // namespace primebreak::testi
