/*
 * Builds the design rows shared by the fraction drills, filling only the fields each control needs
 * and leaving the rest at their defaults. Callers supply the positions, while sizes, fonts and
 * colours are fixed here. In the bottom bar, each row after Frame1 names Frame1 as its padre, and
 * its x and y are places inside that frame.
 */
#include "disegno.h"

#include <algorithm>

namespace frazioni {

using frame::Allinea;
using frame::Controllo;
using frame::Tipo;

Controllo avviso(double alto) {
    // Starts on avvisoSecondo: the first alternaAvviso call, with coloreAvviso false, paints
    // avvisoPrimo for the first exercise.
    return {.nome = "avviso", .testo = "avviso", .x = 0, .y = alto, .l = 11955, .a = 645,
            .font = {"Arial", 24, true}, .testoColore = colori::blu, .sfondo = colori::avvisoSecondo,
            .allinea = Allinea::Centro};
}

Controllo gratifica(double x, double y) {
    // No text is given, so the label starts empty until feedback is written into it.
    return {.nome = "gratifica", .x = x, .y = y, .l = 195, .a = 840, .font = {"Arial", 36, true},
            .testoColore = colori::rosso, .adatta = true};
}

Controllo pulsanteOK(double x, double y, double l, double a) {
    // Built hidden. preparaAvvio also disables it, and azzeratutto enables it again without
    // showing it.
    return {.nome = "Command1", .tipo = Tipo::Pulsante, .testo = "OK", .x = x, .y = y, .l = l, .a = a,
            .font = {"Arial", 21.75, true}, .visibile = false};
}

Controllo pulsanteCancella(double x, double y, double l, double a) {
    return {.nome = "Command2", .tipo = Tipo::Pulsante, .testo = "CANCELLA", .x = x, .y = y, .l = l, .a = a,
            .font = {"Arial", 18, true}, .visibile = false};
}

std::array<Controllo, 8> barraInferiore(const PostiBarra& p) {
    // With the defaults y = 8070 and a = 855, 9000 - 8070 = 930 exceeds 855, so Frame1 is 930
    // high. LbTempo, LbDomande, LbErrori and the sizes of the buttons are fixed, and only VIA,
    // CLASSIFICA, FINE and LbCodice follow PostiBarra.
    return {{
        // the bar reaches the bottom of the 9000-twip form: no strip of
        // the form shows under it
        {.nome = "Frame1", .tipo = Tipo::Cornice, .x = p.x, .y = p.y, .l = p.l, .a = std::max(p.a, 9000 - p.y),
         .sfondo = colori::blu,
         .bordo = true},
        {.nome = "VIA", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "VIA", .x = p.viaX, .y = p.viaY,
         .l = 1455, .a = 645, .font = {"Arial", 21.75, true}},
        {.nome = "LbTempo", .padre = "Frame1", .testo = "TEMPO", .x = 1650, .y = 270, .l = 1440, .a = 480,
         .font = {"Arial", 20.25, true}, .adatta = true},
        {.nome = "LbDomande", .padre = "Frame1", .testo = "domande", .x = 3195, .y = 255, .l = 1875, .a = 480,
         .font = {"Arial", 20.25, true}, .testoColore = colori::giallo, .allinea = Allinea::Centro,
         .adatta = true},
        {.nome = "LbErrori", .padre = "Frame1", .testo = "errori", .x = 5265, .y = 255, .l = 1110, .a = 480,
         .font = {"Arial", 20.25, true}, .testoColore = colori::rosso, .allinea = Allinea::Centro,
         .adatta = true},
        {.nome = "Command3", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "CLASSIFICA",
         .x = p.classificaX, .y = p.classificaY, .l = 2100, .a = 645, .font = {"MS Sans Serif", 13.5, true},
         .sfondo = colori::verdeClassifica},
        {.nome = "FINE", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "FINE", .x = p.fineX, .y = p.fineY,
         .l = 1785, .a = 645, .font = {"Arial", 21.75, true}},
        {.nome = "LbCodice", .padre = "Frame1", .testo = "codice", .x = p.codiceX, .y = p.codiceY,
         .l = p.codiceL, .a = p.codiceA, .font = {"Arial", p.codicePunti}, .testoColore = colori::bianco,
         .allinea = Allinea::Centro, .adatta = true},
    }};
}

}  // namespace frazioni
