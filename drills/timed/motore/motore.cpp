/*
 * Runs timed series on one form built from a design table merged with the profile's rows. The
 * constructor wires chiudi, Via, CmdPrimato and Enter in each answer box, then Form_Load resets
 * stato and starts the 100 ms timer. Via opens a question through poni (inCorso -1); Enter goes to
 * invio, which times the answer from stato.inizio and either calls sbagliato, opens the next
 * question through poni, or past the limit calls fineSerie, which updates the band tallies and
 * through passoRecord the best time. The occupato_ flag keeps Via and Enter idle while a handler
 * waits in a pause that runs events.
 */
#include "motore.h"

#include "risultati.h"

#include "frame/audio.h"
#include "frame/piattaforma.h"
#include "frame/ridimschermo.h"
#include "frame/risposte.h"
#include "frame/serie.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>

#include <cmath>

namespace motore {

using frame::trova;

namespace {

// Sets a flag for the life of a handler.
class Occupato {
public:
    // Keeps the earlier value and restores it on exit, so the flag stays set through the pauses in
    // poni and sbagliato called from invio, and is cleared again on any return.
    explicit Occupato(bool& f) : f_(f), prima_(f) { f_ = true; }
    ~Occupato() { f_ = prima_; }
private:
    bool& f_;
    bool prima_;
};

// The design rows with the profile's rows: a known name replaces its row,
// a new one is added at the end.
std::vector<frame::Controllo> righe(const ProfiloEsercizio& p) {
    std::vector<frame::Controllo> t = tabellaDisegno(p.disegno);
    for (const frame::Controllo& c : p.controlli) {
        // Names compare by text and the first match is replaced, so a new name given twice in the
        // profile is appended once and then overwritten by its second copy.
        auto it = std::find_if(t.begin(), t.end(), [&](const frame::Controllo& r) { return qstrcmp(r.nome, c.nome) == 0; });
        if (it != t.end())
            *it = c;
        else
            t.push_back(c);
    }
    return t;
}

// Whole seconds by flooring: 12.7 gives 12; a small negative such as -0.2 gives -1, which the
// callers raise to 0.
qint64 interi(double secondi) { return static_cast<qint64>(std::floor(secondi)); }

}  // namespace

// The base is sized from the parameter before it is moved into profilo_, as base classes are built
// before members; the body reads only profilo_.
FormEsercizio::FormEsercizio(ProfiloEsercizio profilo, QWidget* padre)
    : frame::FormBase(dimensioneDisegno(profilo.disegno).width(), dimensioneDisegno(profilo.disegno).height(),
                      tinte::fondo, padre),
      profilo_(std::move(profilo)) {
    const std::vector<frame::Controllo> t = righe(profilo_);
    frame::costruisci(this, t);
    trova<frame::Pulsante>(this, QStringLiteral("CmdPrimato"))->setACapo(true);
    trova<QGroupBox>(this, QStringLiteral("frame1"))->setTitle(profilo_.titolo);

    frame::collegaChiusura(pulsante(QStringLiteral("chiudi")));
    connect(pulsante(QStringLiteral("Via")), &QPushButton::clicked, this, [this] { Via_Click(); });
    connect(pulsante(QStringLiteral("CmdPrimato")), &QPushButton::clicked, this, [this] { CmdPrimato_Click(); });
    for (int i = 0; i < static_cast<int>(profilo_.caselle.size()); ++i) {
        // Only Enter (13) is taken and reported as handled; every other key returns false and goes
        // on to the box.
        casella(i)->tastoPremuto = [this, i](int c) {
            if (c != 13) return false;
            invio(i);
            return true;
        };
    }
    // Ticks ten times a second while the clock label shows whole seconds; Form_Load starts it.
    timer1_ = new QTimer(this);
    timer1_->setInterval(100);
    connect(timer1_, &QTimer::timeout, this, [this] { Timer1_Timer(); });
    Form_Load();
}

FormEsercizio::~FormEsercizio() = default;

frame::Etichetta* FormEsercizio::etichetta(const QString& nome) const { return trova<frame::Etichetta>(this, nome); }
// The box is found by its name in the profile; .at throws for an index outside caselle.
frame::Casella* FormEsercizio::casella(int i) const { return casella(profilo_.caselle.at(i).nome); }
frame::Casella* FormEsercizio::casella(const QString& nome) const { return trova<frame::Casella>(this, nome); }
frame::Pulsante* FormEsercizio::pulsante(const QString& nome) const { return trova<frame::Pulsante>(this, nome); }

void FormEsercizio::scrivi(const QString& e, qint64 n) { etichetta(e)->setText(QString::number(n)); }
void FormEsercizio::scrivi(const QString& e, const QString& t) { etichetta(e)->setText(t); }

QString FormEsercizio::titolo() const { return trova<QGroupBox>(this, QStringLiteral("frame1"))->title(); }

void FormEsercizio::Form_Load() {
    // Without a profile list, the optional Label24, Label18, Label22 and Label23 join the order
    // only when the built form has a control of that name.
    QStringList nomi = profilo_.registrati;
    if (nomi.isEmpty()) {
        const auto c = [this](const char* n) { return findChild<QWidget*>(QLatin1String(n)) != nullptr; };
        nomi << QStringLiteral("chiudi") << QStringLiteral("frame1");
        for (int i = 1; i <= 14; ++i) nomi << QStringLiteral("Label%1").arg(i);
        for (int k = 0; k < 4; ++k) nomi << QStringLiteral("Label15_%1").arg(k);
        nomi << QStringLiteral("Label16") << QStringLiteral("Label17") << QStringLiteral("Label19")
             << QStringLiteral("Label20") << QStringLiteral("Label21") << QStringLiteral("lbfine")
             << QStringLiteral("lbricomincia");
        if (c("Label24")) nomi << QStringLiteral("Label24");
        nomi << QStringLiteral("Via") << QStringLiteral("Frame2") << QStringLiteral("Lbclok")
             << QStringLiteral("CmdPrimato");
        for (const char* n : {"Label18", "Label22", "Label23"})
            if (c(n)) nomi << QLatin1String(n);
        for (const CasellaRisposta& b : profilo_.caselle) nomi << b.nome;
    }
    frame::registraForm(this, nomi);

    // A fresh state; primatoSerie 99 means the first record needs a series under 99 seconds, since
    // passoRecord takes only t below it.
    stato = StatoSerie{};
    stato.primatoSerie = 99;
    stato.inCorso = 0;
    stato.domandeFatte = 0;
    scrivi(QStringLiteral("Label1"), QStringLiteral("0"));
    scrivi(QStringLiteral("Label2"), QStringLiteral("0"));
    if (profilo_.usaLabel7) etichetta(QStringLiteral("Label7"))->hide();
    scrivi(QStringLiteral("lbricomincia"), profilo_.avvio);
    pulsante(QStringLiteral("CmdPrimato"))->hide();
    stato.limiteDomande = profilo_.limiteDomande;
    stato.fasce = profilo_.fasce;
    // A profile alCarico replaces the emptying of the boxes rather than following it.
    if (profilo_.alCarico)
        profilo_.alCarico(*this);
    else
        for (int i = 0; i < static_cast<int>(profilo_.caselle.size()); ++i) casella(i)->clear();
    // Timer1_Timer does nothing until poni sets stato.inizio.
    timer1_->start();
}

void FormEsercizio::Via_Click() {
    // not while an answer or the end of a series is being handled
    if (occupato_) return;
    Occupato o(occupato_);
    poni();
}

void FormEsercizio::poni() {
    for (int i = 0; i < static_cast<int>(profilo_.caselle.size()); ++i) {
        casella(i)->clear();
        casella(i)->setEnabled(true);
    }
    // inCorso 0 marks a series start: the clock restarts only here, not for later questions, which
    // invio opens while inCorso is still -1.
    if (stato.inCorso == 0) {
        if (profilo_.azzeraAdOgniAvvio) stato.domandeFatte = 0;
        stato.inizio = frame::orologio();
        scrivi(QStringLiteral("lbfine"), QString());
        scrivi(QStringLiteral("lbricomincia"), QString());
        if (profilo_.usaLabel7 && profilo_.nascondiLabel7AdOgniSerie) etichetta(QStringLiteral("Label7"))->hide();
    }
    // Only true after a finished series: with limiteDomande 9 the tenth right answer leaves
    // domandeFatte at 10, so the next Via zeroes it and blanks the time, count, best time and
    // Label9.
    if (stato.domandeFatte > stato.limiteDomande) {
        stato.domandeFatte = 0;
        pulsante(QStringLiteral("CmdPrimato"))->hide();
        scrivi(QStringLiteral("Label1"), QStringLiteral("0"));
        scrivi(QStringLiteral("Label2"), QStringLiteral("0"));
        scrivi(QStringLiteral("Label8"), QString());
        scrivi(QStringLiteral("Label9"), QString());
    }
    // Without ponDomanda the default Domanda opens box 0 with no sound.
    const Domanda d = profilo_.ponDomanda ? profilo_.ponDomanda(*this) : Domanda{};
    pulsante(QStringLiteral("Via"))->hide();
    frame::Casella* b = casella(d.casella);
    b->setEnabled(true);
    b->setFocus();
    if (!d.suono.isEmpty()) frame::audio::suonaModo(d.suono, 1);
    scrivi(QStringLiteral("lbricomincia"), testi::scrivi);
    // From here invio accepts Enter and Timer1_Timer writes the clock label.
    stato.inCorso = -1;
}

void FormEsercizio::invio(int i) {
    if (stato.inCorso != -1 || occupato_) return;
    frame::Casella* b = casella(i);
    // A box disabled after its right answer, or hidden by the drill, ignores Enter.
    if (!b->isEnabled() || b->isHidden()) return;
    // an empty box is no answer; text with no leading number is a wrong one
    if (frame::risposte::vuota(b->text())) return;
    const std::optional<frame::risposte::Decimale> letto = frame::risposte::decimaleIniziale(b->text());
    Occupato o(occupato_);

    stato.arresto = frame::orologio();
    // Example: inizio 10.0 and arresto 22.7 give t = 12; with no inizio, value_or makes the
    // difference 0.
    const qint64 t = std::max<qint64>(0, interi(stato.arresto - stato.inizio.value_or(stato.arresto)));
    scrivi(QStringLiteral("Label1"), t);

    // A text with no leading number is wrong without calling giusta.
    const bool giusto = letto && (profilo_.giusta ? profilo_.giusta(*this, i, *letto)
                                                  : frame::risposte::uguale(letto, stato.rispostaAttesa));
    if (!giusto) {
        sbagliato(i);
        return;
    }

    b->setEnabled(false);
    auto premia = [this] {
        scrivi(QStringLiteral("Label9"), testi::bene);
        if (profilo_.premio == Premio::Esatto)
            frame::audio::suonaModo(QStringLiteral("esatto"), 1);
        else
            frame::audio::suonaPremio(QStringLiteral("esatto"));
    };
    if (profilo_.premioAncheAllUltima) premia();
    ++stato.domandeFatte;
    // With limiteDomande 9, right answers 1 to 9 open the next question; the tenth ends the
    // series.
    if (stato.domandeFatte <= stato.limiteDomande) {
        stato.inCorso = -1;
        scrivi(QStringLiteral("Label2"), stato.domandeFatte);
        if (!profilo_.premioAncheAllUltima) premia();
        // The one-second pause runs events; occupato_ keeps Enter and Via from acting during it.
        frame::pausa(1.0, true);
        if (profilo_.caselle.at(i).svuotaDopoPremio) b->clear();
        scrivi(QStringLiteral("Label9"), QString());
        // inCorso is -1 here, so poni keeps the series clock running.
        poni();
    } else {
        fineSerie(t, i);
    }
}

// The question stays open and its box is emptied, so the same question is answered again while the
// clock runs on.
void FormEsercizio::sbagliato(int i) {
    const CasellaRisposta& c = profilo_.caselle.at(i);
    const auto tinta = [this] {
        coloreSfondo(tinte::errore);
        scrivi(QStringLiteral("Label9"), testi::errato);
    };
    if (!profilo_.fraseErrore) {
        if (c.suonoSbagliato) frame::audio::suonaModo(QStringLiteral("sbagliato"), 1);
        tinta();
        frame::pausa(profilo_.attesaErrore, profilo_.attesaErroreConEventi);
    } else {
        tinta();
        const QString frase = profilo_.fraseErrore(*this);
        for (int k = 0; k < 3; ++k) frame::audio::suonaModo(frase, 2);
        if (profilo_.attesaErrore > 0) frame::pausa(profilo_.attesaErrore, profilo_.attesaErroreConEventi);
    }
    coloreSfondo(tinte::fondo);
    scrivi(QStringLiteral("Label9"), QString());
    casella(i)->clear();
}

// Each band that contains t gains one in its tally: with bands 0–20 and 21–30, t = 25 counts only
// in Label15_1, and a t outside every band counts nowhere.
void FormEsercizio::fineSerie(qint64 t, int i) {
    frame::Pulsante* via = pulsante(QStringLiteral("Via"));
    via->show();
    for (const QString& e : profilo_.etichetteAFine) scrivi(e, QString());
    for (int k = 0; k < 4; ++k) {
        if (!stato.fasce[k].contiene(t)) continue;
        frame::Etichetta* e = etichetta(QStringLiteral("Label15_%1").arg(k));
        // Text that is not a number reads as 0, so that tally restarts at 1.
        e->setText(QString::number(e->text().trimmed().toLongLong() + 1));
    }
    if (!profilo_.recordInFondo) passoRecord(t);
    scrivi(QStringLiteral("Label2"), stato.domandeFatte);
    scrivi(QStringLiteral("Label9"), QString());
    for (const QString& n : profilo_.caselle.at(i).svuotaAFine) casella(n)->clear();
    scrivi(QStringLiteral("lbricomincia"), testi::ricomincia);
    // inCorso 0 makes the next Via restart the clock; domandeFatte stays above the limit, so poni
    // resets the labels.
    stato.inCorso = 0;
    via->setFocus();
    if (profilo_.recordInFondo) passoRecord(t);
}

void FormEsercizio::passoRecord(qint64 t) {
    // An equal time is no record: from 99, t = 40 becomes the best time, and a later 40 leaves it
    // unchanged.
    if (t >= stato.primatoSerie) return;
    scrivi(QStringLiteral("Label8"), QString::number(t) + testi::secondi);
    if (profilo_.usaLabel7) {
        frame::Etichetta* e7 = etichetta(QStringLiteral("Label7"));
        e7->show();
        if (profilo_.testoRecord) e7->setText(QString::number(t) + *profilo_.testoRecord);
    }
    scrivi(QStringLiteral("lbfine"), testi::nuovoRecord);
    stato.primatoSerie = static_cast<qint32>(t);
    if (profilo_.mostraPrimato) pulsante(QStringLiteral("CmdPrimato"))->show();
    frame::audio::suonaModo(QStringLiteral("conga"), 1);
}

void FormEsercizio::Timer1_Timer() {
    if (!stato.inizio) return;
    stato.cronometro = std::max<qint64>(0, interi(frame::orologio() - *stato.inizio));
    // cronometro follows the clock from the first series on, but Lbclok changes only while a
    // question is open, so it holds the last time between series.
    if (stato.inCorso == -1) scrivi(QStringLiteral("Lbclok"), stato.cronometro);
}

void FormEsercizio::CmdPrimato_Click() {
    // FrmRisultati deletes itself on close and the QPointer then turns null, so the next click
    // builds a new window; both callbacks read the title and best time when called, not now.
    if (!risultati_) {
        risultati_ = new FrmRisultati([this] { return titolo(); }, [this] { return stato.primatoSerie; }, this);
    }
    risultati_->show();
    risultati_->raise();
    risultati_->activateWindow();
    pulsante(QStringLiteral("CmdPrimato"))->hide();
}

}  // namespace motore
