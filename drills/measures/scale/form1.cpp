// The scale conversion drill's main form.

#include "scala.h"
#include "testi.h"

#include "comune.h"

#include "frame/audio.h"
#include "frame/estrazione.h"
#include "frame/piattaforma.h"
#include "frame/ridimschermo.h"
#include "frame/serie.h"

#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QTimer>

#include <cmath>
#include <limits>
#include <vector>

namespace misure {

using frame::Allinea;
using frame::Controllo;
using frame::Font;
using frame::Tipo;

namespace {

// The caption font of the start and arrival units.
constexpr Font kUnita{"Arial", 27.75, true};
// The superscript font of Label7 and Label8; it is used only on scales that have superscripts.
constexpr Font kApice{"Arial", 14.25, true};
// Shared by the five grade words and the bottom bar's two captions, Label11 and Label5.
constexpr Font kGiudizio{"Arial", 18, true};
// Shared by Via, Label2, lberrori and chiudi in the bottom bar.
constexpr Font kBarra{"Arial", 21.75, true};
// Shared by the eight labels right of the design width; Label18 has its own font.
constexpr Font kBande{"MS Sans Serif", 12, true};

// Questions drawn again, at most, before a mixed scale takes the unit of
// the other kind nearest to the start.
constexpr int kTentativi = 100;

// The message line and the question frame with its seven controls.
std::vector<Controllo> righeDomanda(const ScalaUnita& s) {
    // Controls naming frame1 as padre are built inside the frame. The arrival caption takes one of
    // two places, chosen by arrivoASinistra: left-aligned at 7950, or at 8955, which the
    // constructor later anchors by its right edge.
    std::vector<Controllo> t = {
        {.nome = "Label4", .testo = "ciao mi", .x = 0, .y = 0, .l = 9555, .a = 735, .font = {"Arial", 18},
         .testoColore = tinte::rosso, .sfondo = tinte::celeste, .allinea = Allinea::Centro},
        {.nome = "frame1", .tipo = Tipo::Cornice, .testo = s.titolo, .x = 0, .y = 765, .l = 9525, .a = 1200,
         .font = {"Arial", 12}, .sfondo = tinte::cornice},
        {.nome = "valore", .padre = "frame1", .x = 1605, .y = 420, .font = {"Arial", 24, true},
         .allinea = Allinea::Destra, .adatta = true},
        {.nome = "partenza", .padre = "frame1", .testo = " ", .x = 2775, .y = 360, .font = kUnita,
         .allinea = Allinea::Destra, .adatta = true},
        {.nome = "Label6", .padre = "frame1", .testo = "=", .x = 2985, .y = 465, .l = 495, .a = 615,
         .font = {"MS Sans Serif", 24, true}},
        {.nome = "ingresso", .tipo = Tipo::Casella, .padre = "frame1", .x = 3285, .y = 435, .l = 4620, .a = 600,
         .font = {"Arial", 24}, .testoColore = tinte::rosso, .allinea = Allinea::Centro},
        s.arrivoASinistra
            ? Controllo{.nome = "arrivo", .padre = "frame1", .x = 7950, .y = 405, .font = kUnita, .adatta = true}
            : Controllo{.nome = "arrivo", .padre = "frame1", .x = 8955, .y = 375, .font = kUnita,
                        .allinea = Allinea::Destra, .adatta = true},
    };
    if (s.apice != Apice::Nessuno) {
        // Label7 and Label8 exist only on scales with superscripts, so every later use of them
        // checks scala.apice first. Label7 stands just right of the start caption's design edge
        // (2775), and Label8 just right of the arrival's (8955).
        t.push_back({.nome = "Label7", .padre = "frame1", .testo = s.testoApice, .x = 2935, .y = 255,
                     .font = kApice, .adatta = true});
        t.push_back({.nome = "Label8", .padre = "frame1", .testo = s.testoApice, .x = 9075, .y = 210,
                     .font = kApice, .adatta = true});
    }
    return t;
}

// The picture box takes its name from the scale (Picture1 or Picture2). The constructor builds it
// as a Scalinata instead of passing it to costruisci.
Controllo rigaFigura(const ScalaUnita& s) {
    return {.nome = s.figura, .x = -375, .y = 1980, .l = 6240, .a = 4440, .sfondo = tinte::fondo};
}

// The grade words, the feedback, the help label, the bottom bar and the
// labels right of the design width.
const Controllo kResto[] = {
    {.nome = "lbottimo", .testo = "ottimo", .x = 5730, .y = 1950, .l = 3870, .a = 435, .font = kGiudizio,
     .sfondo = tinte::celeste, .allinea = Allinea::Centro},
    {.nome = "Lbbuono", .testo = "buono", .x = 5745, .y = 2370, .l = 3825, .a = 435, .font = kGiudizio,
     .sfondo = 0xC0E0FF, .allinea = Allinea::Centro},
    {.nome = "Lbsufficiente", .testo = "sufficiente", .x = 5760, .y = 2805, .l = 3810, .a = 435,
     .font = kGiudizio, .sfondo = 0x00FF00, .allinea = Allinea::Centro},
    {.nome = "Lbinsufficiente", .testo = "non sufficiente", .x = 5760, .y = 3240, .l = 3870, .a = 435,
     .font = kGiudizio, .sfondo = 0xC0C0FF, .allinea = Allinea::Centro},
    {.nome = "Lbdevistudiare", .testo = " devi studiare", .x = 5730, .y = 3675, .l = 3870, .a = 435,
     .font = kGiudizio, .sfondo = tinte::studia4, .allinea = Allinea::Centro},
    {.nome = "gratifica", .x = 5880, .y = 4230, .font = {"Arial", 24, true}, .testoColore = tinte::rosso,
     .adatta = true},
    {.nome = "Label3", .testo = "Label3", .x = 6000, .y = 5190, .font = {"Arial", 12, true}, .visibile = false,
     .adatta = true},
    {.nome = "Label1", .testo = "SERVE AIUTO ?", .x = 5760, .y = 6060, .l = 3795, .a = 360,
     .font = {"Arial", 12, true}, .sfondo = tinte::crema, .allinea = Allinea::Centro},
    {.nome = "Frame2", .tipo = Tipo::Cornice, .x = 0, .y = 6480, .l = 9615, .a = 750, .sfondo = tinte::blu,
     .bordo = false},
    {.nome = "Via", .tipo = Tipo::Pulsante, .padre = "Frame2", .testo = "Via", .x = 135, .y = 75, .l = 1605,
     .a = 660, .font = kBarra},
    {.nome = "Clock", .padre = "Frame2", .testo = "0", .x = 1890, .y = 120, .font = {"Arial", 20.25, true},
     .testoColore = tinte::giallo, .adatta = true},
    {.nome = "Label11", .padre = "Frame2", .testo = "risposte", .x = 2835, .y = 135, .font = kGiudizio,
     .testoColore = tinte::bianco, .adatta = true},
    {.nome = "Label2", .padre = "Frame2", .x = 4365, .y = 120, .l = 735, .a = 495, .font = kBarra,
     .testoColore = tinte::bianco},
    {.nome = "Label5", .padre = "Frame2", .testo = "errori", .x = 5670, .y = 135, .font = kGiudizio,
     .testoColore = tinte::marrone, .adatta = true},
    {.nome = "lberrori", .padre = "Frame2", .testo = "0", .x = 6915, .y = 105, .font = kBarra,
     .testoColore = tinte::marrone, .adatta = true},
    {.nome = "chiudi", .tipo = Tipo::Pulsante, .padre = "Frame2", .testo = "chiudi", .x = 7530, .y = 60,
     .l = 2025, .a = 630, .font = kBarra, .sfondo = tinte::grigio},
    // no code changes these; they only follow the screen
    {.nome = "Label17", .testo = "eccezionale", .x = 12480, .y = 1440, .font = kBande, .sfondo = tinte::grigio,
     .adatta = true},
    {.nome = "Label19", .testo = "buono", .x = 12480, .y = 1800, .font = kBande, .sfondo = tinte::grigio,
     .adatta = true},
    {.nome = "Label20", .testo = "sufficiente", .x = 12480, .y = 2160, .font = kBande, .sfondo = tinte::grigio,
     .adatta = true},
    {.nome = "Label21", .testo = "occorre esercitarsi", .x = 12480, .y = 2520, .font = kBande,
     .sfondo = tinte::grigio, .adatta = true},
    {.nome = "Label15_0", .testo = "0", .x = 12240, .y = 1440, .font = kBande, .sfondo = tinte::grigio, .adatta = true},
    {.nome = "Label15_1", .testo = "0", .x = 12240, .y = 1800, .font = kBande, .sfondo = tinte::grigio, .adatta = true},
    {.nome = "Label15_2", .testo = "0", .x = 12240, .y = 2160, .font = kBande, .sfondo = tinte::grigio, .adatta = true},
    {.nome = "Label15_3", .testo = "0", .x = 12240, .y = 2520, .font = kBande, .sfondo = tinte::grigio, .adatta = true},
    {.nome = "Label18", .x = 1695, .y = 480, .font = {"Arial", 15.75}, .adatta = true},
};

// The grade words, by errors 0 to 4 or more.
const char* const kGiudizi[] = {"lbottimo", "Lbbuono", "Lbsufficiente", "Lbinsufficiente", "Lbdevistudiare"};

}  // namespace

// Builds the controls in three passes (question row, picture, the rest) and only then anchors
// labels, because ancora takes each label's place at the moment of the call as its design place.
// Form_Load runs last because it looks up controls built here and starts the timer.
Form1::Form1(const ScalaUnita& s, QWidget* padre) : FormBase(9570, 7230, tinte::fondo, padre), scala(s) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    frame::costruisci(this, righeDomanda(s));
    auto* figura = frame::costruisciRiga<Scalinata>(this, rigaFigura(s));
    // Scalinata paints from this pointer, and Form1 keeps scala by reference, so s must outlive
    // the form; the six scales in scale.cpp are static objects.
    figura->scala = &s;
    // Disabled on rulerstep, weightstep and pourstep.
    figura->setEnabled(s.figuraAttiva);
    frame::costruisci(this, kResto);

    // the self-sizing labels aligned right grow to the left; the arrival
    // unit stops at the answer box
    ancora(frame::trova<frame::Etichetta>(this, QStringLiteral("valore")), this, Allinea::Destra);
    ancora(frame::trova<frame::Etichetta>(this, QStringLiteral("partenza")), this, Allinea::Destra);
    // With arrivoASinistra the caption grows to the right from 7950, which is already past the
    // box's right edge (3285 + 4620 = 7905), so it needs no limit.
    if (!s.arrivoASinistra)
        ancora(frame::trova<frame::Etichetta>(this, QStringLiteral("arrivo")), this, Allinea::Destra,
               frame::trova(this, QStringLiteral("ingresso")));
    // a wrong-answer message with a long number needs two lines
    testoNelRiquadro(frame::trova<QLabel>(this, QStringLiteral("Label4")));

    frame::collegaChiusura(frame::trova<QPushButton>(this, QStringLiteral("chiudi")));
    connect(frame::trova<QPushButton>(this, QStringLiteral("Via")), &QPushButton::clicked, this, [this] { Via_Click(); });
    // Returning true swallows the key. ingresso_KeyPress returns false for every key except the
    // comma and Enter, so ordinary typing reaches the box.
    frame::trova<frame::Casella>(this, QStringLiteral("ingresso"))->tastoPremuto = [this](int c) {
        return ingresso_KeyPress(c);
    };
    // Label1 is a plain label, so its click is detected by eventFilter below.
    frame::trova(this, QStringLiteral("Label1"))->installEventFilter(this);
    frame::trova(this, QStringLiteral("Label1"))->setCursor(Qt::PointingHandCursor);

    // Ticks once a second for the whole life of the form. Timer1_Timer writes the time only while
    // a test is running.
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(1000);
    connect(timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Form_Load();
}

// aiuto_ is a QPointer, so it is already null if the page was closed and its deferred delete has
// run.
Form1::~Form1() {
    // the help window has no owner: it goes with the drill
    if (aiuto_) {
        // Closing first lets the page's closeEvent run before the immediate delete.
        aiuto_->close();
        delete aiuto_;
    }
}

// Looks up the label by name on every call; nome must be one of the Etichetta controls built in
// the constructor.
void Form1::scrivi(const char* nome, const QString& testo) {
    frame::trova<frame::Etichetta>(this, QLatin1String(nome))->setText(testo);
}

// Puts the form in its state before the first Via: counters at zero, the start message, the hidden
// answer and superscripts, Via shown, and the timer running.
void Form1::Form_Load() {
    QStringList nomi{"frame1",   "Frame2",    "ingresso",  "Label1",         "Label11",        "Label15_0",
                     "Label17",  "Label18",   "Label19",   "Label2",         "Label20",        "Label21",
                     "Label3",   "Label4",    "Label6",    "Lbbuono",        "Lbdevistudiare", "Lbinsufficiente",
                     "lbottimo", "lbottimo",  "Lbsufficiente", "partenza",   QLatin1String(scala.figura), "valore",
                     "arrivo",   "gratifica", "chiudi",    "Label15_1",      "Label15_2",      "Label15_3",
                     "Via",      "lberrori",  "Label5",    "Clock"};
    // Label7 and Label8 are registered only on scales where they were built.
    if (scala.apice != Apice::Nessuno) nomi << "Label7" << "Label8";
    frame::registraForm(this, nomi, false);

    inCorso = 0;
    risposteGiuste = 0;
    errori = 0;
    scrivi("Label4", testi::avvio);
    scrivi("Label2", QString::number(errori + risposteGiuste));
    frame::trova<frame::Casella>(this, QStringLiteral("ingresso"))->clear();
    // Label3 holds the text of the expected answer, written by poniDomanda, and stays hidden.
    frame::trova(this, QStringLiteral("Label3"))->hide();
    if (scala.apice != Apice::Nessuno) {
        frame::trova(this, QStringLiteral("Label7"))->hide();
        frame::trova(this, QStringLiteral("Label8"))->hide();
    }
    frame::trova(this, QStringLiteral("Via"))->show();
    frame::audio::suona(suoni::premiVia);
    timer1_->start();
}

// occupato_ stays true while ingresso_KeyPress judges an answer, including the one-second feedback
// pauses, so a Via click during that time draws no question.
void Form1::Via_Click() {
    if (occupato_) return;
    poniDomanda();
}

void Form1::poniDomanda() {
    // Only the first question of a test records the start time, zeroes the answer count and
    // restores the grade colour that mostraGiudizio darkens after five errors. Setting inCorso to
    // -1 then lets Enter be judged and the clock show.
    if (inCorso == 0) {
        inizio = frame::orologio();
        scrivi("Label2", QStringLiteral("0"));
        frame::impostaSfondo(frame::trova(this, QStringLiteral("Lbdevistudiare")), tinte::studia4);
        inCorso = -1;
    }
    // Runs one pass on a scale of one kind. On a mixed scale the question is drawn again until
    // start and arrival are of different kinds; from the hundredth draw on, vicinaAltroTipo
    // chooses the arrival instead of a random draw.
    for (int tentativo = 1;; ++tentativo) {
        frame::trova(this, QStringLiteral("Label3"))->hide();
        if (scala.apice == Apice::Sempre) {
            frame::trova(this, QStringLiteral("Label7"))->show();
            frame::trova(this, QStringLiteral("Label8"))->show();
        }
        scrivi("lberrori", QString::number(errori));
        scrivi("Label4", QString());

        // numeroDato is n times ten to the −k: with n = 37 and k = 2 it is 0.37.
        const int n = frame::estrai(scala.numeratoreMassimo, 1);
        const int k = frame::estrai(3);
        numeroDato = Decimale::da(n, -k);
        // after many draws of one kind only, the other kind is taken
        estraiUnita(scala.tipiMisti && tentativo >= kTentativi);
        scrivi("valore", numeroDato.testo());

        // Positions count from the smallest unit, so a start above the arrival is a step down to a
        // larger number. On cubicstep, m (4) to cm (2) is 3 × 2 = 6 powers of ten, and
        // sensoConversione becomes 1.
        rispostaAttesa = converti(scala, numeroDato, unitaPartenza, unitaArrivo);
        sensoConversione = unitaPartenza > unitaArrivo ? 1 : 0;
        scrivi("Label3", rispostaAttesa.testo());

        auto* ingresso = frame::trova<frame::Casella>(this, QStringLiteral("ingresso"));
        ingresso->clear();
        ingresso->setFocus();
        frame::trova(this, QStringLiteral("Via"))->hide();
        scrivi("Label4", testi::scrivi);
        // On a mixed scale, only a pair of different kinds ends the loop.
        if (!scala.tipiMisti || partenzaCubica != arrivoCubica) break;
    }
}

void Form1::estraiUnita(bool altroTipo) {
    const int U = scala.numeroUnita();
    unitaPartenza = frame::estrai(U, 1);
    const Unita& p = scala.unita[unitaPartenza - 1];
    partenzaCubica = p.cubica;
    const char* testoPartenza = p.partenza;
    // A start unit with two captions shows either one, chosen by a draw, and its kind flips with
    // the caption. On cubicpour, position 4 shows litri (capacity) or dm (cubic).
    if (p.alternativa && frame::estrai(2) == 1) {
        testoPartenza = p.alternativa;
        partenzaCubica = !p.cubica;
    }
    scrivi("partenza", QString::fromUtf8(testoPartenza));

    // With altroTipo the arrival is the nearest position that can be of the other kind.
    unitaArrivo = altroTipo ? vicinaAltroTipo() : frame::estraiDiverso(U, 1, unitaPartenza);
    const Unita& a = scala.unita[unitaArrivo - 1];
    arrivoCubica = a.cubica;
    const char* testoArrivo = a.arrivo;
    // a unit of two kinds arrives as the kind the start is not
    if (a.alternativa && a.cubica == partenzaCubica) {
        // On cubicpour, a start of cl (capacity) with litri drawn as arrival shows dm, and the
        // arrival becomes cubic.
        testoArrivo = a.alternativa;
        arrivoCubica = !a.cubica;
    }
    scrivi("arrivo", QString::fromUtf8(testoArrivo));

    // On cubicpour each superscript shows only beside a cubic caption, so it follows each draw.
    if (scala.apice == Apice::SoloCubiche) {
        frame::trova(this, QStringLiteral("Label7"))->setVisible(partenzaCubica);
        frame::trova(this, QStringLiteral("Label8"))->setVisible(arrivoCubica);
    }
}

// The position nearest to the start unit that can be of the other kind.
int Form1::vicinaAltroTipo() const {
    const int U = scala.numeroUnita();
    // Searches outward from the start, one step at a time, trying the smaller unit first. A unit
    // with an alternativa counts, because estraiUnita then shows its caption of the other kind. On
    // cubicpour, from dal (5), d = 1 finds litri (4) with its dm caption.
    for (int d = 1; d < U; ++d)
        for (int p : {unitaPartenza - d, unitaPartenza + d}) {
            if (p < 1 || p > U) continue;
            const Unita& u = scala.unita[p - 1];
            if (u.alternativa || u.cubica != partenzaCubica) return p;
        }
    // Reached only when no other unit can be of the other kind; it returns a position other than
    // the start.
    return unitaPartenza == 1 ? 2 : 1;
}

bool Form1::ingresso_KeyPress(int tasto) {
    auto* ingresso = frame::trova<frame::Casella>(this, QStringLiteral("ingresso"));
    // A comma inserts a point in its place and is swallowed, so both keys write a point.
    if (tasto == u',') {
        ingresso->insert(QStringLiteral("."));
        return true;
    }
    // Every key except the comma and Enter (13) is left to the box.
    if (tasto != 13) return false;
    // Enter is swallowed but does nothing when no test is running or while an answer is being
    // judged.
    if (inCorso != -1 || occupato_) return true;
    // an empty box is no answer; text with no leading number is a wrong
    // one, and reads as 0 in the message
    if (frame::risposte::vuota(ingresso->text())) return true;
    const std::optional<Decimale> v = frame::risposte::decimaleIniziale(ingresso->text());
    // Keeps occupato_ true until this handler returns: across the pause in flashbravo or
    // flashsbagliato and across the drawing of the next question.
    QScopedValueRollback<bool> occupato(occupato_, true);

    // The answer must equal rispostaAttesa exactly as a decimal. A wrong answer leaves the same
    // question up for another try.
    if (v && *v == rispostaAttesa) {
        ++risposteGiuste;
        mostraGiudizio();
        scrivi("Label2", QString::number(errori + risposteGiuste));
        flashbravo();
        // This check runs only after a right answer. A test therefore ends on the first right
        // answer that brings right plus wrong answers above seven: with two errors, the sixth
        // right answer ends it.
        if (errori + risposteGiuste > 7)
            fineProva();
        else
            poniDomanda();
    } else {
        sbagliata(v.value_or(Decimale{}));
    }
    return true;
}

void Form1::sbagliata(const Decimale& v) {
    QWidget* cornice = frame::trova(this, QStringLiteral("frame1"));
    // The frame keeps the error colour only for the length of flashsbagliato's pause and gets its
    // colour back below.
    frame::impostaSfondo(cornice, tinte::corniceErrore);
    flashsbagliato();
    ++errori;
    scrivi("lberrori", QString::number(errori));
    scrivi("Label2", QString::number(errori + risposteGiuste));
    auto* ingresso = frame::trova<frame::Casella>(this, QStringLiteral("ingresso"));
    ingresso->clear();
    ingresso->setFocus();
    frame::impostaSfondo(cornice, tinte::cornice);

    // The hint compares the answer with the given number. A multiplying conversion answered with a
    // smaller number gets the multiply hint, and a dividing one answered with a larger number gets
    // the divide hint; every other case gets the steps hint. For example, m to cm on 0.37 answered
    // 0.037 gets the multiply hint.
    QString pezzi;
    if (sensoConversione == 1)
        pezzi = testi::errato + (v < numeroDato ? testi::moltiplica : testi::passi);
    else
        pezzi = v > numeroDato ? testi::erratoDividi + testi::dividi : testi::errato + testi::passi;
    // testoNumero writes 0.037 as " .037".
    scrivi("Label4", testi::ilNumero + testoNumero(v) + pezzi);
    mostraGiudizio();
}

// Ends a test: the counters reset and inCorso becomes 0, so the clock stops on its last value and
// the next Via starts a new test. The grade word stays until the next judged answer, and lberrori
// until the next question.
void Form1::fineProva() {
    frame::trova<frame::Casella>(this, QStringLiteral("ingresso"))->clear();
    risposteGiuste = 0;
    // Only cubicpour writes the end message before the sound as well as after it.
    if (scala.messaggioPrimaDelSuono) scrivi("Label4", testi::fine);
    frame::audio::suona(suoni::premiVia);
    errori = 0;
    scrivi("Label4", testi::fine);
    inCorso = 0;
    QWidget* via = frame::trova(this, QStringLiteral("Via"));
    via->show();
    via->setFocus();
}

void Form1::mostraGiudizio() {
    // 0 errors shows lbottimo, 1 shows Lbbuono, and so on up to Lbdevistudiare for 4 or more; the
    // other grade words are hidden.
    const int i = static_cast<int>(std::min<qint32>(errori, 4));
    for (int k = 0; k < 5; ++k) frame::trova(this, QLatin1String(kGiudizi[k]))->setVisible(k == i);
    // From five errors on the last word stays up, but its background darkens in three steps: 5, 6,
    // and 7 or more. poniDomanda puts studia4 back at the next test.
    if (errori >= 5) {
        const quint32 c = errori == 5 ? tinte::studia5 : errori == 6 ? tinte::studia6 : tinte::studia7;
        frame::impostaSfondo(frame::trova(this, QStringLiteral("Lbdevistudiare")), c);
    }
}

void Form1::flashbravo() {
    scrivi("gratifica", testi::bene);
    frame::audio::suonaPremio(suoni::esatto);
    // The praise stays up for one second before it is cleared and the caller draws the next
    // question.
    frame::pausa(1.0, false);
    scrivi("gratifica", QString());
}

void Form1::flashsbagliato() {
    scrivi("gratifica", testi::riprova);
    // The whole form's background turns to the error colour for the pause and goes back to fondo
    // afterwards.
    coloreSfondo(tinte::errore);
    frame::audio::suona(suoni::sbagliato);
    frame::pausa(1.0, false);
    scrivi("gratifica", QString());
    coloreSfondo(tinte::fondo);
}

void Form1::Timer1_Timer() {
    // whole seconds, rounded to the nearest (a half to the even one)
    const double t = std::nearbyint(frame::orologio() - inizio);
    // Computed on every tick, even between tests. The clamp keeps a negative or huge difference
    // inside qint32 before the cast, so a clock read earlier than inizio gives 0; an elapsed 12.5
    // s shows 12.
    secondi = static_cast<qint32>(std::clamp(t, 0.0, double(std::numeric_limits<qint32>::max())));
    if (inCorso == -1) scrivi("Clock", QString::number(secondi));
}

void Form1::Label1_Click() {
    // Only one page exists at a time. The QPointer is null again once a closed page has been
    // deleted, so the next click builds a new page with the scale's factor.
    if (!aiuto_) aiuto_ = new aiuto(scala);
    // Activating the page makes aiuto::event call Form_Activate, which repaints it.
    aiuto_->show();
    aiuto_->raise();
    aiuto_->activateWindow();
}

bool Form1::eventFilter(QObject* o, QEvent* e) {
    if (e->type() == QEvent::MouseButtonRelease && o->objectName() == QLatin1String("Label1")) {
        // A click counts only when the left button is released inside Label1, so a press dragged
        // off the label opens nothing. The event still goes on to FormBase, which is never
        // skipped.
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() == Qt::LeftButton && static_cast<QWidget*>(o)->rect().contains(m->position().toPoint()))
            Label1_Click();
    }
    return FormBase::eventFilter(o, e);
}

}  // namespace misure
