#pragma once
// The launcher: the menu Form1 that starts every drill, and the
// information page Form2.

#include "frame/modulo.h"

#include <QPointer>

#include <span>

namespace launchpad {

// Texts of the launcher's own.
namespace testi {
inline constexpr char titoloAvviso[] = "Palestra di matematica";
inline constexpr char nonInstallato[] = "Il programma %1 non è ancora installato.";  // %1: the drill
inline constexpr char paginaTabelline[] = ":/launchpad/testi/tabelline.txt";
inline constexpr char paginaLinguaggio[] = ":/launchpad/testi/linguaggio.txt";
}  // namespace testi

// One menu entry: the label that starts a drill, the drill's executable
// name, and the category label that opens it (none: always shown).
struct Voce {
    const char* controllo;
    const char* programma;
    const char* categoria = nullptr;
};

std::span<const Voce> voci();
std::span<const frame::Controllo> disegnoMenu();

enum class Pagina { Tabelline, Linguaggio };

// The information page: two overlapping text boxes, one visible.
class Form2 : public frame::FormBase {
    Q_OBJECT
public:
    Form2();
    void scegli(Pagina p);
};

class Form1 : public frame::FormBase {
    Q_OBJECT
public:
    Form1();
    // The page while it is open; null once closed.
    Form2* pagina() const { return pagina_; }

    void clic(const QString& controllo);
    void avvia(const QString& programma);
    void apriCategoria(const QString& intestazione);
    void indietroOperazioni();
    void indietroPrimaMedia();
    void apriPagina(Pagina p);

private:
    void mostra(const char* nome, bool visibile);
    QPointer<Form2> pagina_;
};

}  // namespace launchpad
