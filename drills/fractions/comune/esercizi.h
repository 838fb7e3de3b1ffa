#pragma once
// What the fraction drills do alike at start-up and at the start of every
// exercise, each call one step of the design's handlers, so every drill
// keeps its own order:
//
//   load:      frame::SerieDomande* serie = new frame::SerieDomande(this);
//              frazioni::collegaBarra(this, serie);   // CLASSIFICA and FINE
//              frazioni::preparaAvvio(this);          // OK, CANCELLA, LbTempo hidden; first prompt; "premivia"
//   VIA_Click: esercizi.azzeratutto();                // enables the hidden OK and CANCELLA
//              esercizi.avviaSerie(5);                // series clock once; ranking at the series length
//              esercizi.estrai(21);                   // esercizioCorrente, no row twice in a cycle
//              esercizi.mostraCodice();               // LbCodice, LbErrori, LbDomande
//              esercizi.alternaAvviso();              // prompt colour &H00FFFFC0&, &H00C0FFFF&, ...

#include "frame/estrazione.h"
#include "frame/serie.h"

#include <QString>
#include <QWidget>

#include <functional>

namespace frazioni {

namespace testi {
inline const QString cliccaVia = QStringLiteral("Clicca sul tasto VIA per iniziare.");
}  // namespace testi

// The load handler's common part, after the form is registered for scaling.
void preparaAvvio(QWidget* form);

// "CLASSIFICA" shows the tallies, then runs dopo (where a drill puts the
// focus back); "FINE" ends the program in any state.
void collegaBarra(QWidget* form, frame::SerieDomande* serie, std::function<void()> dopo = {});

class Esercizi {
public:
    // form holds Command1, Command2, avviso, LbCodice, LbDomande, LbErrori.
    Esercizi(QWidget* form, frame::SerieDomande* serie);

    void azzeratutto();
    void avviaSerie(int lunghezzaSerie);
    int estrai(int numeroEsercizi);
    void mostraCodice();
    void alternaAvviso();

    int esercizioCorrente = 0;
    int numeroEsercizi = 0;
    bool coloreAvviso = false;
    frame::Estrazione estrazione;

private:
    QWidget* form_;
    frame::SerieDomande* serie_;
};

}  // namespace frazioni
