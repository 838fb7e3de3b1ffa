#pragma once
// A row of answer boxes that takes a product of prime powers: base box,
// raised exponent box, base box and so on, bases in ascending order, one
// box open at a time. Each Enter is judged against the row's expected
// powers, as text: only the expected number's plain decimal numeral is
// right. An exponent 1 must be typed and is then erased from its box.

#include "potenze.h"

#include "frame/modulo.h"

#include <functional>
#include <vector>

namespace frame {
class SerieDomande;
}

namespace fattori {

struct VariantiRiga {
    // A typed number worth 0 is emptied before the verdict.
    bool zeroSvuotato = false;
    // An accepted 1 is erased before the praise instead of after it.
    bool cancellaPrimaDelPremio = false;
    // Sign k (between power k and k+1) is shown once base 2k+1 is
    // accepted; otherwise when box 2k+1 opens.
    bool segnoDopoBase = false;
    // The row ends with the exponent of its last power; otherwise the box
    // after it opens like any other, and nothing is right there.
    bool finisceConUltima = false;
};

class RigaPotenze {
public:
    RigaPotenze(frame::SerieDomande* serie, std::vector<frame::Casella*> caselle, std::vector<QWidget*> segni,
                VariantiRiga varianti = {});

    Fattori attesi;
    // The last box accepted in the row (0: none yet).
    int ultimaCasella = 0;
    // Runs after the common steps of a right box i: praise, erasing,
    // the box locked, the next one opened unless the row is complete.
    std::function<void(int i, bool completa)> dopoGiusta;

    // Enter in box i (1-based). An empty or blank box is no answer.
    void invio(int i);
    // Every box emptied, hidden and locked; every sign hidden.
    void azzera();
    // Box i enabled, emptied, shown and given the focus.
    void apri(int i);
    // The box opened after the last accepted one is locked: the row is done.
    void chiudiAperta();
    // The product of the powers accepted so far.
    qint64 prodottoFinora() const { return attesi.prodotto(ultimaCasella / 2); }

    frame::Casella* casella(int i) const { return caselle_.at(static_cast<std::size_t>(i - 1)); }
    int numeroCaselle() const { return static_cast<int>(caselle_.size()); }

private:
    frame::SerieDomande* serie_;
    std::vector<frame::Casella*> caselle_;
    std::vector<QWidget*> segni_;
    VariantiRiga v_;
};

}  // namespace fattori
