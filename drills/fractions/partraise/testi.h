#pragma once
// The texts of partraise.

#include <QString>

namespace partraise::testi {

inline const QString scriviNumeratore = QStringLiteral("Scrivi il numeratore e premi il tasto INVIO. ");
inline const QString scriviDenominatore = QStringLiteral("Scrivi il denominatore e premi il tasto INVIO. ");

}  // namespace partraise::testi
