/*
 * Builds the profile for a multiplication drill where one of factor, factor or product is covered
 * and must be typed in. A fixed table of labels and three input boxes (Text1, Text2, Text3) is
 * merged with shared controls moved to new spots, and this becomes the profile's control list. The
 * remaining settings are filled in, and an Operazione is built with term drawing, the product rule
 * and one sound per box. That Operazione is passed to mancante::completa to finish the profile.
 */
#include "timesback.h"

#include "mancante.h"

namespace timesback {

using frame::Allinea;
using frame::Controllo;
using frame::Tipo;

namespace {

constexpr quint32 kRosso = 0x0000FF;
constexpr quint32 kBlu = 0xFF0000;
constexpr quint32 kAzzurrino = 0xFFC0C0;
constexpr quint32 kPesca = 0xC0E0FF;
constexpr quint32 kGiallino = 0xC0FFFF;

// A X B = C; each box lies over the label of its number.
const Controllo kRiga[] = {
    {.nome = "Label3", .padre = "frame1", .testo = " ", .x = 720, .y = 540, .l = 1455, .a = 1150,
     .font = {"Arial", 48}, .sfondo = kAzzurrino, .allinea = Allinea::Centro},
    {.nome = "Label4", .padre = "frame1", .testo = "X", .x = 2400, .y = 720, .font = {"Arial", 36, true},
     .adatta = true},
    {.nome = "Label5", .padre = "frame1", .x = 3195, .y = 540, .l = 1395, .a = 1150, .font = {"Arial", 48},
     .sfondo = kAzzurrino, .allinea = Allinea::Centro},
    {.nome = "Label6", .padre = "frame1", .testo = "=", .x = 4800, .y = 864, .l = 492, .a = 396,
     .font = {"Arial", 24, true}},
    {.nome = "Label24", .padre = "frame1", .x = 5355, .y = 540, .l = 1410, .a = 1140,
     .font = {"Arial", 48, true}, .sfondo = kGiallino, .allinea = Allinea::Centro},
    {.nome = "Text1", .tipo = Tipo::Casella, .padre = "frame1", .x = 675, .y = 540, .l = 1500, .a = 1140,
     .font = {"Arial", 48, true}, .testoColore = kRosso, .sfondo = kAzzurrino, .allinea = Allinea::Centro},
    {.nome = "Text2", .tipo = Tipo::Casella, .padre = "frame1", .x = 3195, .y = 540, .l = 1455, .a = 1140,
     .font = {"Arial", 48, true}, .testoColore = kRosso, .sfondo = kPesca, .allinea = Allinea::Centro},
    {.nome = "Text3", .tipo = Tipo::Casella, .padre = "frame1", .x = 5220, .y = 495, .l = 1815, .a = 1230,
     .font = {"Arial", 48, true}, .testoColore = kRosso, .sfondo = kGiallino, .allinea = Allinea::Centro},
    {.nome = "Label18", .padre = "frame1", .testo = "FATTORE 1°", .x = 870, .y = 1935,
     .font = {"Arial", 9.75, true}, .sfondo = kAzzurrino, .adatta = true},
    {.nome = "Label22", .padre = "frame1", .testo = "FATTORE 2°", .x = 3330, .y = 1935,
     .font = {"Arial", 9.75, true}, .sfondo = kPesca, .adatta = true},
    {.nome = "Label23", .padre = "frame1", .testo = "PRODOTTO", .x = 5520, .y = 1935,
     .font = {"Arial", 9.75, true}, .testoColore = kBlu, .sfondo = kGiallino, .adatta = true},
};

// The list is built on the first call only and kept in a function-local static. Each entry handed
// to spostati names a shared control and gives its new coordinates, in the same units as kRiga.
const std::vector<Controllo>& righe() {
    static const std::vector<Controllo> v = mancante::spostati(
        motore::Disegno::Formtabellina2,
        {{"lbricomincia", 0, 0, 12345, 795},
         {"frame1", 1845, 1305, 7605, 2385},
         {"Label15_0", 7965, 4095},
         {"Label15_1", 7965, 4725},
         {"Label15_2", 7965, 5355},
         {"Label15_3", 7965, 6075},
         {"Label17", 8370, 4095},
         {"Label19", 8370, 4725},
         {"Label20", 8370, 5355},
         {"Label21", 8370, 6075},
         {"CmdPrimato", 180, 7110, 11610, 888},
         {"chiudi", 9090, 45, 2850, 795}}, kRiga);
    return v;
}

}  // namespace

motore::ProfiloEsercizio profilo() {
    motore::ProfiloEsercizio p;
    p.disegno = motore::Disegno::Formtabellina2;
    // This copies the cached list, so changes made to one profile's controls never reach the
    // static.
    p.controlli = righe();
    // Each box gets its own list, in the order factor 1, factor 2, product, the same order as the
    // sounds in op.suoni.
    p.caselle = mancante::caselle({QStringList{QStringLiteral("Text1")}, QStringList{QStringLiteral("Text2")},
                                   QStringList{QStringLiteral("Text3")}});
    p.limiteDomande = 4;
    // Four bands with no gaps from 0 upward, where the last has no upper bound. A value of 30
    // falls in the second band, and anything from 61 up falls in the last.
    p.fasce = {{{0, 25}, {26, 40}, {41, 60}, {61, std::nullopt}}};
    p.titolo = QStringLiteral("timesback");
    p.attesaErrore = 2.0;
    p.attesaErroreConEventi = false;
    p.testoRecord = motore::testi::recordAttuale1;
    p.nascondiLabel7AdOgniSerie = false;
    p.avvio = motore::testi::avvio;
    p.recordInFondo = true;

    mancante::Operazione op;
    // the factor beside a covered one is 1 to 10, so the covered factor
    // follows from the product
    op.estrai = [](int k) {
        mancante::Termini t;
        // When the first factor is covered, b is drawn with the extra argument 1 so a can be
        // worked out from the product. With b = 0 the product would be 0 for every a, so a could
        // not be found.
        t.b = k == mancante::primo ? motore::estrai(10, 1) : motore::estrai(10);
        t.a = k == mancante::secondo ? motore::estrai(10, 1) : motore::estrai(10);
        return t;
    };
    // Widening to qint64 before multiplying keeps the product from overflowing int.
    op.risultato = [](const mancante::Termini& t) { return static_cast<qint64>(t.a) * t.b; };
    op.suoni = {QStringLiteral("calcola_fattore1"), QStringLiteral("calcola_fattore2"),
                QStringLiteral("calcola_prodotto")};
    mancante::completa(p, op, std::make_shared<mancante::Termine>());
    return p;
}

}  // namespace timesback
