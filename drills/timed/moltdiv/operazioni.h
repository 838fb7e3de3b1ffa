#pragma once
// What the multiplication, division, power and square-root drills share:
// the Formsottrazione profile, the question lines of the multiplication
// and division drills and the draw of two terms that both differ from the
// previous question's.

#include "motore.h"

#include <functional>
#include <span>

namespace moltdiv {

// Two terms of a question; the previous pair starts empty, and empty is 0.
struct Termini {
    qint64 primo = 0;
    qint64 secondo = 0;
};

// The question lines inside frame1.
std::span<const frame::Controllo> rigaMoltiplicazione();  // timeseasy
std::span<const frame::Controllo> rigaTimeshard();        // timeshard: narrower names
std::span<const frame::Controllo> rigaDivisione();        // shareeasy, sharemid

// A Formsottrazione profile with the praise, the records button and the
// "sbagliato" feedback of the engine.
motore::ProfiloEsercizio profiloSottrazione(const QString& titolo, int limite,
                                            std::array<motore::FasciaTempo, 4> fasce,
                                            std::span<const frame::Controllo> riga);

// The draw of a question with two terms: estrai draws a pair; it is drawn
// again while either term equals the previous question's or accetta turns
// it down. The pair is shown in Label3 and Label5 and risposta(pair) is
// the expected answer.
std::function<motore::Domanda(motore::FormEsercizio&)> dueTermini(std::function<Termini()> estrai,
                                                                   std::function<bool(const Termini&)> accetta,
                                                                   std::function<qint64(const Termini&)> risposta);

}  // namespace moltdiv
