#pragma once
// equalfoot and equaltop: one form posing the rows of a table of 31
// expressions of up to four powers, joined by "*" and ":", in four slots.

#include "regole.h"

#include "frame/estrazione.h"

#include <array>

namespace regole {

// One row: slots 1 to 4 (base, exponent, operator to the next slot; slot
// 4 base and exponent), then the result base and the result exponent. An
// expression of n terms fills the last n slots; an empty exponent is 1.
using Riga = std::array<const char*, 13>;
inline constexpr int kColonnaBase = 11;      // the 12th cell
inline constexpr int kColonnaEsponente = 12; // the 13th cell
inline constexpr int kRighe = 31;

struct Tabella {
    std::span<const Riga, kRighe> tabellaEspressioni;
    bool stessoEsponente;  // equaltop's form; equalfoot's otherwise
};

class FormTabella : public FormRegole {
public:
    explicit FormTabella(const Tabella& t);

    int espressioneCorrente() const { return espressioneCorrente_; }
    frame::Estrazione& estrazione() { return estrazione_; }

protected:
    void preparaEsercizio() override;
    void nuovoEsercizio() override;
    Esito giudicaBase(QString& testo) override;
    Esito giudicaEsponente(const QString& testo) override;
    std::vector<apici::Pezzo> riga() const override;

private:
    const Riga& corrente() const { return tabella_.tabellaEspressioni[espressioneCorrente_]; }

    Tabella tabella_;
    frame::Estrazione estrazione_;
    int espressioneCorrente_ = 0;
};

}  // namespace regole
