#pragma once
// The missing-term drill: A op B = C with one of the three numbers covered
// by its answer box (Text1 over A in Label3, Text2 over B in Label5, Text3
// over C in Label24). It runs on the timed series engine; each program
// gives its operation, its question line and its profile values.

#include "motore.h"

#include <QString>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace mancante {

// Which number the question covers: 1 = A, 2 = B, 3 = C.
enum Incognita { primo = 1, secondo = 2, risultato = 3 };

struct Termini {
    int a = 0;
    int b = 0;
};

// The operation of one drill.
struct Operazione {
    // One try of the draw for the covered number: B first, then A.
    std::function<Termini(int incognita)> estrai;
    // A further condition on a try (none: every try that differs from the
    // previous question is taken).
    std::function<bool(int incognita, const Termini&)> accetta;
    // C from A and B.
    std::function<qint64(const Termini&)> risultato;
    // The spoken prompt for incognita 1, 2, 3.
    std::array<QString, 3> suoni;
};

// The terms of the open question and of the previous one; a previous term
// that holds nothing compares equal to 0.
struct Termine {
    Termini attuale;
    int incognita = 0;
    std::optional<int> primoPrecedente;
    std::optional<int> secondoPrecedente;
};

// Sets the hooks the missing-term drills share: the draw and the question
// line, the load steps (Text1 and Text2 disabled, Text3 enabled, all
// three empty).
void completa(motore::ProfiloEsercizio& p, const Operazione& op, const std::shared_ptr<Termine>& stato);

// The three boxes: a wrong answer in Text1 or Text2 plays "sbagliato";
// svuotaAFine gives, for each box, the boxes emptied when it takes the last
// answer of a series; svuotaDopoPremio, for each box, whether it is emptied
// right after the praise pause.
std::vector<motore::CasellaRisposta> caselle(std::array<QStringList, 3> svuotaAFine,
                                             std::array<bool, 3> svuotaDopoPremio = {});

// The drill's rows for the engine: rows of the engine's design moved (and,
// where given, resized), then the question line.
struct Posto {
    const char* nome;
    double x;
    double y;
    double l = -1;
    double a = -1;
};
std::vector<frame::Controllo> spostati(motore::Disegno d, std::initializer_list<Posto> posti,
                                      std::span<const frame::Controllo> riga);

}  // namespace mancante
