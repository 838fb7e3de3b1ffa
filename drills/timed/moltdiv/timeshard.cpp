/*
 * Builds the hard multiplication profile: a number times a one-figure multiplier, drawn again
 * until the product reaches 100, with the product as the answer.
 */
#include "timeshard.h"

#include "operazioni.h"

namespace timeshard {

namespace {
const QString kTitolo = QStringLiteral("timeshard");
const QString& kRecord = motore::testi::recordAttuale2;  // two blanks after "secondi"
}  // namespace

motore::ProfiloEsercizio profilo() {
    // a series is two right answers
    motore::ProfiloEsercizio p = moltdiv::profiloSottrazione(
        kTitolo, 1, {{{0, 70}, {71, 100}, {101, 130}, {131, std::nullopt}}}, moltdiv::rigaTimeshard());
    p.testoRecord = kRecord;
    // Example: 11 and 9 give 99 and are drawn again; 12 and 9 give 108.
    p.ponDomanda = moltdiv::dueTermini(
        [] {
            const int a = motore::estrai(100, 1);
            const int b = motore::estrai(9, 1);
            return moltdiv::Termini{a, b};
        },
        [](const moltdiv::Termini& t) { return t.primo * t.secondo >= 100; },
        [](const moltdiv::Termini& t) { return t.primo * t.secondo; });
    return p;
}

}  // namespace timeshard
