#pragma once
// tenshift: multiplying and dividing by 10, 100 and 1000 at three levels,
// in timed series with an 8-second penalty for each wrong answer, four
// time bands and the best time of the run.

#include "motore.h"

#include "frame/modulo.h"
#include "frame/risposte.h"

#include <array>
#include <optional>

class QTimer;

namespace tenshift {

using frame::risposte::Decimale;

// One level: the range of the number, the steps of ten, the right answers
// of a series and the four bands in whole seconds.
struct LivelloDifficolta {
    const char* opzione;
    int valoreMassimo;
    int passiMassimi;
    int limiteDomande;
    std::array<motore::FasciaTempo, 4> fasce;
};
extern const std::array<LivelloDifficolta, 3> livelli;  // Facile, Medio, Difficile

namespace testi {
inline const QString scegli = QStringLiteral("           SCEGLI IL LIVELLO DI DIFFICOLTA'  ");
inline const QString incomincia = QStringLiteral("  Per incominciare premi il tasto VIA");
inline const QString ricomincia = QStringLiteral("  Premi VIA per ricominciare");
inline const QString bene = QStringLiteral("BENE!");
inline const QString segno = QStringLiteral("controlla il segno dell'operazione");
inline const QString calcolo = QStringLiteral(" calcolo errato");
inline const QString nuovoRecord = QStringLiteral("Nuovo Record! ");
inline const QString recordAttuale = QStringLiteral(" sec record attuale");
inline const QString per = QStringLiteral("X");
inline const QString diviso = QStringLiteral(":");
}  // namespace testi

class Form1 : public frame::FormBase {
    Q_OBJECT
public:
    explicit Form1(QWidget* padre = nullptr);

    // The state of the run.
    qint32 inCorso = 0;  // -1 while a question is open
    qint32 numeroDomanda = 0;
    std::optional<double> inizio;  // moved 8 seconds back by each wrong answer
    qint64 cronometro = 0;
    qint64 primatoSerie = 300;
    Decimale numeroDato;
    Decimale fattoreDieci;
    int segnoOperazione = 0;  // 1: "X", 0: ":"
    Decimale rispostaAttesa;
    Decimale rispostaOpposta;
    const LivelloDifficolta* livello = nullptr;

    // Handlers.
    void Form_Load();
    void Option_Click(int livello);  // 0 Facile, 1 Medio, 2 Difficile
    void Via_Click();
    bool Text3_KeyPress(int tasto);  // true: the key is eaten
    void Timer1_Timer();

    QTimer* timer1() const { return timer1_; }

private:
    void poni();
    void fineSerie(qint64 t);
    void scrivi(const char* nome, const QString& testo);
    frame::Casella* text3() const;

    QTimer* timer1_ = nullptr;
    bool occupato_ = false;  // an answer is being judged
};

}  // namespace tenshift
