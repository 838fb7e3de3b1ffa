#pragma once
// partraise: a fraction in brackets raised to a whole exponent; the pupil
// writes the numerator and then the denominator of the power.

#include "comune/esercizi.h"

#include "frame/modulo.h"
#include "frame/serie.h"

namespace partraise {

// One exercise: (numeratore / denominatore) raised to esponente.
struct Potenza {
    int numeratore = 0;
    int denominatore = 1;
    int esponente = 0;
};

// The draw of the next exercise: exponent 0 to 10, numerator 0 to 10,
// denominator 1 to 11 and never equal to the numerator; both powers at
// most 100, no zero to the power zero, and an exponent other than the
// previous one (none compares as 0). A source that keeps failing cannot
// hold it for ever: after many passes a fixed exercise is taken.
Potenza estraiPotenza(int esponentePrecedente);

// base raised to esponente (0 to 10, base 0 to 11: no overflow).
qint64 elevato(qint64 base, int esponente);

class Form1 : public frame::FormBase {
public:
    Form1();  // the load handler

    void VIA_Click();
    void Text1_KeyPress();  // numerator of the power
    void Text2_KeyPress();  // denominator of the power
    // After the tally of "CLASSIFICA": the focus back to the open box.
    void dopoClassifica();

    frame::SerieDomande* serie() const { return serie_; }
    const Potenza& potenza() const { return potenza_; }
    qint64 potenzaNumeratore() const { return potenzaNumeratore_; }
    qint64 potenzaDenominatore() const { return potenzaDenominatore_; }

private:
    void scriviAvviso(const QString& t);

    frame::SerieDomande* serie_;
    frazioni::Esercizi esercizi_;
    Potenza potenza_;
    int esponentePrecedente_ = 0;
    qint64 potenzaNumeratore_ = 0;
    qint64 potenzaDenominatore_ = 0;
    frame::Casella* text1_;
    frame::Casella* text2_;
};

}  // namespace partraise
