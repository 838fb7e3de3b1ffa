#pragma once
// The stage tables of the staged expressions: the expression as shown,
// the line with only the powers computed, the line with the
// multiplications and divisions computed, and the result. A row number
// selects the same expression in all three tables.

#include <QString>

#include <array>
#include <span>

namespace passaggi {

// One expression as written in the program: terms "n" or "n^e" and the
// operators "+", "-", "*", ":", all separated by one blank; the two lines
// as their cells separated by one blank.
struct RigaStadi {
    const char* espressione;
    const char* potenze;  // empty: the program has no powers line
    const char* prodotti;
    const char* risultato;
};

inline constexpr int kRigheTabelle = 25;
inline constexpr int kTermini = 8;

struct TabelleStadi {
    int righe = 0;  // rows filled, 0 .. righe - 1
    // columns 3k-2, 3k-1, 3k for term k: number, exponent (empty for
    // none), operator after it; column 0 unused
    std::array<std::array<QString, 25>, kRigheTabelle> espressioneIniziale;
    // cells 0..14
    std::array<std::array<QString, 15>, kRigheTabelle> passaggioPotenze;
    // cells 0..L, then empty; column 14 the result
    std::array<std::array<QString, 15>, kRigheTabelle> passaggioProdotti;
    // column 15 of the two lines: the index of the last cell
    std::array<qint16, kRigheTabelle> ultimaPotenze{};
    std::array<qint16, kRigheTabelle> ultimaProdotti{};

    QString numero(int riga, int k) const { return espressioneIniziale[riga][3 * k - 2]; }
    QString esponente(int riga, int k) const { return espressioneIniziale[riga][3 * k - 1]; }
    QString operatore(int riga, int k) const { return espressioneIniziale[riga][3 * k]; }
    QString risultato(int riga) const { return passaggioProdotti[riga][14]; }
};

// The tables filled from the program's rows.
TabelleStadi carica(std::span<const RigaStadi> righe);

// mixedchain's 23 expressions, shared by chaintimes.
std::span<const RigaStadi> righeMiste();
// chainrules's 21 expressions with the rules of powers.
std::span<const RigaStadi> righeProprieta();

}  // namespace passaggi
