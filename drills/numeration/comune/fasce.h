#pragma once
// The four time bands of a timed series and their tallies, held as the
// captions of Label15_0 .. Label15_3.

#include "motore.h"

#include <array>

class QWidget;

namespace numerazione {

using Fasce = std::array<motore::FasciaTempo, 4>;

// Adds one to the tally of the band that holds t; returns the band, or -1
// when none does.
int contaInFascia(QWidget* form, const Fasce& fasce, qint64 t);

}  // namespace numerazione
