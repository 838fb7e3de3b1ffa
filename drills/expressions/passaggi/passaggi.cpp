/*
 * Builds and runs the form shared by the three staged-expression drills. disegno starts from
 * mixedchain's layout and applies a Variante's replaced rows, moves and powers-cell colour. Form1
 * creates the controls, registers them for rescaling and loads the tables. VIA_Click then draws an
 * expression and, by the variant's Potenze, asks for the powers line, shows it already given, or
 * skips it. On Enter, cella checks one cell and moves to the next up to the line's last used cell,
 * then opens the next line. Last comes Text1, whose right result starts the next expression.
 * espressioneCorrente_, attesoNumero_ and chiesta_ carry the state between handlers.
 */
#include "passaggi.h"

#include "testi.h"

#include "apici.h"

#include "frame/audio.h"
#include "frame/ridimschermo.h"
#include "frame/risposte.h"
#include "frame/unita.h"

#include <QGroupBox>

namespace passaggi {

using frame::Allinea;
using frame::Controllo;
using frame::Font;
using frame::Tipo;

namespace {

constexpr Font kNumero{"Arial", 27.75};
constexpr Font kEsponente{"Arial", 14.25, true};
constexpr Font kSegno{"Arial", 18, true};
constexpr Font kDiviso{"Arial", 21.75, true};
constexpr Font kUguale{"Arial", 36};
constexpr Font kCellaNumero{"Arial", 24};
constexpr Font kCellaSegno{"Arial", 21.75};
constexpr Font kCornice{"Arial", 15.75, true};
constexpr Font kBarra{"Arial", 20.25, true};
constexpr Font kBottone{"Arial", 21.75, true};

// Top of every line cell inside its frame, in design units; altoRiga_ reads it back from Tx1_0
// unless a variant replaces that cell.
constexpr double kAltoCelle = 390;
// The answers after which the next start grades the series.
constexpr int kLunghezzaSerie = 5;

// Terms sit at y 1800 and exponents higher, at 1620, centred. Outside the Date variant,
// dispostaRiga recomposes the whole row at run time, starting from num_1's design place.
constexpr Controllo numero(const char* nome, double x) {
    return {.nome = nome, .x = x, .y = 1800, .font = kNumero, .adatta = true};
}
constexpr Controllo esponente(const char* nome, double x) {
    return {.nome = nome, .x = x, .y = 1620, .font = kEsponente, .allinea = Allinea::Centro, .adatta = true};
}
// All four operator labels of a gap are built at nearly the same spot; mostraEspressione shows
// only the one whose symbol the table holds. The minus label's text is an underscore.
constexpr Controllo segno(const char* nome, const char* testo, double x, double y, Font f = kSegno) {
    return {.nome = nome, .testo = testo, .x = x, .y = y, .font = f, .adatta = true};
}
constexpr Controllo uguale(const char* nome, const char* padre, double x, double y) {
    return {.nome = nome, .padre = padre, .testo = "=", .x = x, .y = y, .font = kUguale, .adatta = true};
}
// A cell of a line: numbers at even indices, signs at odd ones.
constexpr Controllo cella(const char* nome, const char* padre, int i, double x) {
    // Example: i = 4 gives a 720-wide number cell in the 24-point font, and i = 5 gives a 315-wide
    // sign cell in the 21.75-point font.
    const bool pari = i % 2 == 0;
    return {.nome = nome, .tipo = Tipo::Casella, .padre = padre, .x = x, .y = kAltoCelle, .l = pari ? 720.0 : 315.0,
            .a = 735, .font = pari ? kCellaNumero : kCellaSegno, .sfondo = tinte::casella,
            .allinea = Allinea::Centro};
}

// mixedchain's form; the other two programs replace a few rows.
const Controllo kDisegno[] = {
    {.nome = "avviso", .x = 0, .y = 45, .l = 11955, .a = 645, .font = {"Arial", 24, true},
     .testoColore = tinte::avvisoTesto, .sfondo = tinte::chiedeAltro, .allinea = Allinea::Centro},

    numero("num_1", 1170), numero("num_2", 2085), numero("num_3", 2955), numero("num_4", 3810),
    numero("num_5", 4665), numero("num_6", 5490), numero("num_7", 6300), numero("num_8", 7200),
    esponente("esp_1", 1680), esponente("esp_2", 2625), esponente("esp_3", 3510), esponente("esp_4", 4305),
    esponente("esp_5", 5160), esponente("esp_6", 5985), esponente("esp_7", 6795), esponente("esp_8", 7710),

    segno("piu_1", "+", 1905, 1935), segno("meno_1", "_", 1920, 1710), segno("per_1", "*", 1950, 1995),
    segno("div_1", ":", 1980, 1830, kDiviso),
    segno("piu_2", "+", 2820, 1905), segno("meno_2", "_", 2820, 1740), segno("per_2", "*", 2865, 1995),
    segno("div_2", ":", 2865, 1815, kDiviso),
    segno("piu_3", "+", 3660, 1935), segno("meno_3", "_", 3675, 1725), segno("per_3", "*", 3720, 1995),
    segno("div_3", ":", 3705, 1800, kDiviso),
    segno("piu_4", "+", 4500, 1935), segno("meno_4", "_", 4515, 1725), segno("per_4", "*", 4560, 1995),
    segno("div_4", ":", 4590, 1815, kDiviso),
    segno("piu_5", "+", 5325, 1935), segno("meno_5", "_", 5340, 1725), segno("per_5", "*", 5385, 1995),
    segno("div_5", ":", 5415, 1815, kDiviso),
    segno("piu_6", "+", 6135, 1920), segno("meno_6", "_", 6150, 1710), segno("per_6", "*", 6195, 1995),
    segno("div_6", ":", 6225, 1800, kDiviso),
    segno("piu_7", "+", 6960, 1935), segno("meno_7", "_", 6975, 1725), segno("per_7", "*", 7020, 1995),
    segno("div_7", ":", 7050, 1815, kDiviso),
    uguale("LbUguale", nullptr, 7995, 1710),

    {.nome = "Frame2", .tipo = Tipo::Cornice, .testo = "Passaggio nel quale vengono svolte SOLO LE POTENZE",
     .x = 60, .y = 2565, .l = 11895, .a = 1440, .font = kCornice, .sfondo = tinte::form},
    uguale("Lbuguale1", "Frame2", 60, 330),
    cella("Tx1_0", "Frame2", 0, 510), cella("Tx1_1", "Frame2", 1, 1185), cella("Tx1_2", "Frame2", 2, 1455),
    cella("Tx1_3", "Frame2", 3, 2160), cella("Tx1_4", "Frame2", 4, 2445), cella("Tx1_5", "Frame2", 5, 3165),
    cella("Tx1_6", "Frame2", 6, 3450), cella("Tx1_7", "Frame2", 7, 4170), cella("Tx1_8", "Frame2", 8, 4455),
    cella("Tx1_9", "Frame2", 9, 5160), cella("Tx1_10", "Frame2", 10, 5430), cella("Tx1_11", "Frame2", 11, 6135),
    cella("Tx1_12", "Frame2", 12, 6450), cella("Tx1_13", "Frame2", 13, 7170), cella("Tx1_14", "Frame2", 14, 7425),

    {.nome = "Frame3", .tipo = Tipo::Cornice, .testo = "Calcolare  SOLO LE MOLTIPLICAZIONI E DIVISIONI", .x = 30,
     .y = 4110, .l = 11895, .a = 1470, .font = kCornice, .sfondo = tinte::form},
    uguale("lbuguale2", "Frame3", 90, 330),
    cella("Tx2_0", "Frame3", 0, 495), cella("Tx2_1", "Frame3", 1, 1185), cella("Tx2_2", "Frame3", 2, 1455),
    cella("Tx2_3", "Frame3", 3, 2175), cella("Tx2_4", "Frame3", 4, 2430), cella("Tx2_5", "Frame3", 5, 3120),
    cella("Tx2_6", "Frame3", 6, 3390), cella("Tx2_7", "Frame3", 7, 4110), cella("Tx2_8", "Frame3", 8, 4365),
    cella("Tx2_9", "Frame3", 9, 5040), cella("Tx2_10", "Frame3", 10, 5310), cella("Tx2_11", "Frame3", 11, 6015),
    cella("Tx2_12", "Frame3", 12, 6270), cella("Tx2_13", "Frame3", 13, 6990), cella("Tx2_14", "Frame3", 14, 7260),

    uguale("Lbuguale3", nullptr, 45, 5820),
    {.nome = "Text1", .tipo = Tipo::Casella, .x = 600, .y = 5820, .l = 2760, .a = 930, .font = {"Arial", 36, true},
     .testoColore = tinte::rosso, .sfondo = tinte::bianco},

    {.nome = "Frame1", .tipo = Tipo::Pannello, .x = 0, .y = 8130, .l = 12000, .a = 870, .sfondo = tinte::blu},
    {.nome = "VIA", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "VIA", .x = 75, .y = 165, .l = 1455,
     .a = 645, .font = kBottone},
    {.nome = "LbTempo", .padre = "Frame1", .testo = "TEMPO", .x = 1650, .y = 270, .font = kBarra, .adatta = true},
    {.nome = "LbDomande", .padre = "Frame1", .testo = "domande", .x = 3195, .y = 255, .l = 1950, .a = 480,
     .font = kBarra, .testoColore = tinte::giallo, .allinea = Allinea::Centro},
    {.nome = "LbErrori", .padre = "Frame1", .testo = "errori", .x = 5265, .y = 255, .l = 1200, .a = 480,
     .font = kBarra, .testoColore = tinte::rosso, .allinea = Allinea::Centro},
    {.nome = "Command3", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "CLASSIFICA", .x = 6525, .y = 165,
     .l = 2100, .a = 615, .font = {"MS Sans Serif", 13.5, true}, .sfondo = tinte::verdeClassifica},
    {.nome = "FINE", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "FINE", .x = 8685, .y = 150, .l = 1620,
     .a = 645, .font = kBottone},
    {.nome = "LbCodice", .padre = "Frame1", .testo = "codice", .x = 10665, .y = 270, .l = 1245, .a = 420,
     .font = {"Arial", 15.75}, .testoColore = tinte::bianco, .allinea = Allinea::Centro},

    {.nome = "gratifica", .x = 5145, .y = 735, .font = {"Arial", 36, true}, .testoColore = tinte::rosso,
     .adatta = true},
};

// Parallel to kSimboli: index j pairs a label base with the symbol the tables use, so
// mostraEspressione needs both orders to stay matched.
const char* const kOperatori[] = {"piu", "meno", "per", "div"};
const char kSimboli[] = {'+', '-', '*', ':'};

// Example: ("Tx2", 13) gives "Tx2_13".
QString nome(const char* base, int i) { return QStringLiteral("%1_%2").arg(QLatin1String(base)).arg(i); }

// The controls that follow the screen, slot 1 first.
QStringList registrati() {
    // The order of this list fixes each control's registry slot, and collocaAlto scans those slots
    // by widget.
    QStringList n{"avviso", "Lbuguale1", "lbuguale2", "Command3", "FINE", "Frame1", "gratifica", "LbCodice",
                  "LbDomande", "LbErrori", "LbTempo", "VIA", "Lbuguale3", "LbUguale", "Text1", "Frame2",
                  "Frame3"};
    // Terms and exponents run 1..kTermini, operators 1..kTermini-1 (one set per gap), cells
    // 0..kCelle-1, the same ranges the show and hide loops use.
    for (const char* base : {"num", "esp"})
        for (int k = 1; k <= kTermini; ++k) n << nome(base, k);
    for (const char* base : kOperatori)
        for (int k = 1; k < kTermini; ++k) n << nome(base, k);
    for (const char* base : {"Tx1", "Tx2"})
        for (int i = 0; i < kCelle; ++i) n << nome(base, i);
    return n;
}

}  // namespace

// Copies the base layout and tailors it in a fixed order. Whole rows are replaced by name first,
// then the moves apply, then the powers-cell background. So a move also lands on a row that the
// variant replaced.
std::vector<Controllo> disegno(const Variante& v) {
    std::vector<Controllo> t(std::begin(kDisegno), std::end(kDisegno));
    const auto riga = [&t](const char* n) -> Controllo* {
        auto it = std::find_if(t.begin(), t.end(), [n](const Controllo& r) { return qstrcmp(r.nome, n) == 0; });
        // A name missing from the base layout trips the assert in debug builds; otherwise that
        // replacement or move is skipped.
        Q_ASSERT_X(it != t.end(), "disegno", n);
        return it != t.end() ? &*it : nullptr;
    };
    for (const Controllo& c : v.righeDiverse)
        if (Controllo* r = riga(c.nome)) *r = c;
    for (const Spostamento& s : v.spostamenti) {
        Controllo* c = riga(s.nome);
        if (!c) continue;
        c->x = s.x;
        c->y = s.y;
        // A zero width or height keeps the row's own size, so a move given with three fields only
        // relocates.
        if (s.l > 0) c->l = s.l;
        if (s.a > 0) c->a = s.a;
    }
    // Only editable boxes whose parent is Frame2 change, which are the Tx1 cells; the labels in
    // that frame keep their colours.
    if (v.sfondoPotenze)
        for (Controllo& c : t)
            if (qstrcmp(c.padre, "Frame2") == 0 && c.tipo == Tipo::Casella) c.sfondo = *v.sfondoPotenze;
    return t;
}

Form1::Form1(Variante v, QWidget* padre)
    : frame::FormBase(12000, 9000, tinte::form, padre), variante_(std::move(v)) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    // All controls come from the tailored layout here, so every later trova by name relies on this
    // call.
    frame::costruisci(this, disegno(variante_));
    avviso_ = frame::trova<frame::Etichetta>(this, QStringLiteral("avviso"));
    text1_ = frame::trova<frame::Casella>(this, QStringLiteral("Text1"));
    for (int i = 0; i < kCelle; ++i) {
        tx1_[static_cast<std::size_t>(i)] = frame::trova<frame::Casella>(this, nome("Tx1", i));
        tx2_[static_cast<std::size_t>(i)] = frame::trova<frame::Casella>(this, nome("Tx2", i));
    }
    // The design top of Tx1_0; collocaAlto offsets powers cells from it, for example by 100 for a
    // "*".
    altoRiga_ = frame::geometriaDesign(tx1(0)).top();

    // a locked cell reads as text on the window, not greyed
    for (auto* linea : {&tx1_, &tx2_})
        for (frame::Casella* b : *linea) {
            // Disabled text takes the active text colour, so a locked right answer stays readable.
            QPalette p = b->palette();
            p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::Text));
            b->setPalette(p);
        }

    serie_ = new frame::SerieDomande(this);
    // Wraps a handler so it runs only for key code 13 (Enter) and then returns true; any other key
    // returns false.
    const auto invio = [](auto fn) {
        return [fn](int c) {
            if (c != 13) return false;
            fn();
            return true;
        };
    };
    for (int i = 0; i < kCelle; ++i) {
        tx1(i)->tastoPremuto = invio([this, i] { Tx1_KeyPress(i); });
        tx2(i)->tastoPremuto = invio([this, i] { Tx2_KeyPress(i); });
    }
    text1_->tastoPremuto = invio([this] { Text1_KeyPress(); });
    connect(frame::trova<QPushButton>(this, QStringLiteral("VIA")), &QPushButton::clicked, this,
            [this] { VIA_Click(); });
    connect(frame::trova<QPushButton>(this, QStringLiteral("Command3")), &QPushButton::clicked, this,
            [this] { Command3_Click(); });
    frame::collegaChiusura(frame::trova<QPushButton>(this, QStringLiteral("FINE")));
    // Form_Load runs last, once every lookup and connection exists, since it hides, registers and
    // focuses controls found by name.
    Form_Load();
}

void Form1::Form_Load() {
    // Registration comes first, so the slots that collocaAlto searches exist before any question.
    frame::registraForm(this, registrati());

    for (const char* n : {"LbTempo", "LbUguale", "Lbuguale3", "Frame2", "Frame3"})
        frame::trova(this, QLatin1String(n))->hide();
    text1_->hide();
    text1_->setEnabled(false);
    for (int k = 1; k <= kTermini; ++k) {
        frame::trova(this, nome("num", k))->hide();
        frame::trova(this, nome("esp", k))->hide();
        if (k < kTermini)
            for (const char* base : kOperatori) frame::trova(this, nome(base, k))->hide();
    }

    serie_->m.domande = 0;
    serie_->m.errori = 0;
    serie_->m.primato = 200;

    avviso_->setText(testi::inizio);
    frame::audio::suona(testi::premiVia);
    frame::trova(this, QStringLiteral("VIA"))->setFocus();

    // The tables load once here. VIA_Click and cella index them by espressioneCorrente_, so a
    // question needs this load first.
    tabelle_ = carica(variante_.righe);
}

// Starts a question: it clears the previous expression, draws a new one and sets up the first line
// to fill, by the variant's Potenze. Text1_KeyPress also calls it after a right result.
void Form1::VIA_Click() {
    // the old expression away
    for (const char* n : {"LbUguale", "Lbuguale3", "Frame2", "Frame3"}) frame::trova(this, QLatin1String(n))->hide();
    text1_->hide();
    text1_->setEnabled(false);
    // In the Date variant the given powers line stands for the expression, so the term and
    // exponent labels stay hidden.
    const bool conEspressione = variante_.potenze != Potenze::Date;
    for (int k = 1; k <= kTermini; ++k) {
        if (conEspressione) {
            frame::trova(this, nome("num", k))->show();
            frame::trova(this, nome("esp", k))->show();
        }
        // Every operator is hidden here; mostraEspressione shows only those the new expression
        // uses.
        if (k < kTermini)
            for (const char* base : kOperatori) frame::trova(this, nome(base, k))->hide();
    }
    text1_->setEnabled(true);
    frame::trova(this, QStringLiteral("gratifica"))->hide();
    frame::trova(this, QStringLiteral("VIA"))->hide();

    // the series clock at the first press; the ranking form at the series' length
    serie_->avvia(kLunghezzaSerie);

    // The drawn index is the row of every table lookup and also the code shown in LbCodice.
    espressioneCorrente_ = estrazione_.estraiEsercizio(variante_.n);
    const int r = espressioneCorrente_;
    frame::trova<frame::Etichetta>(this, QStringLiteral("LbCodice"))->setText(QString::number(r));
    frame::trova<frame::Etichetta>(this, QStringLiteral("LbErrori"))->setText(QString::number(serie_->m.errori));
    frame::trova<frame::Etichetta>(this, QStringLiteral("LbDomande"))->setText(QString::number(serie_->m.domande));
    if (conEspressione) mostraEspressione();

    // alterna sets the prompt colour from the flag the last question left; the flag itself is
    // forced back to true after the switch.
    alterna();

    switch (variante_.potenze) {
    case Potenze::Chieste:
        frame::trova(this, QStringLiteral("LbUguale"))->show();
        frame::trova(this, QStringLiteral("Frame2"))->show();
        frame::trova(this, QStringLiteral("Lbuguale1"))->show();
        svuotaLinea(tx1_);
        for (frame::Casella* b : tx1_) collocaAlto(b, altoRiga_);
        chiedi(tx1(0));
        avviso_->setText(testi::numero);
        attesoNumero_ = true;
        break;
    case Potenze::Date:
        frame::trova(this, QStringLiteral("Frame2"))->show();
        frame::trova(this, QStringLiteral("lbuguale2"))->show();
        // The given powers line: each cell shows the table text and is locked. Any "*" sits 100
        // design units lower, as cella places a typed one.
        for (int i = 0; i < kCelle; ++i) {
            const QString& c = tabelle_.passaggioPotenze[r][i];
            collocaAlto(tx1(i), altoRiga_ + (c == u"*" ? 100 : 0));
            tx1(i)->setText(c);
            tx1(i)->show();
            tx1(i)->setEnabled(false);
        }
        frame::trova(this, QStringLiteral("Frame3"))->show();
        attesoNumero_ = true;
        avviso_->setText(testi::numero);
        svuotaLinea(tx2_);
        chiedi(tx2(0));
        break;
    // With no powers line, the pupil starts on the multiplication and division line, under the
    // variant's own prompt.
    case Potenze::Assenti:
        frame::trova(this, QStringLiteral("LbUguale"))->show();
        frame::trova(this, QStringLiteral("Frame3"))->show();
        svuotaLinea(tx2_);
        chiedi(tx2(0));
        avviso_->setText(variante_.avvisoNumero);
        break;
    }
    attesoNumero_ = true;
    frame::trova(this, QStringLiteral("gratifica"))->show();
    // Composes the row once the new texts and the chosen operator labels are in place.
    dispostaRiga();
}

// Fills terms and exponents for row r. The last term has no operator after it, hence the break. An
// operator matching none of kSimboli leaves all four labels of its gap hidden.
void Form1::mostraEspressione() {
    const int r = espressioneCorrente_;
    for (int k = 1; k <= kTermini; ++k) {
        frame::trova<frame::Etichetta>(this, nome("num", k))->setText(tabelle_.numero(r, k));
        frame::trova<frame::Etichetta>(this, nome("esp", k))->setText(tabelle_.esponente(r, k));
        if (k == kTermini) break;
        const QString op = tabelle_.operatore(r, k);
        for (int j = 0; j < 4; ++j)
            if (op == QChar::fromLatin1(kSimboli[j])) frame::trova(this, nome(kOperatori[j], k))->show();
    }
}

// Lays the expression row out on one baseline. The first term goes to its design place scaled to
// the current window, and apici::componi lines up the rest after it. The Date variant keeps the
// row hidden, so it returns at once.
void Form1::dispostaRiga() {
    if (variante_.potenze == Potenze::Date) return;
    std::vector<apici::Pezzo> pezzi;
    for (int k = 1; k <= kTermini; ++k) {
        pezzi.push_back({frame::trova(this, nome("num", k)), apici::Ruolo::Termine});
        pezzi.push_back({frame::trova(this, nome("esp", k)), apici::Ruolo::Esponente});
        if (k < kTermini)
            for (const char* base : kOperatori) pezzi.push_back({frame::trova(this, nome(base, k)), apici::Ruolo::Segno});
    }
    pezzi.push_back({frame::trova(this, QStringLiteral("LbUguale")), apici::Ruolo::Segno});

    // the first term at its design place, scaled to the window
    auto* primo = frame::trova<frame::Etichetta>(this, nome("num", 1));
    const QRectF d = frame::geometriaDesign(primo);
    const frame::RegistroControlli& reg = frame::registro();
    // Without a usable base size in the registry the scale stays 1, which also keeps the divisions
    // from using a zero base.
    const bool scalato = reg.adattato && reg.larghezzaBase > 0 && reg.altezzaBase > 0;
    const double sx = scalato ? frame::twips(width()) / reg.larghezzaBase : 1.0;
    const double sy = scalato ? frame::twips(height()) / reg.altezzaBase : 1.0;
    primo->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    primo->move(frame::px(d.left() * sx), frame::px(d.top() * sy));
    const int linea = apici::lineaBase(primo);
    const QRect riga = apici::componi(pezzi, primo->x(), linea, apici::Ancora::Sinistra);
    // a long row that would pass the window's edge ends a little before it
    const int margine = frame::px(120 * sx);
    // Example: in a 900-pixel window with a 20-pixel margin, a row reaching x 890 is recomposed,
    // right-anchored, to end at 880.
    if (riga.right() > width() - margine)
        apici::componi(pezzi, width() - margine, linea, apici::Ancora::Destra);
}

// Runs after the base handling, so the row is composed again for the new size and scale.
void Form1::resizeEvent(QResizeEvent* e) {
    frame::FormBase::resizeEvent(e);
    dispostaRiga();
}

// The prompt line's flag and colour; the caller writes the text.
void Form1::alterna() {
    // After the flip, true pairs the chiedeNumero colour with the number prompt, and false pairs
    // chiedeAltro with the sign prompt, since a line's cells alternate number and sign.
    if (attesoNumero_) {
        frame::impostaSfondo(avviso_, tinte::chiedeAltro);
        attesoNumero_ = false;
    } else {
        frame::impostaSfondo(avviso_, tinte::chiedeNumero);
        attesoNumero_ = true;
    }
}

// Resets a line to empty, hidden, enabled boxes. cella ignores hidden boxes, so only cells later
// shown by chiedi can be answered.
void Form1::svuotaLinea(const std::array<frame::Casella*, kCelle>& linea) {
    for (frame::Casella* b : linea) {
        frame::impostaSfondo(b, tinte::casella);
        b->setEnabled(true);
        b->hide();
        b->clear();
    }
}

// chiesta_ remembers the box so that Command3_Click can hand focus back to it.
void Form1::chiedi(frame::Casella* b) {
    b->show();
    b->setEnabled(true);
    b->setFocus();
    chiesta_ = b;
}

// Moves a box to a design top, kept by every later rescaling.
void Form1::collocaAlto(QWidget* w, double alto) {
    frame::RegistroControlli& reg = frame::registro();
    // Registry slots start at 1. The saved top is what later rescaling reads. Example: with
    // altoRiga_ 390 and a height scale of 0.5, a "*" cell set to 490 moves to px(245).
    for (int i = 1; i <= reg.numeroControlli; ++i) {
        if (reg.elencoControlli[static_cast<std::size_t>(i)] != w) continue;
        reg.altoIniziale[static_cast<std::size_t>(i)] = alto;
        const double sy = reg.adattato ? frame::twips(height()) / reg.altezzaBase : 1.0;
        w->move(w->x(), frame::px(alto * sy));
        return;
    }
    // A box outside the registry is moved without scaling.
    w->move(w->x(), frame::px(alto));
}

void Form1::Tx1_KeyPress(int i) { cella(1, i); }
void Form1::Tx2_KeyPress(int i) { cella(2, i); }

// The cell check of a line (1: powers, 2: multiplications and divisions).
void Form1::cella(int linea, int i) {
    const bool potenze = linea == 1;
    frame::Casella* b = potenze ? tx1(i) : tx2(i);
    // Enter on a locked or hidden box does nothing.
    if (!b->isEnabled() || !b->isVisible()) return;
    const int r = espressioneCorrente_;
    const QString& atteso = potenze ? tabelle_.passaggioPotenze[r][i] : tabelle_.passaggioProdotti[r][i];

    // In the powers line a typed "/" is taken as ":", but only where the table expects ":".
    if (potenze && b->text() == u"/" && atteso == u":") b->setText(QStringLiteral(":"));
    const QString t = frame::risposte::testo(b->text());
    // an empty box is no answer
    if (t.isEmpty()) return;
    // A "*" typed in the powers line drops 100 design units, like the given line in the Date
    // variant; a wrong answer puts it back up.
    if (potenze && t == u"*") collocaAlto(b, altoRiga_ + 100);

    // A wrong cell counts through flashsbagliato and is asked again, empty.
    if (t != atteso) {
        serie_->flashsbagliato();
        if (potenze) collocaAlto(b, altoRiga_);
        b->clear();
        chiedi(b);
        return;
    }

    frame::trova(this, QStringLiteral("gratifica"))->show();
    // A right cell is locked and takes the window colour; the constructor's palette keeps its text
    // readable.
    frame::impostaSfondo(b, tinte::form);
    b->setEnabled(false);
    ++serie_->m.domande;
    frame::trova<frame::Etichetta>(this, QStringLiteral("LbDomande"))->setText(QString::number(serie_->m.domande));
    alterna();
    // In the multiplication line the variant's own number prompt, if any, replaces the shared one;
    // the powers line always uses the shared one.
    const QString numero = potenze || variante_.avvisoNumero.isEmpty() ? testi::numero : variante_.avvisoNumero;
    avviso_->setText(attesoNumero_ ? numero : testi::segno);

    // ultima is the line's last used cell for row r. Example: with ultima 6, cells 0 to 6 are
    // asked and a right answer at 6 closes the line. The kCelle bound also closes it at the last
    // box.
    const int ultima = potenze ? tabelle_.ultimaPotenze[r] : tabelle_.ultimaProdotti[r];
    if (i < ultima && i + 1 < kCelle) {
        chiedi(potenze ? tx1(i + 1) : tx2(i + 1));
        return;
    }
    // the line is complete: the last cell counts once, through the praise
    --serie_->m.domande;
    serie_->flashbravo();
    // A finished powers line opens the multiplication and division line; a finished one of those
    // asks for the result in Text1.
    if (potenze) {
        frame::trova(this, QStringLiteral("Frame3"))->show();
        attesoNumero_ = true;
        avviso_->setText(testi::numero);
        svuotaLinea(tx2_);
        chiedi(tx2(0));
    } else {
        frame::trova(this, QStringLiteral("Lbuguale3"))->show();
        text1_->clear();
        chiedi(text1_);
        avviso_->setText(testi::risultato);
    }
}

// Empty input is ignored. A right result starts the next expression at once through VIA_Click; a
// wrong one is cleared and asked again.
void Form1::Text1_KeyPress() {
    if (!text1_->isEnabled() || !text1_->isVisible()) return;
    const QString t = frame::risposte::testo(text1_->text());
    if (t.isEmpty()) return;
    if (t == tabelle_.risultato(espressioneCorrente_)) {
        frame::trova(this, QStringLiteral("gratifica"))->show();
        serie_->flashbravo();
        VIA_Click();
        return;
    }
    serie_->flashsbagliato();
    text1_->clear();
    chiedi(text1_);
}

void Form1::Command3_Click() {
    // Focus goes back only if the remembered box is still shown and enabled.
    serie_->mostraClassifica();
    // back to the cell asked
    if (chiesta_ && chiesta_->isVisible() && chiesta_->isEnabled()) chiesta_->setFocus();
}

}  // namespace passaggi
