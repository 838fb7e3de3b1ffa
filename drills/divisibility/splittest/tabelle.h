#pragma once
// The 11 rows of nine numbers and, for each kind of question, which of
// them are to be picked.

#include <QString>

#include <array>

namespace splittest {

struct Riga {
    std::array<int, 9> numeri;  // positions 1..9
    // For kinds 1..5 (elements 0..4), one character per position: '1'
    // where the number is to be picked.
    std::array<const char*, 5> attese;

    int numero(int posizione) const { return numeri[static_cast<std::size_t>(posizione - 1)]; }
    bool attesa(int tipo, int posizione) const {
        return attese[static_cast<std::size_t>(tipo - 1)][posizione - 1] == '1';
    }
};

extern const std::array<Riga, 11> tabellaDivisibilita;

}  // namespace splittest
