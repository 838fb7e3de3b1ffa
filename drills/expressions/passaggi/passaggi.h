#pragma once
// The staged expression drill: an expression of eight terms rewritten
// stage by stage, one cell at a time (the powers line, the multiplication
// and division line, the result), each cell judged as text against the
// stage tables. An error-counted series of the frame.
//
// One form for three programs; a Variante gives what differs: whether the
// powers line is asked, given or absent, the tables, the number of rows
// drawn, the prompt for a number in the multiplication line and the
// design rows that differ from the common design.

#include "tabelle.h"

#include "frame/estrazione.h"
#include "frame/modulo.h"
#include "frame/serie.h"

#include <QPointer>

#include <optional>

#include <span>
#include <vector>

namespace passaggi {

// The powers line: asked cell by cell, given complete and read-only, or
// never shown.
enum class Potenze { Chieste, Date, Assenti };

// A control of the common design at another place (twips); a size of 0
// keeps the design's.
struct Spostamento {
    const char* nome;
    double x, y, l = 0, a = 0;
};

struct Variante {
    Potenze potenze = Potenze::Chieste;
    std::span<const RigaStadi> righe;
    int n = 23;  // rows drawn, 0 .. n - 1
    // The prompt when the multiplication line asks for a number next.
    QString avvisoNumero;
    // The form's departures from the common design: whole rows that
    // replace the rows of the same name, moved controls, and the back
    // colour of the powers line's cells.
    std::span<const frame::Controllo> righeDiverse;
    std::span<const Spostamento> spostamenti;
    std::optional<quint32> sfondoPotenze;
};

// Cells of a line.
inline constexpr int kCelle = 15;

// The common design with the variant's departures.
std::vector<frame::Controllo> disegno(const Variante& v);

class Form1 : public frame::FormBase {
    Q_OBJECT
public:
    explicit Form1(Variante variante, QWidget* padre = nullptr);

    // Handlers.
    void Form_Load();
    void VIA_Click();
    void Tx1_KeyPress(int indice);  // Enter in a box of the powers line
    void Tx2_KeyPress(int indice);  // Enter in a box of the multiplication line
    void Text1_KeyPress();          // Enter in the result box
    void Command3_Click();

    // The expression row laid out on one baseline from the first term's
    // design place: no piece over another, each exponent raised right
    // after its base.
    void dispostaRiga();

    const Variante& variante() const { return variante_; }
    const TabelleStadi& tabelle() const { return tabelle_; }
    frame::SerieDomande* serie() const { return serie_; }
    frame::Estrazione& estrazione() { return estrazione_; }
    int espressioneCorrente() const { return espressioneCorrente_; }
    bool attesoNumero() const { return attesoNumero_; }

    frame::Casella* tx1(int i) const { return tx1_.at(static_cast<std::size_t>(i)); }
    frame::Casella* tx2(int i) const { return tx2_.at(static_cast<std::size_t>(i)); }
    frame::Casella* text1() const { return text1_; }

protected:
    void resizeEvent(QResizeEvent* e) override;

private:
    void cella(int linea, int i);
    void alterna();
    void mostraEspressione();
    void svuotaLinea(const std::array<frame::Casella*, kCelle>& linea);
    void chiedi(frame::Casella* b);
    void collocaAlto(QWidget* w, double altoTwips);

    Variante variante_;
    TabelleStadi tabelle_;
    frame::Estrazione estrazione_;
    frame::SerieDomande* serie_ = nullptr;
    int espressioneCorrente_ = 0;
    bool attesoNumero_ = false;
    double altoRiga_ = 0;  // design top of Tx1(0)

    std::array<frame::Casella*, kCelle> tx1_{};
    std::array<frame::Casella*, kCelle> tx2_{};
    frame::Casella* text1_ = nullptr;
    frame::Etichetta* avviso_ = nullptr;
    QPointer<frame::Casella> chiesta_;  // the box now asked
};

}  // namespace passaggi
