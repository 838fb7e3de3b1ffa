/*
 * Shared texts, sound names and colours for the scale conversion drills, kept as inline constants
 * so each one is a single object across the files that include it. The drills put these strings
 * into their labels, and the tests compare label text against them character for character, so
 * leading and trailing blanks are part of each value. The help page lines come from aiuto, built
 * from the step factor.
 */
#pragma once
// The texts and colours of the scale conversion drills.

#include <QString>
#include <QStringList>

namespace misure {

namespace testi {
inline const QString avvio = QStringLiteral("       Clicca sul tasto via per partire.");
inline const QString scrivi = QStringLiteral("Scrivi il numero risultante e concludi con il tasto INVIO.");
inline const QString fine = QStringLiteral("   Fine della prova. Clicca il tasto via per ripartire.");
inline const QString ilNumero = QStringLiteral("  Il numero ");
inline const QString errato = QStringLiteral("  è errato,");
// One blank instead of errato's two: in the tests' expected messages, the one ending in DIVIDERE
// has a single space before "è", and the others have two.
inline const QString erratoDividi = QStringLiteral(" è errato,");
inline const QString moltiplica = QStringLiteral(" devi MOLTIPLICARE.");
inline const QString dividi = QStringLiteral(" devi DIVIDERE.");
inline const QString passi = QStringLiteral(" attento al numero di passi.");
inline const QString bene = QStringLiteral("BENE!!");
inline const QString riprova = QStringLiteral("NO RIPROVA");

// The help page's twelve lines: the factor 1000 or 100 in a wider
// margin, or the factor 10.
inline QStringList aiuto(int fattore) {
    const QString f = QString::number(fattore);
    // A factor of 1000 or 100 gives the lines with a two-blank margin; any smaller factor, such as
    // 10, gives the narrower set. For example, aiuto(100) makes entry 5 "  il numero viene
    // moltiplicato per 100:  ".
    if (fattore >= 100)
        return {QString(), QString(), QString(), QString(37, u' '),
                QStringLiteral("  Per ogni passo che l'omino fa in DISCESA,"),
                QStringLiteral("  il numero viene moltiplicato per %1:  ").arg(f),
                QStringLiteral("  l'omino ingrossa e anche il numero diventa più grande."),
                QString(), QString(6, u' '),
                QStringLiteral("  Per ogni passo che l'omino fa in SALITA; "),
                QStringLiteral("  il numero viene diviso per %1: ").arg(f),
                QStringLiteral("  l'omino rimpicciolisce e anche il numero diventa più piccolo.")};
    // Both branches return twelve entries, and the padding entries 3 and 8 (37 and 6 blanks) are
    // the same in each.
    return {QString(), QString(), QString(), QString(37, u' '),
            QStringLiteral("Per ogni passo che l'omino fa in DISCESA,"),
            QStringLiteral(" il numero viene moltiplicato per %1:  ").arg(f),
            QStringLiteral("l'omino ingrossa e anche il numero diventa più grande."),
            QString(), QString(6, u' '),
            QStringLiteral("Per ogni passo che l'omino fa in SALITA; "),
            QStringLiteral("il numero viene diviso per %1: ").arg(f),
            QStringLiteral(" l'omino rimpicciolisce e anche il numero diventa più piccolo.")};
}
inline const QString titoloAiuto = QStringLiteral("Form2");
inline const QString indietro = QStringLiteral("INDIETRO");
}  // namespace testi

namespace suoni {
// These are file stems: the tests look for each name heard, plus ".wav", in the suoni folder under
// PALESTRA_BIN.
inline const QString premiVia = QStringLiteral("premivia");
inline const QString esatto = QStringLiteral("esatto");
inline const QString sbagliato = QStringLiteral("sbagliato1");
}  // namespace suoni

// Colours, &H00BBGGRR&.
namespace tinte {
// During the pause after an answer, the form shows errore after a wrong answer and fondo after a
// right one, then returns to fondo.
inline constexpr quint32 fondo = 0xC0FFC0;         // the form
inline constexpr quint32 errore = 0xC0E0FF;        // the form during an error
inline constexpr quint32 cornice = 0xE0E0E0;       // frame1
inline constexpr quint32 corniceErrore = 0x8080FF; // frame1 at a wrong answer
inline constexpr quint32 rosso = 0x0000FF;
inline constexpr quint32 celeste = 0xFFFFC0;
inline constexpr quint32 crema = 0xC0FFFF;
inline constexpr quint32 blu = 0xFF0000;
inline constexpr quint32 giallo = 0x00FFFF;
inline constexpr quint32 bianco = 0xFFFFFF;
inline constexpr quint32 marrone = 0x000080;
inline constexpr quint32 grigio = 0xE0E0E0;
// the " devi studiare" label: 4, 5, 6 and 7 or more errors
inline constexpr quint32 studia4 = 0x8080FF;
inline constexpr quint32 studia5 = 0x0000FF;
inline constexpr quint32 studia6 = 0x0040C0;
inline constexpr quint32 studia7 = 0x0000C0;
}  // namespace tinte

}  // namespace misure
