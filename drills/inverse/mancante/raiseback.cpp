#include "raiseback.h"

#include "mancante.h"

#include <cmath>

namespace raiseback {

using frame::Allinea;
using frame::Controllo;
using frame::Tipo;

namespace {

constexpr quint32 kBlu = 0xFF0000;
constexpr quint32 kRosa = 0xC0C0FF;
constexpr quint32 kVerdino = 0xC0FFC0;
constexpr quint32 kGiallino = 0xC0FFFF;

// The base with its small raised exponent = the power; each box lies over
// the label of its number. No sign: Label4 stays hidden.
const Controllo kRiga[] = {
    {.nome = "Label3", .padre = "frame1", .testo = " ", .x = 600, .y = 960, .l = 975, .a = 915,
     .font = {"Arial", 27.75}, .sfondo = kRosa, .allinea = Allinea::Destra},
    {.nome = "Label5", .padre = "frame1", .testo = "3", .x = 1680, .y = 480, .l = 375, .a = 495,
     .font = {"Arial", 18}, .sfondo = kVerdino},
    {.nome = "Label22", .padre = "frame1", .testo = "ESPONENTE", .x = 2340, .y = 600,
     .font = {"Arial", 9.75, true}, .sfondo = kVerdino, .adatta = true},
    {.nome = "Label18", .padre = "frame1", .testo = "BASE", .x = 810, .y = 2040, .font = {"Arial", 9.75, true},
     .sfondo = kRosa, .adatta = true},
    {.nome = "Label6", .padre = "frame1", .testo = "=", .x = 3480, .y = 1200, .l = 492, .a = 396,
     .font = {"Arial", 24, true}},
    {.nome = "Label24", .padre = "frame1", .x = 4185, .y = 900, .l = 1290, .a = 900, .font = {"Arial", 27.75},
     .sfondo = kGiallino},
    {.nome = "Label23", .padre = "frame1", .testo = "POTENZA", .x = 4545, .y = 2025,
     .font = {"Arial", 9.75, true}, .testoColore = kBlu, .sfondo = kGiallino, .adatta = true},
    {.nome = "Label4", .padre = "frame1", .x = 6915, .y = 1530, .l = 270, .a = 840, .font = {"Arial", 36, true},
     .visibile = false},
    {.nome = "Text1", .tipo = Tipo::Casella, .padre = "frame1", .x = 405, .y = 855, .l = 1260, .a = 1035,
     .font = {"Arial", 27.75}, .sfondo = kRosa, .allinea = Allinea::Destra},
    {.nome = "Text2", .tipo = Tipo::Casella, .padre = "frame1", .x = 1665, .y = 450, .l = 630, .a = 525,
     .font = {"Arial", 18}, .sfondo = kVerdino},
    {.nome = "Text3", .tipo = Tipo::Casella, .padre = "frame1", .x = 3915, .y = 900, .l = 2865, .a = 945,
     .font = {"Arial", 27.75}, .sfondo = kGiallino, .allinea = Allinea::Centro},
};

const std::vector<Controllo>& righe() {
    static const std::vector<Controllo> v = mancante::spostati(
        motore::Disegno::Formtabellina2,
        {{"lbricomincia", 0, 0, 12345, 1110},
         {"frame1", 1575, 1305, 7335, 2385},
         {"Label9", 3330, 3735},
         {"Label15_0", 7965, 4140},
         {"Label15_1", 7965, 4680},
         {"Label15_2", 7965, 5265},
         {"Label15_3", 7965, 5850},
         {"Label17", 8370, 4140},
         {"Label19", 8385, 4680},
         {"Label20", 8385, 5265},
         {"Label21", 8385, 5850},
         {"CmdPrimato", 225, 7110},
         {"Frame2", 45, 8280},
         {"Via", 45, 105, 1665, 735},
         {"Label1", 3375, 90}}, kRiga);
    return v;
}

// base raised to the exponent, exactly (small whole numbers)
qint64 potenza(int base, int esponente) {
    qint64 p = 1;
    for (int i = 0; i < esponente; ++i) p *= base;
    return p;
}

}  // namespace

motore::ProfiloEsercizio profilo() {
    motore::ProfiloEsercizio p;
    p.disegno = motore::Disegno::Formtabellina2;
    p.controlli = righe();
    p.caselle = mancante::caselle({QStringList{QStringLiteral("Text1")}, QStringList{QStringLiteral("Text2")},
                                   QStringList{QStringLiteral("Text3")}});
    p.limiteDomande = 9;
    p.fasce = {{{0, 40}, {41, 60}, {61, 80}, {81, std::nullopt}}};
    p.titolo = QStringLiteral("raiseback");
    p.attesaErrore = 2.0;
    p.attesaErroreConEventi = false;
    p.nascondiLabel7AdOgniSerie = true;
    p.avvio = QStringLiteral("Per incominciare clicca sul tasto VIA.");
    p.recordInFondo = true;

    auto termini = std::make_shared<mancante::Termine>();
    mancante::Operazione op;
    // the exponent 0 to 3 (1 to 4 when it is covered), the base 0 to 9
    op.estrai = [](int k) {
        mancante::Termini t;
        t.b = k == mancante::secondo ? motore::estrai(4, 1) : motore::estrai(4);
        t.a = motore::estrai(10);
        return t;
    };
    op.accetta = [](int k, const mancante::Termini& t) {
        if (t.a + t.b <= 0 || potenza(t.a, t.b) > 150) return false;
        // a question with one answer only: a covered base needs an exponent
        // of at least 1 (any base to the 0 is 1), a covered exponent a base
        // of at least 2 (every power of 1 is 1, every positive one of 0 is 0)
        if (k == mancante::primo) return t.b >= 1;
        if (k == mancante::secondo) return t.a >= 2;
        return true;
    };
    op.risultato = [](const mancante::Termini& t) { return potenza(t.a, t.b); };
    op.suoni = {QStringLiteral("calcola_base"), QStringLiteral("calcola_esponente"),
                QStringLiteral("calcola_potenza")};

    // A covered base or exponent is right when it gives the same power; a
    // value that is not whole (read exactly), or whose power is not
    // finite, is wrong.
    p.giusta = [termini](motore::FormEsercizio& f, int casella, const frame::risposte::Decimale& letto) {
        const std::optional<qint64> intero = letto.intero();
        if (!intero) return false;
        const double n = static_cast<double>(*intero);
        const double base = termini->attuale.a;
        const double esponente = termini->attuale.b;
        const double atteso = std::pow(base, esponente);
        double dato = n;
        if (casella == 0)
            dato = std::pow(n, esponente);
        else if (casella == 1)
            dato = std::pow(base, n);
        else
            return frame::risposte::uguale(letto, f.stato.rispostaAttesa);
        return std::isfinite(dato) && dato == atteso;
    };
    mancante::completa(p, op, termini);
    return p;
}

}  // namespace raiseback
