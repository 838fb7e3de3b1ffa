#pragma once
// Fakes of the platform services for tests: a clock that moves only when
// told, scripted chance, pauses that do not sleep, a sound recorder,
// scripted message boxes, a recorder of started programs and a temporary
// program folder and records folder.

#include "piattaforma.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>

namespace frame {

class OrologioFinto : public Orologio {
public:
    double t = 1000.0;
    QDate data{2026, 12, 13};
    double secondi() const override { return t; }
    QDate oggi() const override { return data; }
    void avanza(double s) { t += s; }
};

// Gives the scripted values in order, then predefinito.
class CasoFinto : public Caso {
public:
    QList<double> coda;
    double predefinito = 0.5;
    int usati = 0;
    double prossimo() override;
    void metti(std::initializer_list<double> valori) { coda.append(valori); }
};

// Moves the fake clock by the pause's length; durante runs inside the
// pause with its input filter in place, to act as a pupil would then.
class PausaFinta : public Pausa {
public:
    explicit PausaFinta(OrologioFinto* o) : orologio(o) {}
    OrologioFinto* orologio;
    struct Voce { double secondi; bool lasciaEventi; };
    QList<Voce> pause;
    std::function<void()> durante;
    void attendi(double s, bool lasciaEventi) override;
};

class LettoreFinto : public Lettore {
public:
    struct Voce { QString file; bool fino; };
    QList<Voce> suonati;
    double durata = 0;  // seconds a sound played to its end takes
    OrologioFinto* orologio = nullptr;
    int bips = 0;  // system beeps
    void suona(const QString& file, bool fino) override;
    void bip() override { ++bips; }
    QStringList nomi() const;  // base names, in order
    void svuota() { suonati.clear(); }
};

class MessaggiFinti : public Messaggi {
public:
    QStringList testi;
    QList<bool> risposte;  // answers to conferma, in order; then true
    void avviso(QWidget*, const QString&, const QString& testo) override { testi << testo; }
    bool conferma(QWidget*, const QString&, const QString& testo) override;
};

class AvviatoreFinto : public Avviatore {
public:
    QStringList avviati;
    bool riesce = true;
    bool avvia(const QString& percorso) override {
        avviati << percorso;
        return riesce;
    }
};

class SchermoFinto : public Schermo {
public:
    QSize dimensione{800, 600};
    QSize pixel() const override { return dimensione; }
};

// Installs every fake while it lives.
struct ServiziFinti {
    OrologioFinto orologio;
    CasoFinto caso;
    PausaFinta pausa{&orologio};
    LettoreFinto lettore;
    MessaggiFinti messaggi;
    AvviatoreFinto avviatore;
    SchermoFinto schermo;
    QTemporaryDir cartella;
    ServiziFinti();
    ~ServiziFinti();
    QString programma() const;  // the fake program folder
    QString primati() const;    // the fake records folder (not created)
};

}  // namespace frame
