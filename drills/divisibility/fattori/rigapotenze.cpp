/*
 * Drives one row of answer boxes. The constructor binds Enter in every box to invio, which judges
 * the text against attesi.cella. A wrong answer reopens the same box; a right one locks it, shows
 * signs and opens the next box. ultimaCasella records progress for prodottoFinora and
 * chiudiAperta, and dopoGiusta lets the form react.
 */
#include "rigapotenze.h"

#include "frame/risposte.h"
#include "frame/serie.h"

namespace fattori {

RigaPotenze::RigaPotenze(frame::SerieDomande* serie, std::vector<frame::Casella*> caselle,
                         std::vector<QWidget*> segni, VariantiRiga v)
    : serie_(serie), caselle_(std::move(caselle)), segni_(std::move(segni)), v_(v) {
    for (int i = 1; i <= numeroCaselle(); ++i)
        casella(i)->tastoPremuto = [this, i](int c) {
            // Only key code 13 is taken as Enter; any other key returns false and is left to the
            // box.
            if (c != 13) return false;
            invio(i);
            return true;
        };
}

void RigaPotenze::invio(int i) {
    frame::Casella* b = casella(i);
    QString t = b->text();
    if (frame::risposte::vuota(t)) return;  // no answer
    const std::optional<frame::risposte::Decimale> v = frame::risposte::decimaleIntero(t);
    if (v_.zeroSvuotato && v && v->zero()) {
        b->clear();
        t.clear();
    }
    const int atteso = attesi.cella(i);
    // The comparison is on text, so "02", "+2" or "2,0" are wrong although worth 2. An atteso of 0
    // means no box is right there.
    if (atteso == 0 || t != QString::number(atteso)) {
        serie_->flashsbagliato();
        apri(i);
        return;
    }
    const bool cancella = i > 1 && atteso == 1;
    if (cancella && v_.cancellaPrimaDelPremio) b->clear();
    serie_->flashbravo();
    if (cancella && !v_.cancellaPrimaDelPremio) b->clear();
    b->setEnabled(false);
    ultimaCasella = i;
    const bool completa =
        i == numeroCaselle() || (v_.finisceConUltima && i % 2 == 0 && attesi.cella(i + 1) == 0);
    const auto segno = [this](int k) {
        if (k >= 1 && k <= static_cast<int>(segni_.size())) segni_[static_cast<std::size_t>(k - 1)]->setVisible(true);
    };
    // Base box 3 gives k=1, the sign after power 1; base box 1 gives k=0, which the range check in
    // segno ignores.
    if (v_.segnoDopoBase && i % 2 == 1) segno((i - 1) / 2);
    if (!completa) {
        if (!v_.segnoDopoBase && i % 2 == 0) segno(i / 2);
        apri(i + 1);
    }
    if (dopoGiusta) dopoGiusta(i, completa);
}

void RigaPotenze::azzera() {
    for (frame::Casella* b : caselle_) {
        b->clear();
        b->setEnabled(false);
        b->setVisible(false);
    }
    for (QWidget* s : segni_) s->setVisible(false);
}

void RigaPotenze::apri(int i) {
    frame::Casella* b = casella(i);
    b->setEnabled(true);
    b->clear();
    b->setVisible(true);
    b->setFocus();
}

void RigaPotenze::chiudiAperta() {
    if (ultimaCasella < numeroCaselle()) casella(ultimaCasella + 1)->setEnabled(false);
}

}  // namespace fattori
