#pragma once
// Sounds by name: <program folder>/suoni/<name>.wav.

#include <QString>

namespace frame::audio {

// Removes one trailing path separator, if there is one.
void togliBarra(QString& percorso);

QString fileSuono(const QString& nome);

// Starts the sound and returns at once.
void suona(const QString& nome);

// "esatto": one of the five praise sounds at random; any other word
// plays "congafine".
void suonaPremio(const QString& parola);

// Mode 2 plays the sound to its end before returning; any other mode
// starts it and returns at once. A missing file is silence.
void suonaModo(const QString& nome, int modo);

// The system's beep; it does not stop the sound that plays.
void bip();

// The five praise sounds, in the order of the draw.
inline const char* const premi[] = {"esatto", "esatto2", "esatto3", "esatto4", "esatto5"};

}  // namespace frame::audio
