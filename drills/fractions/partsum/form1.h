#pragma once
// partsum: five terms joined by "+" and "-". The pupil writes the least
// common denominator, each numerator over it, the numerator of the result
// and, where it reduces, the result in lowest terms.

#include "comune/esercizi.h"

#include "frame/modulo.h"
#include "frame/serie.h"

#include <array>

namespace partsum {

class Form1 : public frame::FormBase {
public:
    Form1();  // the load handler

    void VIA_Click();
    void Text1_KeyPress();         // the least common denominator
    void Nx_KeyPress(int indice);  // the numerators over it, 1 to 5
    void Text2_KeyPress();         // the numerator of the result
    void Text3_KeyPress();         // the result in lowest terms
    void Text4_KeyPress();

    frame::SerieDomande* serie() const { return serie_; }
    frazioni::Esercizi& esercizi() { return esercizi_; }

private:
    // The box's answer against column colonna of the exercise's solutions:
    // false when there is no answer or a wrong one (counted), true when
    // right (the box then keeps it, green and disabled).
    bool giudica(frame::Casella* c, int colonna);
    QString soluzione(int colonna) const;

    frame::SerieDomande* serie_;
    frazioni::Esercizi esercizi_;

    std::array<frame::Etichetta*, 14> dati_{};
    std::array<frame::Etichetta*, 5> linea_{};
    std::array<frame::Casella*, 6> nx_{};       // 1 to 5
    std::array<frame::Etichetta*, 5> segno_{};  // 1 to 4
    frame::Casella* text1_;
    frame::Casella* text2_;
    frame::Casella* text3_;
    frame::Casella* text4_;
};

}  // namespace partsum
