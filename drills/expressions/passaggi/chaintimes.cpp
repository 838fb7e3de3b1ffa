#include "chaintimes.h"

#include "testi.h"

namespace chaintimes {

using frame::Controllo;
using frame::Tipo;

namespace {

// The given expression stands where the expression row would be, in a
// frame with neither border nor caption, closed by a grey "=".
const Controllo kRighe[] = {
    {.nome = "Frame2", .tipo = Tipo::Pannello, .x = 45, .y = 1665, .l = 11895, .a = 1440,
     .sfondo = passaggi::tinte::form},
    {.nome = "Lbuguale1", .padre = "Frame2", .testo = "=", .x = 8190, .y = 225, .font = {"Arial", 36},
     .testoColore = passaggi::tinte::grigio, .adatta = true},
};

const passaggi::Spostamento kSpostamenti[] = {
    {"Frame3", 45, 3375, 11490, 1470},
    {"lbuguale2", 0, 270},
    {"Text1", 600, 5145},
    {"Lbuguale3", 45, 5145},
    {"gratifica", 5040, 720},
};

}  // namespace

passaggi::Variante variante() {
    passaggi::Variante v;
    v.potenze = passaggi::Potenze::Date;
    v.righe = passaggi::righeMiste();
    v.n = 23;
    v.avvisoNumero = passaggi::testi::numero;
    v.righeDiverse = kRighe;
    v.spostamenti = kSpostamenti;
    v.sfondoPotenze = passaggi::tinte::form;
    return v;
}

}  // namespace chaintimes
