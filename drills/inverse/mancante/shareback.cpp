/*
 * Builds the division drill, dividend : divisor = quotient, on the Formtabellina2 design. righe
 * moves the engine's rows and appends the equation row once. profilo sets up the boxes so that a
 * right dividend or divisor is emptied after the praise. It then fills in the series length, bands
 * and pauses. The operation draws the divisor, then the dividend, and keeps only exact divisions.
 * mancante::completa installs the shared hooks, with a fresh Termine for the previous terms.
 */
#include "shareback.h"

#include "mancante.h"

namespace shareback {

using frame::Allinea;
using frame::Controllo;
using frame::Tipo;

namespace {

constexpr quint32 kRosso = 0x0000FF;
constexpr quint32 kBlu = 0xFF0000;
constexpr quint32 kRosa = 0xC0C0FF;
constexpr quint32 kVerdino = 0xC0FFC0;
constexpr quint32 kGiallino = 0xC0FFFF;

// dividend : divisor = quotient; each box lies over the label of its term.
const Controllo kRiga[] = {
    {.nome = "Label3", .padre = "frame1", .testo = " ", .x = 720, .y = 540, .l = 1455, .a = 1150,
     .font = {"Arial", 48}, .sfondo = 0xA9AAE4, .allinea = Allinea::Centro},
    {.nome = "Label4", .padre = "frame1", .testo = ":", .x = 2520, .y = 630, .l = 270, .a = 840,
     .font = {"Arial", 36, true}},
    {.nome = "Label5", .padre = "frame1", .x = 3195, .y = 540, .l = 1395, .a = 1150, .font = {"Arial", 48},
     .sfondo = kVerdino, .allinea = Allinea::Centro},
    {.nome = "Label6", .padre = "frame1", .testo = "=", .x = 4800, .y = 864, .l = 492, .a = 396,
     .font = {"Arial", 24, true}},
    {.nome = "Label24", .padre = "frame1", .x = 5355, .y = 540, .l = 1410, .a = 1140,
     .font = {"Arial", 48, true}, .sfondo = kGiallino, .allinea = Allinea::Centro},
    {.nome = "Text1", .tipo = Tipo::Casella, .padre = "frame1", .x = 675, .y = 540, .l = 1500, .a = 1140,
     .font = {"Arial", 48, true}, .testoColore = kRosso, .sfondo = kRosa, .allinea = Allinea::Centro},
    {.nome = "Text2", .tipo = Tipo::Casella, .padre = "frame1", .x = 3150, .y = 540, .l = 1455, .a = 1140,
     .font = {"Arial", 48, true}, .testoColore = kRosso, .sfondo = kVerdino, .allinea = Allinea::Centro},
    {.nome = "Text3", .tipo = Tipo::Casella, .padre = "frame1", .x = 5355, .y = 495, .l = 1455, .a = 1185,
     .font = {"Arial", 48, true}, .testoColore = kRosso, .sfondo = kGiallino, .allinea = Allinea::Centro},
    {.nome = "Label18", .padre = "frame1", .testo = "DIVIDENDO", .x = 900, .y = 1935, .l = 1095, .a = 240,
     .font = {"Arial", 9.75, true}, .sfondo = kRosa, .allinea = Allinea::Centro, .adatta = true},
    {.nome = "Label22", .padre = "frame1", .testo = "DIVISORE", .x = 3435, .y = 1935, .l = 930, .a = 240,
     .font = {"Arial", 9.75, true}, .sfondo = kVerdino, .allinea = Allinea::Centro, .adatta = true},
    {.nome = "Label23", .padre = "frame1", .testo = "QUOZIENTE", .x = 5520, .y = 1935, .l = 1125, .a = 240,
     .font = {"Arial", 9.75, true}, .testoColore = kBlu, .sfondo = kGiallino, .allinea = Allinea::Centro,
     .adatta = true},
};

// Built on the first call and shared by every later profilo call.
const std::vector<Controllo>& righe() {
    static const std::vector<Controllo> v = mancante::spostati(
        motore::Disegno::Formtabellina2,
        {{"frame1", 1845, 1305, 7335, 2385},
         {"lbricomincia", 0, 0},
         {"Label15_0", 7965, 4275},
         {"Label15_1", 7965, 4905},
         {"Label15_2", 7965, 5490},
         {"Label15_3", 7965, 6120},
         {"Label17", 8370, 4275},
         {"Label19", 8370, 4905},
         {"Label20", 8370, 5490},
         {"Label21", 8370, 6120},
         {"chiudi", 9090, 45},
         {"Label1", 3465, 90}}, kRiga);
    return v;
}

}  // namespace

motore::ProfiloEsercizio profilo() {
    motore::ProfiloEsercizio p;
    p.disegno = motore::Disegno::Formtabellina2;
    p.controlli = righe();
    // a right dividend or divisor empties its box after the praise; the
    // last answer of a series empties the dividend and divisor boxes, or
    // the quotient box
    const QStringList primi = {QStringLiteral("Text1"), QStringLiteral("Text2")};
    // If the last answer lands in Text1 or Text2, both of those boxes are emptied; if it lands in
    // Text3, only Text3 is. The second array empties only the first two boxes after the praise
    // pause.
    p.caselle = mancante::caselle({primi, primi, {QStringLiteral("Text3")}}, {true, true, false});
    p.limiteDomande = 9;
    // A 36-second series, for example, falls in the second band, whose bound is 50 inclusive.
    p.fasce = {{{0, 35}, {36, 50}, {51, 70}, {71, std::nullopt}}};
    p.titolo = QStringLiteral("shareback");
    p.attesaErrore = 2.0;
    // A wrong answer pauses for 2 seconds, this time with the events flag true.
    p.attesaErroreConEventi = true;
    p.nascondiLabel7AdOgniSerie = true;
    p.avvio = motore::testi::avvio;
    p.recordInFondo = true;

    mancante::Operazione op;
    // divisor 1 to 10; dividend 0 to 9, or 1 to 10 when the divisor is
    // covered; the division is exact
    op.estrai = [](int k) {
        mancante::Termini t;
        // The divisor is drawn first and is 1 to 10 according to the comment above, so it is never
        // 0 for the % and / below.
        t.b = motore::estrai(10, 1);
        // A covered divisor never has a 0 dividend, since 0 divided by any divisor is 0 and no
        // single divisor would be the answer.
        t.a = k == mancante::secondo ? motore::estrai(10, 1) : motore::estrai(10);
        return t;
    };
    // Only exact divisions pass: 6 and 4 is redrawn, while 6 and 3 is kept. The tests count 33
    // such questions with the dividend or quotient covered and 27 with the divisor covered.
    op.accetta = [](int, const mancante::Termini& t) { return t.a % t.b == 0; };
    // Integer division is exact here because the condition above has already ruled out any
    // remainder.
    op.risultato = [](const mancante::Termini& t) { return static_cast<qint64>(t.a / t.b); };
    op.suoni = {QStringLiteral("Calcola_dividendo"), QStringLiteral("Calcola_divisore"),
                QStringLiteral("Calcola_quoziente")};
    // Each profile gets its own Termine, so the first question is compared against empty terms.
    mancante::completa(p, op, std::make_shared<mancante::Termine>());
    return p;
}

}  // namespace shareback
