#include "presentazione.h"

#include "principale.h"
#include "testi.h"

#include "frame/audio.h"
#include "frame/ridimschermo.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>

namespace longshare {

namespace {

const frame::Controllo kPresentazione[] = {
    {.nome = "titolo_0", .testo = "longshare", .x = 1050, .y = 2220, .l = 9660, .a = 1155,
     .font = {"Times New Roman", 48, true}, .testoColore = colori::testoEvidenziato,
     .allinea = frame::Allinea::Centro, .adatta = true},
    {.nome = "titolo_1", .testo = "Divisione guidata", .x = 4020, .y = 4260, .l = 3750, .a = 525,
     .font = {"Times New Roman", 21.75, true}, .testoColore = colori::testoEvidenziato,
     .allinea = frame::Allinea::Centro, .adatta = true},
};

}  // namespace

presentazione::presentazione() : FormBase(12000, 9000, colori::splash) {
    setObjectName(QStringLiteral("presentazione"));
    frame::costruisci(this, kPresentazione);
    frame::audio::suona(suoni::intro);
    frame::registraForm(this, {QStringLiteral("titolo_0"), QStringLiteral("titolo_1")}, false);
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(15000);
    connect(Timer1, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Timer1->start();
}

void presentazione::Form_Click() { termina(); }

void presentazione::Timer1_Timer() { termina(); }

// A click on the form itself; the titles take their clicks and do nothing.
void presentazione::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton && !childAt(e->position().toPoint())) Form_Click();
}

void presentazione::termina() {
    if (finito_) return;
    finito_ = true;
    Timer1->stop();
    auto* p = new principale;
    // Deleted once the event loop has ended: FINE may close the form inside
    // a feedback pause, with its handlers still running.
    connect(qApp, &QCoreApplication::aboutToQuit, p, &QObject::deleteLater);
    aperto_ = p;
    frame::passaPienoSchermo(this, p);
}

}  // namespace longshare
