/*
 * Wires each question cell to the clic callback and recolours, locks or frees cells. scelti has
 * numero+1 entries and celle_ gets a null at index 0, so cell k uses index k in both.
 */
#include "scelte.h"

#include "frame/modulo.h"

#include <QAbstractButton>

namespace scelte {

Scelte::Scelte(QWidget* form, int numero)
    : QObject(form), scelti(static_cast<std::size_t>(numero) + 1, 0), form_(form) {
    celle_.push_back(nullptr);
    for (int k = 1; k <= numero; ++k) {
        QWidget* w = frame::trova(form, QStringLiteral("CbDomande_%1").arg(k));
        celle_.push_back(w);
        // Buttons report through their clicked signal, other widgets through frame::cliccabile;
        // either way clic runs only when one is set.
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            connect(b, &QAbstractButton::clicked, this, [this, k] {
                if (clic) clic(k);
            });
        else
            frame::cliccabile(w, [this, k] {
                if (clic) clic(k);
            });
    }
}

void Scelte::sfondo(QWidget* w, quint32 c) {
    // Whether the widget already filled its background, or is a button, is read before painting
    // and put back afterwards, so a transparent label stays transparent.
    const bool pieno = w->autoFillBackground() || qobject_cast<QAbstractButton*>(w);
    frame::impostaSfondo(w, c);
    w->setAutoFillBackground(pieno);
}

void Scelte::azzeratutto() {
    for (int k = 1; k <= numero(); ++k) {
        sfondo(cella(k), libera);
        cella(k)->setEnabled(true);
    }
    frame::trova(form_, QStringLiteral("Command1"))->setEnabled(true);
    frame::trova(form_, QStringLiteral("Command2"))->setEnabled(true);
}

void Scelte::rifaccio() {
    for (int k = 1; k <= numero(); ++k) {
        scelti[static_cast<std::size_t>(k)] = 0;
        sfondo(cella(k), libera);
        cella(k)->setEnabled(true);
    }
}

void Scelte::segna(int k) {
    scelti[static_cast<std::size_t>(k)] = 1;
    sfondo(cella(k), scelta);
    cella(k)->setEnabled(false);
}

}  // namespace scelte
