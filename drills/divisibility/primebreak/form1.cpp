/*
 * Runs the primebreak exercise: a number from tabellaFattori is broken down on a division ladder
 * and then written as a product of powers. VIA_Click draws an exercise and opens Tx_1. Each right
 * divisor in Tx_i, checked against the exercise's scala, opens quotient box Txquoziente_i, and
 * each right quotient, checked by quoziente, opens the next divisor. When scala holds no further
 * divisor, the program writes the last quotient, 1, and hands over to the RigaPotenze row of
 * Txrisultato boxes; its dopoGiusta callback shows the next prompt and, once the row is complete,
 * the OK button. Command1_Click clears that row and calls VIA_Click again, while serie_ flashes
 * right and wrong answers and holds the counters shown in the bar.
 */
#include "form1.h"

#include "tabelle.h"
#include "testi.h"

#include "frame/audio.h"
#include "frame/ridimschermo.h"
#include "frame/risposte.h"
#include "frame/unita.h"

namespace primebreak {

using frame::Allinea;
using frame::Controllo;
using frame::Font;
using frame::Tipo;

namespace {

namespace tinte {
constexpr quint32 fondo = 0xC0FFC0;
constexpr quint32 avviso = 0xC0FFFF;
constexpr quint32 avvisoAlterno = 0xFFFFC0;
constexpr quint32 blu = 0xFF0000;
constexpr quint32 rosso = 0x0000FF;
constexpr quint32 giallo = 0x00FFFF;
constexpr quint32 bianco = 0xFFFFFF;
constexpr quint32 verdeClassifica = 0x80FF80;
}  // namespace tinte

constexpr Font kGrande{"Arial", 36, true};
constexpr Font kBarra{"Arial", 20.25, true};
constexpr Font kPulsante{"Arial", 21.75, true};

// Divisor boxes just right of the LbUguale line at x 2700; all start hidden and are opened one at
// a time by apri.
constexpr Controllo divisore(const char* nome, double x, double y, double a = 570) {
    return {.nome = nome, .tipo = Tipo::Casella, .x = x, .y = y, .l = 630, .a = a, .font = {"Arial", 24, true},
            .testoColore = tinte::blu, .sfondo = tinte::fondo, .visibile = false};
}
// Right-aligned with their right edge at 2625, just left of the line; each sits level with the
// next divisor row, e.g. Txquoziente_1 at y 2475 beside Tx_2 at 2490.
constexpr Controllo quoziente(const char* nome, double y) {
    return {.nome = nome, .tipo = Tipo::Casella, .x = 1335, .y = y, .l = 1290, .a = 555, .font = {"Arial", 24},
            .sfondo = tinte::fondo, .allinea = Allinea::Destra, .visibile = false};
}
// The bases are the odd Txrisultato boxes; esponente makes the even ones, smaller and set higher,
// each right after its base.
constexpr Controllo base(const char* nome, double x, double y, double l) {
    return {.nome = nome, .tipo = Tipo::Casella, .x = x, .y = y, .l = l, .a = 495, .font = {"Arial", 21.75, true},
            .sfondo = tinte::fondo, .allinea = Allinea::Destra, .visibile = false};
}
constexpr Controllo esponente(const char* nome, double x, double y, double l, double a) {
    return {.nome = nome, .tipo = Tipo::Casella, .x = x, .y = y, .l = l, .a = a, .font = {"Arial", 12, true},
            .sfondo = tinte::fondo, .visibile = false};
}
// The three signs placed between the four base and exponent pairs.
constexpr Controllo per(const char* nome, double x, double y) {
    return {.nome = nome, .testo = "*", .x = x, .y = y, .font = {"Arial", 20.25, true}, .allinea = Allinea::Destra,
            .visibile = false, .adatta = true};
}

// The two numbers stand right-aligned against the ladder line and the
// "=" of the final form, so that four digits never reach them.
const Controllo kForm1[] = {
    {.nome = "avviso", .testo = "avviso", .x = 0, .y = 45, .l = 11955, .a = 645, .font = {"Arial", 24, true},
     .testoColore = tinte::blu, .sfondo = tinte::avviso, .allinea = Allinea::Centro},
    {.nome = "espressione", .testo = "360", .x = 810, .y = 1680, .l = 1800, .a = 840, .font = kGrande,
     .allinea = Allinea::Destra, .visibile = false},
    {.nome = "LbUguale", .x = 2700, .y = 1815, .l = 45, .a = 5790, .sfondo = 0x000000, .visibile = false},
    divisore("Tx_1", 2820, 1815),
    divisore("Tx_2", 2820, 2490),
    divisore("Tx_3", 2820, 3195),
    divisore("Tx_4", 2820, 3915),
    divisore("Tx_5", 2835, 4620),
    divisore("Tx_6", 2835, 5355, 510),
    quoziente("Txquoziente_1", 2475),
    quoziente("Txquoziente_2", 3180),
    quoziente("Txquoziente_3", 3915),
    quoziente("Txquoziente_4", 4635),
    quoziente("Txquoziente_5", 5325),
    quoziente("Txquoziente_6", 6000),
    {.nome = "Label1", .testo = "360", .x = 3690, .y = 3795, .l = 1800, .a = 840, .font = kGrande,
     .allinea = Allinea::Destra, .visibile = false},
    {.nome = "Label2", .testo = "=", .x = 5670, .y = 3825, .font = kGrande, .visibile = false, .adatta = true},
    base("Txrisultato_1", 6180, 3975, 750),
    base("Txrisultato_3", 7320, 4005, 600),
    base("Txrisultato_5", 8325, 3990, 600),
    base("Txrisultato_7", 9345, 3990, 600),
    esponente("Txrisultato_2", 6840, 3660, 285, 300),
    esponente("Txrisultato_4", 7860, 3675, 255, 285),
    esponente("Txrisultato_6", 8865, 3690, 255, 270),
    esponente("Txrisultato_8", 9870, 3705, 255, 285),
    per("Lbper_1", 7155, 4080),
    per("Lbper_2", 8130, 4095),
    per("Lbper_3", 9150, 4095),
    {.nome = "Command1", .tipo = Tipo::Pulsante, .testo = "OK", .x = 7215, .y = 5760, .l = 2160, .a = 720,
     .font = kPulsante, .visibile = false},
    {.nome = "Command2", .tipo = Tipo::Pulsante, .testo = "CANCELLA", .x = 9570, .y = 5790, .l = 2115, .a = 735,
     .font = {"Arial", 18, true}, .visibile = false},
    {.nome = "gratifica", .x = 4920, .y = 735, .font = kGrande, .testoColore = tinte::rosso, .adatta = true},
    {.nome = "Frame1", .tipo = Tipo::Cornice, .x = -105, .y = 8070, .l = 12105, .a = 930, .sfondo = tinte::blu},
    {.nome = "VIA", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "VIA", .x = 165, .y = 195, .l = 1455,
     .a = 645, .font = kPulsante},
    {.nome = "LbTempo", .padre = "Frame1", .testo = "TEMPO", .x = 1650, .y = 270, .font = kBarra,
     .visibile = false, .adatta = true},
    {.nome = "LbDomande", .padre = "Frame1", .testo = "domande", .x = 3195, .y = 255, .font = kBarra,
     .testoColore = tinte::giallo, .allinea = Allinea::Centro, .adatta = true},
    {.nome = "LbErrori", .padre = "Frame1", .testo = "errori", .x = 5265, .y = 255, .font = kBarra,
     .testoColore = tinte::rosso, .allinea = Allinea::Centro, .adatta = true},
    {.nome = "Command3", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "CLASSIFICA", .x = 6705, .y = 180,
     .l = 2100, .a = 645, .font = {"MS Sans Serif", 13.5, true}, .sfondo = tinte::verdeClassifica},
    {.nome = "FINE", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "FINE", .x = 8865, .y = 180, .l = 1785,
     .a = 645, .font = kPulsante},
    {.nome = "LbCodice", .padre = "Frame1", .testo = "codice", .x = 10845, .y = 315, .font = {"Arial", 15.75},
     .testoColore = tinte::bianco, .allinea = Allinea::Centro, .adatta = true},
};

// Sixteen fixed names, then Tx_1 to 6, Txquoziente_1 to 6, Txrisultato_1 to 8 and Lbper_1 to 3: 39
// in all.
QStringList registrati() {
    QStringList n{"avviso",   "Command1", "Command2", "Command3",    "FINE",     "Frame1", "gratifica", "LbCodice",
                  "LbDomande", "LbErrori", "LbTempo",  "VIA",         "espressione", "LbUguale", "Label1", "Label2"};
    for (int i = 1; i <= 6; ++i) n << QStringLiteral("Tx_%1").arg(i);
    for (int i = 1; i <= 6; ++i) n << QStringLiteral("Txquoziente_%1").arg(i);
    for (int i = 1; i <= 8; ++i) n << QStringLiteral("Txrisultato_%1").arg(i);
    for (int i = 1; i <= 3; ++i) n << QStringLiteral("Lbper_%1").arg(i);
    return n;
}

// A closed box is disabled as well as hidden, so it takes no keys until it is enabled again.
void chiudi(QWidget* w) {
    w->setEnabled(false);
    w->setVisible(false);
}

// Clears before showing, so a box reopened after a wrong answer starts empty and has the focus.
void apri(frame::Casella* b) {
    b->clear();
    b->setEnabled(true);
    b->setVisible(true);
    b->setFocus();
}

// The exact text of a box, compared with a number's plain numeral.
bool uguale(const frame::Casella* b, qint64 atteso) { return b->text() == fattori::cifre(atteso); }

// An empty or blank box counts as no answer: the Enter is ignored and nothing is flashed.
bool nessunaRisposta(const frame::Casella* b) { return frame::risposte::vuota(b->text()); }

}  // namespace

Form1::Form1() : FormBase(12000, 9000, tinte::fondo) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    frame::costruisci(this, kForm1);
    frame::registraForm(this, registrati());
    // serie_ is created first because the powers row below receives it.
    serie_ = new frame::SerieDomande(this);

    std::vector<frame::Casella*> caselle;
    for (int i = 1; i <= 8; ++i) caselle.push_back(frame::trova<frame::Casella>(this, QStringLiteral("Txrisultato_%1").arg(i)));
    std::vector<QWidget*> segni;
    for (int i = 1; i <= 3; ++i) segni.push_back(frame::trova(this, QStringLiteral("Lbper_%1").arg(i)));
    risultato_ = std::make_unique<fattori::RigaPotenze>(serie_, caselle, segni,
                                                        fattori::VariantiRiga{.finisceConUltima = true});
    // Runs after a right entry in box i: an odd i is followed by testi::esponente, an even one by
    // testi::baseFattori. Once the row is complete, the OK prompt replaces that text and Command1
    // is shown and focused.
    risultato_->dopoGiusta = [this](int i, bool completa) {
        avviso(i % 2 ? testi::esponente : testi::baseFattori);
        if (completa) {
            avviso(testi::premiOk);
            auto* ok = frame::trova(this, QStringLiteral("Command1"));
            ok->setEnabled(true);
            ok->setVisible(true);
            ok->setFocus();
        }
    };
    for (int i = 1; i <= 6; ++i) {
        tx_[static_cast<std::size_t>(i)] = frame::trova<frame::Casella>(this, QStringLiteral("Tx_%1").arg(i));
        txquoziente_[static_cast<std::size_t>(i)] =
            frame::trova<frame::Casella>(this, QStringLiteral("Txquoziente_%1").arg(i));
        // Only Enter (13) runs the check, and the callback returns true for Enter alone.
        tx(i)->tastoPremuto = [this, i](int c) {
            if (c == 13) Tx_KeyPress(i);
            return c == 13;
        };
        txquoziente(i)->tastoPremuto = [this, i](int c) {
            if (c == 13) Txquoziente_KeyPress(i);
            return c == 13;
        };
    }
    // OK, CANCELLA and all eight result boxes start closed; VIA_Click closes the ladder boxes.
    for (const char* n : {"Command1", "Command2"}) chiudi(frame::trova(this, QString::fromLatin1(n)));
    for (int i = 1; i <= 8; ++i) chiudi(txrisultato(i));

    connect(frame::trova<QPushButton>(this, QStringLiteral("VIA")), &QPushButton::clicked, this, [this] { VIA_Click(); });
    connect(frame::trova<QPushButton>(this, QStringLiteral("Command1")), &QPushButton::clicked, this,
            [this] { Command1_Click(); });
    connect(frame::trova<QPushButton>(this, QStringLiteral("Command3")), &QPushButton::clicked, this,
            [this] { serie_->mostraClassifica(); });
    frame::collegaChiusura(frame::trova<QPushButton>(this, QStringLiteral("FINE")));

    avviso(testi::iniziare);
    frame::audio::suona(QStringLiteral("premivia"));
}

void Form1::avviso(const QString& t) { frame::trova<frame::Etichetta>(this, QStringLiteral("avviso"))->setText(t); }

// The quotient expected after row i is the number divided in turn by scala[1] to scala[i]. E.g.
// 360 with scala 2, 2, 2 gives quoziente(3) = 45, and quoziente(0) is the number itself.
qint64 Form1::quoziente(int i) const {
    const Esercizio& e = tabellaFattori[static_cast<std::size_t>(esercizioCorrente_)];
    qint64 q = e.numero;
    for (int k = 1; k <= i; ++k) q /= e.scala[static_cast<std::size_t>(k)];
    return q;
}

// The previous exercise's ladder boxes are closed first, so afterwards only Tx_1 is open.
void Form1::VIA_Click() {
    auto* via = frame::trova(this, QStringLiteral("VIA"));
    via->setVisible(false);
    for (int i = 1; i <= 6; ++i) {
        chiudi(tx(i));
        chiudi(txquoziente(i));
    }
    serie_->avvia(5);

    // esercizioCorrente_ indexes tabellaFattori and is also shown in LbCodice.
    esercizioCorrente_ = estrazione.estraiEsercizio(static_cast<int>(tabellaFattori.size()));
    const Esercizio& e = tabellaFattori[static_cast<std::size_t>(esercizioCorrente_)];
    risultato_->attesi = e.fattori;
    risultato_->ultimaCasella = 0;
    const auto scrivi = [this](const char* nome, const QString& t) {
        frame::trova<frame::Etichetta>(this, QString::fromLatin1(nome))->setText(t);
    };
    scrivi("LbCodice", QString::number(esercizioCorrente_));
    scrivi("LbErrori", QString::number(serie_->m.errori));
    scrivi("LbDomande", QString::number(serie_->m.domande));

    // The avviso background alternates between two colours, one exercise to the next, starting
    // with tinte::avviso.
    auto* avv = frame::trova(this, QStringLiteral("avviso"));
    frame::impostaSfondo(avv, coloreAvviso_ ? tinte::avviso : tinte::avvisoAlterno);
    coloreAvviso_ = !coloreAvviso_;

    frame::trova(this, QStringLiteral("LbUguale"))->setVisible(true);
    scrivi("espressione", fattori::cifre(e.numero));
    // Label1 gets the number now but stays hidden until Tx_KeyPress reaches the end of the ladder.
    scrivi("Label1", fattori::cifre(e.numero));
    frame::trova(this, QStringLiteral("espressione"))->setVisible(true);
    avviso(testi::minorFattore);
    apri(tx(1));
}

// Hides both buttons and the final-form labels, clears the powers row, then VIA_Click draws again.
// VIA itself stays hidden, so after the first exercise OK is the only way forward.
void Form1::Command1_Click() {
    for (const char* n : {"Command1", "Command2"}) chiudi(frame::trova(this, QString::fromLatin1(n)));
    for (const char* n : {"LbTempo", "LbUguale", "Label1", "Label2", "espressione"})
        frame::trova(this, QString::fromLatin1(n))->setVisible(false);
    risultato_->azzera();
    VIA_Click();
}

// Compares divisor row i with scala[i] as exact text. A wrong divisor is flashed and its box
// reopens empty; a right one is locked and quotient box i is shown.
void Form1::Tx_KeyPress(int i) {
    frame::Casella* b = tx(i);
    if (nessunaRisposta(b)) return;
    const Esercizio& e = tabellaFattori[static_cast<std::size_t>(esercizioCorrente_)];
    if (!uguale(b, e.scala[static_cast<std::size_t>(i)])) {
        serie_->flashsbagliato();
        apri(b);
        return;
    }
    serie_->flashbravo();
    b->setEnabled(false);
    frame::Casella* q = txquoziente(i);
    q->setEnabled(true);
    q->setVisible(true);
    // A zero in scala after row i ends the ladder, so the pupil never types the final quotient;
    // the result row opens at its first box.
    if (e.scala[static_cast<std::size_t>(i) + 1] == 0) {
        // the ladder reaches 1: the program writes the last quotient
        q->setText(QStringLiteral("1"));
        q->setEnabled(false);
        frame::trova(this, QStringLiteral("Label1"))->setVisible(true);
        frame::trova(this, QStringLiteral("Label2"))->setVisible(true);
        avviso(testi::baseFattori);
        risultato_->apri(1);
        return;
    }
    // Rows 2 to 4 get testi::quozienteDueSpazi, the others testi::quoziente.
    avviso(i >= 2 && i <= 4 ? testi::quozienteDueSpazi : testi::quoziente);
    q->clear();
    q->setFocus();
}

// A right quotient locks its box and opens divisor row i + 1, but only up to row 6; a wrong one is
// flashed and the box is emptied for another try.
void Form1::Txquoziente_KeyPress(int i) {
    frame::Casella* b = txquoziente(i);
    if (nessunaRisposta(b)) return;
    if (!uguale(b, quoziente(i))) {
        serie_->flashsbagliato();
        b->setEnabled(true);
        b->clear();
        b->setFocus();
        return;
    }
    serie_->flashbravo();
    avviso(testi::minorFattore);
    b->setEnabled(false);
    if (i < 6) apri(tx(i + 1));
}

}  // namespace primebreak
