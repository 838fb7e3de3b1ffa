/*
 * Lookup functions over three constant tables: the digits of each set, each question's text and
 * kind, and the five-flag key for every pair of set and question. Sets count from 0, questions and
 * labels from 1, so each function subtracts 1 before indexing. Callers must stay within 0..10,
 * 1..11 and 0..5.
 */
#include "tabelle.h"

namespace digitsense {

namespace {

// Label 1 to label 5.
const char* const kCifre[kGruppi] = {
    "01234", "91774", "37820", "51347", "28616", "83591",
    "67034", "54962", "13247", "15869", "73150",
};

// A question's text and its kind, which chiaviRisposta returns as entry 0.
struct Domanda {
    const char* testo;
    qint16 tipo;
};

const Domanda kTesti[kDomande] = {
    {"Clicca sulla cifra che rappresenta la quantità (numero)  MAGGIORE.", 0},
    {"Clicca sulla cifra che rappresenta la quantità (numero)  MINORE.", 0},
    {"Clicca sulle cifre CON CURVE nel simbolo.", 1},
    {"Clicca sulle cifre SENZA CURVE nel simbolo.", 1},
    {"Clicca sulla PRIMA cifra.", 0},
    {"Clicca sulla SECONDA cifra.", 0},
    {"Clicca sulla cifra INTERMEDIA.", 0},
    {"Clicca sulla PENULTIMA cifra.", 0},
    {"Clicca sull'ULTIMA cifra.", 0},
    {"Clicca su tutte le cifre PARI.", 1},
    {"Clicca su tutte le cifre DISPARI.", 1},
};

// The flags of labels 1 to 5, by set and question 1..11.
const char* const kChiavi[kGruppi][kDomande] = {
    {"00001", "10000", "10110", "01001", "10000", "01000", "00100", "00010", "00001", "10101", "01010"},
    {"10000", "01000", "10000", "01111", "10000", "01000", "00100", "00010", "00001", "00001", "11110"},
    {"00100", "00001", "10111", "01000", "10000", "01000", "00100", "00010", "00001", "00111", "11000"},
    {"00001", "01000", "10100", "01011", "10000", "01000", "00100", "00010", "00001", "00010", "11101"},
    {"01000", "00010", "11101", "00010", "10000", "01000", "00100", "00010", "00001", "11101", "00010"},
    {"00010", "00001", "11110", "00001", "10000", "01000", "00100", "00010", "00001", "10000", "01111"},
    {"01000", "00100", "10110", "01001", "10000", "01000", "00100", "00010", "00001", "10101", "01010"},
    {"00100", "00001", "10111", "01000", "10000", "01000", "00100", "00010", "00001", "01011", "10100"},
    {"00001", "10000", "01100", "10011", "10000", "01000", "00100", "00010", "00001", "00110", "11001"},
    {"00001", "10000", "01111", "10000", "10000", "01000", "00100", "00010", "00001", "00110", "11001"},
    {"10000", "00001", "01011", "10100", "10000", "01000", "00100", "00010", "00001", "00001", "11110"},
};

}  // namespace

// Label k is the character at position k-1, so set 1, label 3 gives '7'.
QString cifreProposte(int g, int k) { return QString(QLatin1Char(kCifre[g][k - 1])); }

// Read as UTF-8 because the texts contain accented letters.
QString testiDomande(int q) { return QString::fromUtf8(kTesti[q - 1].testo); }

qint16 chiaviRisposta(int g, int q, int e) {
    // Entry 0 is the kind, not a label flag.
    if (e == 0) return kTesti[q - 1].tipo;
    // Set 0 with question 10 has the key 10101, so e = 3 gives 1 and e = 2 gives 0.
    return kChiavi[g][q - 1][e - 1] == '1' ? 1 : 0;
}

}  // namespace digitsense
