#pragma once
// Constant exercise tables as plain two-dimensional arrays, read through
// cella(): a cell outside the table, or one the table leaves unfilled,
// reads as empty text (text tables) or 0 (number tables). So a step may
// look at "the cell after the last" without reading past the end.
//
//   const char* const tabellaRisultato[21][3] = {{"14", "7", "6"}, ...};
//   const qint16 tabellaSemplificazioni[21][16] = {{0, 0, 0, 1, 1, ...}, ...};
//   cella(tabellaRisultato, riga, 1)        -> QString ("" when absent)
//   cella(tabellaSemplificazioni, riga, 3)  -> qint16  (0 when absent)

#include <QString>

#include <cstddef>
#include <type_traits>

namespace frazioni {

template <std::size_t R, std::size_t C>
QString cella(const char* const (&t)[R][C], int riga, int colonna) {
    if (riga < 0 || colonna < 0 || static_cast<std::size_t>(riga) >= R || static_cast<std::size_t>(colonna) >= C)
        return {};
    const char* s = t[riga][colonna];
    return s ? QString::fromUtf8(s) : QString();
}

template <class T, std::size_t R, std::size_t C>
    requires std::is_arithmetic_v<T>
T cella(const T (&t)[R][C], int riga, int colonna) {
    if (riga < 0 || colonna < 0 || static_cast<std::size_t>(riga) >= R || static_cast<std::size_t>(colonna) >= C)
        return T{};
    return t[riga][colonna];
}

}  // namespace frazioni
