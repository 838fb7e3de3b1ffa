/*
 * Runs a question series on a form. SerieDomande keeps its counters in a Modulo1, writes them into
 * labels found by name, shows right and wrong feedback with pauses, and updates an elapsed-seconds
 * label once a second. When avvia finds the series length reached, classifica turns the error
 * count into a grade and opens Classificaform. This modal, frameless dialog shows the grade, a
 * tally of circles per grade and the best time of a faultless series. Its PROSEGUI button can
 * restart the series clock according to the variant.
 */
#include "serie.h"

#include "audio.h"
#include "modulo.h"
#include "piattaforma.h"
#include "risposte.h"
#include "unita.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>

#include <cmath>

namespace frame {

// Rows run from grade 5 down to 1, so index 5 - grade selects a row; contaGiudizi and kAltiForme
// use the same index.
const std::array<Giudizio, 5> tabellaGiudizi = {{
    {5, "ottimo!!!", 0x00FFFF, "ShOttimo", "LbOttimo", "OTTIMO"},
    {4, "distinto!! ", 0x00C000, "ShDistinto", "LbDistinto", "DISTINTO"},
    {3, "buono!", 0x80FF80, "ShBuono", "LbBuono", "BUONO"},
    {2, "sufficiente", 0xFFFFC0, "ShSufficiente", "LbSufficiente", "SUFFICIENTE"},
    {1, "esercitati!", 0x8080FF, "ShOccorre", "LbOccorre", "OCCORRE ESERCITARSI"},
}};

// 0 errors give 5, 1 gives 4, 2 gives 3, 3 gives 2, and 4 or more give 1. Negative counts also
// give 5.
int votoPerErrori(qint64 errori) {
    if (errori <= 0) return 5;
    if (errori >= 4) return 1;
    return 5 - static_cast<int>(errori);
}

namespace {

// A label the form lacks is skipped without notice. The cast makes an Etichetta receive the call
// through its own class, so a setText it declares runs, since QLabel's is not virtual.
void scrivi(QWidget* form, const QString& nome, const QString& testo) {
    if (auto* l = form->findChild<QLabel*>(nome)) {
        if (auto* e = qobject_cast<Etichetta*>(l))
            e->setText(testo);
        else
            l->setText(testo);
    }
}

void sfondoForm(QWidget* form, quint32 c) {
    if (auto* f = qobject_cast<FormBase*>(form))
        f->coloreSfondo(c);
    else
        impostaSfondo(form, c);
}

}  // namespace

// The form owns both this object and the timer. The timer starts at construction, before avvia
// sets inizioSerie.
SerieDomande::SerieDomande(QWidget* form, VariantiSerie v)
    : QObject(form), varianti(std::move(v)), form_(form), timer_(new QTimer(form)) {
    timer_->setObjectName(QStringLiteral("Timer1"));
    timer_->setInterval(1000);
    connect(timer_, &QTimer::timeout, this, &SerieDomande::tick);
    timer_->start();
}

void SerieDomande::mostraContatori() {
    scrivi(form_, varianti.etichettaDomande, QString::number(m.domande));
    scrivi(form_, QStringLiteral("LbErrori"), QString::number(m.errori));
}

void SerieDomande::flashbravo() {
    scrivi(form_, QStringLiteral("gratifica"), QStringLiteral("BENE!!"));
    audio::suonaPremio(QStringLiteral("esatto"));
    // The pause paints the message before it waits. The counter moves only after the message is
    // cleared; the error count stays as it is.
    pausa(1.0);
    scrivi(form_, QStringLiteral("gratifica"), QString());
    ++m.domande;
    scrivi(form_, varianti.etichettaDomande, QString::number(m.domande));
}

void SerieDomande::flashsbagliato() {
    scrivi(form_, QStringLiteral("gratifica"), QStringLiteral("NO RIPROVA"));
    audio::suona(QStringLiteral("sbagliato1"));
    // The form stays orange for the variant's pause and then goes back to light green. A wrong
    // answer counts both as a question and as an error.
    sfondoForm(form_, colori::arancioChiaro);
    pausa(varianti.pausaErrore);
    scrivi(form_, QStringLiteral("gratifica"), QString());
    sfondoForm(form_, colori::verdeChiaro);
    ++m.domande;
    ++m.errori;
    mostraContatori();
}

void SerieDomande::classifica(qint32 errori) {
    m.giudizio = votoPerErrori(errori);
    apriClassifica();
}

void SerieDomande::mostraClassifica() {
    // 7 lies outside 1..5, so the dialog shows no grade, adds no circle, sets no record, and
    // PROSEGUI leaves the clock alone.
    m.giudizio = 7;
    apriClassifica();
}

void SerieDomande::apriClassifica() {
    // The dialog never opens once the program is closing. exec blocks until it closes, and only
    // then is classificaChiusa emitted.
    if (inChiusura()) return;
    Classificaform f(m, varianti, form_);
    // This runs after the constructor has centred the dialog on the form, so only the vertical
    // position is replaced.
    if (varianti.altoClassifica) f.move(f.x(), px(*varianti.altoClassifica));
    f.exec();
    emit classificaChiusa();
}

void SerieDomande::avvia(int lunghezzaSerie) {
    // Only the first call starts the clock. At the series end the grade is taken from the current
    // error count before the counters are reset and shown again.
    if (!m.serieAvviata) {
        m.inizioSerie = orologio();
        m.serieAvviata = true;
    }
    if (m.domande >= lunghezzaSerie) {
        classifica(m.errori);
        m.domande = 0;
        m.errori = 0;
        mostraContatori();
    }
}

void SerieDomande::tick() {
    // Whole seconds, rounded down.
    scrivi(form_, QStringLiteral("LbTempo"),
           QString::number(static_cast<qint64>(std::floor(orologio() - m.inizioSerie))));
}

// The ranking form.

namespace {

// The grade labels have no x: the constructor right-aligns each one to kDestraEtichette after it
// has sized to its text.
const Controllo kClassifica[] = {
    {.nome = "Shape1", .tipo = Tipo::Forma, .x = 45, .y = 225, .l = 7545, .a = 6375,
     .bordoColore = 0xFF0000, .bordoSpessore = 10},
    {.nome = "Label1", .testo = "livello raggiunto nell'ultima serie di domande", .x = 300, .y = 420,
     .l = 7065, .a = 300, .font = {"Arial", 10, true}, .allinea = Allinea::Centro, .visibile = false},
    {.nome = "Image1", .tipo = Tipo::Immagine, .x = 855, .y = 585, .l = 1515, .a = 1215, .visibile = false},
    {.nome = "RISULTATO", .x = 2970, .y = 810, .font = {"Arial", 36, true}, .sfondo = 0xC0C0C0,
     .adatta = true},
    {.nome = "LbNuovoRecord", .x = 180, .y = 1890, .font = {"Arial", 20.25, true}, .testoColore = 0x0000FF,
     .adatta = true},
    {.nome = "LbTrecord", .x = 3600, .y = 1960, .l = 3800, .a = 400, .font = {"Arial", 14.25, true},
     .testoColore = 0x0000FF, .allinea = Allinea::Destra},
    {.nome = "LbOttimo", .testo = "OTTIMO", .y = 2496, .a = 348, .font = {"Arial", 14.25, true},
     .sfondo = 0x00FFFF, .allinea = Allinea::Destra, .adatta = true},
    {.nome = "LbDistinto", .testo = "DISTINTO", .y = 3024, .a = 348, .font = {"Arial", 13.5, true},
     .sfondo = 0x00C000, .allinea = Allinea::Destra, .adatta = true},
    {.nome = "LbBuono", .testo = "BUONO", .y = 3504, .a = 348, .font = {"Arial", 13.5, true},
     .sfondo = 0x80FF80, .allinea = Allinea::Destra, .adatta = true},
    {.nome = "LbSufficiente", .testo = "SUFFICIENTE", .y = 3984, .a = 348, .font = {"Arial", 13.5, true},
     .sfondo = 0xFFFFC0, .allinea = Allinea::Destra, .adatta = true},
    {.nome = "LbOccorre", .testo = "OCCORRE ESERCITARSI", .y = 4512, .a = 348,
     .font = {"Arial", 13.5, true}, .sfondo = 0x8080FF, .allinea = Allinea::Destra, .adatta = true},
    {.nome = "Command1", .tipo = Tipo::Pulsante, .testo = "PROSEGUI", .x = 540, .y = 5490, .l = 6156,
     .a = 876, .font = {"MS Sans Serif", 18, true}},
};

constexpr double kLarghezza = 7665, kAltezza = 6690;
constexpr double kDestraEtichette = 4284;
// The top of each grade's row of circles, in the order of tabellaGiudizi.
const double kAltiForme[5] = {2600, 3100, 3600, 4100, 4600};

}  // namespace

Classificaform::Classificaform(Modulo1& m, const VariantiSerie& v, QWidget* padre)
    : QDialog(padre, Qt::Dialog | Qt::FramelessWindowHint), m_(m), v_(v) {
    setObjectName(QStringLiteral("classificaform"));
    setModal(true);
    impostaSfondo(this, 0xC0C0C0);
    setFixedSize(px(kLarghezza), px(kAltezza));
    costruisci(this, kClassifica);

    // the five rows of ten circles
    for (int g = 0; g < 5; ++g) {
        for (int k = 1; k <= 10; ++k) {
            auto* f = new Forma(this);
            // Names such as ShOttimo_3 let the grade step below find each circle again. With k =
            // 10 the circle spans 6525..6720, inside kLarghezza.
            f->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(tabellaGiudizi[g].forme)).arg(k));
            f->sagoma = Sagoma::Cerchio;
            f->riempimento = f->bordo = colore(tabellaGiudizi[g].colore);
            f->setGeometry(rettangoloPx(QRectF(4500 + 225 * (k - 1), kAltiForme[g], 195, 195)));
        }
        auto* l = trova<Etichetta>(this, QLatin1String(tabellaGiudizi[g].etichetta));
        l->move(px(kDestraEtichette) - l->width(), l->y());
    }
    auto* risultato = trova<Etichetta>(this, QStringLiteral("RISULTATO"));
    auto* nuovo = trova<Etichetta>(this, QStringLiteral("LbNuovoRecord"));
    auto* tempo = trova<QLabel>(this, QStringLiteral("LbTrecord"));
    trova(this, QStringLiteral("Label1"))->setVisible(v.intestazione);

    // the grade of the series
    const bool conVoto = m.giudizio >= 1 && m.giudizio <= 5;
    if (conVoto) {
        const Giudizio& g = tabellaGiudizi[5 - m.giudizio];
        risultato->setText(QString::fromUtf8(g.parola));
        impostaSfondo(risultato, g.colore);
        qint32& conta = m.contaGiudizi[5 - m.giudizio];
        // Each row has only ten circles, so the count stops at 10.
        conta = std::min(conta + 1, 10);
    }
    for (int g = 0; g < 5; ++g)
        for (int k = 1; k <= 10; ++k)
            trova(this, QStringLiteral("%1_%2").arg(QLatin1String(tabellaGiudizi[g].forme)).arg(k))
                ->setVisible(k <= m.contaGiudizi[g]);

    // the best time of a faultless series
    nuovo->setText(QString());
    // to the millisecond, free of the clock's rounding noise
    const double t = std::round((orologio() - m.inizioSerie) * 1000) / 1000;
    if (m.giudizio == 5 && t < m.primato) {
        trova(this, QStringLiteral("Image1"))->setVisible(true);
        nuovo->setText(QStringLiteral("Nuovo Record!"));
        m.primato = std::floor(t * 10) / 10;
    }
    tempo->setText(risposte::decimale(m.primato) + QStringLiteral("  secondi"));
    tempo->setVisible(m.primato != 200);

    // the blinking grade word
    auto* lampeggio = new QTimer(this);
    lampeggio->setObjectName(QStringLiteral("Timer1"));
    int intervallo = 300;
    // Grade 5 blinks every 200 ms and grade 1 every 1000 ms. Without a grade the variant's own
    // interval applies, and variants without lampeggioPerVoto always use 300.
    if (v.lampeggioPerVoto) intervallo = conVoto ? 200 * (6 - m.giudizio) : v.lampeggioSoloClassifica;
    lampeggio->setInterval(intervallo);
    // With the label as context, the connection ends together with the label.
    connect(lampeggio, &QTimer::timeout, risultato, [risultato] { risultato->setVisible(!risultato->isVisible()); });
    lampeggio->start();

    auto* prosegui = trova<QPushButton>(this, QStringLiteral("Command1"));
    connect(prosegui, &QPushButton::clicked, this, &Classificaform::prosegui);
    prosegui->setFocus();

    if (padre) {
        const QRect p = padre->geometry();
        // Centred on the parent's geometry; apriClassifica may then move it vertically.
        move(p.x() + (p.width() - width()) / 2, p.y() + (p.height() - height()) / 2);
    }
}

void Classificaform::prosegui() {
    // only the form shown at a series' end restarts the series clock
    if (m_.giudizio != 7) {
        // RiavviaArrotondato starts the clock at a whole second; any other variant leaves
        // inizioSerie as it is.
        if (v_.prosegui == Prosegui::RiavviaOrologio)
            m_.inizioSerie = orologio();
        else if (v_.prosegui == Prosegui::RiavviaArrotondato)
            m_.inizioSerie = std::round(orologio());
    }
    accept();
}

void Classificaform::reject() {
    // Escape and other rejects are ignored except while the program is closing, so the dialog
    // leaves only through PROSEGUI.
    if (inChiusura()) QDialog::reject();
}

void Classificaform::closeEvent(QCloseEvent* e) {
    // PROSEGUI hides the form without a close event: this one comes from
    // the window manager or the session
    if (!inChiusura()) chiudiProgramma();
    QDialog::closeEvent(e);
}

void preparaChiusura(QAbstractButton* b) {
    sempreAttivo(b);
    // only a click ends the program: the keyboard never lands on the close
    // button, so no Enter or blank meant for the drill can press it
    b->setFocusPolicy(Qt::NoFocus);
}

void collegaChiusura(QAbstractButton* b) {
    preparaChiusura(b);
    // collegaChiusura also runs preparaChiusura, so the button stays clickable during pauses and
    // never takes the focus.
    QObject::connect(b, &QAbstractButton::clicked, b, [] { chiudiProgramma(); });
}

}  // namespace frame
