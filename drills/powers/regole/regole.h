#pragma once
// The question series of the power rules: an expression of powers whose
// result is asked as one power, first its base in the large box Text1,
// then its exponent in the small raised box Text2. Every answer counts one
// question, a wrong one an error too; after ten questions the next
// expression comes after the ranking form. equalfoot and equaltop pose the
// rows of a table, raisetwice a power of a power that it draws.

#include "apici.h"

#include "frame/modulo.h"
#include "frame/serie.h"

#include <QStringList>

#include <span>
#include <vector>

namespace regole {

namespace testi {
inline const QString avvio = QStringLiteral("Clicca sul tasto VIA per iniziare.");
inline const QString esponente = QStringLiteral("Scrivi l'esponente e premi il tasto INVIO. ");
}  // namespace testi

inline constexpr int kLunghezzaSerie = 10;
inline constexpr quint32 kSfondo = 0xC0FFC0;
inline constexpr quint32 kAvvisoGiallo = 0xC0FFFF;
inline constexpr quint32 kAvvisoCeleste = 0xFFFFC0;

// How a typed answer reads.
enum class Esito { Nessuna, Giusta, Sbagliata };

// The design of one program's form.
struct Disegno {
    std::span<const frame::Controllo> controlli;
    QStringList registrati;  // slot 1 first; "" leaves a slot empty
    QStringList nascosti;    // hidden at load
    QStringList disattivati; // disabled at load
    QString avvisoBase;      // the prompt asking for the base
    bool premioPrimaDellEsponente = false;  // the praise of a base before Text2 opens
};

// The bottom bar: VIA, the hidden clock, the counters, CLASSIFICA, FINE and
// the row number, on a blue frame.
struct Barra {
    double alto;            // top of Frame1
    double sinistraFrame = 0;
    double sinistraVia;
    double sinistraClassifica;
    double sinistraFine, altoFine;
    frame::Controllo codice;  // LbCodice
};
std::vector<frame::Controllo> barra(const Barra& b);

// The hidden "OK" and "CANCELLA".
extern const frame::Controllo kNascosti[2];

class FormRegole : public frame::FormBase {
public:
    // Handlers and methods of the form.
    void VIA_Click();
    void azzeratutto();
    void Command3_Click();
    bool Text1_KeyPress(int tasto);
    bool Text2_KeyPress(int tasto);

    frame::SerieDomande* serie() const { return serie_; }
    bool avvisoAlterno() const { return avvisoAlterno_; }

protected:
    // The load handler's common part.
    explicit FormRegole(const Disegno& d);

    // The program's own part of VIA_Click: before the series step ...
    virtual void preparaEsercizio() = 0;
    // ... and the next expression, drawn and shown.
    virtual void nuovoEsercizio() = 0;
    // Reads the base; may rewrite the box's text as the number it read.
    virtual Esito giudicaBase(QString& testo) = 0;
    virtual Esito giudicaEsponente(const QString& testo) = 0;
    // The pieces of the expression, left to right.
    virtual std::vector<apici::Pezzo> riga() const = 0;

    // The expression placed before the "=" sign.
    void dispostaRiga();

    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

    frame::Etichetta* etichetta(const char* nome) const;

    frame::Casella* text1_;
    frame::Casella* text2_;

private:
    void apriEsponente();

    QString avvisoBase_;
    bool premioPrima_;
    bool avvisoAlterno_ = false;
    bool chiuso_ = false;
    frame::SerieDomande* serie_;
};

}  // namespace regole
