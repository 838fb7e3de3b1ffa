/*
 * Runs the raisechain main form: "via" starts a series of five questions, each asked in a question
 * window of a randomly drawn kind that Form1 creates, scales with itself and deletes once answered
 * or ended. Modulo1 holds the state that Form1 and the open window share, such as the question
 * count, the question time and the series total. Each right answer adds the question's seconds to
 * the total, and the fifth one ends the series. Only then is the total stored for VALUTAZIONE,
 * which shows the marker of one grade row.
 */
#include "form1.h"

#include "frame/estrazione.h"
#include "frame/ridimschermo.h"
#include "frame/serie.h"
#include "frame/unita.h"

#include <QCloseEvent>

#include <cmath>
#include <limits>

namespace raisechain {

using frame::Allinea;
using frame::Controllo;
using frame::Tipo;

const RigaVoto kVoti[5] = {
    {"SUPERMAN", "Label4_0", "Label4_1", 50, 0xFF8080},
    {"OTTIMO", "LABEL5_0", "LABEL5_1", 75, 0x80C0FF},
    {"BUONO", "Label6_0", "Label6_1", 110, 0x80FFFF},
    {"SUFFICIENTE", "Label7_0", "Label7_1", 180, 0xC0FFC0},
    {"ALLENATI    ANCORA", "Label8_0", "Label8_1", std::numeric_limits<double>::infinity(), 0x808080},
};

// Scans the rows in order and stops at the first whose limit is above t. Row 4 is the fallback.
// For example, 74.9 passes row 0 (not below 50) and stops at row 1 (below 75).
int rigaVoto(double t) {
    int r = 0;
    while (r < 4 && !(t < kVoti[r].sotto)) ++r;
    return r;
}

namespace {

constexpr double kLarghezzaForm = 9885, kAltezzaForm = 7590;
constexpr quint32 kGrigio = 0xC0C0C0;
constexpr frame::Font kVoto{"MS Sans Serif", 13.5, true};

// Built once, on first call. It holds the five fixed controls, then a word label and a marker for
// each grade row.
const std::vector<Controllo>& disegno() {
    static const std::vector<Controllo> v = [] {
        std::vector<Controllo> t = {
            {.nome = "via", .tipo = Tipo::Pulsante, .testo = "via", .x = 240, .y = 120, .l = 1212, .a = 732,
             .font = {"MS Sans Serif", 18, true}},
            {.nome = "Command1", .tipo = Tipo::Pulsante, .testo = "FINE", .x = 4680, .y = 120, .l = 1575, .a = 615,
             .font = {"MS Sans Serif", 18, true}, .sfondo = 0x0000FF},
            {.nome = "Command2", .tipo = Tipo::Pulsante, .testo = "VALUTAZIONE", .x = 3000, .y = 2040, .l = 1815,
             .a = 615, .font = {"MS Sans Serif", 9.75, true}},
            {.nome = "Label1", .testo = "TempoTotale", .x = 0, .y = 1080, .font = {"MS Sans Serif", 18, true},
             .allinea = Allinea::Destra, .adatta = true},
            {.nome = "Label2", .x = 3090, .y = 1080, .font = {"MS Sans Serif", 24, true},
             .allinea = Allinea::Centro, .adatta = true},
        };
        const double alti[5] = {2760, 3240, 3720, 4200, 4680};
        for (int r = 0; r < 5; ++r) {
            // The last row is taller so that its two-word caption fits.
            const double a = r == 4 ? 855 : 495;
            t.push_back({.nome = kVoti[r].etichetta, .testo = kVoti[r].parola, .x = 360, .y = alti[r], .l = 2535,
                         .a = a, .font = kVoto, .testoColore = r == 0 ? 0x0000C0u : 0x000000u,
                         .sfondo = kVoti[r].colore, .allinea = Allinea::Centro});
            t.push_back({.nome = kVoti[r].segno, .x = 3600, .y = alti[r], .l = 495, .a = a, .font = kVoto,
                         .sfondo = kVoti[r].colore});
        }
        return t;
    }();
    return v;
}

// Names the same controls, in the same order, as disegno().
QStringList registrati() {
    QStringList n{"via", "Command1", "Command2", "Label1", "Label2"};
    for (const RigaVoto& r : kVoti) n << r.etichetta << r.segno;
    return n;
}

}  // namespace

Form1::Form1() : FormBase(kLarghezzaForm, kAltezzaForm, kGrigio) {
    setWindowTitle(QStringLiteral("Form1"));
    frame::costruisci(this, disegno());
    frame::registraForm(this, registrati());
    // Registry entries up to this count belong to Form1. apri() cuts back to here before adding a
    // new window's controls.
    slotForm1_ = frame::registro().numeroControlli;

    auto* via = frame::trova<QPushButton>(this, "via");
    auto* fine = frame::trova<QPushButton>(this, "Command1");
    auto* valuta = frame::trova<QPushButton>(this, "Command2");
    connect(via, &QPushButton::clicked, this, &Form1::via_Click);
    connect(valuta, &QPushButton::clicked, this, &Form1::Command2_Click);
    frame::collegaChiusura(fine);
    setTabOrder(via, valuta);
    via->setFocus();
}

void Form1::via_Click() {
    auto* via = frame::trova(this, "via");
    via->hide();
    // a new series is timed and graded by itself
    m_.tempoTotale = 0;
    frame::trova<frame::Etichetta>(this, "Label2")->setText(QStringLiteral("0"));
    nuovaDomanda();
}

void Form1::nuovaDomanda() {
    // The arguments are the count of kinds (5), the first kind (2) and the kind drawn last.
    const int r = frame::estraiDiverso(kUltimaFinestra - kPrimaFinestra + 1, kPrimaFinestra, m_.formPrecedente);
    m_.formPrecedente = r;
    ++m_.numeroDomanda;
    apri(r);
}

void Form1::apri(int numero) {
    auto* f = new FinestraDomanda(tipoFinestra(numero), m_, this);
    finestra_ = f;
    f->risolta = [this] {
        // Once Form1 is closing, a right answer opens no further window.
        if (!chiuso_) domandaRisolta();
    };
    f->termina = [this] { terminata(); };
    f->Form_Load();

    // the window and its controls follow Form1's scaling: its place is in
    // Form1's design, its controls' in its own
    frame::RegistroControlli& r = frame::registro();
    const auto aggiungi = [&r](QWidget* w, const QRectF& g, std::optional<double> punti) {
        r.elencoControlli.push_back(w);
        r.sinistraIniziale.push_back(g.left());
        r.altoIniziale.push_back(g.top());
        r.larghezzaIniziale.push_back(g.width());
        r.altezzaIniziale.push_back(g.height());
        r.carattereIniziale.push_back(punti);
        ++r.numeroControlli;
    };
    // Cutting the lists back to Form1's entries drops any earlier window's entries, so only the
    // open window is scaled with Form1.
    r.numeroControlli = slotForm1_;
    const std::size_t n = static_cast<std::size_t>(slotForm1_) + 1;
    for (auto* l : {&r.sinistraIniziale, &r.altoIniziale, &r.larghezzaIniziale, &r.altezzaIniziale,
                    &r.carattereIniziale})
        l->resize(n);
    r.elencoControlli.resize(n);
    // The window itself uses its place in Form1's design and keeps its font unscaled. Its direct
    // children use their own design geometry.
    aggiungi(f, {kSinistra, kAlto, kLarghezza, kAltezza}, std::nullopt);
    for (QWidget* w : f->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        aggiungi(w, frame::geometriaDesign(w), frame::carattereDesign(w));
    frame::riadatta();
    // The expression row is laid out again after scaling, because its pieces depend on the scaled
    // sizes.
    f->dispostaRiga();
    f->show();
    f->raise();
    frame::trova(f, "Text1")->setFocus();
}

void Form1::chiudiFinestra() {
    if (!finestra_) return;
    finestra_->timer()->stop();
    finestra_->hide();
    // Deletion is deferred because this is reached from the window's own callbacks while they are
    // still running.
    finestra_->deleteLater();
    finestra_ = nullptr;
}

void Form1::domandaRisolta() {
    m_.tempoTotale += m_.tempoDomanda;
    frame::trova<frame::Etichetta>(this, "Label2")
        ->setText(QString::number(std::floor(m_.tempoTotale), 'f', 0));
    // With the threshold at 4, the fifth right answer ends the series. The total is only then
    // copied to tempoValutato, so a series in progress never changes the grade.
    if (m_.numeroDomanda > m_.sogliaDomande) {
        auto* via = frame::trova(this, "via");
        via->show();
        m_.tempoValutato = m_.tempoTotale;
        m_.numeroDomanda = 0;
        chiudiFinestra();
        activateWindow();
        via->setFocus();
    } else {
        m_.tempoDomanda = 0;
        nuovaDomanda();
    }
}

void Form1::terminata() {
    chiudiFinestra();
    raise();
    activateWindow();
    frame::trova(this, "Command2")->setFocus();
}

void Form1::Command2_Click() {
    // Before any finished series, the markers are left as they are.
    if (!m_.tempoValutato) return;
    const int voto = rigaVoto(*m_.tempoValutato);
    for (int r = 0; r < 5; ++r) frame::trova(this, QLatin1String(kVoti[r].segno))->setVisible(r == voto);
}

void Form1::resizeEvent(QResizeEvent* e) {
    FormBase::resizeEvent(e);
    if (finestra_) finestra_->dispostaRiga();
}

void Form1::closeEvent(QCloseEvent* e) {
    // Set before the base handling, so that a right answer still pending when Form1 closes opens
    // no new window.
    chiuso_ = true;
    FormBase::closeEvent(e);
}

}  // namespace raisechain
