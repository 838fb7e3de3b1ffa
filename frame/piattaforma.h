#pragma once
// The platform services every program uses: clock, chance, pauses, sound,
// message boxes, starting a program, screen size and the folders.
// Programs reach them only through servizi(); tests install fakes.

#include <QDate>
#include <QSize>
#include <QString>

class QWidget;

namespace frame {

// Monotonic seconds: never wraps at midnight, never goes back.
class Orologio {
public:
    virtual ~Orologio() = default;
    virtual double secondi() const = 0;
    virtual QDate oggi() const = 0;  // only for dates written to files
};

// Uniform values in [0, 1).
class Caso {
public:
    virtual ~Caso() = default;
    virtual double prossimo() = 0;
};

// A feedback pause: what was set is painted first, then it waits.
// No answer gets through; timers tick and the close button works.
// lasciaEventi marks the waits that let pending events run (timers,
// resizes); answers are dropped in both kinds.
class Pausa {
public:
    virtual ~Pausa() = default;
    virtual void attendi(double secondi, bool lasciaEventi) = 0;
};

// WAV playback, one sound at a time; a new sound stops the one playing.
class Lettore {
public:
    virtual ~Lettore() = default;
    // fino: wait until the sound ends (never longer than its length
    // plus a small margin); otherwise return at once.
    virtual void suona(const QString& file, bool fino) = 0;
    // The system's beep, beside the sound that plays.
    virtual void bip() {}
};

class Messaggi {
public:
    virtual ~Messaggi() = default;
    virtual void avviso(QWidget* padre, const QString& titolo, const QString& testo) = 0;
    // OK and Annulla; true for OK.
    virtual bool conferma(QWidget* padre, const QString& titolo, const QString& testo) = 0;
};

// Starts a program by path, no shell, no arguments, no waiting.
class Avviatore {
public:
    virtual ~Avviatore() = default;
    virtual bool avvia(const QString& percorso) = 0;
};

class Schermo {
public:
    virtual ~Schermo() = default;
    virtual QSize pixel() const = 0;
};

struct Servizi {
    Orologio* orologio = nullptr;
    Caso* caso = nullptr;
    Pausa* pausa = nullptr;
    Lettore* lettore = nullptr;
    Messaggi* messaggi = nullptr;
    Avviatore* avviatore = nullptr;
    Schermo* schermo = nullptr;
    QString cartellaProgramma;  // empty: the executable's folder
    QString cartellaPrimati;    // empty: <user data>/palestra/A
};

// The services in force; real ones until a test installs others.
Servizi& servizi();
void installa(const Servizi& s);
void ripristinaReali();

// Shortcuts.
inline double orologio() { return servizi().orologio->secondi(); }
inline double caso() { return servizi().caso->prossimo(); }
void pausa(double secondi, bool lasciaEventi = false);
QString cartellaProgramma();
QString cartellaPrimati();

// Length in seconds of a PCM WAV file, from its header; -1 if unreadable.
double durataWav(const QString& file);

// Marks a widget (a close button) whose clicks keep working during pauses.
void sempreAttivo(QWidget* w);

// The program is ending (its close button, or its main window closed
// from outside): pauses, sounds and the ranking form return at once, so
// a handler that was waiting runs to its end without waiting again.
bool inChiusura();
void segnaChiusura(bool chiusura = true);

// Drops every key and click meant for the program while it lives, except
// for widgets marked sempreAttivo; puts the focus back when it ends.
class FiltroPausa {
public:
    FiltroPausa();
    ~FiltroPausa();
    FiltroPausa(const FiltroPausa&) = delete;
    FiltroPausa& operator=(const FiltroPausa&) = delete;
private:
    struct Dati;
    Dati* d;
};

}  // namespace frame
