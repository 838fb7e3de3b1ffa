#pragma once
// The program's sounds. The player plays one sound at a time and a new
// sound stops the one playing, so the short beep is played only when the
// last sound has ended (judged by the clock and the sound's length);
// otherwise it is left out.

#include <QHash>
#include <QString>

namespace longshare {

class Voce {
public:
    void suona(const QString& nome);
    void beep();
    // Whether the last sound has ended.
    bool silenzio() const;

private:
    double durata(const QString& nome);
    QHash<QString, double> durate_;
    double fine_ = -1;
    bool suonato_ = false;
};

}  // namespace longshare
