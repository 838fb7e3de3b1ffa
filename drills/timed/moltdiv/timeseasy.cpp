/*
 * Builds the easy multiplication profile: each factor is a drawn number times a power of ten, the
 * pair is drawn again until its product is at least 100, and the product is the answer.
 */
#include "timeseasy.h"

#include "operazioni.h"

namespace timeseasy {

namespace {
const QString kTitolo = QStringLiteral("timeseasy");
const QString& kRecord = motore::testi::recordAttuale2;  // two blanks after "secondi"

// Multiplies by ten e times; zero or negative e gives 1.
qint64 potenzaDieci(int e) {
    qint64 p = 1;
    while (e-- > 0) p *= 10;
    return p;
}
}  // namespace

motore::ProfiloEsercizio profilo() {
    motore::ProfiloEsercizio p = moltdiv::profiloSottrazione(
        kTitolo, 4, {{{0, 35}, {36, 50}, {51, 81}, {82, std::nullopt}}}, moltdiv::rigaMoltiplicazione());
    p.testoRecord = kRecord;
    p.ponDomanda = moltdiv::dueTermini(
        [] {
            // e1, e2, d1, d2 in this order
            const int e1 = motore::estrai(3);
            const int e2 = motore::estrai(2);
            const int d1 = motore::estrai(10, 1);
            const int d2 = motore::estrai(10, 1);
            // Example: e1 2, e2 1, d1 3, d2 5 give 300 and 50, product 15000.
            return moltdiv::Termini{d1 * potenzaDieci(e1), d2 * potenzaDieci(e2)};
        },
        [](const moltdiv::Termini& t) { return t.primo * t.secondo >= 100; },
        [](const moltdiv::Termini& t) { return t.primo * t.secondo; });
    return p;
}

}  // namespace timeseasy
