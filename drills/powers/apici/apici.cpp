#include "apici.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace apici {

namespace {

// Room between pieces, in cap heights of the row's first base.
constexpr double kSpazioTermine = 0.18;
constexpr double kSpazioSegno = 0.45;
constexpr double kSpazioParentesi = 0.12;
constexpr double kSpazioEsponente = 0.06;
// How far an exponent's digits reach down over the piece before it, in
// the exponent's own height (a box stays just clear of it).
constexpr double kDiscesaEsponente = 0.22;
constexpr double kDiscesaCasella = 0.05;

bool mostrato(const QWidget* w) {
    if (!w || w->isHidden()) return false;
    if (auto* l = qobject_cast<const QLabel*>(w)) return !l->text().isEmpty();
    return true;
}

// Where a label's text starts: the left of its baseline, in its own pixels.
QPoint origine(const QLabel* l) {
    const QFontMetrics fm(l->font());
    const QRect c = l->contentsRect();
    const int avanzo = fm.horizontalAdvance(l->text());
    int x = c.left();
    if (l->alignment() & Qt::AlignHCenter) x += (c.width() - avanzo) / 2;
    else if (l->alignment() & Qt::AlignRight) x += c.width() - avanzo;
    int y = c.top();
    if (l->alignment() & Qt::AlignVCenter) y += (c.height() - fm.height()) / 2;
    else if (l->alignment() & Qt::AlignBottom) y += c.height() - fm.height();
    return {x, y + fm.ascent()};
}

// The ink in the widget's own pixels.
QRect inchiostroLocale(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) {
        // the outline of the glyphs (the font's own tight box may reach
        // down to the baseline, as for "-" and "=")
        QPainterPath contorno;
        contorno.addText(0, 0, l->font(), l->text());
        return contorno.boundingRect().toAlignedRect().translated(origine(l));
    }
    return w->rect();
}

int altezzaMaiuscole(const QWidget* w) {
    return std::max(1, QFontMetrics(w->font()).capHeight());
}

}  // namespace

QRect inchiostro(const QWidget* w) { return inchiostroLocale(w).translated(w->pos()); }

int lineaBase(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->y() + origine(l).y();
    return w->y() + w->height();
}

QRect componi(const std::vector<Pezzo>& pezzi, int x, int linea, Ancora ancora) {
    std::vector<const Pezzo*> visti;
    for (const Pezzo& p : pezzi)
        if (mostrato(p.w)) visti.push_back(&p);
    if (visti.empty()) return {};

    // the scale of the row: the cap height of its first base
    int cap = 0;
    for (const Pezzo* p : visti)
        if (p->ruolo == Ruolo::Termine && qobject_cast<const QLabel*>(p->w)) {
            cap = altezzaMaiuscole(p->w);
            break;
        }
    if (cap == 0) cap = altezzaMaiuscole(visti.front()->w);
    const int asse = linea - cap / 2;
    const auto spazio = [cap](double f) { return static_cast<int>(std::lround(f * cap)); };

    // first pass: places with the row's ink starting at 0
    std::vector<QPoint> posti;
    QRect precedente;
    QRect riga;
    Ruolo ruoloPrecedente = Ruolo::Termine;
    for (std::size_t i = 0; i < visti.size(); ++i) {
        const Pezzo& p = *visti[i];
        if (auto* l = qobject_cast<QLabel*>(p.w)) l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        const QRect ink = inchiostroLocale(p.w);
        int margine = 0;
        if (i > 0) {
            switch (p.ruolo) {
            case Ruolo::Termine: margine = spazio(kSpazioTermine); break;
            case Ruolo::Esponente: margine = spazio(kSpazioEsponente); break;
            case Ruolo::Segno: margine = spazio(kSpazioSegno); break;
            case Ruolo::Parentesi: margine = spazio(kSpazioParentesi); break;
            }
            if (ruoloPrecedente == Ruolo::Segno && p.ruolo != Ruolo::Esponente)
                margine = std::max(margine, spazio(kSpazioSegno));
        }
        const int sinistra = i == 0 ? 0 : precedente.isNull() ? 0 : riga.right() + 1 + margine;
        int y = 0;
        const bool etichetta = qobject_cast<const QLabel*>(p.w) != nullptr;
        switch (p.ruolo) {
        case Ruolo::Termine:
            if (etichetta)
                y = linea - origine(static_cast<const QLabel*>(p.w)).y();
            else
                y = asse - p.w->height() / 2;
            break;
        case Ruolo::Segno:
        case Ruolo::Parentesi:
            y = asse - (ink.top() + ink.height() / 2);
            break;
        case Ruolo::Esponente: {
            const double discesa = etichetta ? kDiscesaEsponente : kDiscesaCasella;
            const int fondo = (precedente.isNull() ? linea - cap : precedente.top()) +
                              static_cast<int>(std::lround(discesa * ink.height()));
            y = fondo - (ink.top() + ink.height());
            break;
        }
        }
        const QPoint posto(sinistra - ink.left(), y);
        posti.push_back(posto);
        precedente = ink.translated(posto);
        riga = riga.isNull() ? precedente : riga.united(precedente);
        ruoloPrecedente = p.ruolo;
    }

    // second pass: the row moved to its anchor
    int dx = x - riga.left();
    if (ancora == Ancora::Centro) dx = x - (riga.left() + riga.width() / 2);
    else if (ancora == Ancora::Destra) dx = x - (riga.right() + 1);
    for (std::size_t i = 0; i < visti.size(); ++i) visti[i]->w->move(posti[i] + QPoint(dx, 0));
    return riga.translated(dx, 0);
}

}  // namespace apici
