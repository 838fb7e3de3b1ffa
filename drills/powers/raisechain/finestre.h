#pragma once
// The five kinds of question window of raisechain, Form2 to Form6: each
// with its design table, its expression as a row of pieces and the
// generator that draws its numbers. Form2 to Form5 ask for the exponent of
// one power of the base, Form6 for the value of a sum of small powers.

#include "apici.h"

#include "frame/modulo.h"

#include <QString>

#include <span>
#include <utility>
#include <vector>

namespace raisechain {

// One question drawn: the captions of its labels, the answer and the help.
struct Domanda {
    std::vector<std::pair<QString, QString>> testi;  // label, caption
    qint32 risposta = 0;
    QString aiuto;
};

struct Voce {
    const char* nome;
    apici::Ruolo ruolo;
};

struct TipoFinestra {
    int numero;  // 2 to 6
    std::span<const frame::Controllo> controlli;
    std::span<const Voce> riga;   // the expression, left to right, up to the answer box
    const char* etichettaDomanda; // "DOMANDA N°": "Label3_1" or "Label3_0"
    const char* etichettaNumero;  // "D" or "d"
    QString riprova;              // the text of a wrong answer
    Domanda (*genera)();
};

inline constexpr int kPrimaFinestra = 2;
inline constexpr int kUltimaFinestra = 6;

const TipoFinestra& tipoFinestra(int numero);

// The window's place inside Form1, in twips: below the row of "via" and
// "FINE", so that FINE stays whole and can be clicked in every state.
inline constexpr double kSinistra = 0, kAlto = 780, kLarghezza = 9510, kAltezza = 6765;

}  // namespace raisechain
