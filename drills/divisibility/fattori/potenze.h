#pragma once
// A whole number written as a product of prime powers, bases in ascending
// order: the exercise tables hold them, the forms show them.

#include <QString>

#include <array>

namespace fattori {

struct Potenza {
    int base = 0;  // 0: no power here (the end of the product)
    int esponente = 0;
};

// Up to five powers; the first with base 0 ends the product. A GCD of 1
// is the single power 1^1.
struct Fattori {
    std::array<Potenza, 5> p{};

    int quante() const;
    // The product of the first n powers, in 64-bit arithmetic.
    qint64 prodotto(int n) const;
    qint64 prodotto() const { return prodotto(quante()); }
    // Cell k (1..10) of a row of answer boxes: 2j-1 the base and 2j the
    // exponent of power j, the exponent also when it is 1; 0 after the
    // last power.
    int cella(int k) const;
};

// A number and its factorisation, as one line of a table shows them.
struct Numero {
    qint64 valore = 0;  // 0: no number on this line
    Fattori fattori;
};

// Plain decimal digits: no blank, sign, grouping or exponent.
QString cifre(qint64 v);

// The 16 captions of a number line: 0 the number, 1 "=", the bases in
// 2, 5, 8, 11, 14, their exponents in 3, 6, 9, 12, 15 (empty for 1),
// "*" in 4, 7, 10, 13 between two powers, every other cell empty. A line
// with no number is empty.
std::array<QString, 16> celle(const Numero& n);

}  // namespace fattori
