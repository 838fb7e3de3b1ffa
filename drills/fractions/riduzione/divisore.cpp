#include "divisore.h"

#include "frame/risposte.h"

#include <algorithm>
#include <cmath>

namespace riduzione {

Divisione giudicaDivisore(const QString& scritto, qint64 numeratore, qint64 denominatore) {
    using frazioni::Esito;
    const bool cifre = std::any_of(scritto.begin(), scritto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    if (!cifre) return {};
    const std::optional<double> v = frame::risposte::numeroIntero(scritto);
    // a divisor above the smaller term divides neither; so the cast below
    // is always in range
    if (!v || !frazioni::interoEsatto(scritto) || *v < 2 || *v != std::floor(*v) ||
        *v > double(std::min(numeratore, denominatore)))
        return {Esito::Sbagliato};
    const qint64 d = static_cast<qint64>(*v);
    if (numeratore % d != 0 || denominatore % d != 0) return {Esito::Sbagliato};
    return {Esito::Giusto, d};
}

}  // namespace riduzione
