/*
 * Builds the timed-engine profile for one addition or subtraction level: the frame1 control rows,
 * the random draw of each question and the check of the typed answer. profilo picks the design and
 * row set by the operation, then wires two hooks that share one Operandi through a shared_ptr.
 * ponDomanda draws and shows the operands, and giusta later recomputes the expected result from
 * them, so before any draw giusta expects 0.
 */
#include "addsott.h"

#include "frame/risposte.h"

#include <memory>
#include <vector>

namespace addsott {

using frame::Allinea;
using frame::Controllo;
using frame::Tipo;

namespace {

constexpr quint32 kCiano = 0xFFFF80;        // addends and their names
constexpr quint32 kRosso = 0xC0C0FF;        // minuend side
constexpr quint32 kArancio = 0xC0E0FF;      // subtrahend side
constexpr quint32 kGialloChiaro = 0xC0FFFF; // answer box and its name
constexpr quint32 kBlu = 0xFF0000;

// frame1 as in the designs, in the drill's place.
Controllo cornice(const QRectF& r) {
    // frame1 has no padre, so it sits on the form; every other row built by rigaAddizione and
    // rigaSottrazione names it as padre, so its rectangle decides where they all land.
    return {.nome = "frame1", .tipo = Tipo::Cornice, .x = r.x(), .y = r.y(), .l = r.width(), .a = r.height(),
            .font = {"Arial", 21.75, true}, .sfondo = motore::tinte::fondo, .bordo = true};
}

Controllo risposta(const QRectF& r) {
    return {.nome = "Text3", .tipo = Tipo::Casella, .padre = "frame1", .x = r.x(), .y = r.y(), .l = r.width(),
            .a = r.height(), .font = {"Times New Roman", 48}, .testoColore = kBlu, .sfondo = kGialloChiaro,
            .allinea = Allinea::Centro};
}

Controllo nome(const char* n, const char* testo, double x, double y, double l, quint32 sfondo,
               quint32 colore = 0x000000) {
    return {.nome = n, .padre = "frame1", .testo = testo, .x = x, .y = y, .l = l, .a = 240,
            .font = {"Arial", 9.75, true}, .testoColore = colore, .sfondo = sfondo, .allinea = Allinea::Centro,
            .adatta = true};
}

// Label3 and Label5 get no text here because ponDomanda writes the operands into them; only
// frame1, Text3 and Label23's place come from the level.
std::vector<Controllo> rigaAddizione(const Livello& l) {
    const QPointF n = l.nomeRisultato;
    return {
        cornice(l.cornice),
        {.nome = "Label3", .padre = "frame1", .x = 720, .y = 540, .l = 1455, .a = 1150, .font = {"Arial", 48},
         .sfondo = kCiano, .allinea = Allinea::Centro},
        {.nome = "Label4", .padre = "frame1", .testo = testi::piu, .x = 2295, .y = 855, .l = 810, .a = 390,
         .font = {"Arial", 24, true}, .allinea = Allinea::Centro},
        {.nome = "Label5", .padre = "frame1", .x = 3195, .y = 540, .l = 1395, .a = 1150, .font = {"Arial", 48},
         .sfondo = kCiano, .allinea = Allinea::Centro},
        {.nome = "Label6", .padre = "frame1", .testo = testi::uguale, .x = 4800, .y = 864, .l = 492, .a = 396,
         .font = {"Arial", 24, true}},
        risposta(l.risposta),
        nome("Label18", testi::addendo1, 840, 1935, 1215, kCiano),
        nome("Label22", testi::addendo2, 3300, 1935, 1200, kCiano),
        nome("Label23", testi::somma, n.x(), n.y(), 765, kGialloChiaro, kBlu),
    };
}

// Uses the same names and places as the addition row, except Label4, which is taller (840 against
// 390) and set in 36 point, and the colours and captions of the two operand sides.
std::vector<Controllo> rigaSottrazione(const Livello& l) {
    const QPointF n = l.nomeRisultato;
    return {
        cornice(l.cornice),
        {.nome = "Label3", .padre = "frame1", .x = 720, .y = 540, .l = 1455, .a = 1150, .font = {"Arial", 48},
         .sfondo = kRosso, .allinea = Allinea::Centro},
        {.nome = "Label4", .padre = "frame1", .testo = testi::meno, .x = 2295, .y = 405, .l = 810, .a = 840,
         .font = {"Arial", 36, true}, .allinea = Allinea::Centro},
        {.nome = "Label5", .padre = "frame1", .x = 3195, .y = 540, .l = 1395, .a = 1150, .font = {"Arial", 48},
         .sfondo = kArancio, .allinea = Allinea::Centro},
        {.nome = "Label6", .padre = "frame1", .testo = testi::uguale, .x = 4800, .y = 864, .l = 492, .a = 396,
         .font = {"Arial", 24, true}},
        risposta(l.risposta),
        nome("Label18", testi::minuendo, 915, 1935, 1065, kRosso),
        nome("Label22", testi::sottraendo, 3225, 1935, 1350, kArancio),
        nome("Label23", testi::differenza, n.x(), n.y(), 1215, kGialloChiaro, kBlu),
    };
}

// The feedback label in another place (the rest as in the designs).
Controllo feedback(const QPointF& p) {
    return {.nome = "Label9", .x = p.x(), .y = p.y(), .l = 4455, .a = 1095, .font = {"Arial", 48},
            .testoColore = 0x0000FF, .allinea = Allinea::Centro};
}

// The open question and the previous one (none until the first draw,
// which compares as 0). The previous pair outlives a series.
struct Operandi {
    qint16 primo = 0, secondo = 0;
    // Before the first draw both are empty, so value_or(0) makes a second operand of 0 count as a
    // repeat, and it is redrawn.
    std::optional<qint16> primoPrecedente, secondoPrecedente;
};

// The result is computed in int and then narrowed; a subtraction can go negative, which every
// difference level rejects through its minimo.
qint16 risultato(Operazione o, qint16 a, qint16 b) {
    return static_cast<qint16>(o == Operazione::Somma ? a + b : a - b);
}

}  // namespace

motore::ProfiloEsercizio profilo(const Livello& l) {
    motore::ProfiloEsercizio p;
    const bool somma = l.operazione == Operazione::Somma;
    p.disegno = somma ? motore::Disegno::Formtabellina2 : motore::Disegno::Formsottrazione;

    // The rows live as long as the profile's hooks, which hold them.
    auto righe = std::make_shared<std::vector<Controllo>>(somma ? rigaAddizione(l) : rigaSottrazione(l));
    // Only levels that set feedback append Label9, placed after the drill row.
    if (l.feedback) righe->push_back(feedback(*l.feedback));
    p.controlli = *righe;

    p.limiteDomande = l.limiteDomande;
    p.fasce = l.fasce;
    p.titolo = l.titolo;
    p.testoRecord = l.testoRecord;

    auto op = std::make_shared<Operandi>();
    // The lambda holds righe only to keep the row set alive; l is captured by copy, so the Livello
    // need not outlive the profile.
    p.ponDomanda = [l, op, righe](motore::FormEsercizio& f) {
        qint16 a, b;
        // Rejection draw: both operands are redrawn together until a pair passes every test, with
        // no bound on the tries. On minuseasy (0 to 10), 12 and 5 give 7 and pass, while 5 and 12
        // give -7 and are redrawn.
        for (;;) {
            a = static_cast<qint16>(motore::estrai(l.kPrimo, l.cPrimo));
            b = static_cast<qint16>(motore::estrai(l.kSecondo, l.cSecondo));
            if (b == op->secondoPrecedente.value_or(0)) continue;
            // This test runs only with primoDiverso; the second operand is always tested above.
            if (l.primoDiverso && a == op->primoPrecedente.value_or(0)) continue;
            const int r = risultato(l.operazione, a, b);
            if (r < l.minimo || r > l.massimo) continue;
            break;
        }
        // emplace returns the stored value, so each line sets the open operand and the previous
        // one to the same number, and the next draw compares against it.
        op->primo = op->primoPrecedente.emplace(a);
        op->secondo = op->secondoPrecedente.emplace(b);
        f.scrivi(QStringLiteral("Label3"), a);
        f.scrivi(QStringLiteral("Label5"), b);
        return motore::Domanda{};
    };
    // the expected answer is worked out from the open question at Enter
    p.giusta = [o = l.operazione, op](motore::FormEsercizio&, int, const frame::risposte::Decimale& letto) {
        // The int argument is ignored; for example, 13 and 5 in a subtraction expect 8, compared
        // with the decimal that was read.
        return frame::risposte::uguale(letto, risultato(o, op->primo, op->secondo));
    };
    return p;
}

}  // namespace addsott
