/*
 * Holds the sum-and-difference bank. Each row gives a problem text, its two sub-questions, the sum
 * and the difference as printed on the bars, and the two numbers that answer the sub-questions in
 * the order they are asked. The larger number is (sum + difference) / 2 and the smaller is (sum −
 * difference) / 2. In every row the sum and the difference have the same parity, so both numbers
 * come out whole.
 */
#include "banca.h"

namespace totalgap {

namespace {

// Q1 and Q2 have the same words and differ only by a trailing space, and so do Q4 and Q3; rows use
// both forms.
constexpr const char* Q1 = "Quanto vale il numero minore? ";
constexpr const char* Q2 = "Quanto vale il numero minore?";
constexpr const char* Q3 = "Quanto vale il numero maggiore?";
constexpr const char* Q4 = "Quanto vale il numero maggiore? ";
constexpr const char* Q5 = "Calcolare la base? ";
constexpr const char* Q6 = "Calcolare l'altezza?";

}  // namespace

// Row 0 has sum 13 and difference 3, so the smaller is 5 and the larger 8, and Q1 asks for the
// smaller first. Row 5 asks for the larger first: 7, then 2. In row 19 the base is (12 − 6) / 2 =
// 3 and the height is 9.
const std::array<Problema, kRighe> tabDomande = {{
    {"La somma di due numeri è 13, la loro differenza è 3. ", Q1, Q3, "13", "3", 5, 8},
    {"La somma di due numeri è 30, la loro differenza è 10. ", Q1, Q3, "30", "10", 10, 20},
    {"La somma di due numeri è 30, la loro differenza è 8. ", Q1, Q3, "30", "8", 11, 19},
    {"La somma di due numeri è 20, la loro differenza è 4. ", Q1, Q3, "20", "4", 8, 12},
    {"La somma di due numeri è 21, la loro differenza è 11. ", Q1, Q3, "21", "11", 5, 16},
    {"La somma di due numeri è 9, la loro differenza è 5. ", Q3, Q2, "9", "5", 7, 2},
    {"La somma di due numeri è 16, la loro differenza è 4. ", Q4, Q2, "16", "4", 10, 6},
    {"La somma di due numeri è 14, la loro differenza è 8. ", Q4, Q2, "14", "8", 11, 3},
    {"La somma di due numeri è 16, la loro differenza è 8. ", Q4, Q2, "16", "8", 12, 4},
    {"La somma di due numeri è 18, la loro differenza è 8. ", Q4, Q2, "18", "8", 13, 5},
    {"La somma di due numeri è 20, la loro differenza è 8. ", Q4, Q2, "20", "8", 14, 6},
    {"Un numero supera un altro di 3. Sapendo che insieme valgono 11: ", Q1, Q3, "11", "3", 4, 7},
    {"Un numero supera un altro di 6. Sapendo che insieme valgono 10: ", Q1, Q3, "10", "6", 2, 8},
    {"Un numero supera un altro di 5. Sapendo che insieme valgono 23: ", Q3, Q1, "23", "5", 14, 9},
    {"Un numero supera un altro di 7. Sapendo che insieme valgono 23: ", Q3, Q2, "23", "7", 15, 8},
    {"Un numero è 3 più di un altro e la loro somma è 9: ", Q1, Q3, "9", "3", 3, 6},
    {"Un numero è 7 più di un altro e la loro somma è 17: ", Q1, Q3, "17", "7", 5, 12},
    {"Un numero è 8 più di un altro e la loro somma è 18: ", Q4, Q2, "18", "8", 13, 5},
    {"Un numero è 9 più di un altro e la loro somma è 19: ", Q4, Q2, "19", "9", 14, 5},
    {"Il semiperimetro (mezzo perimetro) di un rettangolo è 12 cm e l'altezza supera la base di 6 cm: ", Q5, Q6,
     "12", "6", 3, 9},
    {"Il semiperimetro (mezzo perimetro) di un rettangolo è 25 cm e la base supera l'altezza di 7 cm: ", Q5, Q6,
     "25", "7", 16, 9},
}};

}  // namespace totalgap
