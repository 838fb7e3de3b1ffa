#pragma once
// primeassist: the timed factorisation of a drawn number on a division
// ladder, one typed prime divisor per row while the program writes each
// quotient; five numbers make a series, timed into four bands.

#include "livelli.h"

#include "frame/modulo.h"

#include <QCheckBox>

#include <array>
#include <optional>

class QTimer;

namespace primeassist {

class Form1 : public frame::FormBase {
public:
    Form1();  // the load handler

    void Check_Click(int livello);  // 1 facile, 2 medio, 3 difficile
    void Via_Click();
    void Text_KeyPress(int k, int tasto);  // the divisor box of row k
    void Timer1_Timer();

    int numeroEstratto() const { return numeroEstratto_; }
    qint64 numeroResiduo() const { return numeroResiduo_; }
    double inizioNumero() const { return inizioNumero_; }
    qint64 tempoTotale() const { return tempoTotale_; }
    qint64 primatoSerie() const { return primatoSerie_; }
    const std::array<motore::FasciaTempo, 4>& fasce() const { return fasce_; }
    frame::Casella* casella(int k) const { return caselle_.at(static_cast<std::size_t>(k)); }
    QTimer* timer1() const { return timer1_; }

private:
    void chiudiNumero(int k);
    void chiudiSerie(int k);
    void penalita() { inizioNumero_ -= 3; }
    void chiudiCaselle();
    void messaggio(const QString& t);
    void scrivi(const QString& etichetta, const QString& t);

    int ampiezzaEstrazione_ = 25;
    int fattoreLivello_ = 2;
    int numeroEstratto_ = 0;
    std::optional<int> estrazionePrecedente_;
    qint64 numeroResiduo_ = 0;
    double inizioNumero_ = 0;
    qint64 tempoTotale_ = 0;
    qint32 numeriFatti_ = 0;
    const int limiteNumeri_ = 4;  // a series ends after limiteNumeri + 1 numbers
    bool serieFinita_ = false;
    qint64 primatoSerie_ = 400;
    std::array<motore::FasciaTempo, 4> fasce_{};

    std::array<frame::Casella*, 7> caselle_{};  // 1..6
    std::array<QCheckBox*, 4> livelli_{};        // 1..3
    QTimer* timer1_ = nullptr;
};

}  // namespace primeassist
