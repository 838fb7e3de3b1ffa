#pragma once
// The addition and subtraction drills: two whole numbers drawn afresh
// for each question, the sum or the difference typed in Text3. The six
// programs differ only by the numbers and texts of their Livello.

#include "motore.h"

#include <QRectF>
#include <QString>

#include <optional>

namespace addsott {

enum class Operazione { Somma, Differenza };

struct Livello {
    Operazione operazione;

    // The drill's title (frame1, records file name) and the text written
    // after the time on a new record, blanks as shown.
    QString titolo;
    QString testoRecord;

    // Each operand is Int(Rnd * k + c).
    double kPrimo, cPrimo;
    double kSecondo, cSecondo;
    // Accepted results, both ends included.
    int minimo, massimo;
    // The first operand must differ from the previous question's too
    // (the second one always must).
    bool primoDiverso;

    int limiteDomande;
    std::array<motore::FasciaTempo, 4> fasce;

    // Places in twips where the programs of a family differ.
    QRectF cornice;                    // frame1 on the form
    QRectF risposta;                   // Text3 in frame1
    QPointF nomeRisultato;             // Label23 in frame1
    std::optional<QPointF> feedback;   // Label9 on the form, when it is moved
};

// The profile of a level on the timed series engine.
motore::ProfiloEsercizio profilo(const Livello& livello);

// Texts of the question line.
namespace testi {
inline constexpr const char* piu = "+";
inline constexpr const char* meno = "_";
inline constexpr const char* addendo1 = "ADDENDO 1°";
inline constexpr const char* addendo2 = "ADDENDO 2°";
inline constexpr const char* somma = "SOMMA";
inline constexpr const char* minuendo = "MINUENDO";
inline constexpr const char* sottraendo = "SOTTRAENDO";
inline constexpr const char* differenza = "DIFFERENZA";
inline constexpr const char* uguale = "=";
}  // namespace testi

}  // namespace addsott

// The six programs.
namespace pluseasy {
motore::ProfiloEsercizio profilo();
}
namespace plusmid {
motore::ProfiloEsercizio profilo();
}
namespace plushard {
motore::ProfiloEsercizio profilo();
}
namespace minuseasy {
motore::ProfiloEsercizio profilo();
}
namespace minusmid {
motore::ProfiloEsercizio profilo();
}
namespace minushard {
motore::ProfiloEsercizio profilo();
}
