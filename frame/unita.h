#pragma once
// Twips, design colours and design fonts.

#include <QColor>
#include <QFont>
#include <QRect>
#include <QRectF>
#include <QString>

namespace frame {

// Pixels per twip at the screen's logical DPI (1440 twips per inch).
double pixelPerTwip();
int px(double twips);
double twips(int pixel);
QRect rettangoloPx(const QRectF& twips);
QRectF rettangoloTwips(const QRect& px);

// The design's &H00BBGGRR& colour values, blue byte first.
QColor colore(quint32 bbggrr);

// A design font by its family name; missing families map to installed
// metric-compatible ones (see installaSostituzioni).
QFont carattere(const QString& famiglia, double punti, bool grassetto = false,
                bool corsivo = false);
void installaSostituzioni();

// Common design colours.
namespace colori {
inline constexpr quint32 nero = 0x000000;
inline constexpr quint32 bianco = 0xFFFFFF;
inline constexpr quint32 rosso = 0x0000FF;
inline constexpr quint32 blu = 0xFF0000;
inline constexpr quint32 giallo = 0x00FFFF;
inline constexpr quint32 grigio = 0xC0C0C0;
inline constexpr quint32 verdeChiaro = 0xC0FFC0;
inline constexpr quint32 arancioChiaro = 0xC0E0FF;
}  // namespace colori

}  // namespace frame
