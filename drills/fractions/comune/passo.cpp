/*
 * Judges a typed answer as none, right or wrong, and moves an answer box through its states:
 * opened, accepted, or emptied for another try. Judging reads only the text. The box functions
 * change only colour, text, enabled state, visibility and focus, so each drill chains them in its
 * own order after an Enter.
 */
#include "passo.h"

#include "disegno.h"

#include "frame/modulo.h"
#include "frame/risposte.h"
#include "frame/serie.h"

#include <QApplication>

namespace frazioni {

Esito giudicaTesto(const QString& scritto, const QString& cella) {
    if (frame::risposte::vuota(scritto)) return Esito::Nessuno;
    const QString s = frame::risposte::testo(scritto);
    // The empty-cell check keeps a blank table cell from ever matching, even when the trimmed text
    // is also empty.
    return !cella.isEmpty() && s == cella ? Esito::Giusto : Esito::Sbagliato;
}

Esito giudicaNumero(const QString& scritto, qint64 atteso) {
    if (frame::risposte::vuota(scritto)) return Esito::Nessuno;
    const std::optional<frame::risposte::Decimale> v = frame::risposte::decimaleIntero(scritto);
    return v && *v == frame::risposte::Decimale::da(atteso) ? Esito::Giusto : Esito::Sbagliato;
}

void suInvio(frame::Casella* c, std::function<void()> invio) {
    c->tastoPremuto = [invio = std::move(invio)](int carattere) {
        // Character 13 is the carriage return that Enter produces. Returning true marks the key as
        // handled; false leaves it to the box.
        if (carattere != 13) return false;
        invio();
        return true;
    };
}

void coloreBox(QLineEdit* c, quint32 bbggrr) { frame::impostaSfondo(c, bbggrr); }

void coloreFinestra(QLineEdit* c) {
    QPalette p = c->palette();
    // Takes the application palette's Base colour, undoing any colour set earlier by coloreBox.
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
