#pragma once
// The texts and colours of the staged expressions.

#include <QString>

namespace passaggi {

namespace testi {
inline const QString inizio = QStringLiteral("Clicca sul tasto VIA per iniziare.");
inline const QString numero = QStringLiteral("Scrivi il NUMERO e premi il tasto INVIO. ");
inline const QString segno = QStringLiteral("Scrivi il SEGNO e premi il tasto INVIO. ");
inline const QString risultato = QStringLiteral("Scrivi il RISULTATO e premi il tasto INVIO. ");
inline const QString numeroPotenza = QStringLiteral("Calcola anche il risultato della potenza. ");
inline const QString premiVia = QStringLiteral("premivia");
}  // namespace testi

namespace tinte {
inline constexpr quint32 form = 0xC0FFC0;        // also a locked cell
inline constexpr quint32 avvisoTesto = 0xFF0000;
inline constexpr quint32 chiedeNumero = 0xFFFFC0;  // the prompt line asking for a number
inline constexpr quint32 chiedeAltro = 0xC0FFFF;   // asking for a sign or the result
inline constexpr quint32 casella = 0xFFFFFF;      // the system's window colour
inline constexpr quint32 rosso = 0x0000FF;
inline constexpr quint32 blu = 0xFF0000;
inline constexpr quint32 giallo = 0x00FFFF;
inline constexpr quint32 bianco = 0xFFFFFF;
inline constexpr quint32 verdeClassifica = 0x80FF80;
inline constexpr quint32 grigio = 0x808080;
}  // namespace tinte

}  // namespace passaggi
