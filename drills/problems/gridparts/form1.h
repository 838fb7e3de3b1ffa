#pragma once
// The rectangle drill: three rectangles whose sides are marked off in
// units; the pupil clicks the one that fits a ratio, then answers four
// sub-questions about it, each in its own box; the last right answer
// poses the next problem.

#include "problemi.h"
#include "pittori.h"

#include <array>
#include <memory>

namespace gridparts {

class Form1 : public problemi::FormProblemi {
public:
    Form1();  // the load handler

    void VIA_Click();
    // A click in rectangle n: 1 the left one (FrRet2), 2 the middle one
    // (FrRet1), 3 the right one (FrRet3).
    void FrRet_Click(int n);
    // Enter in box k (1..4) of the sub-questions; true when the key is taken.
    bool Inp_KeyPress(int k, int carattere);

    problemi::Pittore& pittore() { return *pittore_; }
    bool sceltaFatta() const { return sceltaFatta_; }

protected:
    void dopoRiadatta() override;

private:
    void apri(int k);  // shows sub-question k with its box, focused

    std::unique_ptr<problemi::Pittore> pittore_;
    std::array<frame::Casella*, 4> inp_{};
    std::array<frame::Etichetta*, 4> lbSub_{};
    bool sceltaFatta_ = false;
};

}  // namespace gridparts
