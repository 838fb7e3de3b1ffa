/*
 * Lays out line segments and rectangles made of coloured pieces, then places them on a form scaled
 * to its current size. `disegnoSegmento` and `disegnoRettangolo` compute a layout in the form's
 * design units from the design width alone. `Pittore` creates every piece in advance as a hidden
 * child of the frames it finds on the form by name. It keeps each segment's orientation and count
 * and each rectangle's height, base and optional place, so `ridisegna` can lay them out again
 * later. Each `applica` scales the layout by `rapporto`, hides all pieces and shows only those the
 * layout uses.
 */
#include "pittori.h"

#include "frame/unita.h"

#include <algorithm>

namespace problemi {

namespace {

// Shape colours: fill and border, for even and odd indices.
struct Colori {
    quint32 riempimento, bordo;
};
// Pieces take their colours by index % 2, so neighbouring pieces alternate.
constexpr Colori kSegmento[2] = {{0x0000FF, 0x0000FF}, {0xFF0000, 0xFF0000}};
constexpr Colori kAltezza[2] = {{0x0080FF, 0x0000FF}, {0xFF0000, 0x800000}};
constexpr Colori kBase[2] = {{0x00FFFF, 0x00FFFF}, {0x008000, 0x008000}};
constexpr quint32 kBordoPrimoSopra = 0xC0E0FF;  // piece 0 of every top side

constexpr double kSpessoreLato = 60;  // thickness of a rectangle's pieces
constexpr double kBordoLato = 1;      // their border width
// Offset of inner pieces from the frame edge: one side thickness plus two borders, 60 + 2 * 1 =
// 62.
constexpr double kRientro = kSpessoreLato + 2 * kBordoLato;

// The shape starts hidden at its design size from the origin; `applica` later gives it its scaled
// geometry.
frame::Forma* forma(QWidget* padre, const QString& nome, Colori c, QSizeF design) {
    auto* f = new frame::Forma(padre);
    f->setObjectName(nome);
    f->riempimento = frame::colore(c.riempimento);
    f->bordo = frame::colore(c.bordo);
    f->spessore = 1;
    f->setGeometry(frame::rettangoloPx(QRectF(QPointF(0, 0), design)));
    f->hide();
    return f;
}

// Scales position and size alike, e.g. (10, 20, 30, 40) with k 0.5 gives (5, 10, 15, 20).
QRectF scala(const QRectF& r, double k) { return {r.x() * k, r.y() * k, r.width() * k, r.height() * k}; }

// Design names of each frame's four sides: left, right, bottom, top.
struct NomiRiquadro {
    const char* cornice;
    const char* prefisso;
};
// Indexed by the `Riquadro` value cast to int in `rettangolo()`; the prefix joins a side name, as
// in "AAltezza1_0".
constexpr NomiRiquadro kRiquadri[3] = {{"FrRet2", "A"}, {"FrRet1", ""}, {"FrRet3", "B"}};
const char* const kLati[4] = {"Altezza1", "Altezza2", "Base1", "Base2"};

}  // namespace

// Example: width 2000 gives intervallo 100 and spessore 10; three horizontal parts (orientamento
// 1) sit at x 0, 100 and 200, each 90 by 10, in a 290 by 10 frame.
std::optional<DisegnoSegmento> disegnoSegmento(double larghezza, int orientamento, int segmenti) {
    if ((orientamento != 0 && orientamento != 1) || segmenti < 1 || segmenti > kPartiSegmento)
        return std::nullopt;
    DisegnoSegmento d;
    d.intervallo = larghezza / 20;
    d.spessore = d.intervallo / 10;
    const double lungo = segmenti * d.intervallo - d.spessore;
    const double parte = d.intervallo - d.spessore;
    for (int i = 0; i < segmenti; ++i)
        d.parti.push_back(orientamento == 1 ? QRectF(i * d.intervallo, 0, parte, d.spessore)
                                            : QRectF(0, i * d.intervallo, d.spessore, parte));
    d.cornice = orientamento == 1 ? QSizeF(lungo, d.spessore) : QSizeF(d.spessore, lungo);
    return d;
}

std::optional<DisegnoRettangolo> disegnoRettangolo(double larghezza, int h, int b) {
    if (h < 1 || h > kPezziLato || b < 1 || b > kPezziLato) return std::nullopt;
    DisegnoRettangolo d;
    // The longer of height and base spans a sixth of the design width, e.g. width 1800, h 3, b 5
    // gives 60.
    d.unita = larghezza / 6 / std::max(h, b);
    const double u = d.unita;
    // Width is the base units, both vertical sides and 20 more; height is just the height units,
    // so the top and bottom rows lie inside it.
    d.cornice = QSizeF(b * u + 2 * kSpessoreLato + 20, h * u);
    for (int i = 0; i < h; ++i) {
        d.sinistra.push_back(QRectF(0, i * u, kSpessoreLato, u));
        d.destra.push_back(QRectF(b * u + kRientro, i * u, kSpessoreLato, u));
    }
    for (int i = 0; i < b; ++i) {
        d.sotto.push_back(QRectF(kRientro + i * u, h * u - kRientro, u, kSpessoreLato));
        d.sopra.push_back(QRectF(kRientro + i * u, 0, u, kSpessoreLato));
    }
    return d;
}

// All pieces exist from here on, kPartiSegmento per segment and kPezziLato per side, so later
// layouts only move, resize and show them.
Pittore::Pittore(frame::FormBase* form) : form_(form) {
    for (int n = 1; n <= 3; ++n) {
        Segmento& s = segmenti_[n - 1];
        s.cornice = frame::trova(form, QStringLiteral("FrSegmento%1").arg(n));
        s.etichetta = frame::trova(form, QStringLiteral("LbSegmento%1").arg(n));
        for (int i = 0; i < kPartiSegmento; ++i)
            s.parti[i] = forma(s.cornice, QStringLiteral("Seg%1_%2").arg(n).arg(i), kSegmento[i % 2], {60, 300});
    }
    for (int r = 0; r < 3; ++r) {
        Rettangolo& q = rettangoli_[r];
        q.cornice = frame::trova(form, QLatin1String(kRiquadri[r].cornice));
        for (int l = 0; l < 4; ++l) {
            const bool alto = l < 2;
            for (int i = 0; i < kPezziLato; ++i) {
                Colori c = (alto ? kAltezza : kBase)[i % 2];
                // The first piece of the top side gets its own lighter border.
                if (l == 3 && i == 0) c.bordo = kBordoPrimoSopra;
                const QString nome = QStringLiteral("%1%2_%3")
                                         .arg(QLatin1String(kRiquadri[r].prefisso), QLatin1String(kLati[l]))
                                         .arg(i);
                q.lati[l][i] = forma(q.cornice, nome, c, alto ? QSizeF(60, 330) : QSizeF(330, 60));
            }
        }
    }
}

// The smaller of the two ratios keeps proportions, e.g. width ratio 0.8 and height ratio 0.6 give
// 0.6.
double Pittore::rapporto() const {
    const double rw = frame::twips(form_->width()) / form_->larghezzaDesign();
    const double rh = frame::twips(form_->height()) / form_->altezzaDesign();
    return std::min(rw, rh);
}

// The output values are filled even when orientamento is neither 0 nor 1; then the stored layout
// is left unchanged and the frame is only shown.
bool Pittore::dimensionaSegmento(int n, int orientamento, int segmenti, double& spessore, double& intervallo) {
    if (n < 1 || n > 3) return false;
    const bool orientato = orientamento == 0 || orientamento == 1;
    if (orientato && (segmenti < 1 || segmenti > kPartiSegmento)) return false;
    Segmento& s = segmenti_[n - 1];
    intervallo = form_->larghezzaDesign() / 20;
    spessore = intervallo / 10;
    if (orientato) {
        s.orientamento = orientamento;
        s.segmenti = segmenti;
        applica(s);
    }
    s.cornice->show();
    return true;
}

bool Pittore::dimensionaSegmento(int n, int orientamento, int segmenti) {
    double spessore = 0, intervallo = 0;
    return dimensionaSegmento(n, orientamento, segmenti, spessore, intervallo);
}

void Pittore::mostrasegmenti() {
    for (Segmento& s : segmenti_) s.etichetta->show();
    for (Segmento& s : segmenti_) s.cornice->show();
}

void Pittore::nascondisegmenti() {
    for (Segmento& s : segmenti_) s.etichetta->hide();
    for (Segmento& s : segmenti_) s.cornice->hide();
}

bool Pittore::dimensionaRettangolo(Riquadro r, int altezza, int base) {
    Rettangolo* q0 = rettangolo(r);
    // The layout is computed here only to check the sizes; `applica` computes it again.
    if (!q0 || !disegnoRettangolo(form_->larghezzaDesign(), altezza, base)) return false;
    Rettangolo& q = *q0;
    q.altezza = altezza;
    q.base = base;
    applica(q);
    q.cornice->show();
    return true;
}

void Pittore::colloca(Riquadro r, QPointF posto) {
    Rettangolo* q = rettangolo(r);
    if (!q) return;
    q->posto = posto;
    applica(*q);
}

Pittore::Rettangolo* Pittore::rettangolo(Riquadro r) {
    const int i = static_cast<int>(r);
    // An out-of-range index gives null, and callers then return false or do nothing.
    return i >= 0 && i < static_cast<int>(rettangoli_.size()) ? &rettangoli_[static_cast<std::size_t>(i)] : nullptr;
}

QWidget* Pittore::cornice(Riquadro r) const {
    // The lookup changes nothing, so the non-const version is reused here.
    const Rettangolo* q = const_cast<Pittore*>(this)->rettangolo(r);
    return q ? q->cornice : nullptr;
}

// Applies the stored layouts again, for use after the form has changed size.
void Pittore::ridisegna() {
    for (Segmento& s : segmenti_) applica(s);
    for (Rettangolo& q : rettangoli_) applica(q);
}

void Pittore::applica(Segmento& s) {
    const auto d = disegnoSegmento(form_->larghezzaDesign(), s.orientamento, s.segmenti);
    // A segment without a valid orientation and count is left as it is.
    if (!d) return;
    const double k = rapporto();
    // Hiding every piece first means pieces left over from a longer earlier layout disappear.
    for (frame::Forma* p : s.parti) p->hide();
    s.cornice->resize(frame::rettangoloPx(QRectF(QPointF(0, 0), d->cornice * k)).size());
    for (std::size_t i = 0; i < d->parti.size(); ++i) {
        s.parti[i]->setGeometry(frame::rettangoloPx(scala(d->parti[i], k)));
        s.parti[i]->show();
    }
    // The label is the frame's width plus 200 design units scaled by k.
    s.etichetta->resize(s.cornice->width() + frame::px(200 * k), s.etichetta->height());
}

void Pittore::applica(Rettangolo& q) {
    // The place is scaled on each axis by its own ratio, while sizes use the smaller ratio.
    if (q.posto) {
        const double rw = frame::twips(form_->width()) / form_->larghezzaDesign();
        const double rh = frame::twips(form_->height()) / form_->altezzaDesign();
        q.cornice->move(frame::px(q.posto->x() * rw), frame::px(q.posto->y() * rh));
    }
    const auto d = disegnoRettangolo(form_->larghezzaDesign(), q.altezza, q.base);
    if (!d) return;
    const double k = rapporto();
    // As for segments, every piece is hidden before showing only those this layout uses.
    for (auto& lato : q.lati)
        for (frame::Forma* p : lato) p->hide();
    q.cornice->resize(frame::rettangoloPx(QRectF(QPointF(0, 0), d->cornice * k)).size());
    const std::vector<QRectF>* pezzi[4] = {&d->sinistra, &d->destra, &d->sotto, &d->sopra};
    for (int l = 0; l < 4; ++l)
        for (std::size_t i = 0; i < pezzi[l]->size(); ++i) {
            q.lati[l][i]->setGeometry(frame::rettangoloPx(scala((*pezzi[l])[i], k)));
            q.lati[l][i]->show();
        }
}

}  // namespace problemi
