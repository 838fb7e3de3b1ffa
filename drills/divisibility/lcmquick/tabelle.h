#pragma once
// The 21 lists of the quick LCM: the captions of the eight cells, which
// numbers divide another one of the list, and the LCM.

#include <QtGlobal>

#include <array>

namespace lcmquick {

struct Esercizio {
    // Cells 1..8: "(", the numbers each followed by a comma but the last,
    // ")", then empty texts. Element 0 unused.
    std::array<const char*, 9> caselle;
    // For cells 2..7 (elements 0..5): 1 where the number divides another
    // number of the list, 0 elsewhere (also for ")" and empty cells).
    std::array<qint16, 6> sottomultiplo;
    qint16 mcm;

    qint16 daTogliere(int cella) const { return sottomultiplo[static_cast<std::size_t>(cella - 2)]; }
};

extern const std::array<Esercizio, 21> tabellaMcm;

}  // namespace lcmquick
