/*
 * Holds the fixed texts, sound cue names and colour values used by the guided long division, all
 * as inline constants in nested namespaces so each including file shares one definition. Prompts
 * are Italian QStrings whose leading and trailing spaces are part of the text. Only rigaTabellina
 * builds a string at run time.
 */
#pragma once
// The texts, sounds and colours of the guided division.

#include <QString>

namespace longshare {

namespace testi {
inline const QString avvisoVia = QStringLiteral("  Clicca sopra il tasto VIA per partire.  ");
inline const QString avvisoCifre =
    QStringLiteral(" Clicca sopra le cifre che vengono divise e premi il tasto FATTO.");
inline const QString avvisoTabellina =
    QStringLiteral(" completa ora la tabellina a fianco, alla fine premi il tasto FATTO ");
inline const QString tabellinaCompletata = QStringLiteral(" Tabellina completata !  ");
inline const QString avvisoQuoziente =
    QStringLiteral("Scrivi, aiutandoti con la tabellina, cifra del quoziente. ");
// Same prompt as avvisoQuoziente plus the closing "e premi FATTO", so there is one variant with
// the request to press FATTO and one without.
inline const QString avvisoQuozienteFatto =
    QStringLiteral("Scrivi, aiutandoti con la tabellina, cifra del quoziente e premi FATTO ");
inline const QString avvisoSuccessiva =
    QStringLiteral(" ora clicca sopra la  cifra successiva e premi fatto ");
inline const QString avvisoAttento = QStringLiteral(" Attento, non puoi abbassare cifre a caso");
inline const QString avvisoConclusa =
    QStringLiteral(" La divisione è conclusa, premi il tasto via per una nuova divisione.");
inline const QString avvisoProdotto = QStringLiteral("  aiutandoti con la tabellina scrivi il numero");
inline const QString avvisoSottrazione = QStringLiteral(" Ora esegui la sottrazione  ");
inline const QString avvisoNonCorretto = QStringLiteral(" Il numero inserito non è corretto, riprova ");
inline const QString bravo = QStringLiteral(" BRAVO !!");
inline const QString riprova = QStringLiteral(" No riprova");
// A single space rather than an empty string, so a field set to it still holds one character.
inline const QString vuota = QStringLiteral(" ");

// Row k of the times table: " 3  x   7 = ".
inline QString rigaTabellina(int k, int divisore) {
    // The first .arg fills %1 with k and the second fills %2 with divisore; the result stops after
    // "=" with no product, leaving that value to be written in.
    return QStringLiteral(" %1  x   %2 = ").arg(k).arg(divisore);
}
}  // namespace testi

namespace suoni {
// Each cue is a plain string that only INTRO spells in upper case, so any case-sensitive match
// must keep the spelling exactly as written here.
inline const QString intro = QStringLiteral("INTRO");
inline const QString premiVia = QStringLiteral("Premi via");
inline const QString cifreDivise = QStringLiteral("cifre divise");
inline const QString premiFatto = QStringLiteral("Premi fatto");
inline const QString completaTabellina = QStringLiteral("completa tabellina");
inline const QString scriviQuoziente = QStringLiteral("scrivi quoziente");
inline const QString cifraSuccessiva = QStringLiteral("cifra successiva");
inline const QString conclusa = QStringLiteral("conclusa");
inline const QString prodottoQuoziente = QStringLiteral("prodotto quoziente");
inline const QString eseguiSottrazione = QStringLiteral("esegui sottrazione");
inline const QString esatto = QStringLiteral("esatto");
inline const QString fine = QStringLiteral("fine");
inline const QString beep = QStringLiteral("beep");
}  // namespace suoni

namespace colori {
// The names put rosso in the low byte and blu in the high byte, so values read 0x00BBGGRR; read as
// QRgb (0xRRGGBB), red and blue would swap.
inline constexpr quint32 sfondo = 0xE0E0E0;
inline constexpr quint32 rosa = 0xC0C0FF;
inline constexpr quint32 grigio = 0xC0C0C0;
inline constexpr quint32 rosso = 0x0000FF;
inline constexpr quint32 verde = 0x00FF00;
inline constexpr quint32 dividendo = 0xC0FFC0;
inline constexpr quint32 cifraDividendo = 0x000040;
inline constexpr quint32 lavoro = 0xC0E0FF;
inline constexpr quint32 quoziente = 0xFFFFC0;
inline constexpr quint32 divisore = 0x80FFFF;
inline constexpr quint32 barra = 0x400000;
inline constexpr quint32 magenta = 0xFF00FF;
inline constexpr quint32 blu = 0xFF0000;
inline constexpr quint32 splash = 0xDB503C;
inline constexpr quint32 testoEvidenziato = 0xFFFFFF;
}  // namespace colori

}  // namespace longshare
