/*
 * Turns a sound name into <program folder>/suoni/<name>.wav and passes it to the player service.
 * Each entry point plays nothing while the program is closing. Only suonaModo with mode 2 asks the
 * player to play the sound to its end.
 */
#include "audio.h"

#include "piattaforma.h"

#include <QDir>

namespace frame::audio {

void togliBarra(QString& percorso) {
    // A lone slash is kept, so the root path "/" is never emptied.
    if (percorso.endsWith(QLatin1Char('\\')) || (percorso.size() > 1 && percorso.endsWith(QLatin1Char('/'))))
        percorso.chop(1);
}

QString fileSuono(const QString& nome) {
    QString cartella = cartellaProgramma();
    togliBarra(cartella);
    return cartella + QStringLiteral("/suoni/") + nome + QStringLiteral(".wav");
}

void suona(const QString& nome) {
    if (inChiusura()) return;
    servizi().lettore->suona(fileSuono(nome), false);
}

void suonaPremio(const QString& parola) {
    if (parola == QLatin1String("esatto")) {
        const int k = static_cast<int>(caso() * 5);  // 0..4
        suona(QString::fromLatin1(premi[std::clamp(k, 0, 4)]));
    } else {
        suona(QStringLiteral("congafine"));
    }
}

void bip() {
    if (inChiusura()) return;
    servizi().lettore->bip();
}

void suonaModo(const QString& nome, int modo) {
    if (inChiusura()) return;
    servizi().lettore->suona(fileSuono(nome), modo == 2);
}

}  // namespace frame::audio
