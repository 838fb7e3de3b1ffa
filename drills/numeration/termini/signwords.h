#pragma once
// signwords: the names of the terms and signs of the four operations. A
// grid of an addition, a subtraction, a multiplication and a division;
// the pupil clicks the cell whose name is asked. Every click counts; ten
// make a series graded on the ranking form. The drill keeps its own clock
// and its own record of series without errors.

#include "frame/modulo.h"
#include "frame/serie.h"

#include <array>
#include <vector>

namespace signwords {

namespace testi {
inline const QString premiVia = QStringLiteral("CLICCA SUL TASTO  VIA");
inline const QString cliccaOra = QStringLiteral("CLICCA ORA SU");
inline const QString bene = QStringLiteral("BENE!!!");
inline const QString riprova = QStringLiteral("no RIPROVA");
inline const QString vuoto = QStringLiteral(" ");
inline const QString nuovoRecord = QStringLiteral(" NUOVO RECORD ! ");
inline const QString recordAttuale = QStringLiteral("Record attuale = ");
inline const QString secondi = QStringLiteral(" secondi");
}  // namespace testi

namespace colori {
inline constexpr quint32 sfondo = 0xE0E0E0;  // (224, 224, 224)
inline constexpr quint32 errore = 0xC0C0FF;  // (255, 192, 192)
}  // namespace colori

inline constexpr int kCelle = 16;
inline constexpr int kLunghezzaSerie = 10;

// The name of each cell, index = 4 x row + column.
extern const std::array<const char*, kCelle> nomiTermini;

// Whether a click on cell `cella` answers the name of cell `chiesta`.
bool giusta(int chiesta, int cella);

class Form1 : public frame::FormBase {
public:
    Form1();  // Form_Load

    void via_Click();
    void tasto_Click(int index);
    void Timer1_Timer();
    void Command2_Click();  // voto

    frame::SerieDomande* serie = nullptr;

    int cellaChiesta = 0;
    qint16 cellaPrecedente = 0;
    std::vector<qint8> cellaUsata = std::vector<qint8>(21, 0);
    qint16 inCorso = 0;
    double inizio = 0;
    qint32 cronometro = 0;
    qint32 tempoSerie = 0;
    qint32 recordAttuale = 200;

    frame::Etichetta* tasto(int i) const { return tasto_.at(static_cast<std::size_t>(i)); }

private:
    void riempiGriglia();
    int estraiCella();
    void avviaOrologio();
    void scriviErrori();

    std::array<frame::Etichetta*, kCelle> tasto_{};
    bool nuovoRecord_ = false;
    bool erroriContati_ = false;  // the error label stays empty until the first count
};

}  // namespace signwords
