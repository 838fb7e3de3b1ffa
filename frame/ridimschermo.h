#pragma once
// Screen scaling: a program registers its start-up form and the controls
// that follow the screen; they are laid out from their design geometry
// onto the screen, and again onto the form's size at every resize.

#include <QPointer>
#include <QWidget>

#include <optional>
#include <vector>

namespace frame {

struct RegistroControlli {
    int numeroControlli = 0;
    std::vector<QPointer<QWidget>> elencoControlli;  // slot 0 never used
    std::vector<std::optional<double>> sinistraIniziale, altoIniziale, larghezzaIniziale,
        altezzaIniziale, carattereIniziale;
    QPointer<QWidget> formRegistrato;
    double larghezzaBase = 0;  // twips
    double altezzaBase = 0;
    // true: a step that fails on one slot (empty, no font) is skipped and
    // the pass goes on; false: the program fills every slot, and a pass
    // that meets a failing step stops there.
    bool conSalto = true;
    bool adattato = false;
};

// The program's one registry.
RegistroControlli& registro();

void preparaElenchi();
void adattaSchermo();
void riadatta();

// The protocol of a load handler in one call: numeroControlli, the lists,
// the form, the controls by name into slots 1..N, adattaSchermo.
// An empty name leaves its slot empty.
void registraForm(QWidget* form, const QStringList& nomi, bool conSalto = true);

}  // namespace frame
