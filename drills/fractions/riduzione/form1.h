#pragma once
// The reduction of a fraction to lowest terms, the form of partmorph and
// partshrink. A fraction is shown with the question whether it is in
// lowest terms; while it is not, each common divisor the pupil names
// writes the divided fraction as the next display row. Once it is in
// lowest terms, partshrink shows the result and goes on, partmorph asks
// for the missing numerator of the fraction extended by a random factor.

#include "tabelle.h"

#include "comune/disegno.h"
#include "comune/esercizi.h"

#include "frame/modulo.h"
#include "frame/serie.h"

#include <array>
#include <utility>
#include <vector>

namespace riduzione {

// What makes one program of the form.
struct Variante {
    const Tabella* tabella;
    int lunghezzaSerie;
    bool estende;  // partmorph: the extended fraction after the reduction
    // the design places that differ
    frazioni::PostiBarra barra;
    double altoDenfinale;
    double sinistraLabel1;
    double sinistraUguale;
    double sinistraText1;
};

class Form1 : public frame::FormBase {
public:
    explicit Form1(const Variante& v);  // the load handler

    void VIA_Click();
    void Command1_Click();  // "SI"
    void Command2_Click();  // "NO"
    void Text1_KeyPress();  // the common divisor
    void numfinale_KeyPress();  // partmorph: the missing numerator

    frame::SerieDomande* serie() const { return serie_; }
    frazioni::Esercizi& esercizi() { return esercizi_; }
    qint64 numeratoreCorrente() const { return numeratoreCorrente_; }
    qint64 denominatoreCorrente() const { return denominatoreCorrente_; }
    int passoDivisione() const { return passoDivisione_; }
    int moltiplicatore() const { return moltiplicatore_; }

private:
    bool ridotta() const;
    // "=" and the final fraction right of the column of numbers: a number
    // of four or five digits reaches past the design's place of "=".
    void posaFinale();
    void apriDivisore();
    void scriviAvviso(const QString& t);

    Variante v_;
    frame::SerieDomande* serie_;
    frazioni::Esercizi esercizi_;
    qint64 numeratoreCorrente_ = 0;
    qint64 denominatoreCorrente_ = 0;
    int passoDivisione_ = 1;
    int moltiplicatore_ = 0;
    qint64 numeratoreAtteso_ = 0;

    std::array<frame::Etichetta*, 5> numeratore_{};
    std::array<frame::Etichetta*, 5> denominatore_{};
    std::array<frame::Etichetta*, 9> barra_{};  // 1 to 8
    QPushButton* si_;
    QPushButton* no_;
    frame::Casella* text1_;
    // "=" and the final fraction with their design lefts
    std::vector<std::pair<QWidget*, double>> finale_;
};

}  // namespace riduzione
