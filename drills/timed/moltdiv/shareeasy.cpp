#include "shareeasy.h"

#include "operazioni.h"

namespace shareeasy {

namespace {
const QString kTitolo = QStringLiteral("shareeasy");
const QString& kRecord = motore::testi::recordAttuale2;  // two blanks after "secondi"
}  // namespace

motore::ProfiloEsercizio profilo() {
    motore::ProfiloEsercizio p = moltdiv::profiloSottrazione(
        kTitolo, 4, {{{0, 30}, {31, 45}, {46, 90}, {91, std::nullopt}}}, moltdiv::rigaDivisione());
    p.testoRecord = kRecord;
    p.nascondiLabel7AdOgniSerie = true;
    // the box is emptied after the praise pause; the last answer of a
    // series stays in it until the next Via
    p.caselle = {{.svuotaDopoPremio = true, .svuotaAFine = {}}};
    p.ponDomanda = moltdiv::dueTermini(
        [] {
            const int a = motore::estrai(82);
            const int b = motore::estrai(9, 2);
            return moltdiv::Termini{a, b};
        },
        [](const moltdiv::Termini& t) { return t.primo % t.secondo == 0; },
        [](const moltdiv::Termini& t) { return t.primo / t.secondo; });
    return p;
}

}  // namespace shareeasy
