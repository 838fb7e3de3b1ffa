/*
 * Prompts for gcdhunt, kept as QString constants; being inline variables, every file that includes
 * this header shares one instance of each rather than getting its own copy.
 */
#pragma once
// gcdhunt's texts, exactly as shown.

#include <QString>

namespace gcdhunt::testi {
inline const QString iniziare = QStringLiteral("Clicca sul tasto VIA per iniziare.");
inline const QString scriviBase = QStringLiteral("Scrivi la base (ordine crescente) e premi  INVIO. ");
inline const QString massimo = QStringLiteral("Massimo Comun Divisore ");
inline const QString minimo = QStringLiteral("minimo comune multiplo");
inline const QString esponente = QStringLiteral("Scrivi l'esponende anche se =1, poi INVIO.");
inline const QString seHaiFinito = QStringLiteral("Se hai finito premi OK, altrimenti dai la base");
inline const QString proseguire = QStringLiteral("Premi il tasto VIA per proseguire.");
}  // namespace gcdhunt::testi
