#pragma once
// digitsense: the quiz on single digits. Five digits on five clickable
// labels and one question about them; one click answers, or ticks
// confirmed by OK. An error-counted series of ten answers on the frame.

#include "tabelle.h"

#include "frame/modulo.h"
#include "frame/serie.h"
#include "scelte/scelte.h"

#include <vector>

namespace digitsense {

namespace testi {
inline const QString avvio = QStringLiteral("Clicca sul tasto VIA per iniziare.");
}  // namespace testi

namespace colori {
inline constexpr quint32 sfondo = 0xC0FFC0;             // (192, 255, 192)
inline constexpr quint32 etichetta = scelte::libera;    // (255, 255, 192)
inline constexpr quint32 scelta = scelte::scelta;       // cyan (0, 255, 255)
}  // namespace colori

inline constexpr int kLunghezzaSerie = 10;

class Form1 : public frame::FormBase {
public:
    Form1();  // Form_Load

    void VIA_Click();
    void CbDomande_Click(int indice);
    void Command1_Click();  // OK
    void Command2_Click();  // RIFACCIO
    void Command3_Click();  // CLASSIFICA
    void azzeratutto();

    frame::SerieDomande* serie = nullptr;

    int gruppoCorrente = 0;
    int domandaCorrente = 0;
    int numeroGruppi = 0;
    std::vector<qint8> gruppoUsato = std::vector<qint8>(kGruppi, 0);
    std::vector<qint8> domandaUsata = std::vector<qint8>(kDomande + 1, 0);  // 1..11
    int etichetteGiuste = 0;
    // The five labels CbDomande_1..5 with their tick flags `scelti`.
    scelte::Scelte* scelte = nullptr;

    frame::Etichetta* CbDomande(int k) const { return static_cast<frame::Etichetta*>(scelte->cella(k)); }
    const std::vector<qint16>& scelti() const { return scelte->scelti; }
};

}  // namespace digitsense
