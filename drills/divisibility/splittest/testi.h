#pragma once
// splittest's texts, exactly as shown.

#include <QString>

#include <array>

namespace splittest::testi {
inline const QString iniziare = QStringLiteral("Clicca sul tasto VIA per iniziare.");
// The prompt of each kind of question, 1 to 5.
inline const std::array<QString, 5> domande = {
    QStringLiteral("Clicca sui numeri primi. "),
    QStringLiteral("Clicca sui numeri divisibili per 2.  "),
    QStringLiteral("Clicca sui numeri divisibili per 3.  "),
    QStringLiteral("Clicca sui numeri divisibili per 5.  "),
    QStringLiteral("Divisibili contemporaneamente per 2 e per 5. "),
};
}  // namespace splittest::testi
