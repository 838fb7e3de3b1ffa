/*
 * Runs a drill in which a grid of four worked operations is shown and the pupil clicks the cell
 * whose term name is asked. The constructor builds the controls from the kForm1 table and hands
 * the series' timer to Timer1_Timer. via_Click starts the drill and runs again after every right
 * click: it fills a fresh grid and draws the next asked cell, while tasto_Click judges each click
 * through giusta. Shared fields carry the state: inCorso is -1 once running, serie->m holds the
 * counts, and cronometro feeds tempoSerie. Once ten clicks are counted, the next via_Click grades
 * the series, checks for a record and restarts the clock.
 */
#include "signwords.h"

#include "cliccabile.h"
#include "dentro.h"
#include "estrazioni.h"

#include "frame/audio.h"
#include "frame/estrazione.h"
#include "frame/piattaforma.h"
#include "frame/ridimschermo.h"

#include <QShortcut>
#include <QTimer>

#include <cmath>

namespace signwords {

using frame::Allinea;
using frame::Controllo;
using frame::Tipo;

// The list is indexed as 4 x row + column, so the rows are addition, subtraction, multiplication
// and division, and column 1 holds each sign.
const std::array<const char*, kCelle> nomiTermini = {
    " un ADDENDO",
    " l'OPERATORE dell'addizione (segno)",
    " un ADDENDO",
    " la SOMMA",
    " il MINUENDO",
    " l'OPERATORE della sottrazione (segno)",
    " il SOTTRAENDO ",
    " la DIFFERENZA",
    " un FATTORE",
    " l'OPERATORE della moltiplicazione (segno)",
    " un FATTORE",
    " il PRODOTTO",
    " il DIVIDENDO",
    "l'OPERATORE di DIVISIONE (segno) ",
    "il DIVISORE",
    "il QUOZIENTE",
};

// The two addends are interchangeable, and so are the two factors: with chiesta 2 a click on 0 or
// 2 is right, and with chiesta 8 a click on 10 is right. Every other cell answers only itself.
bool giusta(int chiesta, int cella) {
    const auto coppia = [&](int a, int b) {
        return (chiesta == a || chiesta == b) && (cella == a || cella == b);
    };
    return coppia(0, 2) || coppia(8, 10) || cella == chiesta;
}

namespace {

// Positions and sizes are in form units of the 11880 x 8535 design. Column 1, the sign, is
// narrower than the number columns.
constexpr double kColonne[4] = {3330, 4545, 5265, 7155};
constexpr double kLarghezze[4] = {1005, 510, 1005, 1005};
constexpr double kRighe[4] = {2745, 3735, 4635, 5670};

// Places cell i in row i / 4 and column i % 4. For i = 13, row 3 and column 1 give x 4545, y 5670,
// width 510 and the 24-point Arial of the signs, while the "+" of row 0 keeps Bookman.
constexpr Controllo cella(const char* nome, int i) {
    const int riga = i / 4, colonna = i % 4;
    frame::Font f{"Bookman Old Style", 18, true};
    if (colonna == 1) f = {riga == 0 ? "Bookman Old Style" : "Arial", 24, true};
    return {.nome = nome, .x = kColonne[colonna], .y = kRighe[riga], .l = kLarghezze[colonna], .a = 645,
            .font = f, .sfondo = 0xFFFFFF, .allinea = Allinea::Centro, .bordo = true};
}

constexpr Controllo uguale(const char* nome, double y) {
    return {.nome = nome, .testo = "=", .x = 6570, .y = y, .font = {"Times New Roman", 26.25, true},
            .adatta = true};
}

constexpr frame::Font kRiga{"Arial", 21.75, true};

// frame::costruisci turns this table into widgets. Children name their parent through padre, so
// the Frame1 entries come after Frame1.
const Controllo kForm1[] = {
    {.nome = "Label2", .testo = "CLICCA SUL TASTO  VIA", .x = 0, .y = 45, .l = 11865, .a = 450,
     .font = {"Arial", 15.75, true}, .sfondo = 0xFFFFC0, .allinea = Allinea::Centro},
    {.nome = "Label3", .x = 0, .y = 495, .l = 11805, .a = 855, .font = kRiga, .sfondo = 0xFFFFC0,
     .allinea = Allinea::Centro},
    cella("tasto_0", 0), cella("tasto_1", 1), cella("tasto_2", 2), cella("tasto_3", 3),
    cella("tasto_4", 4), cella("tasto_5", 5), cella("tasto_6", 6), cella("tasto_7", 7),
    cella("tasto_8", 8), cella("tasto_9", 9), cella("tasto_10", 10), cella("tasto_11", 11),
    cella("tasto_12", 12), cella("tasto_13", 13), cella("tasto_14", 14), cella("tasto_15", 15),
    uguale("Label1_0", 2880), uguale("Label1_1", 3870), uguale("Label1_2", 4770), uguale("Label1_3", 5805),
    {.nome = "Label7", .x = 165, .y = 6840, .font = {"Arial", 21.75}, .adatta = true},
    {.nome = "Label8", .x = 2430, .y = 6840, .font = {"Arial", 21.75}, .adatta = true},
    {.nome = "Frame1", .tipo = Tipo::Cornice, .x = 0, .y = 7605, .l = 11880, .a = 930, .sfondo = 0xFF0000},
    {.nome = "via", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "via", .x = 90, .y = 180, .l = 1665,
     .a = 600, .font = {"Arial", 26.25, true}},
    {.nome = "Label9", .padre = "Frame1", .testo = "tempo", .x = 1845, .y = 270, .font = {"Arial", 18},
     .adatta = true},
    {.nome = "Label5", .padre = "Frame1", .x = 3375, .y = 315, .font = {"Arial", 15.75},
     .allinea = Allinea::Centro, .adatta = true},
    {.nome = "Label10", .padre = "Frame1", .testo = "domande", .x = 3870, .y = 225, .font = {"Arial", 24, true},
     .testoColore = 0x00FFFF, .allinea = Allinea::Centro, .adatta = true},
    {.nome = "Label6", .padre = "Frame1", .testo = "errori", .x = 6300, .y = 225, .font = {"Arial", 24, true},
     .testoColore = 0x0000FF, .adatta = true},
    {.nome = "Command2", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "voto", .x = 7785, .y = 225,
     .l = 1860, .a = 585, .font = {"Arial", 24, true}, .sfondo = 0xC0E0FF},
    {.nome = "Command1", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "chiudi", .x = 9765, .y = 225,
     .l = 1995, .a = 555, .font = {"Arial", 18, true}},
    // the feedback words lie above the grid
    {.nome = "Label4", .testo = " ", .x = 6120, .y = 1395, .font = {"Arial", 48, true}, .testoColore = 0x0000FF,
     .allinea = Allinea::Centro, .adatta = true},
};

// Lists every control name for frame::registraForm, with the sixteen cell names built from their
// index.
QStringList registrati() {
    QStringList n{"Frame1", "Label1_0", "Label2", "Label3",  "Label4", "Label5", "Label6",
                  "Label7", "Label8",   "Label9", "Label10", "via",    "Command1"};
    for (int i = 0; i < kCelle; ++i) n << QStringLiteral("tasto_%1").arg(i);
    n << "Label1_1" << "Label1_2" << "Label1_3" << "Command2";
    return n;
}

// Draws until the division is whole; a generator that never gives one
// ends on an even dividend over 2.
constexpr int kTentativi = 1000;

}  // namespace

Form1::Form1() : FormBase(11880, 8535, colori::sfondo) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    frame::costruisci(this, kForm1);
    frame::registraForm(this, registrati());
    frame::VariantiSerie v;
    v.etichettaDomande = QStringLiteral("Label10");
    v.prosegui = frame::Prosegui::RiavviaArrotondato;
    serie = new frame::SerieDomande(this, v);
    // the series' timer is the drill's own clock
    disconnect(serie->timer(), nullptr, serie, nullptr);
    connect(serie->timer(), &QTimer::timeout, this, &Form1::Timer1_Timer);

    for (int i = 0; i < kCelle; ++i) {
        // Each cell's handler captures its own index, so tasto_Click knows which of the sixteen
        // cells was hit.
        tasto_[static_cast<std::size_t>(i)] = frame::trova<frame::Etichetta>(this, QStringLiteral("tasto_%1").arg(i));
        numerazione::cliccabile(tasto(i), [this, i] { tasto_Click(i); });
    }
    // " NUOVO RECORD ! " is wider than the room right of its place
    numerazione::restaDentro(frame::trova(this, "Label4"));

    // The state before the first via: no questions yet, and a record bar of 200 seconds that only
    // an error-free series faster than that beats. inCorso 0 makes cell clicks and timer ticks do
    // nothing.
    serie->m.domande = 0;
    serie->m.primato = 200;
    recordAttuale = 200;
    tempoSerie = 0;
    inCorso = 0;
    frame::audio::suona(QStringLiteral("premivia"));

    connect(frame::trova<QPushButton>(this, "via"), &QPushButton::clicked, this, &Form1::via_Click);
    auto* voto = frame::trova<QPushButton>(this, "Command2");
    connect(voto, &QPushButton::clicked, this, &Form1::Command2_Click);
    // the window's cancel button
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Esc clicks voto only while the button is shown and enabled, so the key does nothing the
    // button itself could not do.
    connect(esc, &QShortcut::activated, voto, [voto] {
        if (voto->isVisible() && voto->isEnabled()) voto->click();
    });
    frame::collegaChiusura(frame::trova<QPushButton>(this, "Command1"));
}

void Form1::scriviErrori() {
    // The label stays empty until erroriContati_ is set by the first wrong click or the first
    // series end. After that it shows the count, "0" included.
    frame::trova<frame::Etichetta>(this, "Label6")
        ->setText(erroriContati_ ? QString::number(serie->m.errori) : QString());
}

void Form1::avviaOrologio() {
    tempoSerie = 0;
    cronometro = 0;
    // A record set at the series end shows here, on the first grid of the next series. The next
    // via_Click clears it.
    frame::trova<frame::Etichetta>(this, "Label4")->setText(nuovoRecord_ ? testi::nuovoRecord : testi::vuoto);
    inizio = frame::orologio();
    serie->m.inizioSerie = std::round(inizio);
    // Only on a restart is the shown clock put back to "0" at once. At the first via, inCorso is
    // still 0 and the label waits for the next tick.
    if (inCorso == -1) frame::trova<frame::Etichetta>(this, "Label5")->setText(QStringLiteral("0"));
}

void Form1::via_Click() {
    // Cells greyed by earlier clicks come back for the new grid.
    for (auto* t : tasto_) t->setEnabled(true);
    frame::trova<frame::Etichetta>(this, "Label4")->setText(QString());
    nuovoRecord_ = false;

    // The >= also catches a count pushed past ten by wrong clicks, which raise domande without
    // passing through here.
    const bool fine = serie->m.domande >= kLunghezzaSerie;
    if (fine) {
        serie->classifica(serie->m.errori);
        // The test is strictly less-than, so a series timed equal to the record sets no new one
        // and shows no message.
        if (serie->m.errori == 0 && tempoSerie < recordAttuale) {
            recordAttuale = tempoSerie;
            frame::trova<frame::Etichetta>(this, "Label8")
                ->setText(testi::recordAttuale + QString::number(recordAttuale) + testi::secondi);
            nuovoRecord_ = true;
        }
        serie->m.domande = 0;
        serie->m.errori = 0;
        erroriContati_ = true;
    }
    // every series times itself from its own start
    if (inCorso == 0 || fine) avviaOrologio();

    // From here on, tasto_Click and Timer1_Timer act.
    inCorso = -1;
    frame::trova<frame::Etichetta>(this, "Label2")->setText(testi::cliccaOra);
    frame::trova(this, "via")->hide();
    // cells are clicked: the focus stays on the form, not on "voto", which
    // a stray Enter would press
    setFocus();

    riempiGriglia();
    cellaChiesta = estraiCella();
    // estraiCella reads cellaPrecedente before this update, so during that call it holds the name
    // asked last time.
    cellaPrecedente = static_cast<qint16>(cellaChiesta);
    frame::trova<frame::Etichetta>(this, "Label3")->setText(QString::fromUtf8(nomiTermini[static_cast<std::size_t>(cellaChiesta)]));
    frame::trova<frame::Etichetta>(this, "Label10")->setText(QString::number(serie->m.domande));
    scriviErrori();
}

void Form1::riempiGriglia() {
    const auto scrivi = [this](int i, const QString& t) { tasto(i)->setText(t); };
    const int a = frame::estrai(20, 1), b = frame::estrai(20);
    scrivi(0, QString::number(a));
    scrivi(1, QStringLiteral("+"));
    scrivi(2, QString::number(b));
    scrivi(3, QString::number(a + b));

    const int m = frame::estrai(20, 10), s = frame::estrai(10);
    scrivi(4, QString::number(m));
    scrivi(5, QStringLiteral("-"));
    scrivi(6, QString::number(s));
    scrivi(7, QString::number(m - s));

    const int f1 = frame::estrai(20, 10), f2 = frame::estrai(10);
    scrivi(8, QString::number(f1));
    scrivi(9, QStringLiteral("x"));
    scrivi(10, QString::number(f2));
    scrivi(11, QString::number(f1 * f2));

    int dividendo = 0, divisore = 0;
    // The loop leaves only with a whole quotient; for example 13 : 4 is redrawn and 28 : 7 kept.
    // After kTentativi misses, the dividend is made even (13 becomes 12) over a divisor of 2,
    // giving 6.
    for (int i = 0;; ++i) {
        dividendo = frame::estrai(20, 10);
        divisore = frame::estrai(10, 2);
        if (dividendo % divisore == 0) break;
        if (i >= kTentativi) {
            dividendo -= dividendo % 2;
            divisore = 2;
            break;
        }
    }
    scrivi(12, QString::number(dividendo));
    scrivi(13, QStringLiteral(":"));
    scrivi(14, QString::number(divisore));
    // This integer division is exact, because the loop above keeps only pairs with no remainder.
    scrivi(15, QString::number(dividendo / divisore));
}

int Form1::estraiCella() {
    // Counts the marks in slots 1 to 15 of cellaUsata, the same slots the reset below clears.
    const auto segnate = [this] {
        int n = 0;
        for (int i = 1; i <= 15; ++i) n += cellaUsata[static_cast<std::size_t>(i)];
        return n;
    };
    int k = 0;
    for (int i = 0;; ++i) {
        k = frame::estrai(15, 1);
        // An unused cell is marked and taken, so no name repeats within a round.
        if (cellaUsata[static_cast<std::size_t>(k)] == 0) {
            cellaUsata[static_cast<std::size_t>(k)] = 1;
            break;
        }
        // Once 14 of the 15 cells are marked, a draw that hits a marked cell clears every mark and
        // is taken as it is. Each name therefore returns only after at least fourteen different
        // ones.
        if (segnate() > 13) {
            std::fill(cellaUsata.begin() + 1, cellaUsata.begin() + 16, qint8(0));
            break;
        }
        if (i >= kTentativi) {
            // a generator stuck on used cells: the next free one
            k = numerazione::estraiLibero(15, 1, cellaUsata);
            cellaUsata[static_cast<std::size_t>(k)] = 1;
            break;
        }
    }
    // the same name twice in a row: one more draw, taken as it comes
    if (k == cellaPrecedente) k = frame::estrai(15, 1);
    return k;
}

void Form1::tasto_Click(int index) {
    // Before the first via, inCorso is 0, so a click changes nothing.
    if (inCorso != -1) return;
    // The clicked cell greys out, so the same wrong cell cannot be counted twice on one grid.
    tasto(index)->setEnabled(false);
    auto* avviso = frame::trova<frame::Etichetta>(this, "Label4");
    if (!giusta(cellaChiesta, index)) {
        avviso->setText(testi::riprova);
        frame::audio::suona(QStringLiteral("sbagliato1"));
        // A wrong click also counts as a question, so ten clicks of any kind fill a series. The
        // grid and the name stay for another try.
        ++serie->m.errori;
        ++serie->m.domande;
        erroriContati_ = true;
        scriviErrori();
        frame::trova<frame::Etichetta>(this, "Label10")->setText(QString::number(serie->m.domande));
        frame::audio::bip();
        coloreSfondo(colori::errore);
        // The pause lets events run. The error background stays until the pause ends.
        frame::pausa(1.0, true);
        avviso->setText(testi::vuoto);
        coloreSfondo(colori::sfondo);
        return;
    }
    avviso->setText(testi::bene);
    frame::audio::suonaPremio(QStringLiteral("esatto"));
    frame::pausa(1.0, true);
    avviso->setText(testi::vuoto);
    // The series time is the last whole-second value the timer wrote, not the exact clock.
    tempoSerie = cronometro;
    ++serie->m.domande;
    // Draws a new grid and name, and at the tenth count grades the series.
    via_Click();
}

void Form1::Timer1_Timer() {
    if (inCorso != -1) return;
    // to the nearest second, a half to the even neighbour
    cronometro = static_cast<qint32>(std::nearbyint(std::max(0.0, frame::orologio() - inizio)));
    frame::trova<frame::Etichetta>(this, "Label5")->setText(QString::number(cronometro));
}

// Shows the ranking form only. It grades nothing and leaves both clocks running.
void Form1::Command2_Click() { serie->mostraClassifica(); }

}  // namespace signwords
