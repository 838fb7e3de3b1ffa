/*
 * Builds the form shared by equalfoot and equaltop, which pose rows of a fixed table. disegno lays
 * out four base-exponent pairs with a "*" and a ":" label in each of the three gaps, moving a few
 * positions and fonts by the flag it gets. FormTabella passes stessoEsponente there and keeps the
 * Tabella to read rows from. Each nuovoEsercizio draws a row index, fills the pairs and shows the
 * operators from the row's cells, and both answers are compared as text with the row's last two
 * cells.
 */
#include "tabella.h"

#include "frame/risposte.h"

namespace regole {

using frame::Allinea;
using frame::Controllo;
using frame::Tipo;

namespace {

constexpr frame::Font kPredefinito{"Arial", 14.25, true};

// The design table; equaltop differs in a few places and fonts.
std::vector<Controllo> disegno(bool top) {
    // top is also used as an array index, 0 for equalfoot and 1 for equaltop: sinistreBase[1][0]
    // is 2580.
    const frame::Font baseFont = top ? frame::Font{"Arial", 27.75} : frame::Font{"Arial", 36, true};
    const char* baseTesto = top ? "10" : "0";
    const double sinistreBase[2][4] = {{2805, 3795, 4830, 5835}, {2580, 3570, 4605, 5610}};
    const double sinistreEsp[4] = {3075, 4050, 5100, 6120};
    const double sinistrePer[2][3] = {{3450, 4425, 5460}, {3465, 4500, 5505}};
    const double altiPer[2][3] = {{3300, 3315, 3315}, {3195, 3195, 3195}};
    const double sinistreDiv[2][3] = {{3435, 4425, 5445}, {3480, 4470, 5490}};
    const double altiDiv[2][3] = {{3105, 3120, 3120}, {3000, 3000, 3000}};
    static const char* const nomiBase[] = {"espressione_1", "espressione_2", "espressione_3", "espressione_4"};
    static const char* const nomiEsp[] = {"esp_1", "esp_2", "esp_3", "esp_4"};
    static const char* const nomiPer[] = {"per_1", "per_2", "per_3"};
    static const char* const nomiDiv[] = {"div_1", "div_2", "div_3"};

    std::vector<Controllo> v = {
        {.nome = "avviso", .testo = "avviso", .x = 0, .y = 0, .l = 11955, .a = 645, .font = {"Arial", 24, true},
         .testoColore = 0xFF0000, .sfondo = kAvvisoGiallo, .allinea = Allinea::Centro},
        {.nome = "gratifica", .x = 3900, .y = 885, .font = {"Arial", 48, true}, .testoColore = 0x0000FF,
         .adatta = true},
    };
    // With top, the base labels get a fixed 630 x 630 size; otherwise l and a are 0 and only
    // adatta is set.
    for (int k = 0; k < 4; ++k)
        v.push_back({.nome = nomiBase[k], .testo = baseTesto, .x = sinistreBase[top][k], .y = 3000,
                     .l = top ? 630.0 : 0.0, .a = top ? 630.0 : 0.0, .font = baseFont,
                     .allinea = Allinea::Destra, .adatta = true});
    for (int k = 0; k < 4; ++k)
        v.push_back({.nome = nomiEsp[k], .testo = "3", .x = sinistreEsp[k], .y = 2805,
                     .font = {"Arial", 15.75, true}, .adatta = true});
    // Each gap gets a "*" and a ":" at nearly the same place; nuovoEsercizio shows at most one of
    // them.
    for (int k = 0; k < 3; ++k)
        v.push_back({.nome = nomiPer[k], .testo = "*", .x = sinistrePer[top][k], .y = altiPer[top][k],
                     .font = {"Arial", 15.75, true}, .allinea = Allinea::Centro, .adatta = true});
    for (int k = 0; k < 3; ++k)
        v.push_back({.nome = nomiDiv[k], .testo = ":", .x = sinistreDiv[top][k], .y = altiDiv[top][k],
                     .font = {"Arial", 24, true}, .allinea = Allinea::Centro, .adatta = true});
    v.insert(v.end(), {
        {.nome = "LbUguale", .testo = "=", .x = 6480, .y = 3030, .font = {"Arial", 36, true}, .adatta = true},
        {.nome = "Text1", .tipo = Tipo::Casella, .x = top ? 6930.0 : 6915.0, .y = 3000,
         .l = top ? 1455.0 : 1065.0, .a = 795, .font = top ? frame::Font{"Arial", 36} : frame::Font{"Arial", 36, true},
         .sfondo = kSfondo, .allinea = Allinea::Destra},
        {.nome = "Text2", .tipo = Tipo::Casella, .x = top ? 8415.0 : 7980.0, .y = top ? 2790.0 : 2805.0,
         .l = 615, .a = 405, .font = kPredefinito, .sfondo = kSfondo},
        {.nome = "base", .testo = "base", .x = 7155, .y = 3900, .l = 945, .a = 345, .font = kPredefinito,
         .allinea = Allinea::Centro},
        {.nome = "esponente", .testo = "esponente", .x = top ? 7875.0 : 7620.0, .y = top ? 2385.0 : 2340.0,
         .font = kPredefinito, .allinea = Allinea::Centro, .adatta = true},
    });
    v.insert(v.end(), std::begin(kNascosti), std::end(kNascosti));
    // equaltop starts Frame1 at -105, so barra makes it 12105 wide; equalfoot keeps 0 and a width
    // of 12075.
    const auto b = barra({.alto = 8070, .sinistraFrame = top ? -105.0 : 0.0, .sinistraVia = 150,
                          .sinistraClassifica = 6615, .sinistraFine = top ? 8865.0 : 8820.0, .altoFine = 180,
                          .codice = {.nome = "LbCodice", .testo = "codice", .x = 10800, .y = 270, .l = 1095,
                                     .a = 420, .font = {"Arial", 18}, .testoColore = 0xFFFFFF,
                                     .allinea = Allinea::Centro}});
    v.insert(v.end(), b.begin(), b.end());
    return v;
}

// The "" stands at slot 13, where raisetwice registers espressione; the 14 numbered labels follow
// after esponente.
const QStringList& registrati() {
    static const QStringList n = [] {
        QStringList l{"avviso",   "Command1", "Command2", "Command3", "FINE", "Frame1",   "gratifica", "LbCodice",
                      "LbDomande", "LbErrori", "LbTempo",  "VIA",
                      "",  // the espressione array as a whole: no place of its own
                      "LbUguale", "Text1",    "Text2",    "base",     "esponente"};
        for (int k = 1; k <= 4; ++k) l << QStringLiteral("espressione_%1").arg(k);
        for (int k = 1; k <= 4; ++k) l << QStringLiteral("esp_%1").arg(k);
        for (int k = 1; k <= 3; ++k) l << QStringLiteral("per_%1").arg(k);
        for (int k = 1; k <= 3; ++k) l << QStringLiteral("div_%1").arg(k);
        return l;
    }();
    return n;
}

// All 14 numbered labels start hidden; preparaEsercizio shows the terms and exponents.
QStringList nascosti() {
    QStringList n{"Command1", "Command2", "LbTempo", "LbUguale", "Text1", "Text2", "base", "esponente"};
    for (int k = 1; k <= 4; ++k) n << QStringLiteral("espressione_%1").arg(k) << QStringLiteral("esp_%1").arg(k);
    for (int k = 1; k <= 3; ++k) n << QStringLiteral("per_%1").arg(k) << QStringLiteral("div_%1").arg(k);
    return n;
}

// The span points into the vector that disegno returns in the FormTabella constructor, a temporary
// that lasts until FormRegole's constructor, its only reader, returns. premioPrimaDellEsponente
// stays false, so Text2 opens before the praise.
Disegno disegnoForm(const std::vector<Controllo>& controlli) {
    return {.controlli = controlli,
            .registrati = registrati(),
            .nascosti = nascosti(),
            .disattivati = {"Command1", "Command2"},
            .avvisoBase = QStringLiteral("Scrivi la base e premi il tasto INVIO.")};
}

QString cella(const char* c) { return QString::fromLatin1(c); }

// The box's text of a number read, with a comma: a leading blank when it
// is not negative.
QString testoNumero(const frame::risposte::Decimale& v) {
    return v.negativo ? v.testo() : QLatin1Char(' ') + v.testo();
}

}  // namespace

// tabella_ copies only the span and the flag; the rows stay where the span points.
FormTabella::FormTabella(const Tabella& t) : FormRegole(disegnoForm(disegno(t.stessoEsponente))), tabella_(t) {
    setWindowTitle(QStringLiteral("*"));
}

// nuovoEsercizio then shows only the operators that the drawn row names.
void FormTabella::preparaEsercizio() {
    for (int k = 1; k <= 4; ++k) {
        frame::trova(this, QStringLiteral("espressione_%1").arg(k))->show();
        frame::trova(this, QStringLiteral("esp_%1").arg(k))->show();
    }
    for (int k = 1; k <= 3; ++k) {
        frame::trova(this, QStringLiteral("per_%1").arg(k))->hide();
        frame::trova(this, QStringLiteral("div_%1").arg(k))->hide();
    }
}

void FormTabella::nuovoEsercizio() {
    // A row index from 0 to 30, drawn through estrazione_ and shown in LbCodice.
    espressioneCorrente_ = estrazione_.estraiEsercizio(kRighe);
    etichetta("LbCodice")->setText(QString::number(espressioneCorrente_));
    const Riga& r = corrente();
    for (int k = 1; k <= 4; ++k) {
        // c is the slot's first cell, 0, 3, 6 or 9: slot 2 reads its base from cell 3, its
        // exponent from cell 4 and the next operator from cell 5.
        const int c = (k - 1) * 3;
        frame::trova<frame::Etichetta>(this, QStringLiteral("espressione_%1").arg(k))->setText(cella(r[c]));
        frame::trova<frame::Etichetta>(this, QStringLiteral("esp_%1").arg(k))->setText(cella(r[c + 1]));
        // Slot 4 has no operator: cell 11 is already the result base.
        if (k == 4) break;
        const QString op = cella(r[c + 2]);
        // A cell that is neither "*" nor ":" hides both labels of the gap.
        frame::trova(this, QStringLiteral("per_%1").arg(k))->setVisible(op == u"*");
        frame::trova(this, QStringLiteral("div_%1").arg(k))->setVisible(op == u":");
    }
}

Esito FormTabella::giudicaBase(QString& testo) {
    if (frame::risposte::vuota(testo)) return Esito::Nessuna;
    // a number is written anew; any other text stays as typed, and is wrong
    if (const auto v = frame::risposte::decimaleIntero(testo)) testo = testoNumero(*v);
    // Compared as text with cell 11 after frame::risposte::testo, so the number must match the
    // form the table writes.
    return frame::risposte::testo(testo) == cella(corrente()[kColonnaBase]) ? Esito::Giusta : Esito::Sbagliata;
}

Esito FormTabella::giudicaEsponente(const QString& testo) {
    if (frame::risposte::vuota(testo)) return Esito::Nessuna;
    // The exponent is not read as a number: its text goes to frame::risposte::testo and is
    // compared with cell 12, with no rewrite.
    return frame::risposte::testo(testo) == cella(corrente()[kColonnaEsponente]) ? Esito::Giusta
                                                                                 : Esito::Sbagliata;
}

// Term and exponent for each slot, then "*" and ":" after slots 1 to 3: 4 x 2 + 3 x 2 = 14 pieces,
// with both operator labels listed whether shown or not.
std::vector<apici::Pezzo> FormTabella::riga() const {
    using apici::Ruolo;
    std::vector<apici::Pezzo> p;
    for (int k = 1; k <= 4; ++k) {
        p.push_back({frame::trova(this, QStringLiteral("espressione_%1").arg(k)), Ruolo::Termine});
        p.push_back({frame::trova(this, QStringLiteral("esp_%1").arg(k)), Ruolo::Esponente});
        if (k == 4) break;
        p.push_back({frame::trova(this, QStringLiteral("per_%1").arg(k)), Ruolo::Segno});
        p.push_back({frame::trova(this, QStringLiteral("div_%1").arg(k)), Ruolo::Segno});
    }
    return p;
}

}  // namespace regole
