// The three designs of the timed-drill form: the same controls around the
// question line, in each design's places (twips).

#include "motore.h"

#include <algorithm>

namespace motore {

using frame::Allinea;
using frame::Controllo;
using frame::Tipo;

namespace {

// Where the three designs differ.
struct Posti {
    // Every measure in Posti is in twips; larghezza and altezza are the form's design size, which
    // dimensioneDisegno hands to the form's base.
    double larghezza, altezza;
    double ricX, ricY;                // lbricomincia
    double f1X, f1Y, f1L, f1A, f1Punti;  // frame1
    double clkX, clkY, clkL, clkPunti;   // Lbclok
    double l9X, l9Y;                  // Label9
    double l7X, l7Y;
    quint32 l7Colore;
    double l8X, l8Y;
    quint32 l8Colore;
    double l8Punti;
    bool l8Grassetto;
    double fineX, fineY;              // lbfine
    double tallyX;
    // The y of the four band rows, top to bottom; index k places band k's tally label and word
    // label on the same row.
    std::array<double, 4> righe;      // band rows
    double cmdX, cmdY, cmdL;
    quint32 cmdSfondo;
    double f2X, f2Y;                  // Frame2
    double l10Y, l1X, l1Y, l11X, l11Y, l2X;
    double chX, chY, chL, chA;        // chiudi
};

// Aggregate initialisation fills Posti in field order, so each value must sit at its field's
// position; the braced group is righe. This design also serves any Disegno value not matched in
// posti.
constexpr Posti kTabellina2{
    12000, 9210, 45, 45, 1890, 1080, 8325, 2385, 21.75, 10440, 1980, 1455, 26.25, 5445, 3600,
    855, 4680, 0x0080FF, 1680, 5295, 0x0000FF, 27.75, true, 270, 6300, 7965, {4230, 4815, 5445, 6030},
    225, 7110, 11610, 0x80FFFF, 0, 8280, 180, 3375, 90, 5040, 180, 8100, 9090, 90, 2850, 795};

constexpr Posti kSottrazione{
    12300, 9210, 0, 0, 1125, 1035, 9090, 2385, 21.75, 10440, 1980, 1455, 26.25, 5445, 3600,
    855, 4680, 0x0080FF, 1680, 5295, 0x0000FF, 27.75, true, 270, 6300, 7965, {3960, 4590, 5175, 5760},
    225, 7110, 11610, 0x80FFFF, 45, 8280, 180, 3420, 135, 5040, 180, 8100, 9000, 60, 3150, 795};

// Besides places, this design swaps the two colours of Label7 and Label8, draws Label8 at 24
// points and not bold, and gives the command button the background 0x00FFFF.
constexpr Posti kTabellina{
    12300, 9000, 45, 45, 1260, 1125, 9630, 1935, 18, 11115, 1980, 1185, 21.75, 3024, 3264,
    855, 4545, 0x0000FF, 1680, 5160, 0x0080FF, 24, false, 270, 6165, 8010, {3600, 4320, 4995, 5625},
    96, 7200, 12060, 0x00FFFF, 45, 8100, 150, 3375, 45, 4440, 135, 7785, 9405, 45, 2715, 750};

// Formtabellina2 has no case of its own: it falls to the default with any value outside the enum.
const Posti& posti(Disegno d) {
    switch (d) {
    case Disegno::Formsottrazione: return kSottrazione;
    case Disegno::Formtabellina: return kTabellina;
    default: return kTabellina2;
    }
}

// Band colours, words and the names of their labels.
constexpr std::array<quint32, 4> kColoriFasce = {0xC00000, 0x008000, 0x000000, 0x0000C0};
// These arrays are read together by band index k in tabellaDisegno: band 0 is coloured 0xC00000,
// says "eccezionale" in Label17 and is counted in Label15_0.
constexpr std::array<const char*, 4> kParole = {"eccezionale", "buono", "sufficiente", "occorre esercitarsi"};
constexpr std::array<const char*, 4> kNomiParole = {"Label17", "Label19", "Label20", "Label21"};
constexpr std::array<const char*, 4> kNomiTally = {"Label15_0", "Label15_1", "Label15_2", "Label15_3"};
constexpr std::array<const char*, 4> kBianche = {"Label16", "Label12", "Label13", "Label14"};

}  // namespace

QSizeF dimensioneDisegno(Disegno d) {
    const Posti& p = posti(d);
    return {p.larghezza, p.altezza};
}

// Returns 27 rows in a fixed order: the top and centre labels, three rows per band, CmdPrimato,
// then Frame2 followed by the five controls whose padre is Frame2.
std::vector<Controllo> tabellaDisegno(Disegno d) {
    const Posti& p = posti(d);
    std::vector<Controllo> t;
    // Room beyond the 27 design rows for the profile rows that righe appends to this vector.
    t.reserve(64);
    t.push_back({.nome = "lbricomincia", .x = p.ricX, .y = p.ricY, .l = 12345, .a = 795,
                 .font = {"Arial", 24, true, true}, .testoColore = 0x0000FF, .sfondo = 0xFFFFC0,
                 .allinea = Allinea::Centro});
    t.push_back({.nome = "frame1", .tipo = Tipo::Cornice, .x = p.f1X, .y = p.f1Y, .l = p.f1L, .a = p.f1A,
                 .font = {"Arial", p.f1Punti, true}, .sfondo = tinte::fondo, .bordo = true});
    t.push_back({.nome = "Lbclok", .x = p.clkX, .y = p.clkY, .l = p.clkL, .a = 735,
                 .font = {"Arial", p.clkPunti, true}});
    t.push_back({.nome = "Label9", .x = p.l9X, .y = p.l9Y, .l = 4455, .a = 1095, .font = {"Arial", 48},
                 .testoColore = 0x0000FF, .allinea = Allinea::Centro});
    t.push_back({.nome = "Label7", .testo = " ", .x = p.l7X, .y = p.l7Y, .l = 6975, .a = 615,
                 .font = {"Arial", 24}, .testoColore = p.l7Colore});
    t.push_back({.nome = "Label8", .x = p.l8X, .y = p.l8Y, .l = 5055, .a = 690,
                 .font = {"Arial", p.l8Punti, p.l8Grassetto}, .testoColore = p.l8Colore});
    t.push_back({.nome = "lbfine", .x = p.fineX, .y = p.fineY, .l = 5895, .a = 690, .font = {"Arial", 27.75},
                 .testoColore = 0x0000FF});
    // Worked for k = 2 in kTabellina2: Label13 at y 4545 + 720 = 5265, Label15_2 at x 7965, y
    // 5445, and Label20 "sufficiente" at x 8370 on the same y, both coloured 0x000000.
    for (int k = 0; k < 4; ++k) {
        t.push_back({.nome = kBianche[k], .testo = " ", .x = 6795, .y = 4545 + 360.0 * k, .l = 1140, .a = 285,
                     .font = {"Arial", 12, false, true}});
        t.push_back({.nome = kNomiTally[k], .testo = "0", .x = p.tallyX, .y = p.righe[k], .l = 405, .a = 435,
                     .font = {"Arial", 18, true}, .testoColore = kColoriFasce[k]});
        t.push_back({.nome = kNomiParole[k], .testo = kParole[k], .x = 8370, .y = p.righe[k], .l = 0, .a = 0,
                     .font = {"Arial", 18, true}, .testoColore = kColoriFasce[k], .adatta = true});
    }
    // Built hidden with its long caption; the form turns on wrapping for it and passoRecord shows
    // it after a record.
    t.push_back({.nome = "CmdPrimato", .tipo = Tipo::Pulsante,
                 .testo = "Se desideri registrare il primato, inserisci un disco (Floppy da 3.5) e clicca  questo tasto.",
                 .x = p.cmdX, .y = p.cmdY, .l = p.cmdL, .a = 888, .font = {"Arial", 18, true},
                 .sfondo = p.cmdSfondo, .visibile = false});
    // the bottom bar reaches the form's right and bottom edges: no strip
    // shows beside or under it
    t.push_back({.nome = "Frame2", .tipo = Tipo::Pannello, .x = p.f2X, .y = p.f2Y,
                 .l = std::max(12225.0, p.larghezza - p.f2X), .a = std::max(915.0, p.altezza - p.f2Y),
                 .sfondo = 0xFF0000});
    // Frame2's size, worked: kTabellina2 gives max(12225, 12000 - 0) = 12225 by 9210 - 8280 = 930;
    // kTabellina gives 12300 - 45 = 12255 by the 915 floor, since 9000 - 8100 is only 900. Via and
    // the rows after it are placed in Frame2's coordinates.
    t.push_back({.nome = "Via", .tipo = Tipo::Pulsante, .padre = "Frame2", .testo = "Via", .x = 45, .y = 45,
                 .l = 1665, .a = 795, .font = {"Arial", 26.25, true}, .sfondo = 0xC0C0C0});
    t.push_back({.nome = "Label10", .padre = "Frame2", .testo = "tempo", .x = 1890, .y = p.l10Y, .l = 1215,
                 .a = 435, .font = {"Arial", 18, true}, .testoColore = 0xFFFFFF});
    t.push_back({.nome = "Label1", .padre = "Frame2", .x = p.l1X, .y = p.l1Y, .l = 1455, .a = 600,
                 .font = {"Arial", 24, true}, .testoColore = 0xFFFFFF});
    t.push_back({.nome = "Label11", .padre = "Frame2", .testo = " domande fatte", .x = p.l11X, .y = p.l11Y,
                 .l = 2985, .a = 435, .font = {"Arial", 18, true}, .testoColore = 0x00FFFF});
    t.push_back({.nome = "Label2", .padre = "Frame2", .x = p.l2X, .y = 90, .l = 855, .a = 600,
                 .font = {"Arial", 24, true}, .testoColore = 0x00FFFF});
    t.push_back({.nome = "chiudi", .tipo = Tipo::Pulsante, .padre = "Frame2", .testo = "chiudi", .x = p.chX,
                 .y = p.chY, .l = p.chL, .a = p.chA, .font = {"Arial", 26.25, true}, .sfondo = 0xC0C0C0});
    return t;
}

}  // namespace motore
