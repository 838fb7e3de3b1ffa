// The menu's entries: which label starts which drill, and under which
// category label it shows.

#include "launchpad.h"

namespace launchpad {

namespace {

// 63 entries, each naming a different program. An entry without a third field has categoria
// nullptr and is shown at its frame's first level. Entries with a category name the header label
// that must be opened to reveal them. A new entry also needs a matching row in the tests'
// voci_data, and raises the count checked by programmiCostruiti.
const Voce kVoci[] = {
    // TABELLINE
    {"Label1", "drilltwo"},
    {"Label2", "drillthree"},
    {"Label3", "drillfour"},
    {"Label4", "drillfive"},
    {"Label5", "drillsix"},
    {"Label6", "drillseven"},
    {"Label7", "drilleight"},
    {"Label8", "drillnine"},
    {"Label9", "drillskip"},

    // OPERAZIONI, first level
    {"PotInverse", "digitsense"},
    {"Label16", "signwords"},
    {"Label15", "placeslots"},
    // ADDIZIONI
    {"AdFACILE", "pluseasy", "Label20"},
    {"AdMedia", "plusmid", "Label20"},
    {"AdDifficile", "plushard", "Label20"},
    {"AdComplemento", "plusten", "Label20"},
    // SOTTRAZIONE
    {"SotFacile", "minuseasy", "Label19"},
    {"SotMedio", "minusmid", "Label19"},
    {"SotDifficile", "minushard", "Label19"},
    {"SotINVERSA", "minusback", "Label19"},
    // MOLTIPLICAZIONE
    {"MolFacile", "timeseasy", "Label18"},
    {"MolMEDIO", "timeshard", "Label18"},
    {"MolInversa", "timesback", "Label18"},
    // DIVISIONE
    {"DivFacile", "shareeasy", "Label17"},
    {"DivMedio", "sharemid", "Label17"},
    {"DivInversa", "shareback", "Label17"},
    {"DivDifficile", "longshare", "Label17"},

    // PRIMA MEDIA
    // SISTEMI di NUMERAZIONE
    {"Label29", "basetwo", "Label30"},
    {"Label28", "glyphread", "Label30"},
    {"Label27", "glyphwrite", "Label30"},
    // EQUIVALENZE
    {"Label25", "tenshift", "Label26"},
    {"Label24", "rulerstep", "Label26"},
    {"Label23", "surfacestep", "Label26"},
    {"Label22", "cubicstep", "Label26"},
    {"Label21", "weightstep", "Label26"},
    {"Label10", "pourstep", "Label26"},
    {"Label11", "cubicpour", "Label26"},
    // POTENZE
    {"Label13", "raisedrill", "Label12"},
    {"Label14", "raiseback", "Label12"},
    {"Label31", "equalfoot", "Label12"},
    {"Label32", "raisetwice", "Label12"},
    {"Label33", "equaltop", "Label12"},
    {"Label34", "raisechain", "Label12"},
    {"Label44", "squareroot", "Label12"},
    // ESPRESSIONI
    {"Label36", "pluschain", "Label35"},
    {"Label56", "chaintimes", "Label35"},
    {"Label37", "mixedchain", "Label35"},
    {"Label38", "chainrules", "Label35"},
    // Divisibilità
    {"Label40", "splittest", "Label39"},
    {"Label41", "primeassist", "Label39"},
    {"Label42", "primebreak", "Label39"},
    // M.C.D.
    {"Label46", "gcdhunt", "Label45"},
    {"Label47", "lcmquick", "Label45"},
    // FRAZIONI
    {"Label49", "partwords", "Label48"},
    {"Label50", "partshrink", "Label48"},
    {"Label51", "partmorph", "Label48"},
    {"Label52", "partsum", "Label48"},
    {"Label53", "partproduct", "Label48"},
    {"Label54", "partraise", "Label48"},
    {"Label55", "partchain", "Label48"},

    // PROBLEMI
    {"Label57", "totalgap"},
    {"Label58", "stripparts"},
    {"Label59", "gridparts"},
};

}  // namespace

// The span covers the whole static array, and its size is deduced from the array. Adding an entry
// needs no other change here.
std::span<const Voce> voci() { return kVoci; }

}  // namespace launchpad
