/*
 * Builds the square-root drill's profile from moltdiv's shared profile, with this title, series
 * length, time bands and root row. It then sets the start text, hides Label7 at each series and
 * installs a generator that draws a root, shows its square and stores the root as the answer.
 */
#include "squareroot.h"

#include "operazioni.h"

#include <memory>

namespace squareroot {

using frame::Allinea;
using frame::Controllo;
using frame::Tipo;

namespace {

// The title also names the records file.
const QString kTitolo = QStringLiteral("squareroot");

constexpr quint32 kNavy = 0x400000;
constexpr frame::Font kNome{"Arial", 9.75, true};

// The root sign "V" with its index "2" and its bar over the radicand; no
// step writes or clears them.
const Controllo kRiga[] = {
    {.nome = "frame1", .tipo = Tipo::Cornice, .x = 1080, .y = 990, .l = 7470, .a = 2520,
     .font = {"Arial", 21.75, true}, .sfondo = motore::tinte::fondo, .bordo = true},
    {.nome = "Label4", .padre = "frame1", .testo = "V", .x = 225, .y = 495, .font = {"Arial", 99.75},
     .adatta = true},
    {.nome = "Label5", .padre = "frame1", .testo = "2", .x = 540, .y = 450, .font = {"Arial", 20.25, true},
     .testoColore = kNavy, .adatta = true},
    {.nome = "Label22", .padre = "frame1", .x = 1350, .y = 765, .l = 2895, .a = 105, .sfondo = kNavy},
    {.nome = "Label3", .padre = "frame1", .x = 1665, .y = 990, .l = 2475, .a = 1125, .font = {"Arial", 48, true},
     .sfondo = 0x9AB0BE, .allinea = Allinea::Centro},
    {.nome = "Label6", .padre = "frame1", .testo = "=", .x = 4365, .y = 1035, .font = {"Arial", 48, true},
     .adatta = true},
    {.nome = "Text3", .tipo = Tipo::Casella, .padre = "frame1", .x = 5085, .y = 990, .l = 1800, .a = 1095,
     .font = {"Arial", 48, true}, .testoColore = 0x0000FF, .sfondo = 0xC0FFFF, .allinea = Allinea::Centro},
    {.nome = "Label18", .padre = "frame1", .testo = "RADICANDO", .x = 1665, .y = 2160, .font = kNome,
     .adatta = true},
    {.nome = "Label23", .padre = "frame1", .testo = "RADICE (risultato)", .x = 5085, .y = 2160, .font = kNome,
     .adatta = true},
};

}  // namespace

motore::ProfiloEsercizio profilo() {
    // 9 is one less than the right answers in a series, so a series takes ten; the bands split
    // series times in seconds, the last one open-ended.
    motore::ProfiloEsercizio p = moltdiv::profiloSottrazione(
        kTitolo, 9, {{{0, 29}, {30, 40}, {41, 60}, {61, std::nullopt}}}, kRiga);
    p.avvio = motore::testi::avvioInvio;
    p.nascondiLabel7AdOgniSerie = true;
    p.etichetteAFine = {QStringLiteral("Label3")};  // the index "2" stays
    auto precedente = std::make_shared<qint64>(0);  // empty: 0
    // The shared pointer lets every copy of this lambda see the same previous root, so the draw
    // repeats until it differs from the last question's; since it starts at 0, the first root is
    // never 0.
    p.ponDomanda = [precedente](motore::FormEsercizio& f) {
        qint64 radice;
        do radice = motore::estrai(13);
        while (radice == *precedente);
        *precedente = radice;
        // Example: a root of 12 writes 144 here, and 12 becomes the expected answer.
        f.scrivi(QStringLiteral("Label3"), radice * radice);
        f.stato.rispostaAttesa = static_cast<double>(radice);
        return motore::Domanda{};
    };
    return p;
}

}  // namespace squareroot
