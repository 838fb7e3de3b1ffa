// Times adattaSchermo and riadatta over 91 registered controls.
#include "frame/avvio.h"
#include "frame/modulo.h"
#include "frame/ridimschermo.h"
#include "frame/unita.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    frame::preparaApplicazione();
    frame::FormBase form(12000, 9000, frame::colori::verdeChiaro);
    std::vector<frame::Controllo> tabella;
    // nomi owns the name bytes. Each Controllo's nome points into one of these arrays through
    // constData, so the vector must stay alive and unchanged while the controls are used.
    std::vector<QByteArray> nomi;
    QStringList elenco;
    for (int i = 0; i < 91; ++i) nomi.push_back("Label" + QByteArray::number(i));
    for (int i = 0; i < 91; ++i) {
        // Ten controls per row: control 23 sits at x = 100 + 3*1100 = 3400 and y = 100 + 2*900 =
        // 1900. The 91st starts a tenth row on its own.
        tabella.push_back({.nome = nomi[i].constData(), .testo = "123", .x = 100.0 + (i % 10) * 1100,
                           .y = 100.0 + (i / 10) * 900, .l = 1000, .a = 700, .font = {"Arial", 18, true}});
        elenco << QString::fromLatin1(nomi[i]);
    }
    frame::costruisci(&form, tabella);
    form.show();

    // The vector is taken by value and sorted, and the middle element is returned: index 25 of the
    // 51 samples, or 100 of the 201.
    auto mediana = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::vector<double> adatta, ria;
    QElapsedTimer t;
    for (int i = 0; i < 51; ++i) {
        t.start();
        frame::registraForm(&form, elenco);
        adatta.push_back(t.nsecsElapsed() / 1e6);
    }
    for (int i = 0; i < 201; ++i) {
        // Widths cycle through 7 values and heights through 5, from 800x600 up to 1022x716, so
        // consecutive runs see a new size.
        form.resize(800 + (i % 7) * 37, 600 + (i % 5) * 29);
        t.start();
        frame::riadatta();
        ria.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("91 controls: registration with adattaSchermo %.3f ms, riadatta %.3f ms (medians)\n",
                mediana(adatta), mediana(ria));
    return 0;
}
