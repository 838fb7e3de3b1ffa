#pragma once
// primebreak: the complete prime factorisation of a number by the division
// ladder (the least prime divisor, the quotient, and so on down to 1), then
// the number written again as a product of prime powers.

#include "fattori/rigapotenze.h"

#include "frame/estrazione.h"
#include "frame/modulo.h"
#include "frame/serie.h"

#include <array>
#include <memory>

namespace primebreak {

class Form1 : public frame::FormBase {
public:
    Form1();  // the load handler

    void VIA_Click();
    void Command1_Click();  // "OK": the next number
    void Tx_KeyPress(int i);
    void Txquoziente_KeyPress(int i);

    frame::SerieDomande* serie() const { return serie_; }
    int esercizioCorrente() const { return esercizioCorrente_; }
    frame::Estrazione estrazione;

    frame::Casella* tx(int i) const { return tx_.at(static_cast<std::size_t>(i)); }
    frame::Casella* txquoziente(int i) const { return txquoziente_.at(static_cast<std::size_t>(i)); }
    frame::Casella* txrisultato(int i) const { return risultato_->casella(i); }

private:
    // The quotient of ladder step i of the current number.
    qint64 quoziente(int i) const;
    void avviso(const QString& t);

    frame::SerieDomande* serie_;
    std::unique_ptr<fattori::RigaPotenze> risultato_;
    int esercizioCorrente_ = 0;
    bool coloreAvviso_ = false;
    std::array<frame::Casella*, 7> tx_{};  // 1..6
    std::array<frame::Casella*, 7> txquoziente_{};
};

}  // namespace primebreak
