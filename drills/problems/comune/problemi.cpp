/*
 * Runs the loop shared by the word-problem drills. preparaSerie builds the frame's series and
 * moves its timer onto a per-problem clock, and iniziaProblema restarts that clock. nuovoProblema
 * grades a full series, ends a pass through the bank and draws the next unposed row. The counters
 * live in the series' Modulo1, while esercizioUsato_ marks the rows of the current pass. Calls
 * that can open a ranking form or a flash check a QPointer and chiuso_ afterwards, since the form
 * may be closed meanwhile.
 */
#include "problemi.h"

#include "frame/audio.h"
#include "frame/estrazione.h"
#include "frame/piattaforma.h"
#include "frame/risposte.h"
#include "frame/unita.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace problemi {

Esito giudica(const QString& testo, int atteso) {
    const std::optional<bool> g = frame::risposte::interoSerie(testo, atteso);
    if (!g) return Esito::Nessuno;
    return *g ? Esito::Giusto : Esito::Sbagliato;
}

// The cast matters because QLabel::setText is not virtual: a call through the QLabel pointer would
// skip any setText that frame::Etichetta declares.
void scrivi(QWidget* form, const QString& nome, const QString& testo) {
    auto* l = frame::trova<QLabel>(form, nome);
    if (auto* e = qobject_cast<frame::Etichetta*>(l))
        e->setText(testo);
    else
        l->setText(testo);
}

FormProblemi::FormProblemi(const Impostazioni& i)
    : frame::FormBase(i.larghezza, i.altezza, colori::sfondo),
      impostazioni_(i),
      esercizioUsato_(static_cast<std::size_t>(i.righe), 0) {}

void FormProblemi::preparaSerie() {
    frame::VariantiSerie v;
    v.etichettaDomande = QStringLiteral("LbRisposte");
    v.prosegui = frame::Prosegui::SoloChiudi;
    v.lampeggioPerVoto = true;
    v.lampeggioSoloClassifica = 1000;
    v.intestazione = impostazioni_.intestazione;
    serie_ = new frame::SerieDomande(this, v);
    // the clock shows the seconds of the open problem, not of the series
    QObject::disconnect(serie_->timer(), &QTimer::timeout, serie_, &frame::SerieDomande::tick);
    QObject::connect(serie_->timer(), &QTimer::timeout, this, [this] { Timer1_Timer(); });
    QObject::connect(frame::trova<QPushButton>(this, QStringLiteral("Command1")), &QPushButton::clicked, this,
                     [this] { Command1_Click(); });
    frame::collegaChiusura(frame::trova<QPushButton>(this, QStringLiteral("FINE")));
}

void FormProblemi::Timer1_Timer() {
    // Whole seconds only, and never below zero: 3.7 s after the start shows 3, and a clock reading
    // before inizioProblema_ shows 0.
    const double s = std::floor(frame::orologio() - inizioProblema_);
    scrivi(this, QStringLiteral("LbTempo"), QString::number(static_cast<qint64>(std::max(0.0, s))));
}

void FormProblemi::Command1_Click() { serie_->mostraClassifica(); }

void FormProblemi::iniziaProblema() {
    scrivi(this, QStringLiteral("LbTempo"), QStringLiteral("0"));
    inizioProblema_ = frame::orologio();
    frame::trova(this, QStringLiteral("LbTempo"))->show();
}

void FormProblemi::azzeraContatori() {
    frame::Modulo1& m = serie_->m;
    m.domande = 0;
    m.errori = 0;
    scrivi(this, QStringLiteral("LbErrori"), QStringLiteral("0"));
    scrivi(this, QStringLiteral("LbRisposte"), QStringLiteral("0"));
    // the next series is timed from here
    m.inizioSerie = frame::orologio();
}

void FormProblemi::annunciaFineBanca() {
    scrivi(this, QStringLiteral("avviso"), testi::bancaFinita);
    frame::trova(this, QStringLiteral("VIA"))->show();
    // The ranking form opens at a fourteenth of the screen's height, in twips. classifica and
    // nuovoProblema reset this, so later rankings open at the default top.
    serie_->varianti.altoClassifica = frame::twips(frame::servizi().schermo->pixel().height()) / 14;
}

bool FormProblemi::classifica() {
    // The ranking form may let this form close or be destroyed. If so, this returns false and
    // leaves the counters alone.
    QPointer<FormProblemi> io(this);
    serie_->classifica(serie_->m.errori);
    if (!io || chiuso_ || frame::inChiusura()) return false;
    serie_->varianti.altoClassifica.reset();
    azzeraContatori();
    return true;
}

int FormProblemi::nuovoProblema() {
    frame::Modulo1& m = serie_->m;
    const bool fineBanca = std::all_of(esercizioUsato_.begin(), esercizioUsato_.end(), [](qint8 u) { return u; });
    // the end of a series
    if (m.domande >= impostazioni_.lunghezzaSerie) {
        // the pass is over too: one ranking form, with the news
        if (fineBanca) annunciaFineBanca();
        // Grading clears domande, so when the pass also ends, the block below finds 0 answers and
        // does not grade again. With lunghezzaSerie 5, a fifth answer on the last free row gives a
        // single ranking form.
        if (!classifica()) return -1;
    }
    // the start of a series
    if (m.domande == 0) m.inizioSerie = frame::orologio();
    // the end of a pass through the bank; a series with no answers is not graded
    if (fineBanca) {
        annunciaFineBanca();
        if (m.domande > 0) {
            if (!classifica()) return -1;
        } else {
            azzeraContatori();
        }
        serie_->varianti.altoClassifica.reset();
        std::fill(esercizioUsato_.begin(), esercizioUsato_.end(), qint8(0));
        // The finished problem stays marked, so the first draw of the new pass cannot repeat it.
        esercizioUsato_[static_cast<std::size_t>(problemaCorrente_)] = 1;
    }
    problemaCorrente_ = estraiEsercizio();
    scrivi(this, QStringLiteral("LbCodice"), QString::number(problemaCorrente_));
    scrivi(this, QStringLiteral("LbErrori"), QString::number(m.errori));
    return problemaCorrente_;
}

int FormProblemi::estraiEsercizio() {
    const int n = impostazioni_.righe;
    const auto prendi = [&](int k) {
        qint8& u = esercizioUsato_[static_cast<std::size_t>(k)];
        if (u) return false;
        u = 1;
        return true;
    };
    // Up to a thousand draws. Each is clamped into 0..n-1, so an out-of-range value from estrai
    // still names a row. A row already marked is simply drawn again.
    for (int i = 0; i < 1000; ++i) {
        const int k = std::clamp(frame::estrai(n), 0, n - 1);
        if (prendi(k)) return k;
    }
    // a generator stuck on posed rows: the first free one
    for (int k = 0; k < n; ++k)
        if (prendi(k)) return k;
    // Reached only with every row marked. With righe 1, for instance, the single row is re-marked
    // at each pass, and 0 comes back each time.
    return 0;
}

void FormProblemi::alternaAvviso() {
    frame::impostaSfondo(frame::trova(this, QStringLiteral("avviso")),
                         coloreAvviso_ ? colori::avvisoSecondo : colori::avvisoPrimo);
    coloreAvviso_ = !coloreAvviso_;
}

bool FormProblemi::bravo() {
    QPointer<FormProblemi> io(this);
    serie_->flashbravo();
    return io && !io->chiuso_ && !frame::inChiusura();
}

bool FormProblemi::sbagliato() {
    QPointer<FormProblemi> io(this);
    serie_->flashsbagliato();
    return io && !io->chiuso_ && !frame::inChiusura();
}

void FormProblemi::resizeEvent(QResizeEvent* e) {
    frame::FormBase::resizeEvent(e);
    dopoRiadatta();
}

void FormProblemi::closeEvent(QCloseEvent* e) {
    // Set before the base handler runs, so a guard returning from a ranking or a flash sees the
    // close.
    chiuso_ = true;
    frame::FormBase::closeEvent(e);
}

}  // namespace problemi
