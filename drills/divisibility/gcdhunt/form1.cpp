/*
 * Builds and runs the gcdhunt form. Two control tables and 64 generated number-line cells are
 * built and registered, then two RigaPotenze rows take the GCD and the LCM. VIA_Click draws an
 * exercise, fills the number lines and opens the GCD row. Each accepted box calls dopoGiusta,
 * which shows the product so far and the row's OK. Command1_Click checks the GCD and opens the LCM
 * row, and Command2_Click checks the LCM and brings VIA back, so the LCM row opens only after the
 * GCD is accepted.
 */
#include "form1.h"

#include "tabelle.h"
#include "testi.h"

#include "frame/audio.h"
#include "frame/ridimschermo.h"
#include "frame/unita.h"

#include <vector>

namespace gcdhunt {

using frame::Allinea;
using frame::Controllo;
using frame::Font;
using frame::Tipo;

namespace {

namespace tinte {
constexpr quint32 fondo = 0xC0FFC0;
constexpr quint32 avviso = 0xC0FFFF;
constexpr quint32 blu = 0xFF0000;       // the GCD row
constexpr quint32 rossoScuro = 0x0000C0;  // the LCM row
constexpr quint32 rosso = 0x0000FF;
constexpr quint32 giallo = 0x00FFFF;
constexpr quint32 bianco = 0xFFFFFF;
constexpr quint32 verdeClassifica = 0x80FF80;
}  // namespace tinte

constexpr Font kUguale{"Arial", 36};
constexpr Font kBase{"Arial", 21.75, true};
constexpr Font kEsponente{"Arial", 12, true};
constexpr Font kRisultato{"Arial", 27.75};
constexpr Font kBarra{"Arial", 20.25, true};

// Builds a hidden label that sizes itself (adatta). Its text colour defaults to 0 unless the
// caller gives one.
constexpr Controllo etichetta(const char* nome, const char* testo, double x, double y, Font f, quint32 colore = 0) {
    return {.nome = nome, .testo = testo, .x = x, .y = y, .font = f, .testoColore = colore, .visibile = false,
            .adatta = true};
}

// Builds a hidden, right-aligned answer box on the form background. The base flag picks the large
// base font or the small font of a raised exponent.
constexpr Controllo casella(const char* nome, double x, double y, double l, double a, bool base, quint32 colore) {
    return {.nome = nome, .tipo = Tipo::Casella, .x = x, .y = y, .l = l, .a = a, .font = base ? kBase : kEsponente,
            .testoColore = colore, .sfondo = tinte::fondo, .allinea = Allinea::Destra, .visibile = false};
}

// The heading lies over the top of the instruction line, both of one
// colour, so that its descenders are not cut.
const Controllo kForm1[] = {
    {.nome = "avviso", .testo = "avviso", .x = -45, .y = 495, .l = 12000, .a = 600, .font = {"Arial", 24},
     .testoColore = tinte::blu, .sfondo = tinte::avviso, .allinea = Allinea::Centro},
    {.nome = "avviso1", .x = -15, .y = 15, .l = 11955, .a = 560, .font = {"Arial", 24, true},
     .testoColore = tinte::rossoScuro, .sfondo = tinte::avviso, .allinea = Allinea::Centro},
    {.nome = "gratifica", .x = 6900, .y = 2400, .font = {"Arial", 36, true}, .testoColore = tinte::rosso,
     .adatta = true},

    etichetta("lbMassimo", "M.C.D.", 1245, 4935, {"Arial", 27.75, true}, tinte::blu),
    etichetta("LbUguale", "=", 3165, 4890, kUguale, tinte::blu),
    casella("Text1_1", 3615, 4995, 585, 630, true, tinte::blu),
    casella("Text1_2", 4005, 4725, 240, 360, false, tinte::blu),
    casella("Text1_3", 4440, 5025, 540, 570, true, tinte::blu),
    casella("Text1_4", 4770, 4770, 240, 360, false, tinte::blu),
    casella("Text1_5", 5190, 5055, 540, 570, true, tinte::blu),
    casella("Text1_6", 5535, 4770, 240, 345, false, tinte::blu),
    casella("Text1_7", 5940, 5055, 540, 570, true, tinte::blu),
    casella("Text1_8", 6255, 4770, 240, 330, false, tinte::blu),
    casella("Text1_9", 6690, 5040, 540, 570, true, tinte::blu),
    casella("Text1_10", 7065, 4770, 240, 330, false, tinte::blu),
    etichetta("per1", "*", 4275, 5160, kBase),
    etichetta("per2", "*", 4995, 5160, kBase),
    etichetta("per3", "*", 5745, 5160, kBase),
    etichetta("per4", "*", 6510, 5160, kBase),
    etichetta("lbuguale1", "=", 7380, 4935, kUguale, tinte::blu),
    etichetta("Label1", "123456", 7920, 4995, kRisultato, tinte::blu),
    {.nome = "Command1", .tipo = Tipo::Pulsante, .testo = "OK", .x = 10485, .y = 4980, .l = 1440, .a = 720,
     .font = {"Arial", 21.75, true}, .visibile = false},
    {.nome = "Label3", .testo = "Risultato finale", .x = 7800, .y = 5835, .l = 2190, .a = 315,
     .font = {"Arial", 14.25}, .visibile = false},

    etichetta("Lbminimo", "m.c.m.", 1290, 6375, {"Arial", 27.75, true}, tinte::rossoScuro),
    etichetta("lbuguale2", "=", 3195, 6285, kUguale, tinte::rossoScuro),
    casella("Text2_1", 3615, 6390, 540, 570, true, tinte::rossoScuro),
    casella("Text2_2", 3975, 6165, 225, 315, false, tinte::rossoScuro),
    casella("Text2_3", 4410, 6405, 540, 570, true, tinte::rossoScuro),
    casella("Text2_4", 4785, 6150, 240, 330, false, tinte::rossoScuro),
    casella("Text2_5", 5160, 6375, 540, 570, true, tinte::rossoScuro),
    casella("Text2_6", 5520, 6165, 240, 300, false, tinte::rossoScuro),
    casella("Text2_7", 5940, 6375, 540, 570, true, tinte::rossoScuro),
    casella("Text2_8", 6270, 6165, 240, 270, false, tinte::rossoScuro),
    casella("Text2_9", 6705, 6390, 585, 570, true, tinte::rossoScuro),
    casella("Text2_10", 7080, 6135, 240, 330, false, tinte::rossoScuro),
    etichetta("mol1", "*", 4185, 6495, {"Arial", 24, true}),
    etichetta("mol2", "*", 4995, 6480, kBase),
    etichetta("mol3", "*", 5730, 6480, kBase),
    etichetta("mol4", "*", 6510, 6480, kBase),
    etichetta("lbuguale3", "=", 7380, 6255, kUguale, tinte::rossoScuro),
    etichetta("Label2", "12345678", 7875, 6330, kRisultato, tinte::rossoScuro),
    {.nome = "Command2", .tipo = Tipo::Pulsante, .testo = "OK", .x = 10500, .y = 6315, .l = 1455, .a = 735,
     .font = {"Arial", 20.25, true}, .visibile = false},

    {.nome = "Frame1", .tipo = Tipo::Cornice, .x = 0, .y = 8070, .l = 12075, .a = 930, .sfondo = tinte::blu},
    {.nome = "VIA", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "VIA", .x = 90, .y = 180, .l = 1455, .a = 645,
     .font = {"Arial", 21.75, true}},
    {.nome = "LbTempo", .padre = "Frame1", .testo = "TEMPO", .x = 1650, .y = 270, .font = kBarra, .visibile = false,
     .adatta = true},
    {.nome = "LbDomande", .padre = "Frame1", .testo = "domande", .x = 3195, .y = 255, .font = kBarra,
     .testoColore = tinte::giallo, .allinea = Allinea::Centro, .adatta = true},
    {.nome = "LbErrori", .padre = "Frame1", .testo = "errori", .x = 5265, .y = 255, .font = kBarra,
     .testoColore = tinte::rosso, .allinea = Allinea::Centro, .adatta = true},
    {.nome = "Command3", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "CLASSIFICA", .x = 6615, .y = 165,
     .l = 2100, .a = 645, .font = {"MS Sans Serif", 13.5, true}, .sfondo = tinte::verdeClassifica},
    {.nome = "FINE", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "FINE", .x = 8775, .y = 165, .l = 1785,
     .a = 645, .font = {"Arial", 21.75, true}},
    {.nome = "LbCodice", .padre = "Frame1", .testo = "codice", .x = 10740, .y = 270, .font = {"Arial", 18},
     .testoColore = tinte::bianco, .allinea = Allinea::Centro, .adatta = true},
};

// The number lines Lb1 .. Lb4, 16 cells each: the number (right-aligned
// against its "="), "=", the bases, the raised exponents, the "*" signs.
constexpr double kScendeRiga[4] = {0, 780, 1680, 2550};
// x positions on every number line: five bases (cells 2, 5, 8, 11, 14), five exponents (3, 6, 9,
// 12, 15) and four "*" signs (4, 7, 10, 13).
constexpr double kBasi[5] = {3210, 3960, 4665, 5400, 6105};
constexpr double kEsponenti[5] = {3570, 4305, 5025, 5760, 6480};
constexpr double kPer[4] = {3750, 4500, 5205, 5940};

QString nomeCella(int riga, int c) { return QStringLiteral("Lb%1_%2").arg(riga).arg(c); }

// Built once on the first call. The names live in a static array so the constData pointers held by
// each Controllo stay valid as long as the static table does.
const std::vector<Controllo>& righeNumeri() {
    static std::array<QByteArray, 64> nomi;
    static const std::vector<Controllo> t = [] {
        std::vector<Controllo> v;
        for (int r = 1; r <= 4; ++r) {
            const double dy = kScendeRiga[r - 1];
            for (int c = 0; c < 16; ++c) {
                // The index (r-1)*16+c runs from 0 to 63, one slot of the 64 per cell.
                QByteArray& nome = nomi[static_cast<std::size_t>((r - 1) * 16 + c)];
                nome = nomeCella(r, c).toLatin1();
                // Every cell starts as a hidden self-sizing label in the base font. Only its
                // place, and for some cells its font, are then set by kind.
                Controllo k = etichetta(nome.constData(), "", 0, 0, kBase);
                // Cell 0 is replaced whole by a fixed-size, right-aligned label that does not size
                // itself, so numbers of any length end against the "=".
                if (c == 0) {
                    k = {.nome = nome.constData(), .x = 120, .y = 1260 + dy, .l = 2400, .a = 660, .font = kRisultato,
                         .allinea = Allinea::Destra, .visibile = false};
                } else if (c == 1) {
                    k.x = 2670, k.y = 1215 + dy, k.font = kUguale;
                } else if (c % 3 == 2) {
                    k.x = kBasi[(c - 2) / 3], k.y = (c == 14 ? 1350 : 1365) + dy;
                } else if (c % 3 == 0) {
                    k.x = kEsponenti[(c - 3) / 3], k.y = 1160 + dy, k.font = {"Arial", 14.25};
                } else {
                    k.x = kPer[(c - 4) / 3], k.y = 1455 + dy;
                }
                v.push_back(k);
            }
        }
        return v;
    }();
    return t;
}

// The 114 names handed to registraForm: 26 fixed controls, the 64 number cells, the 20 answer
// boxes and four more labels.
QStringList registrati() {
    QStringList n{"avviso",   "Command1", "Command2",  "Command3",  "FINE",      "Frame1",    "gratifica",
                  "LbCodice", "LbDomande", "LbErrori", "LbTempo",   "VIA",       "LbUguale",  "lbuguale1",
                  "lbuguale2", "lbuguale3", "lbMassimo", "Lbminimo", "per1",      "per2",      "per3",
                  "per4",     "mol1",     "mol2",      "mol3",      "mol4"};
    for (int r = 1; r <= 4; ++r)
        for (int c = 0; c < 16; ++c) n << nomeCella(r, c);
    for (int i = 1; i <= 10; ++i) n << QStringLiteral("Text1_%1").arg(i);
    for (int i = 1; i <= 10; ++i) n << QStringLiteral("Text2_%1").arg(i);
    n << "Label1" << "Label2" << "Label3" << "avviso1";
    return n;
}

// Collects boxes "<prefix>_1".."<prefix>_10" and signs "<segni>1".."<segni>4". Both rows empty a
// typed 0 and show a sign once its base is accepted; only the LCM row (mcm) erases an accepted 1
// before the praise. finisceConUltima stays false, so the box after the last power opens and
// nothing typed there is right.
std::unique_ptr<fattori::RigaPotenze> riga(frame::FormBase* f, frame::SerieDomande* serie, const char* caselle,
                                           const char* segni, bool mcm) {
    std::vector<frame::Casella*> b;
    for (int i = 1; i <= 10; ++i) b.push_back(frame::trova<frame::Casella>(f, QStringLiteral("%1_%2").arg(caselle).arg(i)));
    std::vector<QWidget*> s;
    for (int k = 1; k <= 4; ++k) s.push_back(frame::trova(f, QStringLiteral("%1%2").arg(segni).arg(k)));
    return std::make_unique<fattori::RigaPotenze>(
        serie, b, s,
        fattori::VariantiRiga{.zeroSvuotato = true, .cancellaPrimaDelPremio = mcm, .segnoDopoBase = true});
}

}  // namespace

Form1::Form1() : FormBase(12000, 9000, tinte::fondo) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    // the number lines first, so that the rows of boxes lie above them
    frame::costruisci(this, righeNumeri());
    frame::costruisci(this, kForm1);
    // Registration comes after both tables are built, so every listed name already exists on the
    // form.
    frame::registraForm(this, registrati());
    // The series is created before the rows, since each row keeps this pointer for its verdicts.
    serie_ = new frame::SerieDomande(this);

    mcd_ = riga(this, serie_, "Text1", "per", false);
    mcm_ = riga(this, serie_, "Text2", "mol", true);
    // The lambdas pass the row itself, so the shared dopoGiusta can tell the GCD row from the LCM
    // row by its address.
    mcd_->dopoGiusta = [this](int i, bool completa) { dopoGiusta(*mcd_, i, completa); };
    mcm_->dopoGiusta = [this](int i, bool completa) { dopoGiusta(*mcm_, i, completa); };
    // Both rows start with every box and sign hidden and locked until VIA opens the GCD row.
    mcd_->azzera();
    mcm_->azzera();

    connect(frame::trova<QPushButton>(this, QStringLiteral("VIA")), &QPushButton::clicked, this, [this] { VIA_Click(); });
    connect(frame::trova<QPushButton>(this, QStringLiteral("Command1")), &QPushButton::clicked, this,
            [this] { Command1_Click(); });
    connect(frame::trova<QPushButton>(this, QStringLiteral("Command2")), &QPushButton::clicked, this,
            [this] { Command2_Click(); });
    connect(frame::trova<QPushButton>(this, QStringLiteral("Command3")), &QPushButton::clicked, this,
            [this] { serie_->mostraClassifica(); });
    frame::collegaChiusura(frame::trova<QPushButton>(this, QStringLiteral("FINE")));

    avviso(testi::iniziare);
    frame::audio::suona(QStringLiteral("premivia"));
}

void Form1::avviso(const QString& t) { frame::trova<frame::Etichetta>(this, QStringLiteral("avviso"))->setText(t); }

void Form1::VIA_Click() {
    // Hides both rows' labels, results and OK buttons, and VIA itself, until the exercise ends.
    for (const char* n : {"lbMassimo", "LbUguale", "lbuguale1", "Label1", "Label3", "Command1", "Lbminimo",
                          "lbuguale2", "lbuguale3", "Label2", "Command2", "VIA"})
        frame::trova(this, QString::fromLatin1(n))->setVisible(false);
    mcd_->azzera();
    mcm_->azzera();
    serie_->avvia(9);

    // The draw is given the table size, 21. The result indexes esercizi and is shown in LbCodice.
    esercizioCorrente_ = estrazione.estraiEsercizio(static_cast<int>(esercizi.size()));
    const Esercizio& e = esercizi[static_cast<std::size_t>(esercizioCorrente_)];
    mcd_->attesi = e.mcd.fattori;
    mcm_->attesi = e.mcm.fattori;
    // Progress is reset so each prodottoFinora starts from zero accepted powers.
    mcd_->ultimaCasella = mcm_->ultimaCasella = 0;
    const auto scrivi = [this](const QString& nome, const QString& t) {
        frame::trova<frame::Etichetta>(this, nome)->setText(t);
    };
    scrivi(QStringLiteral("LbCodice"), QString::number(esercizioCorrente_));
    scrivi(QStringLiteral("LbErrori"), QString::number(serie_->m.errori));
    scrivi(QStringLiteral("LbDomande"), QString::number(serie_->m.domande));
    // All four lines are written and shown. A three-number exercise leaves its fourth Numero
    // empty, and celle turns that into 16 empty captions, so the line is blank but visible.
    for (int r = 1; r <= 4; ++r) {
        const auto celle = fattori::celle(e.numeri[static_cast<std::size_t>(r - 1)]);
        for (int c = 0; c < 16; ++c) {
            scrivi(nomeCella(r, c), celle[static_cast<std::size_t>(c)]);
            frame::trova(this, nomeCella(r, c))->setVisible(true);
        }
    }
    frame::trova(this, QStringLiteral("lbMassimo"))->setVisible(true);
    frame::trova(this, QStringLiteral("LbUguale"))->setVisible(true);
    // Only the GCD row opens here; the LCM row stays hidden until Command1_Click accepts the GCD.
    mcd_->apri(1);
    avviso(testi::scriviBase);
    auto* titolo = frame::trova<frame::Etichetta>(this, QStringLiteral("avviso1"));
    frame::impostaColoreTesto(titolo, tinte::blu);
    titolo->setText(testi::massimo);
}

// Tells the rows apart by address so one handler serves both OK buttons, result labels and "="
// signs.
void Form1::dopoGiusta(fattori::RigaPotenze& r, int i, bool completa) {
    const bool gcd = &r == mcd_.get();
    auto* ok = frame::trova(this, gcd ? QStringLiteral("Command1") : QStringLiteral("Command2"));
    auto* risultato = frame::trova<frame::Etichetta>(this, gcd ? QStringLiteral("Label1") : QStringLiteral("Label2"));
    // An odd box is a base: the power is not whole yet, so the OK is hidden and the exponent is
    // asked for.
    if (i % 2) {
        ok->setVisible(false);
        avviso(testi::esponente);
        return;
    }
    frame::trova(this, gcd ? QStringLiteral("lbuguale1") : QStringLiteral("lbuguale3"))->setVisible(true);
    // ultimaCasella/2 whole powers are multiplied. Example: GCD 2*5 shows 2 after box 2 and 10
    // after box 4.
    risultato->setText(fattori::cifre(r.prodottoFinora()));
    risultato->setVisible(true);
    frame::trova(this, QStringLiteral("Label3"))->setVisible(true);
    ok->setEnabled(true);
    ok->setVisible(true);
    avviso(testi::seHaiFinito);
    // Since finisceConUltima is false, completa is true only for box 10, the last one.
    if (completa) {
        // the tenth box: no box follows, the check runs at once
        ok->setFocus();
        gcd ? Command1_Click() : Command2_Click();
    }
}

void Form1::Command1_Click() {
    const Esercizio& e = esercizi[static_cast<std::size_t>(esercizioCorrente_)];
    // Fewer than one whole power, or a product that differs from the GCD, is wrong. Example: with
    // only 2^1 accepted for a GCD of 10, 2 != 10.
    if (mcd_->ultimaCasella < 2 || mcd_->prodottoFinora() != e.mcd.valore) {
        serie_->flashsbagliato();
        // The focus goes back to the box after the last accepted one. After box 10 there is no box
        // 11, and casella would throw on it.
        if (mcd_->ultimaCasella < 10) mcd_->casella(mcd_->ultimaCasella + 1)->setFocus();
        return;
    }
    serie_->flashbravo();
    frame::trova(this, QStringLiteral("Command1"))->setVisible(false);
    // Locks the box left open after the last accepted one, for example box 5 after 2*5, so the
    // finished row takes no more input.
    mcd_->chiudiAperta();
    frame::trova(this, QStringLiteral("Lbminimo"))->setVisible(true);
    frame::trova(this, QStringLiteral("lbuguale2"))->setVisible(true);
    mcm_->apri(1);
    auto* titolo = frame::trova<frame::Etichetta>(this, QStringLiteral("avviso1"));
    titolo->setText(testi::minimo);
    frame::impostaColoreTesto(titolo, tinte::rossoScuro);
    avviso(testi::scriviBase);
}

void Form1::Command2_Click() {
    const Esercizio& e = esercizi[static_cast<std::size_t>(esercizioCorrente_)];
    // The same test as Command1_Click, against the LCM and its row.
    if (mcm_->ultimaCasella < 2 || mcm_->prodottoFinora() != e.mcm.valore) {
        serie_->flashsbagliato();
        if (mcm_->ultimaCasella < 10) mcm_->casella(mcm_->ultimaCasella + 1)->setFocus();
        return;
    }
    serie_->flashbravo();
    frame::trova(this, QStringLiteral("Command2"))->setVisible(false);
    mcm_->chiudiAperta();
    avviso(testi::proseguire);
    frame::audio::suona(QStringLiteral("premivia"));
    auto* via = frame::trova(this, QStringLiteral("VIA"));
    // VIA comes back visible and focused, so the next exercise starts from the keyboard.
    via->setVisible(true);
    via->setFocus();
}

}  // namespace gcdhunt
