#pragma once
// lcmquick: the quick LCM of a list of numbers. The pupil strikes every
// number that divides another one of the list, confirms with OK, then
// types the LCM of the numbers left.

#include "scelte/scelte.h"

#include "frame/modulo.h"
#include "frame/serie.h"

#include <array>

namespace lcmquick {

class Form1 : public frame::FormBase {
public:
    Form1();  // the load handler

    void VIA_Click();
    void CbDomande_Click(int k);
    void Command1_Click();  // "OK": the strikes
    void Command2_Click();  // "RIFACCIO"
    void Text1_KeyPress();  // Enter: the LCM

    frame::SerieDomande* serie() const { return serie_; }
    scelte::Scelte* scelte() const { return scelte_; }
    int rigaEstratta() const { return rigaEstratta_; }
    // The no-repeat draw of the next row: a full cycle of the 21 rows.
    int estraiRiga();
    std::array<qint16, 21> esercizioUsato{};

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    // Each cell after the one before it, where its caption would reach it.
    void disponiCelle();
    void avviso(const QString& t);

    frame::SerieDomande* serie_ = nullptr;
    scelte::Scelte* scelte_ = nullptr;
    int rigaEstratta_ = 0;
    bool faseRisposta_ = false;  // the strikes accepted, the LCM asked
};

}  // namespace lcmquick
