/*
 * Holds partproduct's Italian prompts as inline constants, so every including file shares one
 * definition of each string: a request for suitable terms, clicks on the terms to simplify, a
 * numerator or denominator ended with INVIO, and the final result.
 */
#pragma once
// The texts of partproduct.

#include <QString>

namespace partproduct::testi {

inline const QString scriviTermini = QStringLiteral("Scrivi i termini adeguati. ");
inline const QString cliccaTermine = QStringLiteral("Clicca sopra il termine che vuoi semplificare.");
inline const QString cliccaTermini = QStringLiteral("Clicca sopra i termini che semplifichi.");
inline const QString scriviNumeratore = QStringLiteral("Scrivi il numeratore e concludi con INVIO");
inline const QString scriviDenominatore = QStringLiteral("Scrivi il denominatore e concludi con INVIO");
inline const QString completa = QStringLiteral("Completa la semplificazione");
inline const QString risultatoFinale = QStringLiteral("Scrivi il risultato finale");

}  // namespace partproduct::testi
