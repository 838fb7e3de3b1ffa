#pragma once
// The quiz's constant data: eleven digit sets, eleven questions and the
// answer key of every pair of set and question.

#include <QString>
#include <QtGlobal>

namespace digitsense {

inline constexpr int kGruppi = 11;     // sets 0..10
inline constexpr int kDomande = 11;    // questions 1..11
inline constexpr int kEtichette = 5;   // labels 1..5

// The digit of label k (1..5) in set g.
QString cifreProposte(int g, int k);
// The text of question q (1..11).
QString testiDomande(int q);
// Entry e of the key of set g and question q: 0 the kind (0: one click
// decides, 1: ticks confirmed by OK), 1..5 the flag of that label.
qint16 chiaviRisposta(int g, int q, int e);

}  // namespace digitsense
