/*
 * Italian texts of primeassist. Form1 shows the prompts through messaggio in lbricomincia and
 * writes bene in gratificazione during the pause after each number.
 */
#pragma once
// primeassist's texts, exactly as shown.

#include <QString>

namespace primeassist::testi {
inline const QString scegliLivello = QStringLiteral("  Scegli il livello di difficoltà");
inline const QString perPartire = QStringLiteral("clicca sul tasto VIA per partire");
inline const QString bene = QStringLiteral("BENE !!!");
inline const QString nuovoRecord = QStringLiteral("Nuovo Record! ");
inline const QString soloPrimi = QStringLiteral(" No devi dare solo  NUMERI PRIMI");
inline const QString riprova = QStringLiteral(" No riprova");
inline const QString prosegui = QStringLiteral(" OK prosegui la scomposizione");
// A single space, which Text_KeyPress writes on every key press to blank the message line.
inline const QString vuoto = QStringLiteral(" ");
}  // namespace primeassist::testi
