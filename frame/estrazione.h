#pragma once
// Random draws with the design's formulas, from the program's one random
// source: Int(Rnd * k + c), the same draw until it differs from the
// previous value, and the no-repeat draw of a table row.

#include <QtGlobal>

#include <vector>

namespace frame {

// Int(Rnd * k + c).
int estrai(double k, double c = 0);

// Int(Rnd * k + c) drawn again while it equals precedente. A generator
// that keeps giving the same value cannot hold it for ever: after many
// tries the next value of the range is taken.
int estraiDiverso(double k, double c, int precedente);

// The no-repeat draw of a row 0..N-1. Each try takes k = Int(Rnd * N);
// a free row is marked and taken. In every try, when N - 1 rows of
// 0..N are marked, all marks are cleared, the one just set included: a
// cycle poses N - 1 different rows. The marks last for the whole run.
class Estrazione {
public:
    explicit Estrazione(int marche = 101) : esercizioUsato(static_cast<std::size_t>(marche), 0) {}
    int estraiEsercizio(int n);
    std::vector<qint8> esercizioUsato;
};

}  // namespace frame
