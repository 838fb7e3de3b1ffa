#pragma once
// splittest: nine numbers on nine buttons; the pupil picks every number
// of the kind asked (the primes, the multiples of 2, 3, 5, or of 2 and 5)
// and confirms with OK.

#include "scelte/scelte.h"

#include "frame/modulo.h"
#include "frame/serie.h"

#include <array>

namespace splittest {

class Form1 : public frame::FormBase {
public:
    Form1();  // the load handler

    void VIA_Click();
    void CbDomande_Click(int k);
    void Command1_Click();  // "OK"
    void Command2_Click();  // "RIFACCIO"

    frame::SerieDomande* serie() const { return serie_; }
    scelte::Scelte* scelte() const { return scelte_; }
    int tipoDomanda() const { return tipoDomanda_; }
    int rigaDomanda() const { return rigaDomanda_; }
    // The draw of the next kind (cycles of the five kinds) and row.
    void estraiDomanda();
    std::array<qint16, 6> tipoUsato{};  // kinds 1..5

private:
    void azzeratutto();

    frame::SerieDomande* serie_;
    scelte::Scelte* scelte_;
    int tipoDomanda_ = 1;
    int rigaDomanda_ = 0;
    bool coloreAlterno_ = false;
};

}  // namespace splittest
