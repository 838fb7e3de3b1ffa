#pragma once
// basetwo: the value of four binary digits, typed in decimal. An
// error-counted series of ten answers on the frame; fifteen different
// numbers are asked before any comes again.

#include "frame/estrazione.h"
#include "frame/modulo.h"
#include "frame/serie.h"

#include <optional>

namespace basetwo {

namespace testi {
inline const QString avvio = QStringLiteral("Clicca sul tasto VIA per iniziare.");
inline const QString scrivi = QStringLiteral("Scrivi il risultato e premi il tasto INVIO. ");
}  // namespace testi

namespace colori {
inline constexpr quint32 sfondo = 0xC0FFC0;    // (192, 255, 192)
inline constexpr quint32 giallino = 0xC0FFFF;  // (255, 255, 192)
inline constexpr quint32 azzurro = 0xFFFFC0;   // (192, 255, 255)
}  // namespace colori

inline constexpr int kLunghezzaSerie = 10;
inline constexpr int kNumeri = 16;

class Form1 : public frame::FormBase {
public:
    Form1();  // Form_Load

    void VIA_Click();
    bool Text1_KeyPress(int tasto);
    void Command3_Click();  // CLASSIFICA
    void azzeratutto();

    frame::SerieDomande* serie = nullptr;
    frame::Estrazione estrazione;  // esercizioUsato
    int numeroEstratto = 0;
    std::optional<bool> coloreAlterno;
};

}  // namespace basetwo
