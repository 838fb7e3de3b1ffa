// The menu: four coloured frames of clickable captions. A caption starts a
// drill, opens a category, or opens the information page.

#include "launchpad.h"

#include "frame/piattaforma.h"
#include "frame/ridimschermo.h"
#include "frame/serie.h"

#include <QApplication>
#include <QFileInfo>

namespace launchpad {

using frame::Allinea;
using frame::Controllo;
using frame::Font;
using frame::Tipo;

namespace {

// Colours (&H00BBGGRR&).
constexpr quint32 verdeChiaro = 0xC0FFC0;
constexpr quint32 gialloChiaro = 0xC0FFFF;
constexpr quint32 arancioChiaro = 0xC0E0FF;
constexpr quint32 azzurroChiaro = 0xFFFFC0;
constexpr quint32 azzurroPallido = 0xFBFED6;
constexpr quint32 giallo = 0x80FFFF;
constexpr quint32 bluChiaro = 0xFFC0C0;
constexpr quint32 rossoChiaro = 0xC0C0FF;
constexpr quint32 salmone = 0x8080FF;
constexpr quint32 magentaChiaro = 0xFFC0FF;
constexpr quint32 arancioEquivalenze = 0x80C0FF;
constexpr quint32 ciano = 0xFFFF00;
constexpr quint32 arancioScuro = 0x0040C0;
constexpr quint32 arancio = 0x0080FF;

// The Font is built from family, size and bold only; any other Font fields keep their defaults.
constexpr Font arial(double punti, bool grassetto) { return {"Arial", punti, grassetto}; }

// Frames have no padre, so they sit on the form itself. They get a bordered, bold Arial caption of
// 14.25 pt unless punti says otherwise (Frame4 uses 15.75).
Controllo cornice(const char* nome, const char* testo, double x, double y, double l, double a,
                  quint32 sfondo, double punti = 14.25) {
    return {.nome = nome, .tipo = Tipo::Cornice, .testo = testo, .x = x, .y = y, .l = l, .a = a,
            .font = arial(punti, true), .sfondo = sfondo, .bordo = true};
}

// Without sfondo the button gets no colour of its own; the constructor then gives Command1-3 the
// application's button colour.
Controllo pulsante(const char* nome, const char* padre, const char* testo, double x, double y, double l,
                   double a, Font f, std::optional<quint32> sfondo = {}) {
    return {.nome = nome, .tipo = Tipo::Pulsante, .padre = padre, .testo = testo, .x = x, .y = y, .l = l,
            .a = a, .font = f, .sfondo = sfondo};
}

// tipo is not set here, so labels keep Controllo's default tipo; the constructor makes only
// controls of Tipo::Etichetta clickable.
Controllo etichetta(const char* nome, const char* padre, const char* testo, double x, double y, double l,
                    double a, Font f, std::optional<quint32> sfondo, Allinea allinea, bool bordo) {
    return {.nome = nome, .padre = padre, .testo = testo, .x = x, .y = y, .l = l, .a = a, .font = f,
            .sfondo = sfondo, .allinea = allinea, .bordo = bordo};
}

// TABELLINE: no background of their own, bordered, centred.
Controllo tabellina(const char* nome, const char* testo, double x, double y, double l, double a) {
    return etichetta(nome, "Frame1", testo, x, y, l, a, arial(14.25, true), {}, Allinea::Centro, true);
}

// OPERAZIONI, first level: bordered, centred.
Controllo operazione(const char* nome, const char* testo, double x, double y, double l, double a,
                     quint32 sfondo, bool categoria, Allinea allinea = Allinea::Centro) {
    // Category headers are bold and the other first-level captions are not: bold follows
    // categoria.
    return etichetta(nome, "Frame2", testo, x, y, l, a, arial(12, categoria), sfondo, allinea, true);
}

// OPERAZIONI, entries: no border, left-aligned.
Controllo voceOperazione(const char* nome, const char* testo, double x, double y, double l, double a,
                         quint32 sfondo, Allinea allinea = Allinea::Sinistra) {
    // Entries are always bold 12 pt, whatever their category.
    return etichetta(nome, "Frame2", testo, x, y, l, a, arial(12, true), sfondo, allinea, false);
}

// PRIMA MEDIA: bordered, centred; 2865 x 540 unless told otherwise.
Controllo media(const char* nome, const char* testo, double x, double y, quint32 sfondo, double l = 2865,
                double a = 540) {
    return etichetta(nome, "Frame3", testo, x, y, l, a, arial(9.75, true), sfondo, Allinea::Centro, true);
}

// Every caption in Frame4 is light yellow, bold 12 pt, bordered and centred.
Controllo problema(const char* nome, const char* testo, double x, double y, double l, double a) {
    return etichetta(nome, "Frame4", testo, x, y, l, a, arial(12, true), gialloChiaro, Allinea::Centro, true);
}

// The whole menu design, positions and sizes in twips. Many entries share a place with another
// control: AdMedia and SotFacile both sit at y 1545, and Label29 lies where Label30 does. They are
// told apart only by visibility, which apriCategoria and the indietro methods switch.
const Controllo kForm1[] = {
    cornice("Frame1", "TABELLINE", 390, 150, 3105, 7185, gialloChiaro),
    cornice("Frame2", "OPERAZIONI", 4320, 120, 3105, 7185, arancioChiaro),
    cornice("Frame3", "PRIMA MEDIA", 8160, 105, 3060, 4875, azzurroChiaro),
    cornice("Frame4", "PROBLEMI", 8190, 5040, 3030, 2220, azzurroPallido, 15.75),
    pulsante("Command1", nullptr, "FINE", 4275, 7650, 3270, 675, arial(18, true)),

    tabellina("Label1", "del 2", 105, 330, 2850, 450),
    tabellina("Label2", "del 3", 105, 870, 2865, 555),
    tabellina("Label3", "del 4", 105, 1575, 2865, 510),
    tabellina("Label4", "del 5", 105, 2220, 2865, 510),
    tabellina("Label5", "del 6", 105, 2895, 2880, 555),
    tabellina("Label6", "del 7", 105, 3525, 2880, 570),
    tabellina("Label7", "del 8", 120, 4200, 2880, 510),
    tabellina("Label8", "del 9", 120, 4845, 2865, 450),
    tabellina("Label9", "drillskip", 120, 5430, 2865, 465),
    pulsante("Command4", "Frame1", "COME STUDIARE LE TABELLINE", 105, 6375, 2865, 735, arial(12, false), giallo),

    operazione("Label20", "ADDIZIONI", 90, 300, 2850, 510, gialloChiaro, true),
    operazione("Label19", "SOTTRAZIONE", 90, 870, 2865, 510, verdeChiaro, true),
    operazione("Label18", "MOLTIPLICAZIONE", 105, 1470, 2865, 510, bluChiaro, true),
    operazione("Label17", "DIVISIONE", 105, 2055, 2865, 510, rossoChiaro, true),
    operazione("PotInverse", "Significato della parola digitsense", 105, 3840, 2865, 600, verdeChiaro, false),
    operazione("Label16", "NOMI delle OPERAZIONI", 105, 4545, 2865, 615, verdeChiaro, false, Allinea::Sinistra),
    operazione("Label15", "NOMI delle  POSIZIONI delle CIFRE", 105, 5220, 2865, 585, verdeChiaro, false),
    operazione("PotRegole", "IMPORTANZA DEL LINGUAGGIO", 90, 5850, 2865, 690, giallo, false),
    pulsante("Command3", "Frame2", "INDIETRO", 105, 6600, 2895, 510, arial(14.25, false)),

    voceOperazione("AdFACILE", "livello FACILE", 270, 900, 2640, 450, gialloChiaro),
    voceOperazione("AdMedia", "livello MEDIO", 270, 1545, 2640, 450, gialloChiaro),
    voceOperazione("AdDifficile", "livello DIFFICILE", 270, 2205, 2610, 450, gialloChiaro),
    voceOperazione("AdComplemento", "plusten", 270, 2910, 2685, 450, gialloChiaro),
    voceOperazione("SotFacile", "livello FACILE", 270, 1545, 2625, 450, verdeChiaro),
    voceOperazione("SotMedio", "livello MEDIO", 270, 2220, 2640, 450, verdeChiaro),
    voceOperazione("SotDifficile", "livello DIFFICILE", 270, 2895, 2670, 450, verdeChiaro),
    voceOperazione("SotINVERSA", "INVERSA", 255, 3585, 2685, 450, verdeChiaro),
    voceOperazione("MolFacile", "livello SEMPLICE", 270, 2220, 2685, 450, bluChiaro),
    voceOperazione("MolMEDIO", "livello DIFFICILE", 270, 2925, 2715, 450, bluChiaro),
    voceOperazione("MolInversa", "INVERSA", 240, 3675, 2715, 450, bluChiaro),
    voceOperazione("DivFacile", "livello FACILE", 285, 2880, 2715, 450, rossoChiaro),
    voceOperazione("DivMedio", "livello MEDIO", 270, 3570, 2715, 450, rossoChiaro),
    voceOperazione("DivInversa", "INVERSA", 270, 4290, 2715, 450, rossoChiaro),
    voceOperazione("DivDifficile", "longshare", 240, 4995, 2715, 450, salmone, Allinea::Centro),

    media("Label30", "SISTEMI di NUMERAZIONE", 105, 300, magentaChiaro, 2850),
    media("Label26", "Trasformazioni in scala  EQUIVALENZE", 105, 840, arancioEquivalenze),
    media("Label12", "POTENZE", 105, 1410, bluChiaro),
    media("Label35", "ESPRESSIONI", 105, 1950, ciano),
    media("Label39", "Divisibilità e scomposizione in fattori primi", 105, 2520, gialloChiaro),
    media("Label45", "M.C.D.         m.c.m.", 105, 3090, giallo, 2850),
    media("Label48", "FRAZIONI", 105, 3705, arancioScuro),
    pulsante("Command2", "Frame3", "INDIETRO", 105, 4275, 2850, 525, arial(14.25, false)),

    media("Label29", "basetwo", 120, 300, magentaChiaro, 2865, 480),
    media("Label28", "Da N° Romano a Normale", 105, 855, magentaChiaro, 2865, 480),
    media("Label27", "Da N° Normale a Romano", 105, 1410, magentaChiaro, 2865, 480),
    media("Label25", "Moltiplicazioni e divisoni per 10 o 100 o 1000", 105, 285, arancioEquivalenze),
    media("Label24", "rulerstep", 105, 840, arancioEquivalenze, 2880, 540),
    media("Label23", "Musure delle superfici", 105, 1410, arancioEquivalenze),
    media("Label22", "cubicstep", 105, 1950, arancioEquivalenze),
    media("Label21", "weightstep", 105, 2520, arancioEquivalenze),
    media("Label10", "pourstep", 105, 3090, arancioEquivalenze),
    media("Label11", "cubicpour", 105, 3660, arancioEquivalenze),
    media("Label13", "raisedrill", 105, 270, bluChiaro),
    media("Label14", "raiseback", 120, 840, bluChiaro),
    media("Label31", "equalfoot x e  :", 105, 1395, bluChiaro),
    media("Label32", "raisetwice", 105, 1950, bluChiaro),
    media("Label33", "equaltop x  e  :", 105, 2505, bluChiaro),
    media("Label34", "raisechain", 105, 3090, bluChiaro),
    media("Label44", "squareroot", 120, 3660, bluChiaro),
    media("Label36", "pluschain e sottrazioni", 105, 270, ciano),
    media("Label56", "chaintimes e divisioni", 105, 810, ciano),
    media("Label37", "mixedchain ", 105, 1395, ciano),
    media("Label38", "chainrules delle potenze", 105, 1935, ciano),
    media("Label40", "splittest   2    3    5   11", 105, 315, gialloChiaro),
    media("Label41", "primeassist facilitata", 105, 870, gialloChiaro),
    media("Label42", "primebreak", 120, 1440, gialloChiaro),
    media("Label46", "gcdhunt e  m.c.m.", 105, 270, giallo, 2850, 540),
    media("Label47", "Calcolo rapido del m.c.m.", 105, 840, giallo, 2850, 540),
    media("Label49", "partwords", 105, 285, arancio, 2850, 540),
    media("Label50", "partshrink", 105, 825, arancio, 2850, 540),
    media("Label51", "partmorph", 105, 1380, arancio, 2850, 540),
    media("Label52", "partsum ", 105, 1935, arancio, 2850, 540),
    media("Label53", "partproduct", 105, 2505, arancio, 2850, 540),
    media("Label54", "POTENZE A BASE FRAZIONARIA", 105, 3060, arancio, 2850, 540),
    media("Label55", "partchain", 105, 3630, arancio, 2850, 540),

    problema("Label57", "totalgap", 90, 360, 2850, 510),
    problema("Label58", "stripparts", 90, 945, 2850, 510),
    problema("Label59", "gridparts", 90, 1530, 2850, 510),
};

// Headers in Frame2 that open a category when clicked; the captions in kAltreOperazioni are hidden
// while a category is open.
const char* const kCategorieOperazioni[] = {"Label20", "Label19", "Label18", "Label17"};
const char* const kAltreOperazioni[] = {"PotInverse", "Label16", "Label15", "PotRegole"};
// Headers in Frame3 that open a category when clicked.
const char* const kCategorieMedia[] = {"Label30", "Label26", "Label12", "Label35",
                                       "Label39", "Label45", "Label48"};

// tra runs a linear search over a fixed array, with the size taken from the array type, and
// compares each entry as Latin-1 with nome.
template <std::size_t N>
bool tra(const char* const (&elenco)[N], const QString& nome) {
    for (const char* n : elenco)
        if (nome == QLatin1String(n)) return true;
    return false;
}

// A Voce with a null categoria belongs to neither frame, so neither indietro method hides it.
bool diOperazioni(const Voce& v) { return v.categoria && tra(kCategorieOperazioni, v.categoria); }
bool diMedia(const Voce& v) { return v.categoria && tra(kCategorieMedia, v.categoria); }

}  // namespace

// Hands out the design table as a read-only span over the static array.
std::span<const Controllo> disegnoMenu() { return kForm1; }

// The form is 11880 by 8595 twips with a light green background.
Form1::Form1() : FormBase(11880, 8595, verdeChiaro) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Form1"));
    // The widgets must exist before the lookups below. The results of trova are used without a
    // null check, so each name looked up must appear in kForm1.
    frame::costruisci(this, kForm1);

    // buttons of the default colour, not the frame's or the form's
    const QColor faccia = QApplication::palette().color(QPalette::Button);
    // These three buttons get the application palette's button colour in place of an inherited
    // one.
    for (const char* n : {"Command1", "Command2", "Command3"}) {
        QWidget* b = frame::trova(this, QString::fromLatin1(n));
        QPalette p = b->palette();
        p.setColor(QPalette::Button, faccia);
        b->setPalette(p);
    }
    frame::trova<frame::Pulsante>(this, QStringLiteral("Command4"))->setACapo(true);

    // every label is clickable
    for (const Controllo& c : kForm1)
        if (c.tipo == Tipo::Etichetta) {
            const QString nome = QString::fromLatin1(c.nome);
            // nome is captured by value, so each label's handler keeps its own control name after
            // the loop moves on.
            frame::cliccabile(frame::trova(this, nome), [this, nome] { clic(nome); });
        }

    // FINE (Command1) is wired through collegaChiusura; the two INDIETRO buttons return their
    // frames to the first level.
    frame::collegaChiusura(frame::trova<QPushButton>(this, QStringLiteral("Command1")));
    connect(frame::trova<QPushButton>(this, QStringLiteral("Command2")), &QPushButton::clicked, this,
            &Form1::indietroPrimaMedia);
    connect(frame::trova<QPushButton>(this, QStringLiteral("Command3")), &QPushButton::clicked, this,
            &Form1::indietroOperazioni);
    connect(frame::trova<QPushButton>(this, QStringLiteral("Command4")), &QPushButton::clicked, this,
            [this] { apriPagina(Pagina::Tabelline); });

    // every control follows the screen
    QStringList nomi;
    // Every design control is registered by name, frames and buttons included.
    for (const Controllo& c : kForm1) nomi << QString::fromLatin1(c.nome);
    frame::registraForm(this, nomi);

    // the first levels
    indietroOperazioni();
    indietroPrimaMedia();
}

void Form1::mostra(const char* nome, bool visibile) {
    // The result of trova is used without a check, so nome must name a control of this form.
    frame::trova(this, QString::fromLatin1(nome))->setVisible(visibile);
}

// Clicks are checked in a fixed order: PotRegole opens the language page, a header opens its
// category, and an entry from voci() starts its program. A label that matches none of these does
// nothing.
void Form1::clic(const QString& controllo) {
    if (controllo == QLatin1String("PotRegole")) {
        apriPagina(Pagina::Linguaggio);
        return;
    }
    if (tra(kCategorieOperazioni, controllo) || tra(kCategorieMedia, controllo)) {
        apriCategoria(controllo);
        return;
    }
    for (const Voce& v : voci())
        if (controllo == QLatin1String(v.controllo)) {
            avvia(QString::fromLatin1(v.programma));
            return;
        }
}

void Form1::avvia(const QString& programma) {
#ifdef Q_OS_WIN
    // Only on Windows is ".exe" added to the program name.
    const QString suffisso = QStringLiteral(".exe");
#else
    const QString suffisso;
#endif
    // a folder that ends in a separator keeps it
    const QString percorso = frame::cartellaProgramma() + QLatin1Char('/') + programma + suffisso;
    // A start that succeeds ends here, with no message.
    if (frame::servizi().avviatore->avvia(percorso)) return;
    // only a drill that is not there is told; one that is there and does
    // not start is left alone
    if (QFileInfo::exists(percorso)) return;
    // The program name fills the placeholder of the "not installed" text, and the warning is shown
    // over this form.
    frame::servizi().messaggi->avviso(this, QString::fromUtf8(testi::titoloAvviso),
                                      QString::fromUtf8(testi::nonInstallato).arg(programma));
}

// In Operazioni, the other three headers and the four other captions are hidden and the clicked
// header stays. In Prima media, every header, the clicked one included, is hidden so that the
// entries can take their places. Then the entries whose categoria matches the header are shown.
void Form1::apriCategoria(const QString& intestazione) {
    if (tra(kCategorieOperazioni, intestazione)) {
        // the clicked label stays above its entries as their header
        for (const char* n : kCategorieOperazioni)
            if (intestazione != QLatin1String(n)) mostra(n, false);
        for (const char* n : kAltreOperazioni) mostra(n, false);
    } else {
        for (const char* n : kCategorieMedia) mostra(n, false);
    }
    for (const Voce& v : voci())
        if (v.categoria && intestazione == QLatin1String(v.categoria)) mostra(v.controllo, true);
}

// Undoes apriCategoria for Frame2: it shows all headers and captions again and hides every entry
// of an Operazioni category.
void Form1::indietroOperazioni() {
    for (const char* n : kCategorieOperazioni) mostra(n, true);
    for (const char* n : kAltreOperazioni) mostra(n, true);
    for (const Voce& v : voci())
        if (diOperazioni(v)) mostra(v.controllo, false);
}

// Undoes apriCategoria for Frame3 in the same way, hiding every entry of a Prima media category.
void Form1::indietroPrimaMedia() {
    for (const char* n : kCategorieMedia) mostra(n, true);
    for (const Voce& v : voci())
        if (diMedia(v)) mostra(v.controllo, false);
}

void Form1::apriPagina(Pagina p) {
    // A Form2 is made only when pagina_ is null; otherwise the one already open is reused. It is
    // then switched to the requested page and brought to the front.
    if (!pagina_) pagina_ = new Form2;  // its load registers it
    pagina_->scegli(p);
    pagina_->show();
    pagina_->raise();
    pagina_->activateWindow();
}

}  // namespace launchpad
