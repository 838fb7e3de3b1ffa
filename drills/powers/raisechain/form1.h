#pragma once
// raisechain: random expressions with powers, five to a series, each asked
// in a question window of its own. The times of the right answers add up;
// VALUTAZIONE grades the last finished series.

#include "domanda.h"
#include "modulo.h"

#include "frame/modulo.h"

#include <QPointer>

namespace raisechain {

class Form1 : public frame::FormBase {
public:
    Form1();  // the load handler

    void via_Click();
    void Command2_Click();  // VALUTAZIONE
    void nuovaDomanda();
    void domandaRisolta();

    Modulo1& modulo() { return m_; }
    FinestraDomanda* finestra() const { return finestra_; }

protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void apri(int numero);
    void chiudiFinestra();
    void terminata();

    Modulo1 m_;
    QPointer<FinestraDomanda> finestra_;
    int slotForm1_ = 0;
    bool chiuso_ = false;
};

// The grade rows, best first: the word's label, the marker, the total
// below which the row is given, and the row's colour.
struct RigaVoto {
    const char* parola;
    const char* etichetta;
    const char* segno;
    double sotto;
    quint32 colore;
};
extern const RigaVoto kVoti[5];

// The row of a series total.
int rigaVoto(double tempoTotale);

}  // namespace raisechain
