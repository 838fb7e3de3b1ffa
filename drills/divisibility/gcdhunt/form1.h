#pragma once
// gcdhunt: three or four numbers shown with their factorisations; the pupil
// writes their GCD and then their LCM as products of prime powers, box by
// box, and confirms each row with its OK.

#include "fattori/rigapotenze.h"

#include "frame/estrazione.h"
#include "frame/modulo.h"
#include "frame/serie.h"

#include <memory>

namespace gcdhunt {

class Form1 : public frame::FormBase {
public:
    Form1();  // the load handler

    void VIA_Click();
    void Command1_Click();  // OK of the GCD row
    void Command2_Click();  // OK of the LCM row

    frame::SerieDomande* serie() const { return serie_; }
    int esercizioCorrente() const { return esercizioCorrente_; }
    fattori::RigaPotenze& rigaMcd() const { return *mcd_; }
    fattori::RigaPotenze& rigaMcm() const { return *mcm_; }
    frame::Estrazione estrazione;

private:
    // After a right box i of a row: its result so far, its OK, the prompt.
    void dopoGiusta(fattori::RigaPotenze& riga, int i, bool completa);
    void avviso(const QString& t);

    frame::SerieDomande* serie_;
    std::unique_ptr<fattori::RigaPotenze> mcd_, mcm_;
    int esercizioCorrente_ = 0;
};

}  // namespace gcdhunt
