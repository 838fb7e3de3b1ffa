#pragma once
// The times-table drills: drilltwo ... drillnine drill one table each,
// drillskip the mixed table. All nine run on the timed series engine; the
// eight single tables are rows of one table of data.

#include "motore.h"

#include <QString>

#include <array>

namespace tabelline {

// What a wrong answer does.
enum class Errore {
    Frase,             // the spoken line three times, then one second
    FraseSenzaPausa,   // the spoken line three times
    Sbagliato          // "sbagliato", then two seconds
};

// Label7 as the form gives it.
enum class Etichetta7 { Vuota, TempoNascosto, TempoVisibile };

struct Tabellina {
    const char* nome;    // executable name and title
    int fattore;         // the first factor; 0: drawn 2..9
    const char* parola;  // word of the spoken lines ("quattro" + 7); none: 0
    std::array<motore::FasciaTempo, 4> fasce;
    motore::Disegno disegno = motore::Disegno::Formtabellina;
    Errore errore = Errore::Frase;
    motore::Premio premio = motore::Premio::SuonaPremio;
    bool premioAncheAllUltima = false;
    bool avvioConInvio = false;
    Etichetta7 label7 = Etichetta7::Vuota;
    bool fasceNumerate = false;   // "fascia1".."fascia4", band words in black, own tally colours
    bool rispostaStretta = false; // narrower answer box, left-aligned
    bool primato = false;         // CmdPrimato and the records form
};

// The nine programs, drilltwo first, drillskip last.
extern const std::array<Tabellina, 9> tabelle;

// The program called nome (a missing one is a programming error).
const Tabellina& tabella(const QString& nome);

// The spoken line of a x b: the table's word and b, no separator.
QString nomeFrase(const char* parola, int b);

// The profile of the program called nome.
motore::ProfiloEsercizio profilo(const QString& nome);

}  // namespace tabelline

// The entry point of each program.
namespace drilltwo { motore::ProfiloEsercizio profilo(); }
namespace drillthree { motore::ProfiloEsercizio profilo(); }
namespace drillfour { motore::ProfiloEsercizio profilo(); }
namespace drillfive { motore::ProfiloEsercizio profilo(); }
namespace drillsix { motore::ProfiloEsercizio profilo(); }
namespace drillseven { motore::ProfiloEsercizio profilo(); }
namespace drilleight { motore::ProfiloEsercizio profilo(); }
namespace drillnine { motore::ProfiloEsercizio profilo(); }
namespace drillskip { motore::ProfiloEsercizio profilo(); }
