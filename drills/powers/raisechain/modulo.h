#pragma once
// The state of raisechain: the series of five questions and the question
// that the open window asks.

#include <QString>
#include <QtGlobal>

#include <optional>

namespace raisechain {

struct Modulo1 {
    // the series
    qint32 numeroDomanda = 0;   // 1 to 5 while a series runs, 0 between series
    qint32 sogliaDomande = 4;   // the series ends with the answer given past it
    qint32 formPrecedente = 0;  // the window drawn last, 2 to 6; 0: none
    double tempoTotale = 0;     // seconds of the right answers of the series being played
    std::optional<double> tempoValutato;  // the total of the last finished series
    qint32 ritardoAiuto = 5;    // seconds before the help button shows
    bool aiutoUsato = false;    // one penalty per question

    // the open question
    double inizioDomanda = 0;   // moved 10 seconds back by the first help
    double tempoDomanda = 0;
    bool cronometroAttivo = false;
    qint32 rispostaAttesa = 0;
    QString testoAiuto;
};

}  // namespace raisechain
