#pragma once
// The texts of the strip-parts drill that are not in its problem bank.

#include <QString>

namespace stripparts::testi {

inline const QString clicca = QStringLiteral("Clicca sulla risposta esatta.");
inline const QString cm = QStringLiteral(" cm");

}  // namespace stripparts::testi
