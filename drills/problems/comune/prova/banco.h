#pragma once
// Test support for the word-problem drills: a drill form on the fakes,
// shown and active, driven through its window, and a referee that notes
// every ranking form that opens and closes it with PROSEGUI.

#include "problemi.h"

#include "frame/falsi.h"
#include "frame/unita.h"

#include <QLabel>
#include <QList>
#include <QObject>
#include <QString>
#include <QTest>
#include <QTimer>

#include <functional>
#include <optional>
#include <memory>

class QDialog;

namespace problemi::prova {

// One ranking form as the pupil saw it.
struct Classifica {
    QString risultato;    // the grade word
    QString nuovoRecord;  // "Nuovo Record!" or empty
    QString avviso;       // the drill's prompt line meanwhile
    int alto = 0;         // its top edge, pixels
    bool intestazione = false;
    double orologio = 0;  // the fake clock when it opened
    double tempo = 0;     // the series time it judged
};

class Arbitro : public QObject {
public:
    explicit Arbitro(QWidget* form);
    ~Arbitro() override;
    QList<Classifica> viste;
    // Runs on each ranking form before PROSEGUI.
    std::function<void(QDialog*)> durante;
    const frame::Modulo1* modulo = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QWidget* form_;
};

// Shows the form and waits until it is active.
void mostra(QWidget* form);
// A left click on a control (at a point of it; its centre by default),
// sent through the form's window.
void clic(QWidget* form, QWidget* w, std::optional<QPoint> punto = {});

// Whether a rectangle of h by b units fits a ratio stated in words, as in
// "Clicca sul rettangolo che ha l'altezza uguale a tre quinti della base."
// (a side, a fraction or a multiple, and the base, the height or the
// perimeter); fails the test on words it does not know.
bool rispetta(const QString& domanda, int altezza, int base);

template <class F>
struct Banco {
    frame::ServiziFinti s;
    std::unique_ptr<F> f;
    std::unique_ptr<Arbitro> arbitro;
    int righe;

    // The fake screen is schermo pixels; the bank has righe rows.
    Banco(int righe, QSize schermo) : righe(righe) {
        s.schermo.dimensione = schermo;
        f = std::make_unique<F>();
        mostra(f.get());
        f->serie()->timer()->stop();
        arbitro = std::make_unique<Arbitro>(f.get());
        arbitro->modulo = &f->serie()->m;
    }

    QWidget* w(const QString& nome) const { return frame::trova(f.get(), nome); }
    QString testo(const QString& nome) const { return frame::trova<QLabel>(f.get(), nome)->text(); }
    frame::Casella* box(const QString& nome) const { return frame::trova<frame::Casella>(f.get(), nome); }
    int domande() const { return f->serie()->m.domande; }
    int errori() const { return f->serie()->m.errori; }

    // Every draw from now takes row `riga` while it is free.
    void prossima(int riga) {
        s.caso.coda.clear();
        s.caso.predefinito = (riga + 0.5) / righe;
    }
    void pensa(double secondi = 2) { s.orologio.avanza(secondi); }
    void clic(const QString& nome) {
        pensa();
        problemi::prova::clic(f.get(), w(nome));
    }
    void via() { clic(QStringLiteral("VIA")); }
    // Types into a box and presses Enter.
    void rispondi(const QString& nome, const QString& t) {
        pensa();
        frame::Casella* b = box(nome);
        QVERIFY2(b->isVisible() && b->isEnabled(), qPrintable(nome));
        b->setFocus();
        b->clear();
        QTest::keyClicks(b, t);
        QTest::keyClick(b, Qt::Key_Return);
    }
};

}  // namespace problemi::prova
