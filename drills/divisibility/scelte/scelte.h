#pragma once
// The clickable cells CbDomande_1 .. CbDomande_n of a question form
// (labels or buttons) with their tick flags `scelti`, the reset that opens
// a new question (azzeratutto) and the one of the "RIFACCIO" button.
// The form holds the cells and the buttons Command1 ("OK") and Command2
// ("RIFACCIO").

#include <QObject>
#include <QtGlobal>

#include <functional>
#include <vector>

class QWidget;

namespace scelte {

inline constexpr quint32 libera = 0xC0FFFF;  // (255, 255, 192): a cell not ticked
inline constexpr quint32 scelta = 0xFFFF00;  // cyan: a ticked cell

class Scelte : public QObject {
    Q_OBJECT
public:
    Scelte(QWidget* form, int numero);

    int numero() const { return static_cast<int>(celle_.size()) - 1; }
    QWidget* cella(int k) const { return celle_.at(static_cast<std::size_t>(k)); }

    // The tick flags of cells 1..n (element 0 unused).
    std::vector<qint16> scelti;
    // A click on enabled cell k.
    std::function<void(int k)> clic;

    // Every cell back to its colour and enabled; then OK and RIFACCIO
    // enabled. No flag, caption or visibility changes.
    void azzeratutto();
    // "RIFACCIO": every flag 0, every cell back to its colour and enabled.
    void rifaccio();
    // Cell k ticked: its flag 1, cyan, locked.
    void segna(int k);

    // The back colour of a cell; a transparent label keeps showing none.
    static void sfondo(QWidget* w, quint32 bbggrr);

private:
    QWidget* form_;
    std::vector<QWidget*> celle_;
};

}  // namespace scelte
