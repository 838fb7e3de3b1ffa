#pragma once
// The controls every fraction drill carries, as design rows in the drill's
// own places: the prompt line `avviso`, the feedback label `gratifica`, the
// hidden buttons "OK" (`Command1`) and "CANCELLA" (`Command2`), and the
// blue bottom bar `Frame1` with `VIA`, `LbTempo`, `LbDomande`, `LbErrori`,
// "CLASSIFICA" (`Command3`), "FINE" and `LbCodice`.
//
//   const frame::Controllo kForm[] = {frazioni::avviso(), ..., frazioni::gratifica(6570, 4905),
//                                     frazioni::pulsanteOK(7380, 7245), frazioni::pulsanteCancella(9585, 7245)};
//   frame::costruisci(this, kForm);
//   frame::costruisci(this, frazioni::barraInferiore({.x = 45, .y = 8070}));

#include "frame/modulo.h"

#include <array>

namespace frazioni {

// The design's colours of the fraction drills.
namespace colori {
inline constexpr quint32 form = 0xC0FFC0;         // the form, and a box answered right
inline constexpr quint32 bianco = 0xFFFFFF;
inline constexpr quint32 avvisoPrimo = 0xFFFFC0;  // prompt of the first exercise, then alternating
inline constexpr quint32 avvisoSecondo = 0xC0FFFF;
inline constexpr quint32 blu = 0xFF0000;
inline constexpr quint32 rosso = 0x0000FF;
inline constexpr quint32 giallo = 0x00FFFF;
inline constexpr quint32 verdeClassifica = 0x80FF80;
}  // namespace colori

// The prompt line across the top: Arial 24 bold, blue on light yellow, centred.
frame::Controllo avviso(double alto = 0);

// The frame's feedback label: Arial 36 bold red, transparent, sized to its text.
frame::Controllo gratifica(double x, double y);

// "OK" and "CANCELLA": hidden for good in every fraction drill.
frame::Controllo pulsanteOK(double x, double y, double l = 2160, double a = 720);
frame::Controllo pulsanteCancella(double x, double y, double l = 2115, double a = 735);

// Places of the bottom bar: Frame1 on the form, the rest inside it.
struct PostiBarra {
    double x = 0, y = 8070, l = 12075, a = 855;
    double viaX = 135, viaY = 180;
    double classificaX = 6435, classificaY = 180;
    double fineX = 8595, fineY = 180;
    double codiceX = 10665, codiceY = 270, codiceL = 945, codiceA = 360, codicePunti = 15.75;
};

// Frame1 first, then its seven controls.
std::array<frame::Controllo, 8> barraInferiore(const PostiBarra& p);

}  // namespace frazioni
