#pragma once
// placeslots: the names of the places of the decimal digits. A number of
// four digits before and three after the comma; the pupil clicks the
// digit of the place asked. Six right answers make a timed series; each
// wrong click costs three seconds.

#include "fasce.h"

#include "frame/modulo.h"

#include <array>

class QTimer;

namespace placeslots {

namespace testi {
inline const QString premiVia = QStringLiteral("clicca sul tasto VIA per partire");
inline const QString bene = QStringLiteral("BENE !!!");
inline const QString riprova = QStringLiteral("NO RIPROVA");
inline const QString nuovoRecord = QStringLiteral("Nuovo Record!");
}  // namespace testi

namespace colori {
inline constexpr quint32 sfondo = 0xE0E0E0;  // (224, 224, 224)
inline constexpr quint32 errore = 0xC0C0FF;  // (255, 192, 192)
}  // namespace colori

// One place of the number: its label, its question and its draw.
struct Posto {
    const char* etichetta;
    const char* domanda;
    double ampiezza, minimo;  // the digit is Int(Rnd * ampiezza + minimo)
    quint32 sfondo;
};
extern const std::array<Posto, 8> posti;  // places 1..7; entry 0 is no place

inline constexpr double kPenalita = 3;

class Form1 : public frame::FormBase {
public:
    Form1();  // Form_Load

    void Via_Click();
    void cifra_Click(int posto);  // the seven digit labels' handler
    void Timer1_Timer();

    bool inCorso = false;
    qint32 domandeFatte = 0;
    qint32 limiteDomande = 5;
    double inizio = 0;
    qint64 cronometro = 0;
    qint64 primatoSerie = 300;
    int postoChiesto = 0;  // 0: no place asked
    int postoPrecedente = 0;
    numerazione::Fasce fasce{};

    QTimer* timer1() const { return timer1_; }

private:
    void fineSerie();
    QTimer* timer1_ = nullptr;
};

}  // namespace placeslots
