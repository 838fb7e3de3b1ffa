#include "sharemid.h"

#include "operazioni.h"

namespace sharemid {

namespace {
const QString kTitolo = QStringLiteral("sharemid");
const QString& kRecord = motore::testi::recordAttuale1;  // one blank after "secondi"
}  // namespace

motore::ProfiloEsercizio profilo() {
    motore::ProfiloEsercizio p = moltdiv::profiloSottrazione(
        kTitolo, 4, {{{0, 40}, {41, 60}, {61, 100}, {101, std::nullopt}}}, moltdiv::rigaDivisione());
    p.testoRecord = kRecord;
    // the box is emptied after the praise pause; the last answer of a
    // series stays in it until the next Via
    p.caselle = {{.svuotaDopoPremio = true, .svuotaAFine = {}}};
    p.ponDomanda = moltdiv::dueTermini(
        [] {
            const int a = motore::estrai(100, 20);
            const int b = motore::estrai(10, 3);
            return moltdiv::Termini{a, b};
        },
        [](const moltdiv::Termini& t) { return t.primo % t.secondo == 0; },
        [](const moltdiv::Termini& t) { return t.primo / t.secondo; });
    return p;
}

}  // namespace sharemid
