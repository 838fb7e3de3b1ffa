/*
 * Holds what the three power-rule drills share: the bottom bar and the hidden OK and CANCELLA
 * buttons as control designs, and FormRegole, which builds a form from a Disegno and runs its
 * questions. VIA_Click moves to a new expression by calling the subclass's preparaEsercizio and
 * nuovoEsercizio around serie_->avvia. Enter in Text1 judges the base through giudicaBase, and
 * only a right base opens Text2, whose right answer calls VIA_Click again. chiuso_, set in
 * closeEvent, is checked after each serie_ call so that nothing touches a closed form.
 */
#include "regole.h"

#include "frame/audio.h"
#include "frame/ridimschermo.h"

#include <QCloseEvent>

#include <algorithm>

namespace regole {

using frame::Allinea;
using frame::Controllo;
using frame::Tipo;

namespace {
constexpr frame::Font kPulsanteBarra{"Arial", 21.75, true};
constexpr frame::Font kContatore{"Arial", 20.25, true};
}  // namespace

const Controllo kNascosti[2] = {
    {.nome = "Command1", .tipo = Tipo::Pulsante, .testo = "OK", .x = 9840, .y = 4200, .l = 1215, .a = 495,
     .font = {"Arial", 14.25, true}, .visibile = false},
    {.nome = "Command2", .tipo = Tipo::Pulsante, .testo = "CANCELLA", .x = 9840, .y = 4800, .l = 1695, .a = 495,
     .font = {"Arial", 14.25, true}, .visibile = false},
};

// Children carry padre "Frame1", so their positions are inside the frame. The frame's width is
// max(12075, 12000 - sinistraFrame): 12075 for 0 and 12105 for -105.
std::vector<Controllo> barra(const Barra& b) {
    std::vector<Controllo> v = {
        // to the right edge and the bottom of the 12000 x 9000 form
        {.nome = "Frame1", .tipo = Tipo::Cornice, .x = b.sinistraFrame, .y = b.alto,
         .l = std::max(12075.0, 12000 - b.sinistraFrame), .a = 9000 - b.alto,
         .sfondo = 0xFF0000},
        {.nome = "VIA", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "VIA", .x = b.sinistraVia, .y = 165,
         .l = 1455, .a = 645, .font = kPulsanteBarra},
        {.nome = "LbTempo", .padre = "Frame1", .testo = "TEMPO", .x = 1650, .y = 270, .l = 1215, .a = 375,
         .font = {"Arial", 14.25, true}, .visibile = false},
        {.nome = "LbDomande", .padre = "Frame1", .testo = "domande", .x = 3195, .y = 255, .l = 1815, .a = 480,
         .font = kContatore, .testoColore = 0x00FFFF, .allinea = Allinea::Centro},
        {.nome = "LbErrori", .padre = "Frame1", .testo = "errori", .x = 5265, .y = 255, .l = 1215, .a = 480,
         .font = kContatore, .testoColore = 0x0000FF, .allinea = Allinea::Centro},
        {.nome = "Command3", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "CLASSIFICA",
         .x = b.sinistraClassifica, .y = 180, .l = 2100, .a = 645, .font = {"MS Sans Serif", 13.5, true},
         .sfondo = 0x80FF80},
        {.nome = "FINE", .tipo = Tipo::Pulsante, .padre = "Frame1", .testo = "FINE", .x = b.sinistraFine,
         .y = b.altoFine, .l = 1785, .a = 645, .font = kPulsanteBarra},
    };
    Controllo codice = b.codice;
    codice.padre = "Frame1";
    v.push_back(codice);
    return v;
}

// Every trova below needs the controls that costruisci builds, so that call comes first.
FormRegole::FormRegole(const Disegno& d)
    : FormBase(12000, 9000, kSfondo), avvisoBase_(d.avvisoBase), premioPrima_(d.premioPrimaDellEsponente) {
    frame::costruisci(this, d.controlli);
    frame::registraForm(this, d.registrati);
    for (const QString& n : d.disattivati) frame::trova(this, n)->setEnabled(false);
    for (const QString& n : d.nascosti) frame::trova(this, n)->hide();

    text1_ = frame::trova<frame::Casella>(this, "Text1");
    text2_ = frame::trova<frame::Casella>(this, "Text2");
    text1_->tastoPremuto = [this](int c) { return Text1_KeyPress(c); };
    text2_->tastoPremuto = [this](int c) { return Text2_KeyPress(c); };
    auto* via = frame::trova<QPushButton>(this, "VIA");
    auto* fine = frame::trova<QPushButton>(this, "FINE");
    auto* classifica = frame::trova<QPushButton>(this, "Command3");
    connect(via, &QPushButton::clicked, this, &FormRegole::VIA_Click);
    connect(classifica, &QPushButton::clicked, this, &FormRegole::Command3_Click);
    frame::collegaChiusura(fine);
    // the keyboard order of the design: VIA, FINE, (OK, CANCELLA), CLASSIFICA, Text1, Text2
    QWidget* ordine[] = {via, fine, frame::trova(this, "Command1"), frame::trova(this, "Command2"), classifica,
                         text1_, text2_};
    // Links each pair in turn: (VIA, FINE), then (FINE, Command1), and so on up to (Text1, Text2).
    for (std::size_t i = 1; i < std::size(ordine); ++i) setTabOrder(ordine[i - 1], ordine[i]);

    serie_ = new frame::SerieDomande(this);
    serie_->m.primato = 200;
    etichetta("avviso")->setText(testi::avvio);
    frame::audio::suona(QStringLiteral("premivia"));
    via->setFocus();
}

frame::Etichetta* FormRegole::etichetta(const char* nome) const {
    return frame::trova<frame::Etichetta>(this, QLatin1String(nome));
}

void FormRegole::azzeratutto() {
    frame::trova(this, "Command1")->setEnabled(true);
    frame::trova(this, "Command2")->setEnabled(true);
}

// Starts the first expression and each next one, since a right exponent in Text2_KeyPress calls it
// again.
void FormRegole::VIA_Click() {
    azzeratutto();
    preparaEsercizio();
    text1_->setEnabled(true);
    frame::trova(this, "VIA")->hide();
    // If the form was closed while avvia ran, closeEvent has set chiuso_ and no widget is touched
    // after this.
    serie_->avvia(kLunghezzaSerie);
    if (chiuso_) return;
    nuovoEsercizio();
    etichetta("LbErrori")->setText(QString::number(serie_->m.errori));
    etichetta("LbDomande")->setText(QString::number(serie_->m.domande));
    frame::Etichetta* avviso = etichetta("avviso");
    // Celeste on the first call, giallo on the second, and so on alternately.
    frame::impostaSfondo(avviso, avvisoAlterno_ ? kAvvisoGiallo : kAvvisoCeleste);
    avvisoAlterno_ = !avvisoAlterno_;
    avviso->setText(avvisoBase_);
    etichetta("LbUguale")->show();
    etichetta("base")->show();
    etichetta("esponente")->hide();
    text2_->hide();
    text1_->clear();
    text1_->show();
    text1_->setFocus();
    // Last, after nuovoEsercizio has set the label texts that the placement uses.
    dispostaRiga();
}

void FormRegole::apriEsponente() {
    text2_->show();
    text2_->setEnabled(true);
    text2_->clear();
    text2_->setFocus();
    text1_->setEnabled(false);
}

// Only key code 13 is handled and any other returns false; an empty box returns true with no
// judgement.
bool FormRegole::Text1_KeyPress(int tasto) {
    if (tasto != 13) return false;
    QString testo = text1_->text();
    const Esito e = giudicaBase(testo);
    if (e == Esito::Nessuna) return true;
    // Written back before the flash, so a base that giudicaBase rewrote shows in its rewritten
    // form, right or wrong.
    text1_->setText(testo);
    if (e == Esito::Giusta) {
        etichetta("base")->hide();
        etichetta("esponente")->show();
        // With premioPrima_ false, Text2 opens before flashbravo; with it true, Text2 opens only
        // after the praise and the exponent prompt.
        if (!premioPrima_) apriEsponente();
        serie_->flashbravo();
        if (chiuso_) return true;
        etichetta("avviso")->setText(testi::esponente);
        if (premioPrima_) apriEsponente();
    } else {
        serie_->flashsbagliato();
        if (chiuso_) return true;
        text1_->clear();
        text1_->setFocus();
    }
    return true;
}

bool FormRegole::Text2_KeyPress(int tasto) {
    if (tasto != 13) return false;
    const Esito e = giudicaEsponente(text2_->text());
    if (e == Esito::Nessuna) return true;
    if (e == Esito::Giusta) {
        etichetta("esponente")->hide();
        serie_->flashbravo();
        if (chiuso_) return true;
        // Then VIA_Click hides Text2, draws the next expression and reopens Text1.
        text2_->setEnabled(false);
        VIA_Click();
    } else {
        serie_->flashsbagliato();
        if (chiuso_) return true;
        text2_->clear();
        text2_->setFocus();
    }
    return true;
}

void FormRegole::Command3_Click() {
    serie_->mostraClassifica();
    if (chiuso_) return;
    // Focus goes back to the open box: Text1 while it is enabled, otherwise Text2 once
    // apriEsponente has enabled it.
    if (!text1_->isHidden() && text1_->isEnabled())
        text1_->setFocus();
    else if (!text1_->isHidden() && text2_->isEnabled())
        text2_->setFocus();
}

void FormRegole::dispostaRiga() {
    const frame::Etichetta* uguale = etichetta("LbUguale");
    const QRect segno = apici::inchiostro(uguale);
    // The row ends two thirds of the cap height to the left of the inked "=", for example 16 for a
    // cap height of 24, and sits on the baseline of "=".
    const int spazio = QFontMetrics(uguale->font()).capHeight() * 2 / 3;
    apici::componi(riga(), segno.left() - spazio, apici::lineaBase(uguale), apici::Ancora::Destra);
}

void FormRegole::resizeEvent(QResizeEvent* e) {
    FormBase::resizeEvent(e);
    // The placement depends on the current geometry of "=", so it is redone on every resize.
    dispostaRiga();
}

void FormRegole::closeEvent(QCloseEvent* e) {
    // Set before the base handler runs, so handlers still on the stack stop at their next chiuso_
    // check.
    chiuso_ = true;
    FormBase::closeEvent(e);
}

}  // namespace regole
