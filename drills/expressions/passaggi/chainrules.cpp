/*
 * Sets up the passaggi form with no powers line: the pupil fills only the multiplication and
 * division line and then the result, on the property rows, with v.n = 21 handed to the draw.
 */
#include "chainrules.h"

#include "testi.h"

namespace chainrules {

using frame::Controllo;
using frame::Tipo;

namespace {

// Frame3 takes a caption about the properties of powers, at x 45 instead of 30.
const Controllo kRighe[] = {
    {.nome = "Frame3", .tipo = Tipo::Cornice,
     .testo = "Calcolare  MOLTIPLICAZIONI E DIVISIONI CON LE PROPRIETA' delle POTENZE", .x = 45, .y = 4110,
     .l = 11895, .a = 1470, .font = {"Arial", 14.25, true}, .sfondo = passaggi::tinte::form},
};

// Three-field moves keep each row's size; Tx2_13 only shifts to a new spot.
const passaggi::Spostamento kSpostamenti[] = {
    {"avviso", 0, 0},
    {"VIA", 105, 165},
    {"Command3", 6615, 180},
    {"FINE", 8820, 180},
    {"Tx2_13", 7005, 390},
};

}  // namespace

passaggi::Variante variante() {
    passaggi::Variante v;
    v.potenze = passaggi::Potenze::Assenti;
    v.righe = passaggi::righeProprieta();
    v.n = 21;
    v.avvisoNumero = passaggi::testi::numeroPotenza;
    v.righeDiverse = kRighe;
    v.spostamenti = kSpostamenti;
    return v;
}

}  // namespace chainrules
