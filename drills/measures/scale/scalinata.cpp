// The staircase picture: seven steps from the largest unit at the top left
// to the smallest at the bottom right, the little man on three of them
// (small at the top, big at the bottom), a blue arrow down the stairs and
// a green one up.

#include "scala.h"

#include <QPainter>
#include <QPainterPath>

namespace misure {

namespace {

// The picture in the twips of the design's picture box.
constexpr double kLarghezza = 6240, kAltezza = 4440;
constexpr double kX0 = 600, kY0 = 1000, kPasso = 700, kAlzata = 440, kFondo = 4300;

QPointF spigolo(double x) {
    // the line through the noses of the steps
    return {x, kY0 + (x - kX0 - kPasso) * kAlzata / kPasso};
}

void freccia(QPainter& p, QPointF da, QPointF a, const QColor& colore) {
    p.setPen(QPen(colore, 70, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(da, a);
    const QPointF d = a - da;
    const double l = std::hypot(d.x(), d.y());
    const QPointF u = d / l, n(-u.y(), u.x());
    QPainterPath punta;
    punta.moveTo(a + u * 120);
    punta.lineTo(a - u * 200 + n * 170);
    punta.lineTo(a - u * 200 - n * 170);
    punta.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colore);
    p.drawPath(punta);
}

// The little man standing at (x, piedi), h tall.
void omino(QPainter& p, double x, double piedi, double h) {
    const double testa = h * 0.2;
    const QPointF collo(x, piedi - h + testa);
    const QPointF bacino(x, piedi - h * 0.42);
    p.setPen(QPen(QColor(30, 30, 120), h * 0.07, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(bacino, QPointF(x - h * 0.16, piedi));
    p.drawLine(bacino, QPointF(x + h * 0.16, piedi));
    p.setPen(QPen(QColor(200, 30, 30), h * 0.11, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(collo + QPointF(0, h * 0.04), bacino);
    p.setPen(QPen(QColor(200, 30, 30), h * 0.06, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(collo + QPointF(0, h * 0.08), QPointF(x - h * 0.2, piedi - h * 0.5));
    p.drawLine(collo + QPointF(0, h * 0.08), QPointF(x + h * 0.2, piedi - h * 0.5));
    p.setPen(QPen(QColor(90, 60, 40), h * 0.02));
    p.setBrush(QColor(255, 215, 180));
    p.drawEllipse(QPointF(x, collo.y() - testa / 2), testa * 0.55, testa / 2);
}

}  // namespace

void Scalinata::paintEvent(QPaintEvent*) {
    if (!scala) return;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // one ratio for both directions, so the picture keeps its shape
    const double r = std::min(width() / kLarghezza, height() / kAltezza);
    p.translate(0, height() - kAltezza * r);
    p.scale(r, r);

    // the steps, each a block from its tread to the floor
    QFont f = font();
    f.setBold(true);
    for (int i = 0; i < 7; ++i) {
        const QRectF blocco(kX0 + i * kPasso, kY0 + i * kAlzata, kPasso, kFondo - kY0 - i * kAlzata);
        p.setPen(QPen(QColor(110, 80, 40), 20));
        p.setBrush(i % 2 ? QColor(235, 205, 150) : QColor(245, 225, 180));
        p.drawRect(blocco);
        // the unit on the step's face, as large as fits
        const QString unita = QString::fromUtf8(scala->gradini[i]);
        double px = 250;
        f.setPixelSize(static_cast<int>(px));
        while (px > 80 && QFontMetricsF(f).horizontalAdvance(unita) > kPasso - 60) {
            px -= 10;
            f.setPixelSize(static_cast<int>(px));
        }
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QRectF(blocco.x(), blocco.y() + 30, kPasso, 330), Qt::AlignCenter, unita);
    }

    // down the stairs in blue, up the stairs in green
    freccia(p, spigolo(kX0 + 1.2 * kPasso) - QPointF(0, 900), spigolo(kX0 + 5.5 * kPasso) - QPointF(0, 900),
            QColor(0, 0, 230));
    freccia(p, spigolo(kX0 + 5.8 * kPasso) + QPointF(0, 900), spigolo(kX0 + 1.3 * kPasso) + QPointF(0, 900),
            QColor(0, 170, 0));

    // the little man, growing as he goes down
    omino(p, kX0 + 0.5 * kPasso, kY0, 450);
    omino(p, kX0 + 3.5 * kPasso, kY0 + 3 * kAlzata, 750);
    omino(p, kX0 + 6.5 * kPasso, kY0 + 6 * kAlzata, 1100);
}

}  // namespace misure
