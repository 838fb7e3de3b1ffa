#include "passo.h"

#include "disegno.h"

#include "frame/modulo.h"
#include "frame/risposte.h"
#include "frame/serie.h"

#include <QApplication>

namespace frazioni {

namespace {

bool haCifre(const QString& t) {
    for (QChar c : t)
        if (c >= u'0' && c <= u'9') return true;
    return false;
}

}  // namespace

Esito giudicaTesto(const QString& scritto, const QString& cella) {
    const QString s = frame::risposte::testo(scritto);
    if (haCifre(cella) ? !haCifre(s) : s.isEmpty()) return Esito::Nessuno;
    return !cella.isEmpty() && s == cella ? Esito::Giusto : Esito::Sbagliato;
}

Esito giudicaNumero(const QString& scritto, double atteso) {
    if (!haCifre(scritto)) return Esito::Nessuno;
    const std::optional<double> v = frame::risposte::numeroIntero(scritto);
    return v && interoEsatto(scritto) && frame::risposte::uguale(*v, atteso) ? Esito::Giusto : Esito::Sbagliato;
}

bool interoEsatto(const QString& scritto) {
    const std::optional<frame::risposte::Decimale> d = frame::risposte::decimaleIniziale(scritto);
    return d && (d->zero() || d->esponente >= 0);
}

void suInvio(frame::Casella* c, std::function<void()> invio) {
    c->tastoPremuto = [invio = std::move(invio)](int carattere) {
        if (carattere != 13) return false;
        invio();
        return true;
    };
}

void coloreBox(QLineEdit* c, quint32 bbggrr) { frame::impostaSfondo(c, bbggrr); }

void coloreFinestra(QLineEdit* c) {
    QPalette p = c->palette();
    p.setColor(QPalette::Base, QApplication::palette().color(QPalette::Base));
    c->setPalette(p);
}

void apri(QLineEdit* c, quint32 bbggrr) {
    coloreBox(c, bbggrr);
    c->clear();
    c->setEnabled(true);
    c->show();
    c->setFocus();
}

void apriFinestra(QLineEdit* c) {
    coloreFinestra(c);
    c->clear();
    c->setEnabled(true);
    c->show();
    c->setFocus();
}

void accetta(QLineEdit* c) {
    coloreBox(c, colori::form);
    c->setEnabled(false);
}

void riprova(QLineEdit* c) {
    c->clear();
    c->setFocus();
}

bool giusta(frame::SerieDomande* serie, QLineEdit* c, Esito e) {
    if (e == Esito::Sbagliato) {
        serie->flashsbagliato();
        riprova(c);
    }
    return e == Esito::Giusto;
}

void togliFuoco(QWidget* form) {
    // The form itself holds the focus. A form left with no focus at all
    // would hand it, when active again (after the ranking form), to its
    // first control that takes one: "CLASSIFICA".
    form->window()->setFocus();
}

}  // namespace frazioni
