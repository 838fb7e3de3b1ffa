#pragma once
// Step boxes: the answer boxes of a fraction drill's chain. A box opens
// (colour, emptied, enabled, shown, focused), is judged on Enter, and is
// accepted (the form's green, disabled, keeping the text as typed) or
// emptied and focused again after a wrong answer.
//
//   frazioni::suInvio(Text5[i], [this, i] { Text5_KeyPress(i); });
//   switch (frazioni::giudicaTesto(Text5[i]->text(), cella(tabellaMoltiplicazioni, riga, i))) {
//   case Esito::Nessuno: return;                                         // no answer: nothing happens
//   case Esito::Sbagliato: serie->flashsbagliato(); riprova(Text5[i]); return;
//   case Esito::Giusto: accetta(Text5[i]); serie->flashbravo(); apri(Text5[i + 1]); ...
//   }

#include <QLineEdit>
#include <QString>

#include <functional>

namespace frame {
class Casella;
class SerieDomande;
}

namespace frazioni {

enum class Esito {
    Nessuno,    // an empty or blank box: no answer, nothing counts
    Giusto,
    Sbagliato,
};

// The text without its leading and trailing blanks, compared character for
// character with the table's cell (" 12 " is right for "12", "012",
// "12,0" and "uno" are wrong). An empty cell is never right. An empty or
// blank text is no answer.
Esito giudicaTesto(const QString& scritto, const QString& cella);

// The whole text must read as a whole number (blanks around it allowed, a
// comma reads as a decimal point) equal to the whole number atteso, read
// exactly: "03", " 3 " and "3,0" are right for 3; "3,5",
// "3.00000000000000001", letters, and a number too large are wrong. An
// empty or blank text is no answer.
Esito giudicaNumero(const QString& scritto, qint64 atteso);

// Enter (and only Enter) in the box runs invio; every other key is left to
// the box as typed.
void suInvio(frame::Casella* c, std::function<void()> invio);

// The back colour of a box: a design &H00BBGGRR& value, or the system's
// window background (&H80000005&).
void coloreBox(QLineEdit* c, quint32 bbggrr);
void coloreFinestra(QLineEdit* c);

// Opens a box for an answer: given colour, emptied, enabled, shown, focused.
void apri(QLineEdit* c, quint32 bbggrr);
void apriFinestra(QLineEdit* c);  // the same with the window background colour

// A right answer: the form's green (&H00C0FFC0&), disabled, text kept.
void accetta(QLineEdit* c);

// After a wrong answer: emptied and focused again.
void riprova(QLineEdit* c);

// The common ending of a judged Enter: true only for a right answer; a
// wrong one gets the error feedback (flashsbagliato), then the box is
// emptied and focused again; no answer does nothing.
//   if (!frazioni::giusta(serie, Text1, frazioni::giudicaTesto(Text1->text(), cella(...)))) return;
bool giusta(frame::SerieDomande* serie, QLineEdit* c, Esito e);

// No box is open: the focus leaves the form's buttons, so that Enter
// cannot press one ("FINE", "CLASSIFICA"), now or when the form is active
// again after a modal form.
void togliFuoco(QWidget* form);

}  // namespace frazioni
