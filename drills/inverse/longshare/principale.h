#pragma once
// The main form of the guided division: the grid of the written division,
// the quotient boxes, the digit buttons, the times table of the divisor and
// the step machine behind FATTO.

#include "suono.h"

#include "frame/modulo.h"

#include <array>

namespace longshare {

class principale : public frame::FormBase {
public:
    principale();  // the load handler

    // Handlers of the form's controls.
    void VIA_Click();
    void FINE_Click();
    void fatto_Click();
    void q_Click(int k);  // digit button of dividend digit k (q0 is digit 1)
    bool tabellina_KeyPress(int riga, int carattere);
    void ris_KeyUp(int indice, int tasto);
    void casella_KeyUp(int indice, int tasto);

    // The feedback pair.
    void mostraBravo();
    void mostraRiprova();

    // The state, as the pupil's progress shows it.
    int fase() const { return fase_; }
    int passo() const { return passo_; }
    int caso() const { return caso_; }
    int cellaParziale() const { return cellaParziale_; }
    int cifreabbassate(int p) const { return cifreabbassate_.at(p); }
    bool fineCifre() const { return fineCifre_; }
    int divisoreScelto() const { return divisoreScelto_; }
    int cifraDividendo(int k) const { return cifreDividendo_.at(k); }

    frame::Casella* casella(int i) const { return casella_.at(i); }
    frame::Casella* ris(int i) const { return ris_.at(i); }
    frame::Etichetta* riga(int n) const { return riga_.at(n); }
    QPushButton* q(int k) const { return q_.at(k); }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void controllaCasella();
    void collocaSegni();
    int dividendoParziale() const;
    void nuovoStato();
    void avviso(const QString& t);
    bool rosso(int k) const;
    void colora(int k, quint32 colore);

    Voce voce_;
    bool inPausa_ = false;

    int fase_ = 0;  // 0: no division yet
    int passo_ = 1;
    int caso_ = 1;
    std::array<int, 5> cifreDividendo_{};
    int divisoreScelto_ = 0;
    std::array<int, 5> scelta_{};
    std::array<int, 6> cifreabbassate_{};
    int cellaParziale_ = 1;
    std::array<int, 10> tabellinaFatta_{};
    bool fineCifre_ = false;

    std::array<frame::Casella*, 26> casella_{};
    std::array<frame::Casella*, 5> ris_{};
    std::array<frame::Etichetta*, 3> riga_{};
    std::array<QPushButton*, 5> q_{};
    std::array<frame::Casella*, 10> testo_{};
    std::array<frame::Etichetta*, 9> semaforo_{};
    std::array<frame::Etichetta*, 9> label13_{};
    frame::Etichetta* avviso_ = nullptr;
    frame::Etichetta* gratificazione_ = nullptr;
    frame::Etichetta* operatori_ = nullptr;
    frame::Etichetta* divisore_ = nullptr;
    QWidget* tabellina_ = nullptr;
    QPushButton* via_ = nullptr;
    QPushButton* fatto_ = nullptr;
};

}  // namespace longshare
