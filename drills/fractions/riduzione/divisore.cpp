#include "divisore.h"

#include "frame/risposte.h"

#include <algorithm>
#include <cmath>

namespace riduzione {

Divisione giudicaDivisore(const QString& scritto, qint64 numeratore, qint64 denominatore) {
    using frazioni::Esito;
    if (frame::risposte::vuota(scritto)) return {};
    // a whole number read exactly; a divisor above the smaller term divides
    // neither
    const std::optional<frame::risposte::Decimale> v = frame::risposte::decimaleIntero(scritto);
    const std::optional<qint64> d = v ? v->intero() : std::nullopt;
    if (!d || *d < 2 || *d > std::min(numeratore, denominatore)) return {Esito::Sbagliato};
    if (numeratore % *d != 0 || denominatore % *d != 0) return {Esito::Sbagliato};
    return {Esito::Giusto, *d};
}

}  // namespace riduzione
