#include "suono.h"

#include "testi.h"

#include "frame/audio.h"
#include "frame/piattaforma.h"

#include <QFile>

namespace longshare {

double durataWav(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QByteArray h = f.read(4096);
    if (h.size() < 12 || !h.startsWith("RIFF") || h.mid(8, 4) != "WAVE") return 0;
    auto u32 = [&](qsizetype i) {
        return quint32(quint8(h[i])) | quint32(quint8(h[i + 1])) << 8 |
               quint32(quint8(h[i + 2])) << 16 | quint32(quint8(h[i + 3])) << 24;
    };
    quint32 byteRate = 0;
    for (qsizetype i = 12; i + 8 <= h.size();) {
        const QByteArray id = h.mid(i, 4);
        const quint32 len = u32(i + 4);
        if (id == "fmt " && i + 16 <= h.size()) byteRate = u32(i + 16);
        if (id == "data") {
            if (byteRate == 0) return 0;
            const qint64 dati = std::min<qint64>(len, f.size() - (i + 8));
            return std::max<qint64>(dati, 0) / double(byteRate);
        }
        i += 8 + qsizetype(len) + qsizetype(len & 1);
    }
    return 0;
}

double Voce::durata(const QString& nome) {
    auto it = durate_.find(nome);
    if (it == durate_.end()) it = durate_.insert(nome, durataWav(frame::audio::fileSuono(nome)));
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
