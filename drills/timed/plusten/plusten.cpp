/*
 * Builds the plusten drill profile: a line reading box + number = 10, where the box stands in for
 * one of the two addends. profilo() fills a ProfiloEsercizio with the control table, the two
 * boxes, the time bands and two callbacks. alCarico disables both boxes. ponDomanda picks a side,
 * draws a number for the other addend, shows it, and sets the expected answer to 10 minus that
 * number. The only state kept between questions is each side's previous addend, in an Addendi
 * shared by every copy of ponDomanda.
 */
#include "plusten.h"

#include <memory>

namespace plusten {

using frame::Allinea;
using frame::Controllo;
using frame::Tipo;

namespace {

constexpr quint32 kCiano = 0xFFFF80;
constexpr quint32 kGialloChiaro = 0xC0FFFF;
constexpr quint32 kBianco = 0xFFFFFF;

// The question line inside frame1: each box lies over the label of its addend.
const Controllo kRiga[] = {
    {.nome = "Label3", .padre = "frame1", .testo = " ", .x = 720, .y = 540, .l = 1455, .a = 1150,
     .font = {"Arial", 48}, .sfondo = kCiano, .allinea = Allinea::Centro},
    {.nome = "Text1", .tipo = Tipo::Casella, .padre = "frame1", .x = 675, .y = 540, .l = 1500, .a = 1140,
     .font = {"Arial", 48, true}, .testoColore = 0x0000FF, .sfondo = kBianco, .allinea = Allinea::Centro},
    {.nome = "Label4", .padre = "frame1", .testo = "+", .x = 2295, .y = 855, .l = 810, .a = 390,
     .font = {"Arial", 24, true}, .allinea = Allinea::Centro},
    {.nome = "Label5", .padre = "frame1", .x = 3195, .y = 540, .l = 1395, .a = 1150, .font = {"Arial", 48},
     .sfondo = kCiano, .allinea = Allinea::Centro},
    {.nome = "Text2", .tipo = Tipo::Casella, .padre = "frame1", .x = 3195, .y = 540, .l = 1410, .a = 1185,
     .font = {"Arial", 48, true}, .testoColore = 0x0000FF, .sfondo = kBianco, .allinea = Allinea::Centro},
    {.nome = "Label6", .padre = "frame1", .testo = "=", .x = 4800, .y = 864, .l = 492, .a = 396,
     .font = {"Arial", 24, true}},
    {.nome = "Label24", .padre = "frame1", .testo = "10", .x = 5130, .y = 540, .l = 2445, .a = 1185,
     .font = {"Arial", 48, true}, .sfondo = kGialloChiaro, .allinea = Allinea::Centro},
    {.nome = "Label18", .padre = "frame1", .testo = "ADDENDO 1°", .x = 840, .y = 1935,
     .font = {"Arial", 9.75, true}, .sfondo = kCiano, .adatta = true},
    {.nome = "Label22", .padre = "frame1", .testo = "ADDENDO 2°", .x = 3300, .y = 1935,
     .font = {"Arial", 9.75, true}, .sfondo = kCiano, .adatta = true},
    {.nome = "Label23", .padre = "frame1", .testo = "SOMMA", .x = 5970, .y = 1935,
     .font = {"Arial", 9.75, true}, .testoColore = 0xFF0000, .sfondo = kGialloChiaro, .adatta = true},
};

// The addend shown on each side at its previous question (none: 0).
struct Addendi {
    std::optional<int> destroPrecedente;    // shown when the first addend is missing
    std::optional<int> sinistroPrecedente;  // shown when the second addend is missing
};

}  // namespace

motore::ProfiloEsercizio profilo() {
    motore::ProfiloEsercizio p;
    p.disegno = motore::Disegno::Formtabellina2;
    p.controlli = kRiga;
    // the box that took the last answer keeps it until the next Via
    p.caselle = {{.nome = QStringLiteral("Text1"), .svuotaAFine = {}},
                 {.nome = QStringLiteral("Text2"), .svuotaDopoPremio = true, .svuotaAFine = {}}};
    p.limiteDomande = 9;
    // Bands of the series time in seconds, with inclusive bounds; the last band has no upper end.
    // The tests put 30.9 in the first band and 31.0 in the second, so only whole seconds count.
    p.fasce = {{{0, 30}, {31, 40}, {41, 55}, {56, std::nullopt}}};
    p.titolo = QStringLiteral("plusten");
    p.nascondiLabel7AdOgniSerie = true;
    // With both boxes disabled at load, an Enter before the first Via has nothing to judge.
    p.alCarico = [](motore::FormEsercizio& f) {
        f.casella(0)->setEnabled(false);
        f.casella(1)->setEnabled(false);
    };
    // Held through a shared_ptr so the history outlives profilo(): the lambda keeps its own copy
    // of the pointer.
    auto a = std::make_shared<Addendi>();
    p.ponDomanda = [a](motore::FormEsercizio& f) {
        // A value of 1 asks for the first addend; any other value takes the second-addend branch
        // below.
        const int lato = motore::estrai(2, 1);
        auto* l3 = f.etichetta(QStringLiteral("Label3"));
        if (lato == 1) {
            int n;
            // Draws again until n differs from this side's previous addend. Before a side's first
            // question the comparison is with 0, so 0 is rejected then. For example, if the
            // previous addend was 4, a draw of 4 is redrawn.
            do n = motore::estrai(10);
            while (n == a->destroPrecedente.value_or(0));
            a->destroPrecedente = n;
            f.scrivi(QStringLiteral("Label5"), n);
            // Label3 is hidden as well because Text1 covers it. Box 0 shown with Label5 known
            // reads ? + n = 10.
            f.casella(1)->hide();
            l3->hide();
            f.casella(0)->show();
            // For example, n = 4 makes 6 the expected answer.
            f.stato.rispostaAttesa = 10 - n;
            return motore::Domanda{0, {}};
        }
        int n;
        do n = motore::estrai(10);
        while (n == a->sinistroPrecedente.value_or(0));
        a->sinistroPrecedente = n;
        // Label5 keeps the text left by an earlier side-1 question, since Text2 covers it. Label3
        // must be shown again because a side-1 question hid it.
        f.scrivi(QStringLiteral("Label3"), n);
        f.casella(0)->hide();
        f.casella(1)->show();
        l3->show();
        f.stato.rispostaAttesa = 10 - n;
        return motore::Domanda{1, {}};
    };
    return p;
}

}  // namespace plusten
