#pragma once
// A draw of Int(Rnd * k + c) taken again until its mark is free. It never
// loops for ever: after many tries it takes the first free value after
// the last one drawn (wrapping round).

#include <vector>

#include <QtGlobal>

namespace numerazione {

// marche[v] is the mark of value v; values outside the marks count as used.
// With every value of the range used, the last value drawn is returned.
int estraiLibero(double k, double c, const std::vector<qint8>& marche);

}  // namespace numerazione
