#pragma once
// Moving a control at run time in design units (twips, in its container).
// A control registered with the screen scaling gets the new place as its
// design place in the registry (in every slot that holds it), and is put
// there at the form's present scale: the move follows the screen's size and
// survives every later resize (riadatta). A control not registered is put
// at the design place unscaled, as it was built.
//
//   frazioni::spostaSinistra(Text1, 1935);  // left 1935 twips inside Frame2
//   frazioni::spostaAlto(dati[2], 2060);

#include <QWidget>

#include <optional>

namespace frazioni {

void spostaDesign(QWidget* w, std::optional<double> sinistra, std::optional<double> alto);
inline void spostaSinistra(QWidget* w, double sinistra) { spostaDesign(w, sinistra, std::nullopt); }
inline void spostaAlto(QWidget* w, double alto) { spostaDesign(w, std::nullopt, alto); }

}  // namespace frazioni
