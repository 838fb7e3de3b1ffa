#pragma once
// A fraction drawn with its bar: the numerator label, the bar label ("___")
// and the denominator label of one fraction of a form. A whole number has
// an empty denominator and stands without its bar.
//
//   frazioni::Frazione f{trova<Etichetta>(this, "dati_0"), trova<Etichetta>(this, "linea_0"),
//                        trova<Etichetta>(this, "dati_1")};
//   f.mostra("3", "4");   // 3 over 4 with its bar
//   f.mostra("3", "");    // the whole number 3, no bar
//   f.nascondi();

#include "frame/modulo.h"

namespace frazioni {

// Writes a label's caption; a label sized to its text refits.
void scrivi(QLabel* l, const QString& testo);

struct Frazione {
    frame::Etichetta* numeratore = nullptr;
    frame::Etichetta* barra = nullptr;
    frame::Etichetta* denominatore = nullptr;

    // Shows numerator and denominator with these captions, and the bar
    // unless the denominator is empty.
    void mostra(const QString& n, const QString& d) const;
    void nascondi() const;
};

}  // namespace frazioni
