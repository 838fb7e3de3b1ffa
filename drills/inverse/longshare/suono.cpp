/*
 * Plays named sounds and records when the last one will end, so that beep is skipped while a sound
 * still plays. Each sound's length is read once and cached.
 */
#include "suono.h"

#include "testi.h"

#include "frame/audio.h"
#include "frame/piattaforma.h"

#include <algorithm>

namespace longshare {

double Voce::durata(const QString& nome) {
    auto it = durate_.find(nome);
    // A negative length is clamped to zero, so such a sound counts as ended at once.
    if (it == durate_.end()) it = durate_.insert(nome, std::max(0.0, frame::durataWav(frame::audio::fileSuono(nome))));
    return *it;
}

void Voce::suona(const QString& nome) {
    frame::audio::suona(nome);
    suonato_ = true;
    fine_ = frame::orologio() + durata(nome);
}

bool Voce::silenzio() const { return !suonato_ || frame::orologio() >= fine_; }

void Voce::beep() {
    if (silenzio()) suona(suoni::beep);
}

}  // namespace longshare
