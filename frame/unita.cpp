/*
 * Converts design twips (1440 per inch) to screen pixels and back at the primary screen's logical
 * DPI. It also turns packed blue-green-red values into QColor and builds design fonts. The first
 * call of carattere installs the font-family substitutions, once, before any font is made.
 */
#include "unita.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace frame {

double pixelPerTwip() {
    QScreen* s = QGuiApplication::primaryScreen();
    // With no screen, or a DPI that is not positive, 96 DPI is used, where a twip is 96 / 1440 =
    // 1/15 of a pixel.
    const double dpi = s ? s->logicalDotsPerInchX() : 96.0;
    return (dpi > 0 ? dpi : 96.0) / 1440.0;
}

// Rounded to the nearest pixel: at 96 DPI, 7185 twips give 479 px.
int px(double t) { return static_cast<int>(std::lround(t * pixelPerTwip())); }
double twips(int p) { return p / pixelPerTwip(); }

QRect rettangoloPx(const QRectF& t) {
    const int x = px(t.left()), y = px(t.top());
    // Width and height come from the rounded right and bottom edges minus the rounded left and
    // top, so rectangles that touch in twips also touch in pixels. At 96 DPI, left 105 and width
    // 2850 give x 7 and a width of 197 - 7 = 190. A negative size is clamped to 0.
    return {x, y, std::max(0, px(t.left() + t.width()) - x), std::max(0, px(t.top() + t.height()) - y)};
}

QRectF rettangoloTwips(const QRect& p) {
    return {twips(p.x()), twips(p.y()), twips(p.width()), twips(p.height())};
}

// The low byte is red and the third byte is blue, so 0x0000FF is red and 0xFF0000 is blue.
QColor colore(quint32 v) { return QColor(v & 0xFF, (v >> 8) & 0xFF, (v >> 16) & 0xFF); }

void installaSostituzioni() {
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    QFont::insertSubstitutions(QStringLiteral("Courier New"),
                               {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")});
    QFont::insertSubstitutions(QStringLiteral("Bookman Old Style"),
                               {QStringLiteral("URW Bookman"), QStringLiteral("TeX Gyre Bonum"),
                                QStringLiteral("Liberation Serif")});
}

QFont carattere(const QString& famiglia, double punti, bool grassetto, bool corsivo) {
    // A function-local static is initialised once, so only the first call runs
    // installaSostituzioni.
    static const bool fatto = (installaSostituzioni(), true);
    (void)fatto;
    QFont f(famiglia);
    // A point size below 1 is raised to 1.
    f.setPointSizeF(std::max(1.0, punti));
    f.setBold(grassetto);
    f.setItalic(corsivo);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

}  // namespace frame
