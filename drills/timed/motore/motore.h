#pragma once
// The timed series engine: one full-screen form that runs series of timed
// questions against the clock (Via, a question, Enter, praise or error,
// the four time bands, the best time of the run, the records button).
//
// How a drill is written
// ----------------------
// A drill is this engine plus its ProfiloEsercizio. Its program folder
// holds one .cpp that builds the profile and a tiny main:
//
//     namespace plusten {
//     motore::ProfiloEsercizio profilo();          // data + a few hooks
//     }
//     int main(int argc, char** argv) {
//         return frame::esegui(argc, argv, [] { return new motore::FormEsercizio(plusten::profilo()); });
//     }
//
// The profile gives, by the numbered hooks below: the question limit, the
// band bounds, the draw (ponDomanda: draws the terms, writes them into
// the labels of the question line, sets rispostaAttesa, shows the box to
// answer in and returns it), the answer rule (giusta, default: the typed
// value equals rispostaAttesa), the captions (titolo and the question-line
// rows in `controlli`), the wrong-answer feedback, the emptying of the
// boxes, Label7, CmdPrimato, the start banner and the praise.
//
// `controlli` holds the rows placed inside frame1 (parent "frame1") and
// any departure of the form: a row whose name is already in the chosen
// design replaces that row (places, caption, colours); a new name is
// added after the design's rows. The answer boxes are named in `caselle`
// in the order of their Enter handlers (Text3; plusten Text1, Text2; the
// missing-term drills Text1, Text2, Text3).
//
// A drill keeps its operands (the previous question's terms) in a struct
// that its hooks capture by shared pointer. It never copies the engine's
// steps: where the drill departs, the profile has a field for it.
// Draws use estrai(k, c), that is Int(Rnd * k + c), from the program's
// one random source.

#include "frame/estrazione.h"
#include "frame/modulo.h"
#include "frame/risposte.h"
#include "risultati.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class QTimer;

namespace motore {

class FormEsercizio;

// The three designs of the timed-drill form.
enum class Disegno { Formtabellina2, Formsottrazione, Formtabellina };

// A band of series times in whole seconds, both bounds inclusive; the
// last band may have no upper bound (open).
struct FasciaTempo {
    int da = 0;
    std::optional<int> a;
    bool contiene(qint64 t) const { return t >= da && (!a || t <= *a); }
};

// Texts of the engine, exactly as shown.
namespace testi {
inline const QString avvio = QStringLiteral("     Per incominciare clicca sul tasto VIA.");
inline const QString avvioInvio = QStringLiteral("     Per incominciare clicca sul tasto VIA.(tasto invio)");
inline const QString scrivi = QStringLiteral("     Scrivi il risultato e premi il tasto invio.");
inline const QString ricomincia = QStringLiteral("       Premi VIA per ricominciare.(tasto invio)");
inline const QString bene = QStringLiteral("BENE!!");
inline const QString errato = QStringLiteral("ERRATO ");
inline const QString nuovoRecord = QStringLiteral("Nuovo Record! ");
inline const QString secondi = QStringLiteral(" secondi");
inline const QString recordAttuale1 = QStringLiteral(" secondi Record attuale.");
inline const QString recordAttuale2 = QStringLiteral(" secondi  Record attuale.");
inline const QString reccordAttuale = QStringLiteral(" secondi  Reccord attuale.");
}  // namespace testi

// Colours of the engine.
namespace tinte {
inline constexpr quint32 fondo = 0xE0E0E0;   // the form
inline constexpr quint32 errore = 0xC0C0FF;  // tint of a wrong answer
}  // namespace tinte

// One answer box and what belongs to it.
struct CasellaRisposta {
    QString nome = QStringLiteral("Text3");
    // Hook 6, feedback (a): "sbagliato" on a wrong answer in this box.
    bool suonoSbagliato = true;
    // Hook 7: emptied right after the praise pause, before the next question.
    bool svuotaDopoPremio = false;
    // Hook 7: the boxes emptied at the end of a series whose last answer
    // was typed here (empty list: the box keeps its last answer).
    QStringList svuotaAFine = {QStringLiteral("Text3")};
};

// What ponDomanda returns: the box to answer in (index into caselle) and
// the prompt sound played once the box has the focus (none if empty).
struct Domanda {
    int casella = 0;
    QString suono;
};

enum class Premio {
    SuonaPremio,  // suonaPremio("esatto"): one of the five praise sounds
    Esatto        // the single sound "esatto" through suonaModo, mode 1
};

struct ProfiloEsercizio {
    // The form's design and its departures (see above).
    Disegno disegno = Disegno::Formtabellina2;
    std::span<const frame::Controllo> controlli;
    std::vector<CasellaRisposta> caselle = {CasellaRisposta{}};
    // The controls registered for scaling, in order; empty: the engine's
    // order (chiudi, frame1, Label1..Label14, Label15_0..3, Label16,
    // Label17, Label19..21, lbfine, lbricomincia, [Label24], Via, Frame2,
    // Lbclok, CmdPrimato, [Label18, Label22, Label23], the boxes).
    QStringList registrati;

    // 1. The series ends on the right answer that makes domandeFatte > L.
    int limiteDomande = 9;

    // 2. The four time bands.
    std::array<FasciaTempo, 4> fasce{};

    // 3 and 4. Draws a question that meets the profile's conditions
    // (redrawing as needed), shows it, sets rispostaAttesa and shows the
    // box to answer in.
    std::function<Domanda(FormEsercizio&)> ponDomanda;
    // 4. The answer rule for the box `casella` and the number typed, read
    // exactly (a text with no leading number is wrong without asking);
    // unset: the number equals rispostaAttesa exactly.
    std::function<bool(FormEsercizio&, int casella, const frame::risposte::Decimale& letto)> giusta;

    // 5. The drill's title: the caption of frame1 and the records file name.
    QString titolo;

    // 6. Wrong-answer feedback. Feedback (a) when fraseErrore is unset:
    // "sbagliato" (per box), the tint and "ERRATO ", a wait of attesaErrore
    // seconds. Feedback (b)/(c) when it is set: the tint and "ERRATO ",
    // the line it names played three times to its end, then the wait
    // ((b): 1 second with events, (c): 0).
    std::function<QString(const FormEsercizio&)> fraseErrore;
    double attesaErrore = 2.0;
    bool attesaErroreConEventi = false;

    // 7. See CasellaRisposta::svuotaDopoPremio and svuotaAFine.

    // 8. Label7: whether the engine touches it at all (hidden at load,
    // shown on a record); the text written after t on a record (none: only
    // shown with its design caption); hidden at every series start.
    bool usaLabel7 = true;
    std::optional<QString> testoRecord;
    bool nascondiLabel7AdOgniSerie = false;

    // 9. A new record shows CmdPrimato (the records form).
    bool mostraPrimato = true;

    // 10. The start banner.
    QString avvio = testi::avvio;

    // 11. The praise of a right answer.
    Premio premio = Premio::SuonaPremio;

    // Further departures.
    // Load steps of the drill, after the engine's (default: the boxes
    // are emptied; plusten disables its two boxes instead).
    std::function<void(FormEsercizio&)> alCarico;
    // The labels emptied at the end of a series.
    QStringList etichetteAFine = {QStringLiteral("Label3"), QStringLiteral("Label5")};
    // The record step comes last in the series end (missing-term drills).
    bool recordInFondo = false;
    // drilltwo: "BENE!!" and the praise sound come before the count, so the
    // last answer of a series gets them too.
    bool premioAncheAllUltima = false;
    // drilltwo: every series start sets domandeFatte to 0, so the reset of
    // the labels after a finished series never runs.
    bool azzeraAdOgniAvvio = false;
};

// The series state of one program.
struct StatoSerie {
    qint32 inCorso = 0;  // -1 while a question is open
    qint32 domandeFatte = 0;
    int limiteDomande = 9;
    std::optional<double> inizio;  // monotonic clock, seconds
    double arresto = 0;
    qint64 cronometro = 0;
    double rispostaAttesa = 0;
    qint32 primatoSerie = 99;
    std::array<FasciaTempo, 4> fasce{};
};

// Int(Rnd * k + c) from the program's random source.
using frame::estrai;

// The timed-drill form.
class FormEsercizio : public frame::FormBase {
    Q_OBJECT
public:
    explicit FormEsercizio(ProfiloEsercizio profilo, QWidget* padre = nullptr);
    ~FormEsercizio() override;

    StatoSerie stato;
    const ProfiloEsercizio& profilo() const { return profilo_; }

    // Controls by design name.
    frame::Etichetta* etichetta(const QString& nome) const;
    frame::Casella* casella(int indice) const;
    frame::Casella* casella(const QString& nome) const;
    frame::Pulsante* pulsante(const QString& nome) const;
    // Writes a number into a label as its decimal text, no leading blank.
    void scrivi(const QString& etichetta, qint64 numero);
    void scrivi(const QString& etichetta, const QString& testo);
    // The caption of frame1.
    QString titolo() const;

    // Handlers.
    void Form_Load();
    void Via_Click();
    void invio(int casella);  // Enter in the answer box `casella`
    void Timer1_Timer();
    void CmdPrimato_Click();

    QTimer* timer1() const { return timer1_; }
    FrmRisultati* risultati() const { return risultati_; }

private:
    void poni();
    void fineSerie(qint64 t, int casella);
    void passoRecord(qint64 t);
    void sbagliato(int casella);

    ProfiloEsercizio profilo_;
    QTimer* timer1_ = nullptr;
    QPointer<FrmRisultati> risultati_;
    bool occupato_ = false;  // an Enter or a series end is being handled
};

// The design table of a form (without the question line).
std::vector<frame::Controllo> tabellaDisegno(Disegno d);
// Its design size in twips.
QSizeF dimensioneDisegno(Disegno d);

}  // namespace motore
