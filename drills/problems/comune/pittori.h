#pragma once
// The figures of the word problems: segments divided into equal parts and
// rectangles whose sides are marked off in units. A figure is a borderless
// frame of the form holding solid shapes. Its geometry is worked out in the
// design's twips, for a screen as wide as the form's design, and laid onto
// the form at its current scale, so that it follows every resize.

#include "frame/modulo.h"

#include <QRectF>
#include <QSizeF>

#include <array>
#include <optional>
#include <vector>

namespace problemi {

inline constexpr int kPartiSegmento = 10;  // shapes of a segment
inline constexpr int kPezziLato = 8;       // shapes of a rectangle's side

// A segment of `segmenti` parts: the pitch is the screen width / 20, the
// thickness a tenth of the pitch and the gap between two parts; the parts
// lie along x (orientamento 1) or along y (0). None for a count outside
// 1..10 or another orientation.
struct DisegnoSegmento {
    double spessore = 0, intervallo = 0;
    QSizeF cornice;
    std::vector<QRectF> parti;
};
std::optional<DisegnoSegmento> disegnoSegmento(double larghezzaSchermo, int orientamento, int segmenti);

// A rectangle of h units of height and b of base: its longer side spans a
// sixth of the screen width; each side is a row of pieces 60 twips thick,
// one per unit. None for a count outside 1..8.
struct DisegnoRettangolo {
    double unita = 0;
    QSizeF cornice;
    std::vector<QRectF> sinistra, destra, sotto, sopra;
};
std::optional<DisegnoRettangolo> disegnoRettangolo(double larghezzaSchermo, int altezza, int base);

// The three rectangle frames: FrRet2 on the left, FrRet1 in the middle,
// FrRet3 on the right.
enum class Riquadro { Sinistro, Centrale, Destro };

// The painters of one form. The form holds the frames FrSegmento1..3 with
// their labels LbSegmento1..3 and FrRet1..3; the painter puts the shapes
// in them (Seg1_0.., Altezza1_0.., AAltezza1_0.., BBase2_7 ...).
class Pittore {
public:
    explicit Pittore(frame::FormBase* form);

    // Segment n (1..3) with its parts; the label is 200 twips wider than
    // the frame. Another orientation only shows the frame. False, with
    // nothing changed, for a segment or a count it has no shapes for.
    bool dimensionaSegmento(int n, int orientamento, int segmenti, double& spessore, double& intervallo);
    bool dimensionaSegmento(int n, int orientamento, int segmenti);
    void mostrasegmenti();
    void nascondisegmenti();

    // A rectangle of h by b units, its frame shown. False, with nothing
    // changed, for a count outside 1..8.
    bool dimensionaRettangolo(Riquadro r, int altezza, int base);
    // Moves a rectangle's frame to a place in design twips.
    void colloca(Riquadro r, QPointF posto);
    QWidget* cornice(Riquadro r) const;  // none for a value outside the three

    // Lays every figure painted so far onto the form's current size.
    void ridisegna();

private:
    struct Segmento {
        QWidget* cornice = nullptr;
        QWidget* etichetta = nullptr;
        std::array<frame::Forma*, kPartiSegmento> parti{};
        int orientamento = 1, segmenti = 0;  // 0: not painted
    };
    struct Rettangolo {
        QWidget* cornice = nullptr;
        std::array<std::array<frame::Forma*, kPezziLato>, 4> lati{};  // left, right, bottom, top
        int altezza = 0, base = 0;                                     // 0: not painted
        std::optional<QPointF> posto;
    };
    Rettangolo* rettangolo(Riquadro r);  // none for a value outside the three
    double rapporto() const;
    void applica(Segmento& s);
    void applica(Rettangolo& r);

    frame::FormBase* form_;
    std::array<Segmento, 3> segmenti_;
    std::array<Rettangolo, 3> rettangoli_;
};

}  // namespace problemi
