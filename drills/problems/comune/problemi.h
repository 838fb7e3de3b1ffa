#pragma once
// What the word-problem drills share: the form with the frame's question
// series (answers counted in LbRisposte, PROSEGUI only closing, the grade
// blinking at its own pace), the pass through the problem bank without
// repeats, the clock of the open problem, the prompt's alternating colour,
// clicks on frames and labels, and the reading of a typed whole answer.

#include "frame/modulo.h"
#include "frame/serie.h"

#include <array>
#include <functional>
#include <vector>

namespace problemi {

namespace testi {
inline const QString iniziare = QStringLiteral("Clicca sul tasto VIA per iniziare.");
inline const QString bancaFinita = QStringLiteral("Bravo!! Hai risposto a tutte le domande.");
inline const QString scrivi = QStringLiteral("Scrivi il risultato e premi il tasto INVIO. ");
inline const QString premiVia = QStringLiteral("premivia");
}  // namespace testi

namespace colori {
inline constexpr quint32 sfondo = 0xC0FFC0;
inline constexpr quint32 avvisoPrimo = 0xFFFFC0;  // the first problem of the run
inline constexpr quint32 avvisoSecondo = 0xC0FFFF;
inline constexpr quint32 barra = 0xFF0000;
inline constexpr quint32 classifica = 0x80FF80;
}  // namespace colori

// The bottom bar of the strip and grid drills, Frame1 at `alto` and
// `altezza` twips high: VIA, the problem's clock, the answer and error
// counts, CLASSIFICA, FINE and the number of the problem.
constexpr std::array<frame::Controllo, 8> barra(double alto, double altezza) {
    using frame::Allinea;
    using frame::Tipo;
    return {{
        {.nome = "Frame1", .tipo = Tipo::Cornice, .x = 0, .y = alto, .l = 12075, .a = altezza,
         .sfondo = colori::barra},
        {.nome = "VIA", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "VIA", .x = 180, .y = 180, .l = 1455,
         .a = 645, .font = {"Arial", 21.75, true}},
        {.nome = "LbTempo", .padre = "Frame1", .testo = "TEMPO", .x = 1890, .y = 270, .l = 1440, .a = 480,
         .font = {"Arial", 20.25, true}, .allinea = Allinea::Centro, .visibile = false, .adatta = true},
        {.nome = "LbRisposte", .padre = "Frame1", .testo = "risposte", .x = 3645, .y = 270, .l = 1635, .a = 480,
         .font = {"Arial", 20.25, true}, .testoColore = 0x00FFFF, .allinea = Allinea::Centro, .adatta = true},
        {.nome = "LbErrori", .padre = "Frame1", .testo = "errori", .x = 5625, .y = 270, .l = 1110, .a = 480,
         .font = {"Arial", 20.25, true}, .testoColore = 0x0000FF, .allinea = Allinea::Centro, .adatta = true},
        {.nome = "Command1", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "CLASSIFICA", .x = 7065, .y = 180,
         .l = 2100, .a = 645, .font = {"MS Sans Serif", 13.5, true}, .sfondo = colori::classifica},
        {.nome = "FINE", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "FINE", .x = 9225, .y = 180, .l = 1785,
         .a = 645, .font = {"Arial", 21.75, true}},
        {.nome = "LbCodice", .padre = "Frame1", .testo = "codice", .x = 11040, .y = 270, .l = 945, .a = 360,
         .font = {"Arial", 15.75}, .testoColore = 0xFFFFFF, .allinea = Allinea::Centro, .adatta = true},
    }};
}

// The three segments' frames and their names, hidden at design; the
// painters put the parts in the frames.
constexpr std::array<frame::Controllo, 6> segmenti() {
    using frame::Tipo;
    return {{
        {.nome = "LbSegmento1", .testo = "   1° segmento", .x = 2900, .y = 1200, .l = 3570, .a = 705,
         .visibile = false},
        {.nome = "LbSegmento2", .testo = "   2° segmento", .x = 2900, .y = 2200, .l = 3615, .a = 705,
         .visibile = false},
        {.nome = "LbSegmento3", .testo = "   3° segmento", .x = 2900, .y = 3200, .l = 3615, .a = 705,
         .visibile = false},
        {.nome = "FrSegmento1", .tipo = Tipo::Cornice, .x = 3000, .y = 1500, .l = 855, .a = 3855,
         .sfondo = 0xFFFFFF, .visibile = false},
        {.nome = "FrSegmento2", .tipo = Tipo::Cornice, .x = 3000, .y = 2500, .l = 855, .a = 3855,
         .sfondo = 0xFFFFFF, .visibile = false},
        {.nome = "FrSegmento3", .tipo = Tipo::Cornice, .x = 3000, .y = 3500, .l = 855, .a = 3855,
         .sfondo = 0xFFFFFF, .visibile = false},
    }};
}

// A typed answer against a whole number. An empty or blank box is no
// answer; a text that is not a number, a number with a fractional part, one
// outside -32768..32767 or another number is wrong.
enum class Esito { Nessuno, Sbagliato, Giusto };
Esito giudica(const QString& testo, int atteso);

// Writes a label's caption by design name (a label sized to its text refits).
void scrivi(QWidget* form, const QString& nome, const QString& testo);

struct Impostazioni {
    double larghezza, altezza;  // design size of the form, twips
    int righe;                  // rows of the bank that are posed: 0..righe-1
    int lunghezzaSerie;         // answers that close a series
    bool intestazione = false;  // the ranking form's heading
};

// The main form of a word-problem drill. The program builds its controls
// and registers them, then calls preparaSerie; each start of a problem
// calls iniziaProblema and then nuovoProblema.
class FormProblemi : public frame::FormBase {
public:
    frame::SerieDomande* serie() const { return serie_; }
    int problemaCorrente() const { return problemaCorrente_; }
    const std::vector<qint8>& esercizioUsato() const { return esercizioUsato_; }
    double inizioProblema() const { return inizioProblema_; }
    bool chiuso() const { return chiuso_; }

    // The clock tick: the whole seconds of the open problem in LbTempo.
    void Timer1_Timer();
    void Command1_Click();

protected:
    explicit FormProblemi(const Impostazioni& impostazioni);

    // The series on this form, CLASSIFICA, FINE and the problem clock.
    void preparaSerie();
    // LbTempo from 0, shown.
    void iniziaProblema();
    // A series of lunghezzaSerie answers is graded and a new one started;
    // at the end of a pass through the bank the pupil is told, the answers
    // of the open series (if any) are graded, and the marks are cleared but
    // for the problem just finished; then a row not yet posed is drawn and
    // shown in LbCodice. Returns the row, or -1 when the form was closed
    // while a ranking form was open.
    int nuovoProblema();
    // The prompt's back colour, alternating from one problem to the next.
    void alternaAvviso();

    // The feedback of the frame; false when the form was closed, or the
    // program is ending, meanwhile.
    bool bravo();
    bool sbagliato();

    // Runs after every rescaling of the registered controls.
    virtual void dopoRiadatta() {}

    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    int estraiEsercizio();
    void azzeraContatori();
    void annunciaFineBanca();
    bool classifica();

    Impostazioni impostazioni_;
    frame::SerieDomande* serie_ = nullptr;
    std::vector<qint8> esercizioUsato_;
    int problemaCorrente_ = 0;
    double inizioProblema_ = 0;
    bool coloreAvviso_ = false;
    bool chiuso_ = false;
};

}  // namespace problemi
