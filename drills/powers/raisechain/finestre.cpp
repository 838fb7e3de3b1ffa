/*
 * Describes the five question windows that kTipi lists as 2 to 6, and draws the numbers each
 * question uses. comuni builds the controls the windows share around an expression made from the
 * small builders; each kFormN lists a window's controls, and each kRigaN gives the order and role
 * in which dispostaRiga hands them to apici::componi. The genera functions draw numbers with
 * frame::estrai, pick the operators' order and return the label texts, the expected answer and the
 * help text. kTipi binds number, controls, row, caption names, retry text and generator, and
 * tipoFinestra picks an entry by window number.
 */
#include "finestre.h"

#include "testi.h"

#include "frame/estrazione.h"

namespace raisechain {

using apici::Ruolo;
using frame::Allinea;
using frame::Controllo;
using frame::Font;
using frame::Tipo;

namespace {

constexpr quint32 kRosso = 0x0000FF;
constexpr quint32 kBlu = 0xFF0000;
constexpr quint32 kMagenta = 0xFF00FF;
constexpr quint32 kRossoScuro = 0x0000C0;
constexpr quint32 kGrigio = 0x808080;
// Bases at 24 points and exponents at 12, so every exponent label is in a smaller font than its
// base, as verificaRiga requires.
constexpr Font kGrande{"MS Sans Serif", 24, true};
constexpr Font kEsponente{"MS Sans Serif", 12, true};
constexpr Font kTonda{"Arial", 36};
constexpr Font kQuadra{"Courier New", 72};

// Exponent k, in its colour: red, blue, magenta, then black.
constexpr Controllo esponente(const char* nome, const char* testo, int k) {
    // Indexes 0 to 2 pick a colour; 3 and 4 fall to black, as for E3 and E4.
    const quint32 colori[] = {kRosso, kBlu, kMagenta};
    // No x is given and the y is only a starting place, since componi moves every row piece.
    return {.nome = nome, .testo = testo, .y = 1800, .font = kEsponente,
            .testoColore = k < 3 ? colori[k] : 0x000000, .adatta = true};
}
constexpr Controllo base(const char* nome, const char* testo, bool grassetto = false) {
    // Bold bases are used for window 6's four letters and for Label6.
    return {.nome = nome, .testo = testo, .y = 2100, .font = {"MS Sans Serif", 24, grassetto}, .adatta = true};
}
// An empty text is filled by the generator with the operator drawn for the question.
constexpr Controllo segno(const char* nome, const char* testo = "", Font f = kGrande) {
    return {.nome = nome, .testo = testo, .y = 2100, .font = f, .adatta = true};
}
constexpr Controllo tonda(const char* nome, const char* testo) {
    return {.nome = nome, .testo = testo, .y = 1900, .font = kTonda, .adatta = true};
}
constexpr Controllo quadra(const char* nome, const char* testo) {
    return {.nome = nome, .testo = testo, .y = 1500, .font = kQuadra, .adatta = true};
}

// The controls every window has; the expression's labels follow them.
std::vector<Controllo> comuni(const char* domandaN, const char* numero, quint32 coloreNumero, bool valore,
                              std::initializer_list<Controllo> espressione) {
    // The caption, the number label, the time label and TERMINA come first, at fixed places.
    std::vector<Controllo> v = {
        {.nome = domandaN, .testo = "DOMANDA N°", .x = 240, .y = 255, .font = {"Arial", 15.75, true},
         .adatta = true},
        {.nome = numero, .x = 2400, .y = 150, .font = kGrande, .testoColore = coloreNumero, .adatta = true},
        {.nome = "mostratempo", .testo = "mostratempo", .x = 3555, .y = 150, .l = 2400, .a = 600, .font = kGrande,
         .allinea = Allinea::Centro},
        {.nome = "Command1", .tipo = Tipo::Pulsante, .testo = "TERMINA", .x = 7335, .y = 180, .l = 1932,
         .a = 492, .font = {"MS Sans Serif", 18, true}},
    };
    // The expression's labels follow in the order given, then Label5_2's equals sign.
    v.insert(v.end(), espressione);
    v.push_back({.nome = "Label5_2", .testo = "=", .y = 2100, .font = {"MS Sans Serif", 24}, .adatta = true});
    // Window 6 asks for a plain value, so its Text1 is a large box standing as a term; the others
    // add the base Label6 and a small box as its exponent, matching the last two entries of their
    // kRiga.
    if (valore) {
        v.push_back({.nome = "Text1", .tipo = Tipo::Casella, .y = 1800, .l = 3255, .a = 1110,
                     .font = {"Arial", 48}, .testoColore = kRossoScuro, .sfondo = 0xFFFFFF,
                     .allinea = Allinea::Centro});
    } else {
        v.push_back(base("Label6", "B", true));
        v.push_back({.nome = "Text1", .tipo = Tipo::Casella, .y = 1700, .l = 615, .a = 495,
                     .font = {"Arial", 18, true}, .testoColore = kRossoScuro, .sfondo = 0xFFFFFF,
                     .allinea = Allinea::Centro});
    }
    // Help text, verdict and the AIUTO button, which stays hidden until Timer1_Timer reveals it.
    v.insert(v.end(), {
        {.nome = "Label8", .x = 240, .y = 3480, .l = 9030, .a = 600, .font = kGrande, .testoColore = kRosso,
         .allinea = Allinea::Centro},
        {.nome = "Label7", .x = 360, .y = 4440, .font = kGrande, .testoColore = kRosso, .adatta = true},
        {.nome = "AIUTO", .tipo = Tipo::Pulsante, .testo = "AIUTO (penalità 10 secondi)", .x = 240, .y = 5310,
         .l = 5415, .a = 1215, .font = {"MS Sans Serif", 18, true}, .sfondo = kGrigio, .visibile = false},
    });
    return v;
}

// The help texts write each number with a leading blank.
QString n(qint64 v) { return QLatin1Char(' ') + QString::number(v); }
// The same number without the blank, for labels.
QString t(qint64 v) { return QString::number(v); }

// Repeated multiplication: potenza(3, 4) is 81, and an exponent of 0 or less gives 1.
qint64 potenza(qint64 b, int e) {
    qint64 p = 1;
    for (int i = 0; i < e; ++i) p *= b;
    return p;
}

int estrai(double k, double c = 0) { return frame::estrai(k, c); }
// The order of the two operators, drawn last: 1 or 2.
int ordine() { return estrai(2, 1); }

// (B^E0)^E1 op B^E2 op B^E3 = B^?
Domanda genera2() {
    const int b = estrai(6, 2);
    int e0 = estrai(6, 1);
    const int e1 = estrai(4, 1), e2 = estrai(6, 3), e3 = estrai(4);
    // If e0*e1 is below e2+e3, e0 becomes 10: e0=2, e1=1, e2=5, e3=3 gives 2 < 8, so the tower
    // reads (B^10)^1.
    if (e0 * e1 < e2 + e3) e0 = 10;
    Domanda d;
    // Order 1 puts ':' before 'x', giving e0*e1 - e2 + e3; order 2 swaps them. With e0=3, e1=2,
    // e2=4, e3=1, order 1 gives 3 and order 2 gives 9.
    if (ordine() == 1) {
        d.testi = {{"Label5_0", ":"}, {"Label5_1", "x"}};
        d.risposta = e0 * e1 - e2 + e3;
        d.aiuto = n(e0) + " x" + n(e1) + "  -  " + n(e2) + "  +  " + n(e3);
    } else {
        d.testi = {{"Label5_0", "x"}, {"Label5_1", ":"}};
        d.risposta = e0 * e1 + e2 - e3;
        d.aiuto = n(e0) + " x" + n(e1) + "  +  " + n(e2) + " - " + n(e3);
    }
    // The same base goes on every B label, the result's Label6 included, so the answer is just the
    // exponent.
    for (const char* l : {"Label2_0", "Label2_1", "Label2_2", "Label6"}) d.testi.push_back({l, t(b)});
    d.testi.insert(d.testi.end(), {{"Label4_0", t(e0)}, {"Label4_1", t(e1)}, {"Label4_2", t(e2)}, {"Label4_3", t(e3)}});
    return d;
}

// B^a op [(B^b)^c]^d op B^e = B^?
Domanda genera3() {
    const int b0 = estrai(6, 2);
    int a = estrai(6, 10);
    const int b = estrai(4), c = estrai(3, 1), d = estrai(2, 1), e = estrai(4);
    // If b*c*d exceeds a, a becomes 30: b=3, c=3, d=2 gives 18, more than an a of 15, so a is set
    // to 30.
    if (b * c * d > a) a = 30;
    Domanda q;
    if (ordine() == 1) {
        // Order 1 puts x first, giving a + b*c*d - e: a=12, b=2, c=3, d=2, e=1 gives 23, and order
        // 2 gives 1.
        q.testi = {{"per", "x"}, {"diviso", ":"}};
        q.risposta = a + b * c * d - e;
        q.aiuto = n(a) + " + " + n(b) + "x" + n(c) + "x" + n(d) + " - " + n(e);
    } else {
        q.testi = {{"per", ":"}, {"diviso", "x"}};
        q.risposta = a - b * c * d + e;
        q.aiuto = n(a) + " - " + n(b) + "x" + n(c) + "x" + n(d) + " + " + n(e);
    }
    for (const char* l : {"Label2_0", "Label2_1", "Label2_2", "Label6"}) q.testi.push_back({l, t(b0)});
    q.testi.insert(q.testi.end(), {{"Label4_0", t(a)}, {"Label4_1", t(b)}, {"Label4_2", t(c)}, {"Label4_3", t(d)},
                                   {"Label4_4", t(e)}});
    return q;
}

// [B^a op B^b op (B^c)^d]^e = B^?
Domanda genera4() {
    const int b0 = estrai(6, 2);
    int a = estrai(6, 5);
    const int b = estrai(4), c = estrai(3, 1), d = estrai(2, 1), e = estrai(3);
    // a - b must reach c*d, otherwise a becomes 12.
    if (a - b < c * d) a = 12;
    Domanda q;
    if (ordine() == 1) {
        q.testi = {{"per", "x"}, {"diviso", ":"}};
        // The whole bracket is raised to e: a=8, b=2, c=3, d=2, e=2 gives (8+2-6)*2 = 8 in order
        // 1, and (8-2+6)*2 = 24 in order 2.
        q.risposta = (a + b - c * d) * e;
        q.aiuto = "(" + n(a) + " + " + n(b) + " - " + n(c) + "x" + n(d) + ") " + "x" + n(e);
    } else {
        q.testi = {{"per", ":"}, {"diviso", "x"}};
        q.risposta = (a - b + c * d) * e;
        q.aiuto = "(" + n(a) + " - " + n(b) + " + " + n(c) + "x" + n(d) + ") " + "x" + n(e);
    }
    for (const char* l : {"Label2_0", "Label2_1", "Label2_2", "Label6"}) q.testi.push_back({l, t(b0)});
    q.testi.insert(q.testi.end(), {{"Label4_0", t(a)}, {"Label4_1", t(b)}, {"Label4_2", t(c)}, {"Label4_3", t(d)},
                                   {"Label4_4", t(e)}});
    return q;
}

// B^a op B^b op B^c x B^d = B^?; an exponent 1 is not written.
Domanda genera5() {
    const int b0 = estrai(10, 2);
    const int a = estrai(6, 5), b = estrai(4), c = estrai(3, 1), d = estrai(2, 1);
    Domanda q;
    if (ordine() == 1) {
        q.testi = {{"per", "x"}, {"diviso", ":"}};
        // B^a x B^b : B^c x B^d, so a=7, b=1, c=2, d=1 gives 7+1-2+1 = 7.
        q.risposta = a + b - c + d;
        q.aiuto = n(a) + " + " + n(b) + " - " + n(c) + " + " + n(d);
    } else {
        q.testi = {{"per", ":"}, {"diviso", "x"}};
        q.risposta = a - b + c + d;
        q.aiuto = n(a) + " - " + n(b) + " + " + n(c) + " + " + n(d);
    }
    for (const char* l : {"Label2_0", "Label2_1", "Label2_2", "Label2_3", "Label6"}) q.testi.push_back({l, t(b0)});
    // An exponent of 1 leaves its label empty, and componi passes over empty labels, so the base
    // stands alone; that 1 still counts in the answer.
    const auto esp = [](int v) { return v == 1 ? QString() : t(v); };
    q.testi.insert(q.testi.end(), {{"Label4_0", t(a)}, {"Label4_1", esp(b)}, {"Label4_2", esp(c)},
                                   {"Label4_3", esp(d)}});
    return q;
}

// A^a op B^b op C^c + E^e = ?; every step from 0 up.
Domanda genera6() {
    int A = estrai(3, 1), B = estrai(3);
    const int C = estrai(3, 1), E = estrai(3, 1);
    int a = estrai(2, 1);
    const int b = estrai(2);
    if (B == 0 && b == 0) B = estrai(13, 1);  // never 0 to the 0
    const int c = estrai(2), e = estrai(2);
    Domanda q;
    if (ordine() == 1) {
        q.testi = {{"PIU1", "+"}, {"meno", "-"}};
        // Order 1 is A^a + B^b - C^c + E^e. If the first two fall below C^c, A takes C's base with
        // exponent c+1: A=1, a=1, B=2, b=1, C=3, c=2 gives 3 < 9, then A=3, a=3 gives 27.
        if (potenza(A, a) + potenza(B, b) < potenza(C, c)) {
            A = C;
            a = c + 1;
        }
        const qint64 pa = potenza(A, a), pb = potenza(B, b), pc = potenza(C, c), pe = potenza(E, e);
        // Powers are worked out in 64 bits, then the sum is stored as a 32-bit answer.
        q.risposta = static_cast<qint32>(pa + pb - pc + pe);
        // The help lists the four powers already worked out, such as 27 + 2 - 9 + 1.
        q.aiuto = n(pa) + " + " + n(pb) + " - " + n(pc) + " + " + n(pe);
    } else {
        q.testi = {{"PIU1", "-"}, {"meno", "+"}};
        // Order 2 is A^a - B^b + C^c + E^e; the same swap gives A^a = B^(b+1), which exceeds B^b
        // when B is 2 or more.
        if (potenza(A, a) < potenza(B, b)) {
            A = B;
            a = b + 1;
        }
        const qint64 pa = potenza(A, a), pb = potenza(B, b), pc = potenza(C, c), pe = potenza(E, e);
        q.risposta = static_cast<qint32>(pa - pb + pc + pe);
        q.aiuto = n(pa) + " - " + n(pb) + " + " + n(pc) + "+ " + n(pe);
    }
    // Bases and exponents are written after any swap, so the labels match the answer.
    q.testi.insert(q.testi.end(), {{"LabelA", t(A)}, {"LabelB", t(B)}, {"LabelC", t(C)}, {"LabelE", t(E)},
                                   {"Label4_0", t(a)}, {"Label4_1", t(b)}, {"Label4_2", t(c)},
                                   {"Label4_3", t(e)}});
    return q;
}

// Window 2: (B^E0)^E1 op B^E2 op B^E3, with both operators starting empty, its caption in Label3_1
// and its number in D.
const std::vector<Controllo> kForm2 = comuni("Label3_1", "D", 0x000000, false, {
    tonda("Label1", "("), base("Label2_0", "B"), esponente("Label4_0", "E0", 0), tonda("Label3_0", ")"),
    esponente("Label4_1", "E1", 1), segno("Label5_0", "", {"MS Sans Serif", 24}), base("Label2_1", "B"),
    esponente("Label4_2", "E2", 2), segno("Label5_1", "", {"MS Sans Serif", 24}), base("Label2_2", "B"),
    esponente("Label4_3", "E3", 3)});
// E1 follows the closing bracket, so componi raises it from that bracket's top rather than from
// the base.
const Voce kRiga2[] = {
    {"Label1", Ruolo::Parentesi}, {"Label2_0", Ruolo::Termine}, {"Label4_0", Ruolo::Esponente},
    {"Label3_0", Ruolo::Parentesi}, {"Label4_1", Ruolo::Esponente}, {"Label5_0", Ruolo::Segno},
    {"Label2_1", Ruolo::Termine}, {"Label4_2", Ruolo::Esponente}, {"Label5_1", Ruolo::Segno},
    {"Label2_2", Ruolo::Termine}, {"Label4_3", Ruolo::Esponente}, {"Label5_2", Ruolo::Segno},
    {"Label6", Ruolo::Termine}, {"Text1", Ruolo::Esponente}};

// The square brackets use the 72-point font, larger than the 36-point round ones they hold.
const std::vector<Controllo> kForm3 = comuni("Label3_0", "d", kBlu, false, {
    base("Label2_0", "B"), esponente("Label4_0", "E0", 0), segno("per"), quadra("Label9", "["),
    tonda("Label1", "("), base("Label2_1", "B"), esponente("Label4_1", "E1", 1), tonda("Label3_2", ")"),
    esponente("Label4_2", "E2", 2), quadra("Label10", "]"), esponente("Label4_3", "E3", 3), segno("diviso"),
    base("Label2_2", "B"), esponente("Label4_4", "E4", 4)});
// [ and ( come in a row as two Parentesi, so the second is spaced from the first by the bracket
// margin.
const Voce kRiga3[] = {
    {"Label2_0", Ruolo::Termine}, {"Label4_0", Ruolo::Esponente}, {"per", Ruolo::Segno},
    {"Label9", Ruolo::Parentesi}, {"Label1", Ruolo::Parentesi}, {"Label2_1", Ruolo::Termine},
    {"Label4_1", Ruolo::Esponente}, {"Label3_2", Ruolo::Parentesi}, {"Label4_2", Ruolo::Esponente},
    {"Label10", Ruolo::Parentesi}, {"Label4_3", Ruolo::Esponente}, {"diviso", Ruolo::Segno},
    {"Label2_2", Ruolo::Termine}, {"Label4_4", Ruolo::Esponente}, {"Label5_2", Ruolo::Segno},
    {"Label6", Ruolo::Termine}, {"Text1", Ruolo::Esponente}};

const std::vector<Controllo> kForm4 = comuni("Label3_0", "d", kBlu, false, {
    quadra("Label9", "["), base("Label2_0", "B"), esponente("Label4_0", "E0", 0), segno("per"),
    base("Label2_2", "B"), esponente("Label4_1", "E1", 1), segno("diviso"), tonda("Label1", "("),
    base("Label2_1", "B"), esponente("Label4_2", "E2", 2), tonda("Label3_2", ")"),
    esponente("Label4_3", "E3", 3), quadra("Label10", "]"), esponente("Label4_4", "E4", 4)});
const Voce kRiga4[] = {
    {"Label9", Ruolo::Parentesi}, {"Label2_0", Ruolo::Termine}, {"Label4_0", Ruolo::Esponente},
    {"per", Ruolo::Segno}, {"Label2_2", Ruolo::Termine}, {"Label4_1", Ruolo::Esponente},
    {"diviso", Ruolo::Segno}, {"Label1", Ruolo::Parentesi}, {"Label2_1", Ruolo::Termine},
    {"Label4_2", Ruolo::Esponente}, {"Label3_2", Ruolo::Parentesi}, {"Label4_3", Ruolo::Esponente},
    {"Label10", Ruolo::Parentesi}, {"Label4_4", Ruolo::Esponente}, {"Label5_2", Ruolo::Segno},
    {"Label6", Ruolo::Termine}, {"Text1", Ruolo::Esponente}};

// The third operator p is fixed at x, so only per and diviso change with ordine.
const std::vector<Controllo> kForm5 = comuni("Label3_0", "d", kBlu, false, {
    base("Label2_0", "B"), esponente("Label4_0", "E0", 0), segno("per"), base("Label2_2", "B"),
    esponente("Label4_1", "E1", 1), segno("diviso"), base("Label2_1", "B"), esponente("Label4_2", "E2", 2),
    segno("p", "x"), base("Label2_3", "B"), esponente("Label4_3", "E3", 3)});
const Voce kRiga5[] = {
    {"Label2_0", Ruolo::Termine}, {"Label4_0", Ruolo::Esponente}, {"per", Ruolo::Segno},
    {"Label2_2", Ruolo::Termine}, {"Label4_1", Ruolo::Esponente}, {"diviso", Ruolo::Segno},
    {"Label2_1", Ruolo::Termine}, {"Label4_2", Ruolo::Esponente}, {"p", Ruolo::Segno},
    {"Label2_3", Ruolo::Termine}, {"Label4_3", Ruolo::Esponente}, {"Label5_2", Ruolo::Segno},
    {"Label6", Ruolo::Termine}, {"Text1", Ruolo::Esponente}};

// Letters A, B, C and E with a fixed third operator +; valore true gives this window the large
// Text1.
const std::vector<Controllo> kForm6 = comuni("Label3_0", "d", kBlu, true, {
    base("LabelA", "A", true), esponente("Label4_0", "E0", 0), segno("PIU1"), base("LabelB", "B", true),
    esponente("Label4_1", "E1", 1), segno("meno"), base("LabelC", "C", true), esponente("Label4_2", "E2", 2),
    segno("Piu", "+"), base("LabelE", "E", true), esponente("Label4_3", "E3", 3)});
// Text1 stands as a Termine after the equals sign, where the other rows end with Label6 and Text1
// as its exponent.
const Voce kRiga6[] = {
    {"LabelA", Ruolo::Termine}, {"Label4_0", Ruolo::Esponente}, {"PIU1", Ruolo::Segno},
    {"LabelB", Ruolo::Termine}, {"Label4_1", Ruolo::Esponente}, {"meno", Ruolo::Segno},
    {"LabelC", Ruolo::Termine}, {"Label4_2", Ruolo::Esponente}, {"Piu", Ruolo::Segno},
    {"LabelE", Ruolo::Termine}, {"Label4_3", Ruolo::Esponente}, {"Label5_2", Ruolo::Segno},
    {"Text1", Ruolo::Termine}};

// Entries in window order; the caption and number labels differ only for window 2, and the retry
// text only for window 6.
const TipoFinestra kTipi[] = {
    {2, kForm2, kRiga2, "Label3_1", "D", testi::riprova, genera2},
    {3, kForm3, kRiga3, "Label3_0", "d", testi::riprova, genera3},
    {4, kForm4, kRiga4, "Label3_0", "d", testi::riprova, genera4},
    {5, kForm5, kRiga5, "Label3_0", "d", testi::riprova, genera5},
    {6, kForm6, kRiga6, "Label3_0", "d", testi::riprovaValore, genera6},
};

}  // namespace

const TipoFinestra& tipoFinestra(int numero) {
    // Q_ASSERT checks the range only in debug builds.
    Q_ASSERT(numero >= kPrimaFinestra && numero <= kUltimaFinestra);
    // The index is the offset from kPrimaFinestra, so kTipi must list the windows in order, with
    // no gaps.
    return kTipi[numero - kPrimaFinestra];
}

}  // namespace raisechain
