/*
 * Builds and runs the form shared by the two Roman numeral drills. The constructor lays out
 * widgets from a table chosen by direction, then wires the level options, the via button, Enter in
 * Text3 and a one-second timer. Option_Click fixes the level once. Via_Click starts or continues a
 * series and asks a question. Text3_KeyPress judges each Enter, adding penalties or timing right
 * answers, and calls Via_Click again until the level's limit is passed; then fineSerie bands the
 * rounded time and checks the record, while nuovaSerie separates a running series from the wait
 * between series.
 */
#include "glifi.h"

#include "adattato.h"

#include "frame/audio.h"
#include "frame/piattaforma.h"
#include "frame/ridimschermo.h"
#include "frame/risposte.h"
#include "frame/serie.h"

#include <QRadioButton>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <vector>

namespace romani {

using frame::Allinea;
using frame::Controllo;
using frame::Tipo;

// The profiles are function-local statics, so the reference kept in FormRomani::p stays valid for
// the form's whole life; a wrong answer costs 3 seconds when reading and 1 when writing.
const Profilo& profilo(Verso v) {
    static const Profilo lettura{Verso::Lettura, 3, testi::secRecordLettura};
    static const Profilo scrittura{Verso::Scrittura, 1, testi::secRecordScrittura};
    return v == Verso::Lettura ? lettura : scrittura;
}

namespace {

constexpr frame::Font kFascia{"Arial", 18, true};
constexpr frame::Font kOpzione{"Arial", 9.75, true};

// A band name label in the band font, sized to its text.
constexpr Controllo parola(const char* nome, const char* testo, double x, double y, quint32 c) {
    return {.nome = nome, .testo = testo, .x = x, .y = y, .font = kFascia, .testoColore = c, .adatta = true};
}

// A band counter label that starts at "0", with the given width and a fixed height of 375.
constexpr Controllo conto(const char* nome, double x, double y, double l, quint32 c) {
    return {.nome = nome, .testo = "0", .x = x, .y = y, .l = l, .a = 375, .font = kFascia, .testoColore = c};
}

// Colour values use the byte order of colori, whose comments put red in the low byte.
constexpr quint32 kBlu = 0xC00000, kVerde = 0x008000, kNero = 0x000000, kRosso = 0x0000C0;

// The reading drill's design; labels lie beneath boxes and buttons, and
// within each of the two a later row lies above an earlier one.
const Controllo kLettura[] = {
    {.nome = "lbricomincia", .x = 15, .y = 0, .l = 11850, .a = 600, .font = {"Arial", 20.25, true},
     .testoColore = 0x0000FF, .sfondo = 0xFFFFC0, .allinea = Allinea::Centro},
    {.nome = "LabMAIUSCOLE", .x = 1095, .y = 1155, .font = {"Arial", 24, true}, .testoColore = 0x0040C0,
     .adatta = true},
    {.nome = "frame1", .tipo = Tipo::Cornice, .testo = "DA NUMERO ROMANO A DECIMALE", .x = 1590, .y = 1800,
     .l = 8490, .a = 1572, .font = {"Arial", 18, true}, .sfondo = colori::sfondo},
    {.nome = "Label3", .padre = "frame1", .testo = " ", .x = 0, .y = 480, .l = 3975, .a = 1020,
     .font = {"Arial", 26.25, true}, .allinea = Allinea::Destra},
    // the live clock, right of the question frame (see disegno)
    {.nome = "lbtempo", .x = 8760, .y = 2160, .font = {"MS Sans Serif", 18}, .adatta = true},
    {.nome = "Label6", .padre = "frame1", .testo = "=", .x = 4080, .y = 600, .l = 495, .a = 615,
     .font = {"Arial", 24, true}},
    {.nome = "Text3", .tipo = Tipo::Casella, .padre = "frame1", .x = 4455, .y = 450, .l = 3675, .a = 720,
     .font = {"Arial", 27.75, true}, .testoColore = 0x0000FF, .allinea = Allinea::Centro},
    parola("Label17", "eccezionale", 7965, 3645, kBlu),
    parola("Label19", "buono", 7965, 4140, kVerde),
    parola("Label20", "sufficiente", 7965, 4635, kNero),
    parola("Label21", "occorre esercitarsi", 7965, 5175, kRosso),
    conto("Label15_0", 7545, 3645, 615, kBlu),
    conto("Label15_1", 7545, 4140, 495, kVerde),
    conto("Label15_2", 7545, 4635, 615, kNero),
    conto("Label15_3", 7545, 5175, 615, kRosso),
    {.nome = "Label8", .x = 225, .y = 5490, .l = 5565, .a = 1110, .font = {"Arial", 24, true},
     .allinea = Allinea::Centro},
    {.nome = "lbfine", .x = 2820, .y = 6225, .font = {"Arial", 27.75}, .testoColore = 0x0000FF,
     .allinea = Allinea::Centro, .adatta = true},
    {.nome = "Frame2", .tipo = Tipo::Cornice, .testo = "livello di difficoltà", .x = 7560, .y = 5850,
     .l = 2730, .a = 1260, .font = kOpzione, .sfondo = colori::sfondo},
    {.nome = "Frame4", .tipo = Tipo::Cornice, .x = 0, .y = 7425, .l = 11985, .a = 1185, .sfondo = 0xFF0000},
    {.nome = "via", .tipo = Tipo::Pulsante, .padre = "Frame4", .testo = "via", .x = 120, .y = 210, .l = 1395,
     .a = 870, .font = {"Arial", 26.25, true}},
    {.nome = "Label10", .padre = "Frame4", .testo = "tempo", .x = 3480, .y = 360, .font = {"Arial", 15.75, true},
     .testoColore = 0xFFFFFF, .adatta = true},
    {.nome = "Label1", .padre = "Frame4", .x = 4680, .y = 300, .font = {"Arial", 24, true},
     .testoColore = 0xFFFFFF, .adatta = true},
    {.nome = "Label11", .padre = "Frame4", .testo = "risposte", .x = 6075, .y = 360,
     .font = {"Arial", 15.75, true}, .testoColore = 0x00FFFF, .allinea = Allinea::Centro, .adatta = true},
    {.nome = "Label2", .padre = "Frame4", .x = 7590, .y = 285, .font = {"Arial", 24, true},
     .testoColore = 0x00FFFF, .adatta = true},
    {.nome = "chiudi", .tipo = Tipo::Pulsante, .padre = "Frame4", .testo = "chiudi", .x = 9900, .y = 225,
     .l = 1875, .a = 840, .font = {"Arial", 18, true}, .sfondo = colori::sfondo},
    {.nome = "Label9", .x = 3690, .y = 720, .font = {"Arial", 48, true}, .testoColore = 0x0000FF, .adatta = true},
};

// The writing drill departs from it in these rows.
const Controllo kScrittura[] = {
    {.nome = "frame1", .tipo = Tipo::Cornice, .testo = "da numero decimale a romano", .x = 765, .y = 1800,
     .l = 10245, .a = 1572, .font = {"Arial", 18, true}, .sfondo = colori::sfondo},
    {.nome = "Text3", .tipo = Tipo::Casella, .padre = "frame1", .x = 4455, .y = 450, .l = 5475, .a = 720,
     .font = {"Arial", 27.75, true}, .testoColore = 0x0000FF, .allinea = Allinea::Centro},
    {.nome = "LabMAIUSCOLE", .x = 45, .y = 810, .font = {"Arial", 24, true}, .testoColore = 0x0040C0,
     .adatta = true},
    {.nome = "Label9", .x = 2610, .y = 3420, .font = {"Arial", 48, true}, .testoColore = 0x0000FF, .adatta = true},
    parola("Label17", "eccezionale", 8460, 3915, kBlu),
    parola("Label19", "buono", 8460, 4410, kVerde),
    parola("Label20", "sufficiente", 8460, 4905, kNero),
    parola("Label21", "occorre esercitarsi", 8460, 5445, kRosso),
    conto("Label15_0", 8010, 3915, 615, kBlu),
    conto("Label15_1", 8040, 4410, 495, kVerde),
    conto("Label15_2", 8040, 4905, 615, kNero),
    conto("Label15_3", 8040, 5445, 615, kRosso),
    {.nome = "Label8", .x = 555, .y = 5535, .l = 5535, .a = 960, .font = {"Arial", 20.25}},
    {.nome = "lbfine", .x = 795, .y = 6180, .font = {"Arial", 27.75}, .testoColore = 0x0000FF, .adatta = true},
    {.nome = "Frame2", .tipo = Tipo::Cornice, .testo = "livello di difficoltà", .x = 8100, .y = 5940,
     .l = 2685, .a = 1425, .font = kOpzione, .sfondo = colori::sfondo},
    {.nome = "via", .tipo = Tipo::Pulsante, .padre = "Frame4", .testo = "via", .x = 255, .y = 210, .l = 1260,
     .a = 870, .font = {"Arial", 26.25, true}},
    {.nome = "chiudi", .tipo = Tipo::Pulsante, .padre = "Frame4", .testo = "chiudi", .x = 9990, .y = 225,
     .l = 1830, .a = 795, .font = {"Arial", 18, true}, .sfondo = colori::sfondo},
};

// The three level options in Frame2; each is the only element, index 1,
// of its array. Their height fits one line of their font.
const Controllo kOpzioniLettura[] = {
    {.nome = "Option1_1", .tipo = Tipo::Opzione, .padre = "Frame2", .testo = "facile", .x = 405, .y = 315, .l = 1215, .a = 270,
     .font = kOpzione},
    {.nome = "Option2_1", .tipo = Tipo::Opzione, .padre = "Frame2", .testo = "medio", .x = 765, .y = 630, .l = 1335, .a = 270,
     .font = kOpzione, .testoColore = 0xFF0000},
    {.nome = "Option3_1", .tipo = Tipo::Opzione, .padre = "Frame2", .testo = "difficile", .x = 1080, .y = 900, .l = 1155, .a = 270,
     .font = kOpzione, .testoColore = 0x0000FF},
};
// The easy option is the same in both drills; only medio and difficile move.
const Controllo kOpzioniScrittura[] = {
    kOpzioniLettura[0],
    {.nome = "Option2_1", .tipo = Tipo::Opzione, .padre = "Frame2", .testo = "medio", .x = 900, .y = 675, .l = 1335, .a = 270,
     .font = kOpzione, .testoColore = 0xFF0000},
    {.nome = "Option3_1", .tipo = Tipo::Opzione, .padre = "Frame2", .testo = "difficile", .x = 1395, .y = 1035, .l = 1155, .a = 270,
     .font = kOpzione, .testoColore = 0x0000FF},
};

// Starts from the reading rows and, for writing, overwrites each row whose name matches a
// kScrittura row while keeping kLettura's order, so stacking and parents stay as in the reading
// layout; a kScrittura row with no matching name would be dropped.
std::vector<Controllo> disegno(Verso v) {
    std::vector<Controllo> t(std::begin(kLettura), std::end(kLettura));
    if (v == Verso::Scrittura)
        for (const Controllo& c : kScrittura)
            for (Controllo& r : t)
                if (std::string_view(r.nome) == c.nome) r = c;
    // the clock's design place lies inside frame1, which would cover it:
    // it stands right of the frame instead, at the same height
    const auto riga = [&](std::string_view n) -> Controllo& {
        // Dereferences the match unchecked, so both names looked up below must be rows of
        // kLettura.
        return *std::find_if(t.begin(), t.end(), [&](const Controllo& r) { return n == r.nome; });
    };
    const Controllo& f1 = riga("frame1");
    // For reading this is 1590 + 8490 + 45 = 10125; for writing, with its wider frame, 765 + 10245
    // + 45 = 11055, still inside the form's width of 11880.
    riga("lbtempo").x = f1.x + f1.l + 45;
    return t;
}

// Indexed by level minus one, both for the click wiring and for Option_Click's visibility loop.
const char* const kOpzioni[3] = {"Option1_1", "Option2_1", "Option3_1"};

frame::Etichetta* etichetta(const QWidget* f, const char* nome) { return frame::trova<frame::Etichetta>(f, nome); }

}  // namespace

FormRomani::FormRomani(Verso verso) : FormBase(11880, 8595, colori::sfondo), p(profilo(verso)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    frame::costruisci(this, disegno(verso));
    // The options are built in a second pass, after Frame2, which they name as their parent.
    frame::costruisci(this, verso == Verso::Lettura ? std::span<const Controllo>(kOpzioniLettura)
                                                     : std::span<const Controllo>(kOpzioniScrittura));
    frame::registraForm(this, {"chiudi",     "frame1",    "Frame2",    "Frame4",  "Label1",       "Label10",
                               "Label11",    "Label15_0", "Label15_1", "Label15_2", "Label15_3",  "Label17",
                               "Label19",    "Label20",   "Label21",   "Label3",  "Label6",       "Label8",
                               "Label9",     "LabMAIUSCOLE", "lbfine", "lbricomincia", "lbtempo", "Option1_1",
                               "Option2_1",  "Option3_1", "Text3",     "via",     "Label2"});
    // the longest numeral still fits its label
    numerazione::testoAdattato(frame::trova<QLabel>(this, "Label3"));

    // The record starts at 300, so only a series rounded below 300 seconds sets one.
    nuovaSerie = true;
    primatoSerie = 300;
    tempoSerie = 0;
    domandeFatte = 0;
    etichetta(this, "Label1")->setText(QStringLiteral("0"));
    etichetta(this, "Label2")->setText(QStringLiteral("0"));
    // The live clock, the box and via stay hidden or disabled until a level is chosen; only Frame2
    // takes input at first.
    frame::trova(this, "lbtempo")->hide();
    etichetta(this, "LabMAIUSCOLE")->setText(verso == Verso::Scrittura ? testi::maiuscole : QString());
    auto* testo = frame::trova<frame::Casella>(this, "Text3");
    testo->clear();
    testo->setEnabled(false);
    frame::trova(this, "via")->hide();
    frame::trova(this, "Frame2")->show();
    // The writing drill leaves lbricomincia empty at start.
    if (verso == Verso::Lettura) etichetta(this, "lbricomincia")->setText(testi::sceltaLivello);

    // The timer ticks every second from construction on; lbtempo stays hidden until a series
    // starts, so earlier ticks show nothing.
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(1000);
    connect(timer1_, &QTimer::timeout, this, &FormRomani::Timer1_Timer);
    timer1_->start();

    // Each option passes its level, 1 to 3, to Option_Click.
    for (int n = 1; n <= 3; ++n)
        connect(frame::trova<QRadioButton>(this, kOpzioni[n - 1]), &QRadioButton::clicked, this,
                [this, n] { Option_Click(n); });
    // Key presses in Text3 go through Text3_KeyPress, which returns false only for keys other than
    // Enter.
    testo->tastoPremuto = [this](int c) { return Text3_KeyPress(c); };
    connect(frame::trova<QPushButton>(this, "via"), &QPushButton::clicked, this, &FormRomani::Via_Click);
    frame::collegaChiusura(frame::trova<QPushButton>(this, "chiudi"));
}

void FormRomani::Option_Click(int n) {
    // with the other two hidden, the level stays for the whole run
    if (livelloFissato) return;
    livelloFissato = true;
    for (int k = 1; k <= 3; ++k) frame::trova(this, kOpzioni[k - 1])->setVisible(k == n);
    frame::trova(this, "via")->show();
    // livelloScelto holds its own copy of the level's table row.
    livelloScelto = livello(p.verso, n);
    frame::audio::suona(QStringLiteral("premivia"));
    etichetta(this, "lbricomincia")->setText(testi::premiVia);
}

// Called by the via button and again by Text3_KeyPress after each right answer that does not end
// the series; only the first call of a series, with nuovaSerie set, resets its time, count and
// clock.
void FormRomani::Via_Click() {
    auto* testo = frame::trova<frame::Casella>(this, "Text3");
    testo->setEnabled(true);
    if (nuovaSerie) {
        tempoSerie = 0;
        domandeFatte = 0;
        etichetta(this, "Label1")->setText(QStringLiteral("0"));
        // Rounded to whole seconds, this is the live clock's zero; a start at 1000.4 gives 1000.
        inizioOrologio = static_cast<qint32>(std::lround(frame::orologio()));
        frame::trova(this, "lbtempo")->show();
        etichetta(this, "Label2")->setText(QStringLiteral("0"));
        nuovaSerie = false;
    }
    etichetta(this, "lbfine")->setText(QString());
    etichetta(this, "lbricomincia")->setText(QString());
    // estraiNumero updates unitaPrecedente, so the next question gets a different units digit,
    // even in a new series.
    numero = estraiNumero(livelloScelto, unitaPrecedente);
    frame::trova(this, "via")->hide();
    numeroRomano = scriviRomano(numero);
    const QString valore = QString::number(numero.valoreDomanda());
    // Reading shows the numeral and expects decimal digits; writing does the reverse, so its
    // expected text is the exact numeral in capitals.
    if (p.verso == Verso::Lettura) {
        etichetta(this, "Label3")->setText(numeroRomano);
        rispostaAttesa = valore;
    } else {
        etichetta(this, "Label3")->setText(valore);
        rispostaAttesa = numeroRomano;
    }
    // Each question's time runs from here; a wrong answer moves this start earlier by the penalty.
    inizioDomanda = frame::orologio();
    testo->clear();
    testo->setFocus();
}

bool FormRomani::Text3_KeyPress(int tasto) {
    // 13 is Enter; any other key returns false and is not judged.
    if (tasto != 13) return false;
    auto* testo = frame::trova<frame::Casella>(this, "Text3");
    // Enter is swallowed without judgement between series and while the box is disabled during the
    // praise pause.
    if (nuovaSerie || !testo->isEnabled()) return true;
    const QString t = testo->text();
    // an empty box is no answer; any other text is judged as typed
    if (frame::risposte::vuota(t)) return true;

    // The comparison is exact, so a different case, a space or a leading zero is wrong.
    if (t != rispostaAttesa) {
        coloreSfondo(colori::errore);
        frame::audio::suona(QStringLiteral("sbagliato1"));
        etichetta(this, "Label9")->setText(testi::riprova);
        frame::pausa(1.0, true);
        // inizioDomanda stays put through the pause, so the pause's second counts too; a wrong
        // reading answer thus adds the pause plus 3 seconds.
        inizioDomanda -= p.penalita;
        testo->clear();
        coloreSfondo(colori::sfondo);
        return true;
    }

    // every right answer's time counts, the last one's included
    tempoSerie += frame::orologio() - inizioDomanda;
    ++domandeFatte;
    // A series ends on right answer limiteDomande + 1, for example the eighth at reading "facile",
    // whose limit is 7; fineSerie then updates Label2 itself.
    if (domandeFatte > livelloScelto.limiteDomande) {
        fineSerie();
        return true;
    }
    etichetta(this, "Label2")->setText(QString::number(domandeFatte));
    frame::audio::suonaPremio(QStringLiteral("esatto"));
    etichetta(this, "Label9")->setText(testi::bene);
    // During a series Label1 shows the floored time, so 11.5 s appears as 11; fineSerie shows the
    // rounded time instead.
    etichetta(this, "Label1")->setText(QString::number(static_cast<qint64>(std::floor(tempoSerie))));
    // Disabled so that an Enter during the pause is ignored by the check above; Via_Click enables
    // the box again.
    testo->setEnabled(false);
    frame::pausa(1.0, true);
    etichetta(this, "Label9")->setText(QString());
    Via_Click();
    return true;
}

// Closes a series: via regains focus for the next one, and the question and the box are cleared.
void FormRomani::fineSerie() {
    auto* via = frame::trova(this, "via");
    via->show();
    via->setFocus();
    etichetta(this, "Label3")->setText(QString());
    auto* testo = frame::trova<frame::Casella>(this, "Text3");
    testo->setEnabled(false);

    // one whole number of seconds for the time shown, the band and the record
    const auto k = static_cast<qint32>(std::nearbyint(tempoSerie));
    numerazione::contaInFascia(this, livelloScelto.fasce, k);
    // The comparison is strict: a time equal to the record neither replaces it nor shows the
    // message.
    if (k < primatoSerie) {
        primatoSerie = k;
        etichetta(this, "Label8")->setText(QStringLiteral(" ") + QString::number(k) + p.secRecord);
        etichetta(this, "lbfine")->setText(testi::nuovoRecord);
    }
    etichetta(this, "Label1")->setText(QString::number(k));
    etichetta(this, "Label2")->setText(QString::number(domandeFatte));
    etichetta(this, "Label9")->setText(QString());
    testo->clear();
    frame::audio::suona(QStringLiteral("premivia"));
    etichetta(this, "lbricomincia")->setText(testi::ricomincia);
    frame::trova(this, "lbtempo")->hide();
    // The next via starts a fresh series, and Enter is ignored until then.
    nuovaSerie = true;
}

void FormRomani::Timer1_Timer() {
    // Counts whole seconds since the series start, pauses included; a start at 1000.4 and a tick
    // at 1004.1 show 4. The clamp matters because inizioOrologio is rounded and can lie ahead of
    // the start: a start at 1000.6 gives 1001, and a tick at 1000.9 would floor to -1.
    const double t = std::floor(frame::orologio() - inizioOrologio);
    etichetta(this, "lbtempo")->setText(QString::number(static_cast<qint64>(std::max(0.0, t))));
}

}  // namespace romani
