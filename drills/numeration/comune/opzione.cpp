#include "opzione.h"

#include "frame/unita.h"

namespace numerazione {

namespace {
// The whole place of the option answers a click, not only its circle and text.
class Opzione : public QRadioButton {
public:
    using QRadioButton::QRadioButton;
protected:
    bool hitButton(const QPoint& p) const override { return rect().contains(p); }
};
}  // namespace

void costruisciOpzioni(QWidget* form, std::span<const frame::Controllo> righe) {
    for (const frame::Controllo& c : righe) {
        QWidget* padre = c.padre ? frame::trova(form, QString::fromUtf8(c.padre)) : form;
        auto* o = new Opzione(QString::fromUtf8(c.testo), padre);
        o->setObjectName(QString::fromUtf8(c.nome));
        const QRectF g(c.x, c.y, c.l, c.a);
        // the design place and size the scaling registry reads
        o->setProperty("palestraTwips", g);
        o->setProperty("palestraPunti", c.font.punti);
        o->setFont(frame::carattere(QString::fromLatin1(c.font.famiglia), c.font.punti, c.font.grassetto));
        frame::impostaColoreTesto(o, c.testoColore);
        if (c.sfondo) frame::impostaSfondo(o, *c.sfondo);
        o->setGeometry(frame::rettangoloPx(g));
        o->setVisible(c.visibile);
    }
}

}  // namespace numerazione
