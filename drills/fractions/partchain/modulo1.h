#pragma once
// partchain's five exercise tables, 21 expressions of five fractions. Read
// them through frazioni::cella(table, row, column): a cell the table leaves
// unfilled, or one outside it, reads as "" or 0.

#include <QtGlobal>

namespace partchain {

inline constexpr int numeroRighe = 21;

// Column 3k the numerator and 3k+1 the denominator of fraction k (k = 0 to
// 4); column 3k+2 the operator between fractions k and k+1: "+", "-", "*".
extern const char* const tabellaEsercizi[21][14];

// The value of each term of tabellaEsercizi after cancelling (crosswise in
// a product, or within a fraction not in lowest terms); 0 for a term that
// keeps its value and for the operators. Columns 14 and 15 stay 0.
extern const qint16 tabellaSemplificazioni[21][16];

// The expression after the multiplications, in the order of Text5(0) to
// Text5(10): numerator, denominator and following sign of each of three or
// four fractions in lowest terms. Cells 11 to 15 are never filled.
extern const char* const tabellaMoltiplicazioni[21][16];

// Cells 0, 2, 4, 6 the numerators over the least common denominator, 1, 3,
// 5 the signs between them, 7 the least common denominator.
extern const char* const tabellaDenominatore[21][11];

// The numerator of the result over the least common denominator; the
// numerator and denominator in lowest terms, both "" when it already is.
extern const char* const tabellaRisultato[21][3];

}  // namespace partchain
