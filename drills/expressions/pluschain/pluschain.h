#pragma once
// pluschain: timed expressions of four whole numbers joined by "+" and
// "-", in three sign patterns. A series is five right answers; its time
// falls into one of four bands, and a time below the best of the run is a
// new record. An answer that comes from doing the additions before the
// subtractions earns a line of advice on the order of operations.

#include "motore.h"

#include "frame/modulo.h"
#include "frame/risposte.h"

#include <array>
#include <optional>

class QTimer;

namespace pluschain {

namespace testi {
inline const QString inizio = QStringLiteral("Premi il VIA per incominciare");
inline const QString scrivi = QStringLiteral("Scrivi il risultato e termina con il tasto INVIO.");
inline const QString bene = QStringLiteral("BENE !!!");
inline const QString ricomincia = QStringLiteral("Premi VIA per ricominciare");
inline const QString noRiprovaOrdine = QStringLiteral("  NO RIPROVA!! ");
inline const QString noRiprova = QStringLiteral("  NO RIPROVA!!");
inline const QString consiglio = QStringLiteral("ATTENZIONE All 'ORDINE DELLE OPERAZIONI");
inline const QString recordAttuale = QStringLiteral("      RECORD ATTUALE");
inline const QString nuovoRecord = QStringLiteral("Nuovo Record! ");
}  // namespace testi

namespace suoni {
inline const QString premiVia = QStringLiteral("premivia");
inline const QString sbagliato = QStringLiteral("sbagliato1");
inline const QString esatto = QStringLiteral("esatto");
}  // namespace suoni

namespace tinte {
inline constexpr quint32 fondo = 0xE0E0E0;
inline constexpr quint32 errore = 0xC0C0FF;
}  // namespace tinte

// One question: the pattern, the terms a, b, c, d, the value, and the
// value of doing the additions first where the pattern has subtractions.
struct Espressione {
    int tipo = 1;
    std::array<int, 4> termini{};
    qint32 valore = 0;
    std::optional<qint32> erroreOrdine;
};

// Patterns 1 to 3: the signs between the terms.
inline const char* const kSegni[3][3] = {{"-", "+", "-"}, {"+", "-", "+"}, {"+", "+", "+"}};

// Draws a pattern and its terms.
Espressione estraiEspressione();

inline constexpr int kLimiteDomande = 5;
// The time bands in whole seconds, and the tally label of each.
inline constexpr std::array<motore::FasciaTempo, 4> kFasce = {{{0, 29}, {30, 69}, {70, 119}, {120, std::nullopt}}};
inline const char* const kTally[4] = {"eccezionale", "buono", "sufficiente", "insuf"};

class Form1 : public frame::FormBase {
    Q_OBJECT
public:
    explicit Form1(QWidget* padre = nullptr);

    // Handlers.
    void Form_Load();
    void VIA_Click();
    void Text1_KeyPress();  // Enter
    void Timer1_Timer();

    // The series state.
    qint32 inCorso = 0;        // -1 while a question is open
    qint32 numeroDomanda = 1;  // the question asked, from 1
    double inizio = 0;         // monotonic clock at the series' start
    qint64 cronometro = 0;
    qint32 primatoSerie = 300;
    Espressione espressione;

    QTimer* timer1() const { return timer1_; }
    frame::Casella* text1() const { return text1_; }

private:
    void poni();
    void giusta(double ora);
    void sbagliata(const std::optional<frame::risposte::Decimale>& letto);
    void scrivi(const char* etichetta, const QString& testo);
    qint64 secondi(double ora) const;

    QTimer* timer1_ = nullptr;
    frame::Casella* text1_ = nullptr;
    bool occupato_ = false;  // an answer is being handled
};

}  // namespace pluschain
