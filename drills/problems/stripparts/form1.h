#pragma once
// The strip-parts drill: fraction problems on three segments of 8, 10 and
// 6 unit fractions and on rectangles, posed one after the other from the
// bank; each right answer poses the next one.

#include "problemi.h"
#include "pittori.h"

#include <array>
#include <memory>

namespace stripparts {

class Form1 : public problemi::FormProblemi {
public:
    Form1();  // the load handler

    // Poses the next problem; the first press starts the run.
    void VIA_Click();
    // Enter in the answer box of kinds 1 and 5; true when the key is taken.
    bool Text1_KeyPress(int carattere);
    // Enter in box k (1..4) of the unit-fraction chain.
    bool Inp_KeyPress(int k, int carattere);
    // A click on a segment or its name, a written answer or a rectangle:
    // it answers problems of kind `genere` and stands for `posizione`.
    void Risposta_Click(int genere, int posizione);

    int rigaEstratta() const { return problemaCorrente(); }
    problemi::Pittore& pittore() { return *pittore_; }

protected:
    void dopoRiadatta() override;

private:
    void disegnaSegmenti();

    std::unique_ptr<problemi::Pittore> pittore_;
    frame::Casella* text1_ = nullptr;
    std::array<frame::Casella*, 4> inp_{};
    std::array<QWidget*, 4> lbSub_{};
    std::array<frame::Etichetta*, 3> lbRisposta_{};
};

}  // namespace stripparts
