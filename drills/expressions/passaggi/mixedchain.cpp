/*
 * Runs the passaggi form as laid out: the powers line first, then products and divisions, then the
 * result.
 */
#include "mixedchain.h"

#include "testi.h"

namespace mixedchain {

passaggi::Variante variante() {
    passaggi::Variante v;
    v.potenze = passaggi::Potenze::Chieste;
    v.righe = passaggi::righeMiste();
    v.n = 23;
    v.avvisoNumero = passaggi::testi::numero;
    return v;
}

}  // namespace mixedchain
