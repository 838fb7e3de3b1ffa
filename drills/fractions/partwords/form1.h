#pragma once
// partwords: the names of the parts and kinds of a fraction. A fraction,
// "=" and its quotient are shown; the pupil clicks the numerator, the
// denominator or the quotient, or the box of the fraction's kind.

#include "comune/esercizi.h"

#include "frame/modulo.h"
#include "frame/serie.h"

namespace partwords {

// Which control answers a question right.
enum Risposta { numeratore = 1, denominatore, quoziente, propria, impropria, apparente };

// The kind of n/d (d > 0): proper, improper, or apparent when d divides n.
Risposta tipo(int n, int d);

// n / d as shown: single precision, at most seven significant digits,
// with a decimal comma ("0,6666667", "2").
QString quozienteTesto(int n, int d);

class Form1 : public frame::FormBase {
public:
    Form1();  // the load handler

    void VIA_Click();
    // The six answer labels are one rule: right when the clicked control
    // is codiceRisposta.
    void clic(Risposta r);

    frame::SerieDomande* serie() const { return serie_; }
    frazioni::Esercizi& esercizi() { return esercizi_; }
    int tipoDomanda() const { return tipoDomanda_; }
    Risposta codiceRisposta() const { return codiceRisposta_; }

private:
    frame::SerieDomande* serie_;
    frazioni::Esercizi esercizi_;
    int tipoDomanda_ = 0;
    Risposta codiceRisposta_ = numeratore;
};

}  // namespace partwords
