#pragma once
// The common divisor typed by the pupil.

#include "comune/passo.h"

#include <QString>

namespace riduzione {

struct Divisione {
    frazioni::Esito esito = frazioni::Esito::Nessuno;
    qint64 divisore = 0;  // when right
};

// Right when the whole text reads as a whole number of at least 2 that
// divides both terms exactly, checked in integers. Zero, one, negative,
// fractional and too large values, and a text that is no number, are
// wrong; an empty or blank text is no answer. numeratore and denominatore
// are positive.
Divisione giudicaDivisore(const QString& scritto, qint64 numeratore, qint64 denominatore);

}  // namespace riduzione
