#pragma once
// A question window of raisechain: made anew for each question over
// Form1, it draws its numbers, times the pupil, offers help after a few
// seconds at a penalty of ten, and on a right answer shows a verdict for
// two seconds and hands back to Form1.

#include "finestre.h"
#include "modulo.h"

#include "frame/modulo.h"

#include <QTimer>

#include <functional>

namespace raisechain {

class FinestraDomanda : public frame::FormBase {
public:
    FinestraDomanda(const TipoFinestra& tipo, Modulo1& m, QWidget* form1);

    // Handlers of the window.
    void Form_Load();
    void Timer1_Timer();
    void AIUTO_Click();
    bool Text1_KeyPress(int tasto);
    void Command1_Click();

    // The expression placed on its line.
    void dispostaRiga();

    const TipoFinestra& tipo() const { return tipo_; }
    QTimer* timer() const { return timer_; }

    std::function<void()> risolta;  // after a right answer, the window closed
    std::function<void()> termina;  // TERMINA

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    frame::Etichetta* etichetta(const QString& nome) const;

    const TipoFinestra& tipo_;
    Modulo1& m_;
    QTimer* timer_;
    frame::Casella* text1_;
};

// Milliseconds between two ticks of a window's clock.
inline constexpr int kTic = 50;
// Seconds a verdict stays before the window closes.
inline constexpr double kAttesaVerdetto = 2.0;
// Seconds added by the first help request of a question.
inline constexpr double kPenalitaAiuto = 10.0;

// The verdict of a right answer by its time.
QString verdetto(double secondi);

}  // namespace raisechain
