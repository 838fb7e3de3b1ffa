#pragma once
// The form of the two Roman drills: the level choice, then timed series of
// questions. A series' time is the sum of the answer times of its right
// answers, each wrong answer adding a penalty; it falls into one of four
// bands, and a time below the best of the run is a new record.

#include "romani.h"

#include "frame/modulo.h"

class QTimer;

namespace romani {

namespace testi {
inline const QString sceltaLivello = QStringLiteral("SCEGLI IL LIVELLO DI DIFFICOLTA' ");
inline const QString premiVia = QStringLiteral("CLICCA sul tasto VIA");
inline const QString ricomincia = QStringLiteral("Premi VIA per ricominciare");
inline const QString bene = QStringLiteral("BENE!");
inline const QString riprova = QStringLiteral("NO riprova!");
inline const QString nuovoRecord = QStringLiteral("Nuovo Record! ");
inline const QString maiuscole = QStringLiteral("Abilita le MAIUSCOLE (tasto con lucchetto)");
inline const QString secRecordLettura = QStringLiteral(" sec  record attuale");
inline const QString secRecordScrittura = QStringLiteral(" sec record attuale");
}  // namespace testi

namespace colori {
inline constexpr quint32 sfondo = 0xE0E0E0;  // (224, 224, 224)
inline constexpr quint32 errore = 0xC0C0FF;  // (255, 192, 192)
}  // namespace colori

// The drill's texts and numbers that differ by direction.
struct Profilo {
    Verso verso;
    double penalita;        // seconds added to the question by a wrong answer
    QString secRecord;      // after the record in Label8
};
const Profilo& profilo(Verso v);

class FormRomani : public frame::FormBase {
public:
    explicit FormRomani(Verso verso);  // Form_Load

    void Option_Click(int n);  // Option1_Click .. Option3_Click: level n
    void Via_Click();
    bool Text3_KeyPress(int tasto);
    void Timer1_Timer();

    const Profilo& p;
    bool nuovaSerie = true;
    qint32 domandeFatte = 0;
    double tempoSerie = 0;
    double inizioDomanda = 0;
    qint32 inizioOrologio = 0;
    QString rispostaAttesa;
    qint32 primatoSerie = 300;
    Numero numero;
    QString numeroRomano;
    qint16 unitaPrecedente = 0;
    LivelloDifficolta livelloScelto;
    bool livelloFissato = false;

    QTimer* timer1() const { return timer1_; }

private:
    void fineSerie();
    QTimer* timer1_ = nullptr;
};

}  // namespace romani
