#pragma once
// partproduct: four fractions joined by "*" and ":". The pupil rewrites
// them as a product (a fraction after ":" inverted), makes one
// cancellation between a numerator and a denominator, and writes the
// result in lowest terms.

#include "comune/esercizi.h"

#include "frame/modulo.h"
#include "frame/serie.h"

#include <array>

namespace partproduct {

class Form1 : public frame::FormBase {
public:
    Form1();  // the load handler

    void VIA_Click();
    void Nx_KeyPress(int indice);       // the terms of the product, 1 to 8
    void Lnum_Click(int indice);        // numerator of fraction 1 to 4 picked
    void Lden_Click(int indice);        // denominator picked
    void Txsemp_KeyPress(int indice);   // value after cancelling, 1 to 8
    void Text3_KeyPress();              // numerator of the result
    void Text4_KeyPress();              // denominator of the result

    frame::SerieDomande* serie() const { return serie_; }
    int esercizioCorrente() const { return esercizi_.esercizioCorrente; }
    frazioni::Esercizi& esercizi() { return esercizi_; }

private:
    // The cell that box Nx(i) expects: fraction k copied after "*",
    // inverted after ":".
    QString termineAtteso(int i) const;
    void scriviAvviso(const QString& t);

    frame::SerieDomande* serie_;
    frazioni::Esercizi esercizi_;
    int numeratoreDaScegliere_ = 0;
    int denominatoreDaScegliere_ = 0;
    int semplificazioniFatte_ = 0;

    std::array<frame::Etichetta*, 14> dati_{};
    std::array<frame::Etichetta*, 5> linea_{};
    std::array<frame::Casella*, 9> nx_{};       // 1 to 8
    std::array<frame::Etichetta*, 5> lnum_{};   // 1 to 4
    std::array<frame::Etichetta*, 5> lden_{};   // 1 to 4
    std::array<frame::Etichetta*, 4> espressione_{};
    std::array<frame::Etichetta*, 9> lbarra_{};  // 1 to 8
    std::array<frame::Casella*, 9> txsemp_{};    // 1 to 8
    std::array<frame::Etichetta*, 4> lper_{};    // 1 to 3
    frame::Casella* text3_;
    frame::Casella* text4_;
};

}  // namespace partproduct
