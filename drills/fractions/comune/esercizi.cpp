/*
 * Carries out the steps common to the fraction drills by finding controls on the form by object
 * name: set-up at load, wiring of the bottom bar's buttons, and per-exercise updates of code,
 * tallies and prompt colour. Esercizi keeps the drawn exercise and the colour toggle between
 * calls, while the tallies it shows are read from the shared SerieDomande.
 */
#include "esercizi.h"

#include "disegno.h"
#include "frazione.h"

#include "frame/audio.h"
#include "frame/modulo.h"

#include <QAbstractButton>

namespace frazioni {

void preparaAvvio(QWidget* form) {
    for (const char* n : {"Command1", "Command2"}) {
        // The result of trova is used without a check, so the form must already hold these
        // controls.
        QWidget* b = frame::trova(form, QLatin1String(n));
        b->setEnabled(false);
        b->hide();
    }
    frame::trova(form, QStringLiteral("LbTempo"))->hide();
    scrivi(frame::trova<QLabel>(form, QStringLiteral("avviso")), testi::cliccaVia);
    frame::audio::suona(QStringLiteral("premivia"));
}

void collegaBarra(QWidget* form, frame::SerieDomande* serie, std::function<void()> dopo) {
    QObject::connect(frame::trova<QAbstractButton>(form, QStringLiteral("Command3")), &QAbstractButton::clicked,
                     serie, [serie, dopo = std::move(dopo)] {
                         serie->mostraClassifica();
                         if (dopo) dopo();
                     });
    frame::collegaChiusura(frame::trova<QAbstractButton>(form, QStringLiteral("FINE")));
}

Esercizi::Esercizi(QWidget* form, frame::SerieDomande* serie) : form_(form), serie_(serie) {}

void Esercizi::azzeratutto() {
    frame::trova(form_, QStringLiteral("Command1"))->setEnabled(true);
    frame::trova(form_, QStringLiteral("Command2"))->setEnabled(true);
}

void Esercizi::avviaSerie(int lunghezzaSerie) { serie_->avvia(lunghezzaSerie); }

int Esercizi::estrai(int n) {
    numeroEsercizi = n;
    esercizioCorrente = estrazione.estraiEsercizio(n);
    return esercizioCorrente;
}

void Esercizi::mostraCodice() {
    scrivi(frame::trova<QLabel>(form_, QStringLiteral("LbCodice")), QString::number(esercizioCorrente));
    scrivi(frame::trova<QLabel>(form_, QStringLiteral("LbErrori")), QString::number(serie_->m.errori));
    scrivi(frame::trova<QLabel>(form_, QStringLiteral("LbDomande")), QString::number(serie_->m.domande));
}

void Esercizi::alternaAvviso() {
    frame::impostaSfondo(frame::trova(form_, QStringLiteral("avviso")),
                         coloreAvviso ? colori::avvisoSecondo : colori::avvisoPrimo);
    // Flips after painting: calls give avvisoPrimo, avvisoSecondo, avvisoPrimo, and so on.
    coloreAvviso = !coloreAvviso;
}

}  // namespace frazioni
