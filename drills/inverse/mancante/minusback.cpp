/*
 * Builds the subtraction drill, A - B = C, on the Formtabellina2 design. righe moves the engine's
 * rows and appends the equation row, building the list once. profilo fills in the series length,
 * time bands, pauses and prompts. It then supplies an operation that draws B and A from 0 to 9 and
 * keeps only A greater than B. mancante::completa adds the shared draw and question hooks, with a
 * fresh Termine that holds the previous question's terms.
 */
#include "minusback.h"

#include "mancante.h"

namespace minusback {

using frame::Allinea;
using frame::Controllo;
using frame::Tipo;

namespace {

constexpr quint32 kRosso = 0x0000FF;
constexpr quint32 kBlu = 0xFF0000;
constexpr quint32 kRosa = 0xC0C0FF;
constexpr quint32 kPesca = 0xC0E0FF;
constexpr quint32 kGiallino = 0xC0FFFF;

// A _ B = C; each box lies over the label of its number.
const Controllo kRiga[] = {
    {.nome = "Label3", .padre = "frame1", .testo = " ", .x = 720, .y = 540, .l = 1455, .a = 1150,
     .font = {"Arial", 48}, .sfondo = kRosa, .allinea = Allinea::Centro},
    {.nome = "Label4", .padre = "frame1", .testo = "_", .x = 2430, .y = 315, .l = 420, .a = 840,
     .font = {"Arial", 36, true}},
    {.nome = "Label5", .padre = "frame1", .x = 3195, .y = 540, .l = 1395, .a = 1150, .font = {"Arial", 48},
     .sfondo = kPesca, .allinea = Allinea::Centro},
    {.nome = "Label6", .padre = "frame1", .testo = "=", .x = 4800, .y = 864, .l = 492, .a = 396,
     .font = {"Arial", 24, true}},
    {.nome = "Label24", .padre = "frame1", .x = 5355, .y = 540, .l = 1410, .a = 1140,
     .font = {"Arial", 48, true}, .sfondo = kGiallino, .allinea = Allinea::Centro},
    {.nome = "Text1", .tipo = Tipo::Casella, .padre = "frame1", .x = 675, .y = 495, .l = 1500, .a = 1230,
     .font = {"Arial", 48, true}, .testoColore = kRosso, .sfondo = kRosa, .allinea = Allinea::Centro},
    {.nome = "Text2", .tipo = Tipo::Casella, .padre = "frame1", .x = 3105, .y = 495, .l = 1500, .a = 1230,
     .font = {"Arial", 48, true}, .testoColore = kRosso, .sfondo = kPesca, .allinea = Allinea::Centro},
    {.nome = "Text3", .tipo = Tipo::Casella, .padre = "frame1", .x = 5310, .y = 495, .l = 2490, .a = 1230,
     .font = {"Arial", 48, true}, .testoColore = kRosso, .sfondo = kGiallino, .allinea = Allinea::Centro},
    {.nome = "Label18", .padre = "frame1", .testo = "MINUENDO", .x = 870, .y = 1935,
     .font = {"Arial", 9.75, true}, .sfondo = kRosa, .adatta = true},
    {.nome = "Label22", .padre = "frame1", .testo = "SOTTRAENDO", .x = 3330, .y = 1935,
     .font = {"Arial", 9.75, true}, .sfondo = kPesca, .adatta = true},
    {.nome = "Label23", .padre = "frame1", .testo = "DIFFERENZA", .x = 5520, .y = 1935,
     .font = {"Arial", 9.75, true}, .testoColore = kBlu, .sfondo = kGiallino, .adatta = true},
};

// The row list is built on the first call and reused by every later call.
const std::vector<Controllo>& righe() {
    static const std::vector<Controllo> v = mancante::spostati(
        motore::Disegno::Formtabellina2,
        {{"lbricomincia", 0, 0, 12345, 795},
         {"frame1", 1845, 1305, 8055, 2385},
         {"Label15_0", 8010, 4095},
         {"Label15_1", 8010, 4725},
         {"Label15_2", 8010, 5310},
         {"Label15_3", 8010, 5985},
         {"Label17", 8460, 4095},
         {"Label19", 8460, 4725},
         {"Label20", 8460, 5310},
         {"Label21", 8460, 5985},
         {"CmdPrimato", 225, 7110},
         {"Label1", 3420, 90},
         {"Label10", 1890, 180},
         {"chiudi", 9045, 45}}, kRiga);
    return v;
}

}  // namespace

motore::ProfiloEsercizio profilo() {
    motore::ProfiloEsercizio p;
    p.disegno = motore::Disegno::Formtabellina2;
    // The profile takes its own copy of the cached rows.
    p.controlli = righe();
    // the box that took the last answer keeps it until the next question
    p.caselle = mancante::caselle({QStringList{}, QStringList{}, QStringList{}});
    // According to the tests, a series is limiteDomande + 1 right answers, here 5.
    p.limiteDomande = 4;
    // The bands' upper bounds are in seconds and the last band is open; a 30-second series falls
    // in the second band.
    p.fasce = {{{0, 25}, {26, 45}, {46, 70}, {71, std::nullopt}}};
    p.titolo = QStringLiteral("minusback");
    // A wrong answer pauses for 3 seconds; the false flag is the same one the tests call
    // attesaConEventi.
    p.attesaErrore = 3.0;
    p.attesaErroreConEventi = false;
    p.testoRecord = motore::testi::recordAttuale1;
    p.nascondiLabel7AdOgniSerie = false;
    p.avvio = motore::testi::avvio;
    // the record step comes before the closing prompt
    p.recordInFondo = false;

    mancante::Operazione op;
    // The covered number is ignored: every question draws B first, then A, each from 0 to 9.
    op.estrai = [](int) {
        mancante::Termini t;
        t.b = motore::estrai(10);
        t.a = motore::estrai(10);
        return t;
    };
    // A must exceed B, so the difference is at least 1; 5 and 4 give 1, while equal terms are
    // redrawn. A therefore lies between 1 and 9.
    op.accetta = [](int, const mancante::Termini& t) { return t.a > t.b; };
    // A is widened before subtracting to match the qint64 result.
    op.risultato = [](const mancante::Termini& t) { return static_cast<qint64>(t.a) - t.b; };
    op.suoni = {QStringLiteral("calcola_minuendo"), QStringLiteral("calcola_sottraendo"),
                QStringLiteral("calcola_differenza")};
    // Each profile gets its own Termine, so a new run starts with no previous terms.
    mancante::completa(p, op, std::make_shared<mancante::Termine>());
    return p;
}

}  // namespace minusback
