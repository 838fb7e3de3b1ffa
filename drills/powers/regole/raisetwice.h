#pragma once
// raisetwice: the power of a power, (B^a)^b = B^(a*b). The base is drawn
// without repeats from 0 to 10, the exponents freely from 0 to 10 (from 1
// when the base is 0, so that 0 to the 0 is never asked).

#include "regole.h"

#include "frame/estrazione.h"

namespace raisetwice {

class Form1 : public regole::FormRegole {
public:
    Form1();

    int basePotenza() const { return basePotenza_; }
    int esponenteInterno() const { return esponenteInterno_; }
    int esponenteEsterno() const { return esponenteEsterno_; }
    frame::Estrazione& estrazione() { return estrazione_; }

protected:
    void preparaEsercizio() override;
    void nuovoEsercizio() override;
    regole::Esito giudicaBase(QString& testo) override;
    regole::Esito giudicaEsponente(const QString& testo) override;
    std::vector<apici::Pezzo> riga() const override;

private:
    frame::Estrazione estrazione_;
    int basePotenza_ = 0;
    int esponenteInterno_ = 0;
    int esponenteEsterno_ = 0;
};

}  // namespace raisetwice
