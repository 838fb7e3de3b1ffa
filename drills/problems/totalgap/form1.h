#pragma once
// The sum-and-difference drill: two numbers given by their sum and their
// difference, drawn to one scale as bars; the pupil finds one number and
// then the other.

#include "problemi.h"

#include <optional>

namespace totalgap {

class Form1 : public problemi::FormProblemi {
public:
    Form1();  // the load handler

    // Starts a problem; VIA may abandon the open one at any time.
    void VIA_Click();
    // Enter in the two answer boxes; true when the key is taken.
    bool Text1_KeyPress(int carattere);
    bool Text2_KeyPress(int carattere);

    // The numbers the bars draw: the larger, the smaller, the difference
    // and the sum.
    double NMagg = 0, NMin = 0, NDiff = 0;
    qint16 NSomma = 0;
    // The unit of the bars, design twips.
    static double unitaBarre();

protected:
    void dopoRiadatta() override;

private:
    void disponiBarre();

    frame::Casella* text1_ = nullptr;
    frame::Casella* text2_ = nullptr;
    bool conBarre_ = false;
};

}  // namespace totalgap
