/*
 * Sets up the hooks and tables that the missing-term drills share. completa installs two hooks.
 * The load hook empties the three boxes and disables the first two. The question hook draws which
 * number to cover and the terms, records them in the shared Termine, writes A, B and C into their
 * labels, and shows only the covered number's box. caselle describes the three answer boxes.
 * spostati copies named rows from the engine's design to new places, then appends the drill's own
 * equation row.
 */
#include "mancante.h"

#include <algorithm>
#include <cstring>

namespace mancante {

namespace {

// Label names for A, B and C, in that order; index k - 1 picks the covered number's label,
// matching box k - 1.
const QString kEtichette[3] = {QStringLiteral("Label3"), QStringLiteral("Label5"), QStringLiteral("Label24")};

}  // namespace

void completa(motore::ProfiloEsercizio& p, const Operazione& op, const std::shared_ptr<Termine>& s) {
    p.alCarico = [](motore::FormEsercizio& f) {
        for (int i = 0; i < 3; ++i) f.casella(i)->clear();
        f.casella(0)->setEnabled(false);
        f.casella(1)->setEnabled(false);
    };
    p.ponDomanda = [op, s](motore::FormEsercizio& f) {
        // k is used as k - 1 to index three-element arrays and compared with primo and risultato,
        // so it must lie in 1 to 3.
        const int k = motore::estrai(3, 1);
        Termini t;
        // Each try is redrawn until both terms differ from the previous question's and the drill's
        // condition holds. An empty previous term counts as 0, so the first question never has A
        // or B equal to 0. For example, after 6 - 2, a try of A 6, B 3 is redrawn.
        do t = op.estrai(k);
        while (t.a == s->primoPrecedente.value_or(0) || t.b == s->secondoPrecedente.value_or(0) ||
               (op.accetta && !op.accetta(k, t)));
        // These are stored before the next draw compares against them; raiseback's answer check
        // reads attuale.
        s->primoPrecedente = t.a;
        s->secondoPrecedente = t.b;
        s->attuale = t;
        s->incognita = k;

        const qint64 c = op.risultato(t);
        const qint64 numeri[3] = {t.a, t.b, c};
        // every label gets its number, a hidden one too
        for (int i = 0; i < 3; ++i) f.scrivi(kEtichette[i], numeri[i]);
        // the covered number's box lies over its label; B's label stays
        // shown under its box
        f.etichetta(kEtichette[0])->setVisible(k != primo);
        f.etichetta(kEtichette[1])->show();
        f.etichetta(kEtichette[2])->setVisible(k != risultato);
        // Only the covered number's box is shown, for example just Text2 when k is 2.
        for (int i = 0; i < 3; ++i) f.casella(i)->setVisible(i == k - 1);
        // Box and label overlap, so the box is raised to cover the label.
        f.casella(k - 1)->raise();
        // The covered number becomes the expected answer, for example B when k is 2.
        f.stato.rispostaAttesa = static_cast<double>(numeri[k - 1]);
        return motore::Domanda{k - 1, op.suoni[k - 1]};
    };
}

std::vector<motore::CasellaRisposta> caselle(std::array<QStringList, 3> svuotaAFine,
                                             std::array<bool, 3> svuotaDopoPremio) {
    std::vector<motore::CasellaRisposta> v;
    for (int i = 0; i < 3; ++i) {
        // Boxes are named Text1 to Text3; only the first two play the wrong-answer sound.
        v.push_back({.nome = QStringLiteral("Text%1").arg(i + 1),
                     .suonoSbagliato = i < 2,
                     .svuotaDopoPremio = svuotaDopoPremio[i],
                     .svuotaAFine = svuotaAFine[i]});
    }
    return v;
}

std::vector<frame::Controllo> spostati(motore::Disegno d, std::initializer_list<Posto> posti,
                                      std::span<const frame::Controllo> riga) {
    const std::vector<frame::Controllo> disegno = motore::tabellaDisegno(d);
    std::vector<frame::Controllo> v;
    for (const Posto& p : posti) {
        // Design rows are matched by exact name.
        auto it = std::find_if(disegno.begin(), disegno.end(),
                               [&](const frame::Controllo& c) { return std::strcmp(c.nome, p.nome) == 0; });
        Q_ASSERT_X(it != disegno.end(), "spostati", p.nome);
        // A name that is not in the design stops debug builds at the assert; otherwise it is
        // skipped.
        if (it == disegno.end()) continue;
        frame::Controllo c = *it;
        c.x = p.x;
        c.y = p.y;
        // A negative width or height, the default in Posto, keeps the design's size.
        if (p.l >= 0) c.l = p.l;
        if (p.a >= 0) c.a = p.a;
        v.push_back(c);
    }
    // Moved rows come first, in the order given, followed by the drill's row.
    v.insert(v.end(), riga.begin(), riga.end());
    return v;
}

}  // namespace mancante
