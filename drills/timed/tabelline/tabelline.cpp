/*
 * Turns each row of the times-table data into a profile for the timed series engine. profilo finds
 * the row by name, copies its settings and attaches the control rows that righe builds from the
 * engine design plus the question line; righeDi builds these once per row. The question, check and
 * error-line callbacks share one Fattori through a shared pointer, so the check and the spoken
 * line use the factors ponDomanda last drew. Until ponDomanda first runs, both factors read 0.
 */
#include "tabelline.h"

#include "frame/risposte.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace tabelline {

using frame::Allinea;
using frame::Controllo;
using frame::Tipo;
using motore::Disegno;
using motore::FasciaTempo;

namespace {

// Upper bound of a band that has no end.
constexpr std::nullopt_t aperta = std::nullopt;

// Texts of the forms.
constexpr const char* kPer = "X";
constexpr const char* kUguale = "=";
constexpr const char* kTempoRecord = "Tempo record";
// Texts for the blank labels beside the bands, used only when fasceNumerate is set.
constexpr std::array<const char*, 4> kFasce = {"fascia1", "fascia2", "fascia3", "fascia4"};

// The labels beside bands 0 to 3: the blank label, the tally, the word.
constexpr std::array<const char*, 4> kAccanto = {"Label16", "Label12", "Label13", "Label14"};
// Entry k of kAccanto, kConti and kParole belongs to band k, and righe reads all three at the same
// k.
constexpr std::array<const char*, 4> kConti = {"Label15_0", "Label15_1", "Label15_2", "Label15_3"};
constexpr std::array<const char*, 4> kParole = {"Label17", "Label19", "Label20", "Label21"};

// drilleight's bands: rows and tally colours.
constexpr std::array<double, 4> kRigheNumerate = {4410, 4770, 5130, 5490};
// Text colour of each tally label, with band k taking entry k.
constexpr std::array<quint32, 4> kColoriNumerati = {0xFF0000, 0x00FF00, 0x00FFFF, 0x0000FF};

// The question line inside frame1.
const Controllo kRiga[] = {
    {.nome = "Label3", .padre = "frame1", .x = 720, .y = 600, .l = 1230, .a = 1140, .font = {"Arial", 48},
     .allinea = Allinea::Centro},
    {.nome = "Label4", .padre = "frame1", .testo = kPer, .x = 2112, .y = 912, .l = 804, .a = 396,
     .font = {"Arial", 18, true}, .allinea = Allinea::Centro},
    {.nome = "Label5", .padre = "frame1", .x = 3480, .y = 600, .l = 1215, .a = 1140, .font = {"Arial", 48}},
    {.nome = "Label6", .padre = "frame1", .testo = kUguale, .x = 4800, .y = 864, .l = 492, .a = 396,
     .font = {"Arial", 24, true}},
    {.nome = "Text3", .tipo = Tipo::Casella, .padre = "frame1", .x = 5385, .y = 576, .l = 2565, .a = 1100,
     .font = {"Times New Roman", 48}, .testoColore = 0xFF0000, .sfondo = 0xC0FFFF, .allinea = Allinea::Centro},
};

}  // namespace

// drilltwo must stay first and the single tables must run in factor order, since the tests take
// tabelle[a - 2] for factor a. drillskip's null parola is never spoken because its errore is
// Sbagliato.
const std::array<Tabellina, 9> tabelle = {{
    {.nome = "drilltwo", .fattore = 2, .parola = "due", .fasce = {{{0, 30}, {31, 39}, {40, 50}, {51, 300}}},
     .disegno = Disegno::Formtabellina2, .premioAncheAllUltima = true},
    {.nome = "drillthree", .fattore = 3, .parola = "tre", .fasce = {{{0, 30}, {31, 39}, {40, 50}, {51, 300}}}},
    {.nome = "drillfour", .fattore = 4, .parola = "quattro", .fasce = {{{0, 30}, {31, 40}, {41, 50}, {51, 300}}},
     .label7 = Etichetta7::TempoNascosto},
    {.nome = "drillfive", .fattore = 5, .parola = "cinque", .fasce = {{{0, 30}, {31, 37}, {38, 50}, {51, aperta}}}},
    {.nome = "drillsix", .fattore = 6, .parola = "sei", .fasce = {{{0, 31}, {32, 40}, {41, 50}, {51, aperta}}}},
    {.nome = "drillseven", .fattore = 7, .parola = "sette", .fasce = {{{0, 32}, {33, 41}, {42, 53}, {54, 300}}}},
    {.nome = "drilleight", .fattore = 8, .parola = "otto", .fasce = {{{0, 25}, {26, 35}, {36, 50}, {51, 300}}},
     .errore = Errore::FraseSenzaPausa, .premio = motore::Premio::Esatto, .avvioConInvio = true,
     .label7 = Etichetta7::TempoVisibile, .fasceNumerate = true, .rispostaStretta = true},
    {.nome = "drillnine", .fattore = 9, .parola = "nove", .fasce = {{{0, 33}, {34, 40}, {41, 54}, {55, aperta}}}},
    {.nome = "drillskip", .fattore = 0, .parola = nullptr, .fasce = {{{0, 35}, {36, 45}, {46, 60}, {61, aperta}}},
     .disegno = Disegno::Formtabellina2, .errore = Errore::Sbagliato, .primato = true},
}};

// Linear search by exact, case-sensitive name.
const Tabellina& tabella(const QString& nome) {
    const auto it = std::find_if(tabelle.begin(), tabelle.end(),
                                 [&](const Tabellina& t) { return nome == QLatin1String(t.nome); });
    Q_ASSERT_X(it != tabelle.end(), "tabella", qPrintable(nome));
    return *it;
}

QString nomeFrase(const char* parola, int b) { return QString::fromLatin1(parola) + QString::number(b); }

namespace {

// Puts a row in the list, in the place of a row of the same name.
void metti(std::vector<Controllo>& v, const Controllo& c) {
    // Only the first row with that name is replaced, and it keeps its place, so a later call for a
    // name overrides an earlier one.
    const auto it = std::find_if(v.begin(), v.end(), [&](const Controllo& r) { return qstrcmp(r.nome, c.nome) == 0; });
    if (it != v.end())
        *it = c;
    else
        v.push_back(c);
}

// Returns a copy; callers edit it and put it back with metti.
Controllo rigaDi(const std::vector<Controllo>& t, const char* nome) {
    const auto it = std::find_if(t.begin(), t.end(), [&](const Controllo& r) { return qstrcmp(r.nome, nome) == 0; });
    Q_ASSERT_X(it != t.end(), "rigaDi", nome);
    return *it;
}

// The rows a program adds to its design: the question line and its
// departures from the design.
std::vector<Controllo> righe(const Tabellina& t) {
    // The question line goes in first, so later steps can override its rows by name.
    std::vector<Controllo> v(std::begin(kRiga), std::end(kRiga));
    const std::vector<Controllo> disegno = motore::tabellaDisegno(t.disegno);

    // Each row of the narrower design takes its geometry from the Formtabellina row of the same
    // name, so every name must exist there.
    if (t.disegno == Disegno::Formtabellina2) {
        // laid out like Formtabellina, inside the narrower design
        const std::vector<Controllo> tab = motore::tabellaDisegno(Disegno::Formtabellina);
        for (Controllo r : disegno) {
            const Controllo p = rigaDi(tab, r.nome);
            r.x = p.x;
            r.y = p.y;
            r.l = p.l;
            r.a = p.a;
            if (qstrcmp(r.nome, "Lbclok") == 0) {
                // right of frame1, inside the form
                const Controllo f1 = rigaDi(tab, "frame1");
                // With frame1 at x 240 and width 8400 and a design 12000 wide, Lbclok gets x 8685
                // and width 3270.
                r.x = f1.x + f1.l + 45;
                r.l = motore::dimensioneDisegno(t.disegno).width() - 45 - r.x;
            }
            // These three rows go back to their own design's geometry, undoing the copy above.
            if (qstrcmp(r.nome, "CmdPrimato") == 0 || qstrcmp(r.nome, "chiudi") == 0 ||
                qstrcmp(r.nome, "Frame2") == 0) {
                const Controllo q = rigaDi(disegno, r.nome);
                r.x = q.x;
                r.y = q.y;
                r.l = q.l;
                r.a = q.a;
            }
            // the bottom bar reaches the form's lower edge
            if (qstrcmp(r.nome, "Frame2") == 0) r.a = motore::dimensioneDisegno(t.disegno).height() - r.y;
            // Every row of this design enters v; a name already taken by kRiga is overwritten in
            // place.
            metti(v, r);
        }
    }

    // Vuota adds nothing, so Label7 stays as the design gives it.
    if (t.label7 != Etichetta7::Vuota) {
        Controllo r = rigaDi(disegno, "Label7");
        r.testo = kTempoRecord;
        r.visibile = t.label7 == Etichetta7::TempoVisibile;
        metti(v, r);
    }

    // Band k's three labels move to row kRigheNumerate[k]; band 2, for example, goes to y 5130.
    if (t.fasceNumerate) {
        for (int k = 0; k < 4; ++k) {
            Controllo a = rigaDi(disegno, kAccanto[k]);
            a.testo = kFasce[k];
            a.y = kRigheNumerate[k];
            metti(v, a);
            Controllo c = rigaDi(disegno, kConti[k]);
            c.y = kRigheNumerate[k];
            c.testoColore = kColoriNumerati[k];
            metti(v, c);
            Controllo p = rigaDi(disegno, kParole[k]);
            p.y = kRigheNumerate[k];
            p.font = {"Arial", 14.25, true};
            p.testoColore = 0x000000;
            metti(v, p);
        }
    }

    if (t.rispostaStretta) {
        // Read from v rather than the design, because Text3 comes from kRiga; this step must stay
        // last so nothing overrides it.
        Controllo r = rigaDi(v, "Text3");
        r.l = 1164;
        r.allinea = Allinea::Sinistra;
        metti(v, r);
    }
    return v;
}

// The rows of each program, built once and kept for its forms.
std::span<const Controllo> righeDi(const Tabellina& t) {
    // Indexed by t's position in tabelle, so t must refer to an element of tabelle. An empty
    // vector means not yet built; righe always returns at least kRiga's five rows, so each vector
    // is built once and its span stays valid.
    static std::array<std::vector<Controllo>, tabelle.size()> cache;
    auto& v = cache[static_cast<std::size_t>(&t - tabelle.data())];
    if (v.empty()) v = righe(t);
    return v;
}

// The terms of the open question and the second factor of the previous one.
struct Fattori {
    // First factor of the open question, either fixed or drawn.
    int fisso = 0;
    int secondo = 0;
    std::optional<int> precedente;  // empty compares as 0
};

}  // namespace

motore::ProfiloEsercizio profilo(const QString& nome) {
    const Tabellina& t = tabella(nome);
    motore::ProfiloEsercizio p;
    p.disegno = t.disegno;
    p.controlli = righeDi(t);
    p.limiteDomande = 9;
    p.fasce = t.fasce;
    p.titolo = QString::fromLatin1(t.nome);
    p.usaLabel7 = false;
    p.mostraPrimato = t.primato;
    p.avvio = t.avvioConInvio ? motore::testi::avvioInvio : motore::testi::avvio;
    p.premio = t.premio;
    p.premioAncheAllUltima = t.premioAncheAllUltima;

    // Shared by the three callbacks so that they all see the same question.
    auto f = std::make_shared<Fattori>();
    const int fisso = t.fattore;
    p.ponDomanda = [f, fisso](motore::FormEsercizio& form) {
        // only the second factor must differ from the previous question's
        do {
            // estrai(8, 2) gives 2..9, which the tests model as floor(8r + 2) for a draw r.
            f->fisso = fisso ? fisso : motore::estrai(8, 2);
            f->secondo = motore::estrai(8, 2);
        } while (f->secondo == f->precedente.value_or(0));
        f->precedente = f->secondo;
        form.scrivi(QStringLiteral("Label3"), f->fisso);
        form.scrivi(QStringLiteral("Label5"), f->secondo);
        return motore::Domanda{};
    };
    // Right only when the number read equals the product of the stored factors.
    p.giusta = [f](motore::FormEsercizio&, int, const frame::risposte::Decimale& letto) {
        return frame::risposte::uguale(letto, f->fisso * f->secondo);
    };

    switch (t.errore) {
    case Errore::Sbagliato:
        // Two seconds, without handling events during the pause.
        p.attesaErrore = 2.0;
        p.attesaErroreConEventi = false;
        break;
    case Errore::Frase:
    case Errore::FraseSenzaPausa: {
        const char* parola = t.parola;
        // Built at the moment of the error from the current second factor: drillfour at 4 X 7
        // gives "quattro7".
        p.fraseErrore = [f, parola](const motore::FormEsercizio&) { return nomeFrase(parola, f->secondo); };
        // FraseSenzaPausa gets 0, and the tests expect no pause to be recorded in that case.
        p.attesaErrore = t.errore == Errore::Frase ? 1.0 : 0.0;
        p.attesaErroreConEventi = true;
        break;
    }
    }
    return p;
}

}  // namespace tabelline
