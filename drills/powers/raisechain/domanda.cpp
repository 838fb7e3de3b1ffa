/*
 * Runs one question window. The constructor builds the controls listed by its TipoFinestra and
 * wires the timer, the answer box and both buttons. Form_Load fills the labels from the type's
 * generator and starts the clock kept in the shared Modulo1, and every Timer1_Timer tick shows the
 * elapsed seconds and reveals AIUTO once ritardoAiuto has passed. Text1_KeyPress checks the
 * answer; on a right one it freezes the clock, shows the verdict, waits, then closes the window
 * and calls risolta, while TERMINA stops the timer and calls termina. dispostaRiga lays out the
 * expression through apici::componi.
 */
#include "domanda.h"

#include "testi.h"

#include "frame/piattaforma.h"
#include "frame/risposte.h"

#include <QPainter>
#include <QPointer>
#include <QStyleOptionFrame>

#include <cmath>

namespace raisechain {

namespace {
constexpr quint32 kFaccia = 0xF0F0F0;  // the system's face colour
}

// Thresholds in seconds, checked from the fastest: 4.9 gives eccezionale, 12 gives bene, and 15 or
// more gives esatto.
QString verdetto(double s) {
    if (s < 5) return testi::eccezionale;
    if (s < 10) return testi::ottimo;
    if (s < 15) return testi::bene;
    return testi::esatto;
}

FinestraDomanda::FinestraDomanda(const TipoFinestra& tipo, Modulo1& m, QWidget* form1)
    : FormBase(kLarghezza, kAltezza, tipo.numero == 6 ? 0xC0C0C0 : kFaccia, form1), tipo_(tipo), m_(m) {
    setObjectName(QStringLiteral("Form%1").arg(tipo.numero));
    // The lookups below find Text1, AIUTO and Command1 among the controls built here.
    frame::costruisci(this, tipo.controlli);
    timer_ = new QTimer(this);
    timer_->setObjectName(QStringLiteral("Timer1"));
    connect(timer_, &QTimer::timeout, this, &FinestraDomanda::Timer1_Timer);
    text1_ = frame::trova<frame::Casella>(this, "Text1");
    // Keys typed in the answer box go to Text1_KeyPress, whose bool result is handed back to the
    // box.
    text1_->tastoPremuto = [this](int c) { return Text1_KeyPress(c); };
    auto* aiuto = frame::trova<frame::Pulsante>(this, "AIUTO");
    aiuto->setACapo(true);  // its caption may take two lines, as the button's height allows
    connect(aiuto, &QPushButton::clicked, this, &FinestraDomanda::AIUTO_Click);
    connect(frame::trova<QPushButton>(this, "Command1"), &QPushButton::clicked, this,
            &FinestraDomanda::Command1_Click);
    // the answer box first in the keyboard order
    setTabOrder(text1_, frame::trova(this, "Command1"));
    setTabOrder(frame::trova(this, "Command1"), frame::trova(this, "AIUTO"));
}

frame::Etichetta* FinestraDomanda::etichetta(const QString& nome) const {
    return frame::trova<frame::Etichetta>(this, nome);
}

void FinestraDomanda::Form_Load() {
    // The question number comes from the shared module, not from this window.
    etichetta(QLatin1String(tipo_.etichettaNumero))->setText(QString::number(m_.numeroDomanda));
    m_.cronometroAttivo = true;
    // The start time lives in Modulo1, so the penalty in AIUTO_Click and the final reading in
    // Text1_KeyPress work from the same value.
    m_.inizioDomanda = frame::orologio();
    timer_->start(kTic);
    const Domanda d = tipo_.genera();
    // Each generated text goes to the label of that name: operators, bases and exponents drawn for
    // this question.
    for (const auto& [nome, testo] : d.testi) etichetta(nome)->setText(testo);
    m_.rispostaAttesa = d.risposta;
    m_.testoAiuto = d.aiuto;
    // One tick at once, so the time label is filled before the first kTic interval ends.
    Timer1_Timer();
}

void FinestraDomanda::Timer1_Timer() {
    // After a right answer cronometroAttivo is false, so the shown time stays frozen while the
    // verdict is on screen.
    if (m_.cronometroAttivo) {
        m_.tempoDomanda = frame::orologio() - m_.inizioDomanda;
        // Whole seconds rounded down: 7.96 shows as 7.
        etichetta("mostratempo")->setText(QString::number(std::floor(m_.tempoDomanda), 'f', 0));
    }
    // Checked even when the clock is stopped; nothing here hides the button again.
    if (m_.tempoDomanda > m_.ritardoAiuto) frame::trova(this, "AIUTO")->show();
}

void FinestraDomanda::AIUTO_Click() {
    // Every click shows the help text, but only the first one of a question costs time.
    etichetta("Label8")->setText(m_.testoAiuto);
    text1_->setFocus();
    if (!m_.aiutoUsato) {
        // Moving the start back adds ten seconds to every later reading: 3.2 seconds elapsed
        // becomes 13.2.
        m_.inizioDomanda -= kPenalitaAiuto;
        m_.aiutoUsato = true;
        // Refresh the shown time now rather than at the next tick.
        Timer1_Timer();
    }
}

bool FinestraDomanda::Text1_KeyPress(int tasto) {
    // Only key 13 is handled here; any other key returns false.
    if (tasto != 13) return false;
    // A repeat during the verdict pause does nothing.
    if (!m_.cronometroAttivo) return true;  // answered already
    // the leading number, read exactly; an empty box is no answer, text
    // with no leading number a wrong one
    if (frame::risposte::vuota(text1_->text())) return true;
    // A wrong answer keeps the clock running, shows the retry text and empties the box.
    if (!frame::risposte::uguale(frame::risposte::decimaleIniziale(text1_->text()), m_.rispostaAttesa)) {
        etichetta("Label7")->setText(tipo_.riprova);
        text1_->clear();
        return true;
    }
    // The final time is taken before the clock stops, so the verdict matches the time shown.
    m_.tempoDomanda = frame::orologio() - m_.inizioDomanda;
    m_.cronometroAttivo = false;
    etichetta("mostratempo")->setText(QString::number(std::floor(m_.tempoDomanda), 'f', 0));
    etichetta("Label7")->setText(verdetto(m_.tempoDomanda));
    // Reset so that the first help request of the next question is penalised again.
    m_.aiutoUsato = false;
    // the verdict stays; answers, help and TERMINA are dropped meanwhile
    QPointer<FinestraDomanda> io(this);
    // The window may be gone after the pause; the QPointer is then null and nothing more is
    // touched.
    frame::pausa(kAttesaVerdetto, true);
    if (!io) return true;
    timer_->stop();
    hide();
    deleteLater();
    // risolta runs after the window is hidden and scheduled for deletion.
    if (risolta) risolta();
    return true;
}

void FinestraDomanda::Command1_Click() {
    // Only the clock stops here; what follows is left to termina.
    timer_->stop();
    if (termina) termina();
}

void FinestraDomanda::dispostaRiga() {
    std::vector<apici::Pezzo> pezzi;
    // Pieces in the order of the type's riga, each with its role.
    for (const Voce& v : tipo_.riga) pezzi.push_back({frame::trova(this, QLatin1String(v.nome)), v.ruolo});
    // the line of the bases, a little above the middle of the window
    const int linea = static_cast<int>(std::lround(height() * 0.40));
    apici::componi(pezzi, width() / 2, linea, apici::Ancora::Centro);
    // the question number right after its caption
    QWidget* domanda = frame::trova(this, QLatin1String(tipo_.etichettaDomanda));
    QWidget* numero = frame::trova(this, QLatin1String(tipo_.etichettaNumero));
    // The number, as a single Termine, starts half a cap height past the caption's ink, on the
    // caption's own baseline.
    apici::componi({{numero, apici::Ruolo::Termine}},
                   apici::inchiostro(domanda).right() + QFontMetrics(numero->font()).capHeight() / 2,
                   apici::lineaBase(domanda), apici::Ancora::Sinistra);
}

void FinestraDomanda::paintEvent(QPaintEvent* e) {
    // The form is painted first, and the frame is drawn over it.
    FormBase::paintEvent(e);
    // the raised edge of a window
    QPainter p(this);
    QStyleOptionFrame o;
    o.initFrom(this);
    o.lineWidth = 2;
    o.midLineWidth = 0;
    o.state |= QStyle::State_Raised;
    o.frameShape = QFrame::WinPanel;
    style()->drawPrimitive(QStyle::PE_Frame, &o, &p, this);
}

}  // namespace raisechain
