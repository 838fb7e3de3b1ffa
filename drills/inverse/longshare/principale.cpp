/*
 * Runs a guided long division of a four-digit dividend by a one-digit divisor, one partial
 * dividend at a time. VIA draws the numbers. In fase_ 1 the pupil marks the first digits with the
 * q buttons and confirms with "fatto", then fills in the nine-row times table. In fase_ 2 the
 * pupil writes a quotient digit. controllaCasella then steps through caso_ 1 to 3 for the product
 * and the difference. fase_ 3 and 4 bring down the next digit, until fineCifre_ ends the division.
 * cellaParziale_ and cifreabbassate_[passo_] locate the partial dividend in the grid, and inPausa_
 * makes the handlers ignore input during feedback pauses.
 */
#include "principale.h"

#include "testi.h"

#include "frame/piattaforma.h"
#include "frame/ridimschermo.h"
#include "frame/serie.h"
#include "frame/risposte.h"
#include "frame/unita.h"

#include <QScopedValueRollback>

namespace longshare {

using frame::Allinea;
using frame::Controllo;
using frame::Font;
using frame::Tipo;

namespace {

constexpr Font kPulsante{"MS Sans Serif", 18, true};
constexpr Font kCella{"Arial", 24, true};
constexpr Font kRigaTabellina{"MS Sans Serif", 9.75, true};
constexpr Font kRisposta{"MS Sans Serif", 12, true};

// Dividend cells (row 0) get the dividend colours; the working cells get the working background.
// All cells start hidden.
constexpr Controllo cella(const char* nome, double x, double y, bool dividendo) {
    return {.nome = nome, .tipo = Tipo::Casella, .x = x, .y = y, .l = 645, .a = 540, .font = kCella,
            .testoColore = dividendo ? colori::cifraDividendo : 0x000000,
            .sfondo = dividendo ? colori::dividendo : colori::lavoro, .allinea = Allinea::Centro,
            .visibile = false};
}

// A text label in the times-table frame, placed by its row's y.
constexpr Controllo rigaLabel(const char* nome, double y) {
    return {.nome = nome, .padre = "tabellina", .x = 120, .y = y, .l = 840, .a = 240, .font = kRigaTabellina,
            .adatta = true};
}

constexpr Controllo rigaTesto(const char* nome, double y) {
    return {.nome = nome, .tipo = Tipo::Casella, .padre = "tabellina", .testo = " ", .x = 1080, .y = y,
            .l = 375, .a = 285, .font = kRisposta, .sfondo = colori::sfondo, .allinea = Allinea::Destra};
}

// A light in the times table; it starts red and turns green when its row is answered.
constexpr Controllo luce(const char* nome, double y, double a = 285) {
    return {.nome = nome, .padre = "tabellina", .x = 1710, .y = y, .l = 330, .a = a, .sfondo = colori::rosso};
}

constexpr Controllo quoziente(const char* nome, double x) {
    return {.nome = nome, .tipo = Tipo::Casella, .x = x, .y = 2205, .l = 555, .a = 615,
            .font = {"Arial", 21, true}, .sfondo = colori::quoziente, .allinea = Allinea::Centro};
}

// A button above a dividend digit; the pupil toggles it to mark that digit as part of the partial
// dividend.
constexpr Controllo pulsanteCifra(const char* nome, double x) {
    return {.nome = nome, .tipo = Tipo::Pulsante, .x = x, .y = 1920, .l = 700, .a = 195,
            .sfondo = colori::grigio};
}

// Design twips of the main form; labels lie beneath boxes and buttons, and
// within each of the two a later row lies above an earlier one.
const Controllo kPrincipale[] = {
    // the grid: row 0 the dividend, rows 1 to 5 the working rows
    cella("casella_1", 210, 2205, true),
    cella("casella_2", 945, 2205, true),
    cella("casella_3", 1680, 2205, true),
    cella("casella_4", 2415, 2205, true),
    cella("casella_5", 210, 2940, false),
    cella("casella_6", 945, 2940, false),
    cella("casella_7", 1665, 2925, false),
    cella("casella_8", 2415, 2940, false),
    cella("casella_9", 210, 3675, false),
    cella("casella_10", 945, 3675, false),
    cella("casella_11", 1680, 3675, false),
    cella("casella_12", 2415, 3675, false),
    cella("casella_13", 210, 4410, false),
    cella("casella_14", 945, 4410, false),
    cella("casella_15", 1680, 4410, false),
    cella("casella_16", 2415, 4410, false),
    cella("casella_17", 210, 5145, false),
    cella("casella_18", 945, 5145, false),
    cella("casella_19", 1680, 5145, false),
    cella("casella_20", 2415, 5145, false),
    cella("casella_21", 210, 5880, false),
    cella("casella_22", 945, 5880, false),
    cella("casella_23", 1680, 5880, false),
    cella("casella_24", 2415, 5880, false),
    cella("casella_25", 3255, 5880, false),

    {.nome = "LBDIVIDENDO", .testo = "DIVIDENDO", .x = 225, .y = 1440, .l = 2805, .a = 420,
     .font = {"Arial", 20.25, true}, .sfondo = colori::dividendo, .allinea = Allinea::Centro},
    {.nome = "LBQuoziente", .testo = "QUOZIENTE", .x = 4365, .y = 1440, .l = 2580, .a = 420,
     .font = {"Arial", 20.25, true}, .sfondo = colori::quoziente, .allinea = Allinea::Centro},
    pulsanteCifra("q0", 195),
    pulsanteCifra("q1", 915),
    pulsanteCifra("q2", 1635),
    pulsanteCifra("q3", 2355),
    {.nome = "Label1", .testo = ":", .x = 3240, .y = 2040, .l = 195, .a = 660, .font = {"Arial", 27.75, true},
     .adatta = true},
    {.nome = "DIVISORE", .testo = "0", .x = 3660, .y = 2160, .l = 315, .a = 615, .font = {"Arial", 26.25, true},
     .sfondo = colori::divisore, .allinea = Allinea::Centro, .adatta = true},
    {.nome = "Label7", .testo = "=", .x = 4020, .y = 2160, .l = 315, .a = 555, .font = {"Arial", 24, true},
     .allinea = Allinea::Centro, .adatta = true},
    quoziente("ris_1", 4410),
    quoziente("ris_2", 5085),
    quoziente("ris_3", 5760),
    quoziente("ris_4", 6435),
    {.nome = "LBdivisore", .testo = "d i v i s o r e", .x = 3690, .y = 2925, .l = 285, .a = 2985,
     .font = {"Arial", 15.75, true}, .testoColore = colori::blu, .sfondo = colori::divisore,
     .allinea = Allinea::Centro},

    // the times table of the divisor
    {.nome = "tabellina", .tipo = Tipo::Cornice, .testo = "TABELLINA ", .x = 8325, .y = 2160, .l = 2325,
     .a = 4095, .font = {"Arial", 8.25}, .sfondo = colori::grigio, .visibile = false},
    rigaLabel("Label13_0", 480),
    rigaLabel("Label13_1", 840),
    rigaLabel("Label13_2", 1200),
    rigaLabel("Label13_3", 1560),
    rigaLabel("Label13_4", 1920),
    rigaLabel("Label13_5", 2280),
    rigaLabel("Label13_6", 2640),
    rigaLabel("Label13_7", 3000),
    rigaLabel("Label13_8", 3360),
    rigaTesto("Text1", 450),
    rigaTesto("Text2", 840),
    rigaTesto("Text3", 1215),
    rigaTesto("Text4", 1575),
    rigaTesto("Text5", 1920),
    rigaTesto("Text6", 2280),
    rigaTesto("Text7", 2640),
    rigaTesto("Text8", 3000),
    rigaTesto("Text9", 3360),
    luce("semaforo_0", 450, 330),
    luce("semaforo_1", 855),
    luce("semaforo_2", 1215),
    luce("semaforo_3", 1575),
    luce("semaforo_4", 1935),
    luce("semaforo_5", 2295),
    luce("semaforo_6", 2655),
    luce("semaforo_7", 3015),
    luce("semaforo_8", 3375),
    {.nome = "Label3", .padre = "tabellina", .x = 480, .y = 1320, .l = 375, .a = 15},

    // the subtraction bars and signs, placed at each step
    {.nome = "riga_1", .x = 4740, .y = 3510, .l = 885, .a = 135, .font = {"Arial", 8.25},
     .sfondo = colori::barra, .visibile = false},
    {.nome = "riga_2", .x = 4725, .y = 3240, .l = 1665, .a = 135, .font = {"Arial", 8.25},
     .sfondo = colori::barra, .visibile = false},
    {.nome = "operatori", .testo = "- = ", .x = 4275, .y = -45, .l = 735, .a = 1560,
     .font = {"Times New Roman", 36, true}, .allinea = Allinea::Centro, .visibile = false},

    {.nome = "AVVISO", .x = 240, .y = 780, .l = 1395, .a = 435, .font = kPulsante, .testoColore = colori::rosso,
     .adatta = true},
    {.nome = "gratificazione", .x = 3150, .y = 0, .l = 225, .a = 840, .font = {"Arial", 36, true},
     .testoColore = colori::magenta, .allinea = Allinea::Centro, .adatta = true},
    {.nome = "VIA", .tipo = Tipo::Pulsante, .testo = "VIA", .x = 90, .y = 0, .l = 1545, .a = 750, .font = kPulsante},
    {.nome = "FINE", .tipo = Tipo::Pulsante, .testo = "FINE", .x = 8505, .y = -45, .l = 2235, .a = 750,
     .font = kPulsante},
    {.nome = "fatto", .tipo = Tipo::Pulsante, .testo = "fatto", .x = 4500, .y = 6480, .l = 6540, .a = 1095,
     .font = kPulsante},
};

// The controls that follow the screen, slot 1 first.
QStringList elencoRegistrato() {
    QStringList n{"AVVISO", "DIVISORE", "fatto",  "FINE",  "gratificazione", "Label1", "Label3", "Label7",
                  "operatori", "q0",    "q1",     "q2",    "q3",             "tabellina"};
    for (int k = 1; k <= 9; ++k) n << QStringLiteral("Text%1").arg(k);
    n << "VIA";
    for (int i = 1; i <= 25; ++i) n << QStringLiteral("casella_%1").arg(i);
    for (int k = 0; k <= 8; ++k) n << QStringLiteral("Label13_%1").arg(k);
    n << "riga_1" << "riga_2";
    for (int i = 1; i <= 4; ++i) n << QStringLiteral("ris_%1").arg(i);
    for (int k = 0; k <= 8; ++k) n << QStringLiteral("semaforo_%1").arg(k);
    n << "LBDIVIDENDO" << "LBdivisore" << "LBQuoziente";
    return n;
}

// The design's pause of the prompt written over and over before the table
// opens: a fixed short wait.
constexpr double kPausaAvviso = 0.5;

// Only the main digit key codes count; any other released key clears the box.
bool tastoCifra(int tasto) { return tasto >= Qt::Key_0 && tasto <= Qt::Key_9; }

bool haCifre(const QString& t) {
    for (QChar c : t)
        if (c >= u'0' && c <= u'9') return true;
    return false;
}

// A cell holds one digit and nothing else; anything else is no digit.
std::optional<int> cifra(const QString& t) {
    const QString s = t.trimmed();
    if (s.size() != 1 || s[0] < u'0' || s[0] > u'9') return std::nullopt;
    return s[0].unicode() - u'0';
}

// The tens cell of a two-cell number may stay empty.
std::optional<int> decina(const QString& t) {
    // An empty tens cell reads as 0, so a product of 5 may be written as just "5" in the units
    // cell.
    if (t.trimmed().isEmpty()) return 0;
    return cifra(t);
}

void mostra(QWidget* w) {
    w->setEnabled(true);
    w->setVisible(true);
}

}  // namespace

// The arrays are indexed from 1 like the control names, except the lights and the table labels,
// which start at 0. q_[i] is the button named q(i-1).
principale::principale() : FormBase(11880, 8490, colori::sfondo) {
    setObjectName(QStringLiteral("principale"));
    frame::costruisci(this, kPrincipale);
    for (int i = 1; i <= 25; ++i) {
        casella_[i] = frame::trova<frame::Casella>(this, QStringLiteral("casella_%1").arg(i));
        casella_[i]->tastoRilasciato = [this, i](int t) { casella_KeyUp(i, t); };
    }
    for (int i = 1; i <= 4; ++i) {
        ris_[i] = frame::trova<frame::Casella>(this, QStringLiteral("ris_%1").arg(i));
        ris_[i]->tastoRilasciato = [this, i](int t) { ris_KeyUp(i, t); };
        q_[i] = frame::trova<QPushButton>(this, QStringLiteral("q%1").arg(i - 1));
        connect(q_[i], &QPushButton::clicked, this, [this, i] { q_Click(i); });
    }
    for (int k = 1; k <= 9; ++k) {
        testo_[k] = frame::trova<frame::Casella>(this, QStringLiteral("Text%1").arg(k));
        testo_[k]->tastoPremuto = [this, k](int c) { return tabellina_KeyPress(k, c); };
        semaforo_[k - 1] = frame::trova<frame::Etichetta>(this, QStringLiteral("semaforo_%1").arg(k - 1));
        label13_[k - 1] = frame::trova<frame::Etichetta>(this, QStringLiteral("Label13_%1").arg(k - 1));
    }
    riga_[1] = frame::trova<frame::Etichetta>(this, QStringLiteral("riga_1"));
    riga_[2] = frame::trova<frame::Etichetta>(this, QStringLiteral("riga_2"));
    avviso_ = frame::trova<frame::Etichetta>(this, QStringLiteral("AVVISO"));
    gratificazione_ = frame::trova<frame::Etichetta>(this, QStringLiteral("gratificazione"));
    operatori_ = frame::trova<frame::Etichetta>(this, QStringLiteral("operatori"));
    divisore_ = frame::trova<frame::Etichetta>(this, QStringLiteral("DIVISORE"));
    tabellina_ = frame::trova(this, QStringLiteral("tabellina"));
    via_ = frame::trova<QPushButton>(this, QStringLiteral("VIA"));
    fatto_ = frame::trova<QPushButton>(this, QStringLiteral("fatto"));
    auto* fine = frame::trova<QPushButton>(this, QStringLiteral("FINE"));
    frame::preparaChiusura(fine);
    connect(fine, &QPushButton::clicked, this, [this] { FINE_Click(); });
    // VIA and "fatto" clicks that arrive during a feedback pause are dropped, so the pause cannot
    // start a new step.
    connect(via_, &QPushButton::clicked, this, [this] {
        if (!inPausa_) VIA_Click();
    });
    connect(fatto_, &QPushButton::clicked, this, [this] {
        if (!inPausa_) fatto_Click();
    });

    frame::registraForm(this, elencoRegistrato(), false);

    caso_ = 1;
    cellaParziale_ = 1;
    nuovoStato();
    // nuovoStato enables the digit buttons, but no division exists before VIA, so they are
    // disabled again here.
    for (int k = 1; k <= 4; ++k) q_[k]->setEnabled(false);
    avviso(testi::avvisoVia);
    voce_.suona(suoni::premiVia);
}

// What the load handler and each new division clear.
void principale::nuovoStato() {
    // Resets the per-division state, so each VIA starts from red lights, empty table answers,
    // hidden and empty cells, grey buttons with no choice, and closed quotient boxes.
    for (int k = 0; k < 9; ++k) {
        frame::impostaSfondo(semaforo_[k], colori::rosso);
        tabellinaFatta_[k + 1] = 0;
    }
    fineCifre_ = false;
    for (int k = 1; k <= 9; ++k) testo_[k]->setText(testi::vuota);
    for (int i = 1; i <= 25; ++i) {
        casella_[i]->clear();
        casella_[i]->setVisible(false);
        casella_[i]->setEnabled(false);
    }
    tabellina_->setVisible(false);
    // The frame is hidden but left enabled, because the completed table disables it and the next
    // division needs it enabled again.
    tabellina_->setEnabled(true);
    for (int k = 1; k <= 4; ++k) {
        colora(k, colori::grigio);
        q_[k]->setEnabled(true);
    }
    for (int k = 1; k <= 4; ++k) {
        ris_[k]->setEnabled(false);
        ris_[k]->clear();
        scelta_[k] = 0;
    }
    riga_[1]->setVisible(false);
    riga_[2]->setVisible(false);
    operatori_->setVisible(false);
}

void principale::VIA_Click() {
    caso_ = 1;
    cellaParziale_ = 1;
    nuovoStato();
    passo_ = 1;
    for (int i = 1; i <= 4; ++i) {
        // A draw d gives the digit int(d·8+1); for example, d = 0.5 gives 5.
        cifreDividendo_[i] = static_cast<int>(frame::caso() * 8 + 1);
        casella_[i]->setText(QString::number(cifreDividendo_[i]));
        casella_[i]->setVisible(true);
    }
    // The divisor is int(d·8+2); for example, d = 0.5 gives 6.
    divisoreScelto_ = static_cast<int>(frame::caso() * 8 + 2);
    divisore_->setText(QString::number(divisoreScelto_));
    divisore_->setVisible(true);
    // Each of the nine table rows is labelled for k = 1 to 9 times the drawn divisor.
    for (int k = 0; k < 9; ++k) label13_[k]->setText(testi::rigaTabellina(k + 1, divisoreScelto_));
    avviso(testi::avvisoCifre);
    voce_.suona(suoni::cifreDivise);
    fase_ = 1;
    // the first digit button takes the focus before VIA hides, so the
    // focus never passes on to FINE
    q_[1]->setFocus();
    via_->setVisible(false);
    fatto_->setEnabled(true);
}

void principale::FINE_Click() {
    voce_.suona(suoni::fine);
    frame::chiudiProgramma();
}

void principale::mostraBravo() {
    voce_.suona(suoni::esatto);
    gratificazione_->setText(testi::bravo);
    {
        // inPausa_ is true only for the length of the pause. The rollback restores it when the
        // block ends, so the handlers accept input again after it.
        QScopedValueRollback<bool> pausa(inPausa_, true);
        frame::pausa(2, false);
    }
    gratificazione_->setText(testi::vuota);
}

// Shows the retry text on a pink background with a beep for 1 second, ignoring input meanwhile,
// then restores the text and the colour.
void principale::mostraRiprova() {
    gratificazione_->setText(testi::riprova);
    coloreSfondo(colori::rosa);
    voce_.beep();
    {
        QScopedValueRollback<bool> pausa(inPausa_, true);
        frame::pausa(1, true);
    }
    gratificazione_->setText(testi::vuota);
    coloreSfondo(colori::sfondo);
}

void principale::avviso(const QString& t) { avviso_->setText(t); }

// The choice state is read back from the button's colour, not from scelta_. A button that
// fatto_Click greys again therefore counts as unused.
bool principale::rosso(int k) const {
    return q_[k]->palette().color(QPalette::Button) == frame::colore(colori::rosso);
}

void principale::colora(int k, quint32 c) { frame::impostaSfondo(q_[k], c); }

void principale::q_Click(int k) {
    if (inPausa_) return;
    if (rosso(k)) {
        colora(k, colori::grigio);
        scelta_[k] = 0;
    } else {
        colora(k, colori::rosso);
        scelta_[k] = 1;
    }
    // q_[4] (the last digit) confirms at once, as if "fatto" were pressed. The other buttons only
    // play the prompt.
    if (k < 4) voce_.suona(suoni::premiFatto);
    else fatto_Click();
    voce_.beep();
}

void principale::fatto_Click() {
    switch (fase_) {
    case 1: {
        // When the first digit is at least the divisor it forms the partial dividend alone;
        // otherwise the first two digits are needed. For example, 3 with divisor 6 needs 35.
        const bool unaCifra = cifreDividendo_[1] >= divisoreScelto_;
        // Index 0 is unused and always 0. The pupil must mark exactly q0, plus q1 when two digits
        // are needed; marking anything else, including q3, is a retry.
        const std::array<int, 5> giusta{0, 1, unaCifra ? 0 : 1, 0, 0};
        if (scelta_ != giusta) {
            mostraRiprova();
            return;
        }
        auto apriTabellina = [this] {
            tabellina_->setVisible(true);
            testo_[1]->setFocus();
        };
        auto avvisoTabellina = [this] {
            avviso(testi::avvisoTabellina);
            QScopedValueRollback<bool> pausa(inPausa_, true);
            frame::pausa(kPausaAvviso, false);
        };
        if (unaCifra) {
            avvisoTabellina();
            voce_.suona(suoni::completaTabellina);
            apriTabellina();
            for (int k = 1; k <= 4; ++k) q_[k]->setEnabled(false);
            // cifreabbassate_ for the step records how many dividend digits make the partial
            // dividend; dividendoParziale and controllaCasella read it.
            cifreabbassate_[passo_] = 1;
            fatto_->setEnabled(false);
        } else {
            apriTabellina();
            for (int k = 1; k <= 4; ++k) q_[k]->setEnabled(false);
            cifreabbassate_[passo_] = 2;
            avvisoTabellina();
            voce_.suona(suoni::completaTabellina);
            fatto_->setEnabled(false);
            apriTabellina();
        }
        break;
    }
    // Reached from tabellina_KeyPress once all nine rows are right; it opens the quotient box of
    // the current step.
    case 2:
        avviso(testi::avvisoQuoziente);
        voce_.suona(suoni::scriviQuoziente);
        mostra(ris_[passo_]);
        ris_[passo_]->setFocus();
        break;
    case 3:
        if (!fineCifre_) {
            avviso(testi::avvisoSuccessiva);
            voce_.suona(suoni::cifraSuccessiva);
            // Buttons still red from earlier steps stay disabled, so only the unused digits can be
            // chosen.
            for (int k = 1; k <= 4; ++k) q_[k]->setEnabled(!rosso(k));
            // The choice starts empty for the next digit, so case 4 compares only what the pupil
            // marks now.
            scelta_.fill(0);
            fase_ = 4;
            fatto_->setEnabled(true);
        } else {
            avviso(testi::avvisoConclusa);
            voce_.suona(suoni::conclusa);
            via_->setVisible(true);
            fatto_->setEnabled(false);
            // a finished division takes no more digits
            for (int k = 1; k <= 4; ++k) q_[k]->setEnabled(false);
            via_->setFocus();
        }
        break;
    case 4: {
        const int P = cellaParziale_;
        // colonna is the column (1 to 4) of cellaParziale_. For example, P = 5 and P = 1 both give
        // 1, and P = 8 gives 4.
        const int colonna = P % 4 == 0 ? 4 : P % 4;
        std::array<int, 6> controllo{};
        // With one digit already in the partial dividend, the digit to bring down is the next
        // column; with none (after a zero difference), it is P's own column. For example, P = 5
        // with one digit expects q_[2].
        if (cifreabbassate_[passo_] == 1) controllo[colonna + 1] = 1;
        else controllo[colonna] = 1;
        bool giusta = true;
        for (int k = 1; k <= 4; ++k) giusta = giusta && scelta_[k] == controllo[k];
        if (giusta) {
            // The partial dividend now has one digit more: 1 becomes 2 and 0 becomes 1.
            ++cifreabbassate_[passo_];
            for (int k = 1; k <= 4; ++k) {
                if (scelta_[k] != 1) continue;
                // The brought-down digit is written in row passo_-1, next to the difference that
                // was moved up there. For example, passo_ = 2 and k = 2 gives cell 6.
                frame::Casella* c = casella_[4 * (passo_ - 1) + k];
                c->setText(QString::number(cifreDividendo_[k]));
                c->setVisible(true);
                c->setEnabled(false);
            }
            for (int k = 1; k <= 4; ++k) q_[k]->setEnabled(false);
            avviso(testi::avvisoQuozienteFatto);
            voce_.suona(suoni::scriviQuoziente);
            fatto_->setEnabled(false);
            mostra(ris_[passo_]);
            ris_[passo_]->setFocus();
        } else {
            avviso(testi::avvisoAttento);
            mostraRiprova();
            // Going back to fase_ 3 and greying the marked buttons lets case 3 re-enable them
            // through rosso() and prompt for the digit again.
            fase_ = 3;
            for (int k = 1; k <= 4; ++k)
                if (scelta_[k] == 1) colora(k, colori::grigio);
            fatto_Click();
        }
        break;
    }
    default:
        break;  // no division yet
    }
}

// Enter checks the row against k times the divisor; for example, row 7 with divisor 6 expects 42.
// A right answer turns the light green and moves the focus down; a wrong one clears the row.
bool principale::tabellina_KeyPress(int k, int carattere) {
    if (inPausa_) return true;
    if (carattere == 13) {
        const QString t = testo_[k]->text();
        // An empty row on Enter counts neither as right nor as wrong.
        if (frame::risposte::vuota(t)) return true;  // no answer
        if (frame::risposte::uguale(frame::risposte::decimaleIniziale(t), k * divisoreScelto_)) {
            frame::impostaSfondo(semaforo_[k - 1], colori::verde);
            tabellinaFatta_[k] = 1;
            if (k < 9) testo_[k + 1]->setFocus();
        } else {
            testo_[k]->clear();
            mostraRiprova();
        }
    }
    // The count is made after every key. The fase_ 1 guard makes the table close and advance only
    // once, even though answered rows stay marked done.
    int fatte = 0;
    for (int r = 1; r <= 9; ++r) fatte += tabellinaFatta_[r];
    if (fatte == 9 && fase_ == 1) {
        avviso(testi::tabellinaCompletata);
        voce_.suona(suoni::scriviQuoziente);
        tabellina_->setEnabled(false);
        ++fase_;
        fatto_Click();
    }
    // Returns true whenever the key was Enter or arrived during a pause; otherwise returns false.
    return carattere == 13;
}

void principale::ris_KeyUp(int indice, int tasto) {
    if (inPausa_) return;
    frame::Casella* box = ris_[indice];
    if (!tastoCifra(tasto)) {
        box->clear();
        box->setFocus();
        return;
    }
    // Keys that leave the box without a digit are not treated as an answer.
    if (!haCifre(box->text())) return;  // nothing typed: no answer
    const int parziale = dividendoParziale();
    const auto q = cifra(box->text());
    // The quotient digit q is right when the remainder is between 0 and divisor−1. For example, 35
    // with divisor 6: q = 5 leaves 5, which is right, while q = 4 leaves 11, which is wrong. An
    // unreadable box gives −1, which fails the test.
    const int resto = q ? parziale - *q * divisoreScelto_ : -1;
    if (q && resto >= 0 && resto < divisoreScelto_) {
        voce_.suona(suoni::prodottoQuoziente);
        // The right quotient locks its box and starts caso_ 1 of controllaCasella, which shows the
        // product cells.
        box->setEnabled(false);
        controllaCasella();
    } else {
        mostraRiprova();
        box->clear();
    }
}

void principale::casella_KeyUp(int indice, int tasto) {
    if (inPausa_) return;
    frame::Casella* c = casella_[indice];
    if (!tastoCifra(tasto)) {
        c->clear();
        c->setFocus();
        return;
    }
    if (!haCifre(c->text())) return;  // nothing typed: no answer
    // A showing cell to the right means the typed cell was the tens of a two-cell number, so the
    // focus moves on instead of checking.
    const bool seguente = indice < 25 && !casella_[indice + 1]->isHidden();
    if (seguente) {
        // The units cell of the current answer row: P+5 for the product (caso_ 2) and P+9 for the
        // difference (caso_ 3).
        const int i = cellaParziale_ + 1 + 4 * (caso_ - 1);
        if (i >= 1 && i <= 25) casella_[i]->setFocus();
    } else {
        controllaCasella();
    }
}

// The partial dividend of the step, from the digits the program wrote.
int principale::dividendoParziale() const {
    // With two digits, cell P holds the tens and P+1 the units; otherwise P holds the only digit.
    // For example, "3" and "5" in cells 1 and 2 give 35. An unreadable cell counts as 0.
    const int P = cellaParziale_;
    const int unita = cifra(casella_[P + (cifreabbassate_[passo_] == 2 ? 1 : 0)]->text()).value_or(0);
    if (cifreabbassate_[passo_] != 2) return unita;
    return 10 * cifra(casella_[P]->text()).value_or(0) + unita;
}

void principale::collocaSegni() {
    const int P = cellaParziale_;
    const int n = cifreabbassate_[passo_];
    // Nothing is placed unless the partial dividend has one or two digits and the difference row
    // still lies within the 25 cells.
    if (n < 1 || n > 2 || P + 8 > 25) return;
    const int H = casella_[1]->height();
    const int W = casella_[1]->width();
    const QWidget* differenza = casella_[P + 8];
    // The bar sits just above and left of the difference cell P+8, offset by W/8 and H/4 of a
    // cell.
    riga_[n]->move(differenza->x() - qRound(W / 8.0), differenza->y() - qRound(H / 4.0));
    // The signs go n cell widths right of cell P, over the place of cell P+n, raised by half a
    // cell.
    operatori_->move(casella_[P]->x() + n * W + qRound(W / 4.0), casella_[P]->y() - qRound(H / 2.0));
}

void principale::resizeEvent(QResizeEvent* e) {
    // The base resize runs first, so collocaSegni reads the cells' new pixel geometry.
    FormBase::resizeEvent(e);
    // the bar and signs of an open step follow the cells
    if (operatori_ && !operatori_->isHidden()) collocaSegni();
}

void principale::controllaCasella() {
    const int P = cellaParziale_;
    const int n = cifreabbassate_[passo_];
    auto testo = [this](int i) { return casella_[i]->text(); };
    // The product is read from one cell, or from tens P+4 (which may stay empty) and units P+5.
    auto prodotto = [&]() -> std::optional<int> {
        if (n != 2) return cifra(testo(P + 4));
        const auto d = decina(testo(P + 4)), u = cifra(testo(P + 5));
        if (!d || !u) return std::nullopt;
        return 10 * *d + *u;
    };
    switch (caso_) {
    case 1:
        // Opens the product row under the partial dividend and the difference row below it. With
        // two digits, the difference is written only in its units cell P+9, and the tens cell P+8
        // stays hidden.
        mostra(casella_[P + 4]);
        mostra(casella_[P + 8]);
        if (n == 2) {
            mostra(casella_[P + 5]);
            mostra(casella_[P + 9]);
            casella_[P + 8]->setVisible(false);
        }
        collocaSegni();
        riga_[n]->setVisible(true);
        operatori_->setVisible(true);
        // Cell P+n is hidden because collocaSegni places the signs where it stands.
        casella_[P + n]->setVisible(false);
        avviso(testi::avvisoProdotto);
        voce_.suona(suoni::prodottoQuoziente);
        casella_[P + 4]->setFocus();
        caso_ = 2;
        break;
    case 2: {
        const auto letto = prodotto();
        // The expected product is the quotient digit of this step times the divisor. An unreadable
        // box gives a negative value, which no product read from the cells can equal.
        const int atteso = cifra(ris_[passo_]->text()).value_or(-1) * divisoreScelto_;
        if (letto && *letto == atteso) {
            mostraBravo();
            avviso(testi::avvisoSottrazione);
            voce_.suona(suoni::eseguiSottrazione);
            caso_ = 3;
            if (n == 2) casella_[P + 5]->setEnabled(false);
            casella_[P + 4]->setEnabled(false);
            // P+7+n is the difference's units cell: P+8 for one digit, P+9 for two.
            casella_[P + 7 + n]->setFocus();
        } else {
            avviso(testi::avvisoNonCorretto);
            mostraRiprova();
            casella_[P + 4]->clear();
            if (n == 2) casella_[P + 5]->clear();
            casella_[P + 4]->setFocus();
        }
        break;
    }
    case 3: {
        const int parziale = dividendoParziale();
        const auto prod = prodotto();
        std::optional<int> differenza;
        if (n == 2) {
            // The tens cell P+8 is hidden and empty in this case, so decina reads it as 0 and the
            // units cell carries the difference. For example, 35 − 30 reads as 5.
            const auto d = decina(testo(P + 8)), u = cifra(testo(P + 9));
            if (d && u) differenza = 10 * *d + *u;
        } else {
            differenza = cifra(testo(P + 8));
        }
        // The difference must equal the partial dividend minus the product, both read from the
        // cells; an unreadable cell is a retry.
        if (!prod || !differenza || parziale - *prod != *differenza) {
            avviso(testi::avvisoNonCorretto);
            mostraRiprova();
            casella_[P + 8]->clear();
            if (n == 2) casella_[P + 9]->clear();
            return;
        }
        mostraBravo();
        for (int k = 2; k <= 4; ++k) q_[k]->setEnabled(true);
        const int scelte = scelta_[1] + scelta_[2] + scelta_[3] + scelta_[4];
        // The focus goes to the button after the count of choices made; for example, two digits
        // chosen in fase_ 1 focuses q_[3].
        if (scelte >= 1 && scelte <= 3) q_[scelte + 1]->setFocus();
        // Cell 4·(passo_+1), read before passo_ advances, is the fourth column of this step's
        // product row; for example, cell 8 in step 1. When it shows, the partial dividend has
        // reached the dividend's last digit.
        if (!casella_[4 * (passo_ + 1)]->isHidden()) fineCifre_ = true;
        ++passo_;
        // Moves the text of the difference cell up into the product row, locks it, and hides the
        // lower cell, so the next step works from the row below.
        auto sposta = [this](int su, int giu) {
            casella_[su]->setText(casella_[giu]->text());
            casella_[giu]->clear();
            casella_[su]->setEnabled(false);
            casella_[giu]->setVisible(false);
        };
        sposta(P + 4, P + 8);
        // With two digits, the moved tens of the difference is hidden too, so only the units show.
        if (n == 2) {
            sposta(P + 5, P + 9);
            casella_[P + 4]->setVisible(false);
        }
        riga_[n]->setVisible(false);
        operatori_->setVisible(false);
        casella_[n + 1]->setVisible(true);
        // A zero difference is dropped: the next partial dividend starts at the cell right of it
        // with no digits yet (for example, P = 1, n = 1 gives 6). Otherwise the difference's units
        // cell becomes its first digit (P = 1, n = 1 gives 5).
        if (*differenza == 0) {
            cellaParziale_ = P + 4 + n;
            cifreabbassate_[passo_] = 0;
        } else {
            cellaParziale_ = P + 3 + n;
            cifreabbassate_[passo_] = 1;
        }
        caso_ = 1;
        fase_ = 3;
        // Runs case 3 at once, which either prompts for the next digit or ends the division when
        // fineCifre_ is set.
        fatto_Click();
        break;
    }
    default:
        break;
    }
}

}  // namespace longshare
