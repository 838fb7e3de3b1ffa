#pragma once
// The texts of partchain.

#include <QString>

namespace partchain::testi {

inline const QString cliccaTermini = QStringLiteral("Clicca sopra i termini da semplificare.");
inline const QString scriviNumero = QStringLiteral("Scrivi il numero e concludi con INVIO");
inline const QString prosegui = QStringLiteral("Prosegui con la semplificazione.");
inline const QString trascrivi = QStringLiteral("Trascrivi eseguendo le moltiplicazioni");
inline const QString scriviMcm = QStringLiteral("Scrivi il m.c. m. dei denominatori.");
inline const QString calcolaNumeratore = QStringLiteral("Calcola il numeratore.");
inline const QString riduci = QStringLiteral("Riduci ai partshrink il risultato.");
// "Terminata": the result over the least common denominator was already in
// lowest terms; "terminata": it needed the reduction.
inline const QString terminataSubito = QStringLiteral("L'espressione è Terminata BENE!!");
inline const QString terminataRidotta = QStringLiteral("L'espressione è terminata BENE!!");

// The long bar under the numerators over the common denominator.
inline const QString barraQuattro = QStringLiteral("__________________");
inline const QString barraTre = QStringLiteral("_____________");

}  // namespace partchain::testi
