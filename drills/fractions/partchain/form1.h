#pragma once
// partchain's form: an expression of five fractions worked out in a chain
// of steps, each answer judged through the frame's feedback: the
// cancellations (a click on a term opens its box), the expression after
// the multiplications, the least common denominator with the numerators
// over it, the numerator of the result and its reduction to lowest terms.

#include "comune/esercizi.h"

#include "frame/modulo.h"
#include "frame/serie.h"

#include <array>

namespace partchain {

class Form1 : public frame::FormBase {
public:
    Form1();  // the load handler

    // The handlers of the form's controls; the key handlers run on Enter.
    void VIA_Click();
    void dati_Click(int i);
    void txsemp_KeyPress(int i);
    void Text5_KeyPress(int i);
    void Text1_KeyPress();
    void Nx_KeyPress(int i);
    void Text2_KeyPress();
    void Text3_KeyPress();
    void Text4_KeyPress();

    frame::SerieDomande* serie;
    frazioni::Esercizi esercizi;
    int esercizioCorrente() const { return esercizi.esercizioCorrente; }

    // The terms to cancel in this exercise, and those accepted so far.
    int semplificazioniAttese = 0;
    int semplificazioniFatte = 0;
    bool accettato(int i) const { return accettato_.at(i); }

    frame::Etichetta* dati(int i) const { return dati_.at(i); }
    frame::Casella* txsemp(int i) const { return txsemp_.at(i); }
    frame::Casella* Text5(int i) const { return text5_.at(i); }
    frame::Casella* Nx(int i) const { return nx_.at(i); }

private:
    void fineSemplificazione();
    void fineMoltiplicazioni(int ultima);
    void fineDenominatore();
    void avviso(const QString& t);
    // Judges a box compared as text; true when right (see frazioni::giusta).
    bool giustoTesto(frame::Casella* c, const QString& atteso);

    std::array<bool, 14> accettato_{};
    std::array<frame::Etichetta*, 14> dati_{};
    std::array<frame::Etichetta*, 14> label7_{};
    std::array<frame::Casella*, 14> txsemp_{};
    std::array<frame::Etichetta*, 5> linea_{};
    std::array<frame::Casella*, 11> text5_{};
    std::array<frame::Etichetta*, 4> li1_{};
    std::array<frame::Casella*, 7> nx_{};
    frame::Casella* text1_ = nullptr;
    frame::Casella* text2_ = nullptr;
    frame::Casella* text3_ = nullptr;
    frame::Casella* text4_ = nullptr;
    frame::Etichetta* avviso_ = nullptr;
    frame::Etichetta* espressione_ = nullptr;
    frame::Etichetta* label6_ = nullptr;
};

}  // namespace partchain
