/*
 * Test doubles that record each call instead of acting: queued random values, pauses and
 * played-to-end sounds that advance a fake clock, and queued confirm answers. ServiziFinti creates
 * a program folder with its suoni subfolder, installs all the doubles and restores the real
 * services when destroyed.
 */
#include "falsi.h"

#include <QDir>
#include <QFileInfo>

namespace frame {

double CasoFinto::prossimo() {
    ++usati;
    return coda.isEmpty() ? predefinito : coda.takeFirst();
}

void PausaFinta::attendi(double s, bool lasciaEventi) {
    pause.append({s, lasciaEventi});
    if (durante) {
        FiltroPausa filtro;
        // The action is taken and cleared before it runs, so it fires only once even if it pauses
        // again.
        auto azione = std::move(durante);
        durante = nullptr;
        azione();
    }
    orologio->avanza(s);
}

void LettoreFinto::suona(const QString& file, bool fino) {
    suonati.append({file, fino});
    if (fino && orologio) orologio->avanza(durata);
}

QStringList LettoreFinto::nomi() const {
    QStringList n;
    for (const Voce& v : suonati) n << QFileInfo(v.file).completeBaseName();
    return n;
}

bool MessaggiFinti::conferma(QWidget*, const QString&, const QString& testo) {
    testi << testo;
    return risposte.isEmpty() ? true : risposte.takeFirst();
}

ServiziFinti::ServiziFinti() {
    // Clears a closing flag left by an earlier run, which would otherwise silence every sound.
    segnaChiusura(false);
    lettore.orologio = &orologio;
    QDir(cartella.path()).mkpath(QStringLiteral("programma/suoni"));
    installa({&orologio, &caso, &pausa, &lettore, &messaggi, &avviatore, &schermo, programma(), primati()});
}

ServiziFinti::~ServiziFinti() {
    ripristinaReali();
    segnaChiusura(false);
}

QString ServiziFinti::programma() const { return cartella.filePath(QStringLiteral("programma")); }
QString ServiziFinti::primati() const { return cartella.filePath(QStringLiteral("A")); }

}  // namespace frame
