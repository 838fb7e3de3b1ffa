/*
 * Builds Qt widgets from design tables and supplies the widget kinds those tables name. For each
 * row, padreDi finds the container by objectName, nuovo makes the widget of the row's kind, and
 * applica sets name, font, colours and geometry. applica also stores the design rectangle in twips
 * and the point size as dynamic properties, which geometriaDesign and carattereDesign read back
 * later. The kTinta property set by impostaSfondo switches a Pulsante to its own flat drawing.
 * Lightweight widgets restack themselves under windowed siblings when they are created.
 * mostraPienoSchermo and chiudiProgramma use the shared closing flag so that closing the main form
 * ends the program.
 */
#include "modulo.h"

#include "piattaforma.h"
#include "ridimschermo.h"
#include "unita.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QtMath>

namespace frame {

namespace {
// Dynamic property names kept on widgets: the design rectangle in twips, the design point size,
// the mark for flat coloured buttons and the lightweight mark. The readers below look them up by
// these exact strings.
const char* const kTwips = "palestraTwips";
const char* const kPunti = "palestraPunti";
const char* const kTinta = "palestraTinta";
const char* const kLeggero = "palestraLeggero";

// Only text boxes centre vertically; labels sit at the top. Sinistra, and any other value, falls
// to AlignLeft.
Qt::Alignment allineamento(Allinea a, bool centroVerticale) {
    Qt::Alignment v = centroVerticale ? Qt::AlignVCenter : Qt::AlignTop;
    switch (a) {
    case Allinea::Centro: return Qt::AlignHCenter | v;
    case Allinea::Destra: return Qt::AlignRight | v;
    default: return Qt::AlignLeft | v;
    }
}
}  // namespace

// The mark is set first, so the loop skips earlier lightweight siblings and stops at the first
// sibling that is not a window. children() follows stacking order, so that sibling is the lowest
// windowed one. Example: [label1, box1] plus a new label2 becomes [label1, label2, box1], so
// labels stay in build order and stay under every box. If there is no windowed sibling, the widget
// stays on top where it was created.
void rendiLeggero(QWidget* w) {
    w->setProperty(kLeggero, true);
    QWidget* padre = w->parentWidget();
    if (!padre) return;
    // just beneath the lowest windowed sibling
    for (QObject* o : padre->children()) {
        auto* s = qobject_cast<QWidget*>(o);
        if (s && s != w && !s->isWindow() && !leggero(s)) {
            w->stackUnder(s);
            return;
        }
    }
}

// A widget never marked has no property, and an invalid QVariant converts to false.
bool leggero(const QWidget* w) { return w->property(kLeggero).toBool(); }

Etichetta::Etichetta(QWidget* padre) : QLabel(padre) { rendiLeggero(this); }

// This hides QLabel::setText rather than overriding it, so only calls made through an Etichetta
// pointer refit the label.
void Etichetta::setText(const QString& t) {
    QLabel::setText(t);
    if (adatta_) adattaAlTesto();
}

// A fitted label grows on one line, so word wrap goes off while fitting is on.
void Etichetta::setAdatta(bool a) {
    adatta_ = a;
    setWordWrap(!a);
    if (a) adattaAlTesto();
}

// fm.size with no flags measures the text without wrapping, keeping its newlines. Twice the frame
// width plus margin is added on each axis, and 2 more pixels of width when there is text. Example:
// text 40×13 px, frame 1, margin 0 gives m = 2 and a size of 44×15. Empty text keeps one line's
// height.
void Etichetta::adattaAlTesto() {
    const QFontMetrics fm(font());
    const int m = 2 * (frameWidth() + margin());
    QSize s;
    if (text().isEmpty())
        s = QSize(0, fm.height());
    else
        s = fm.size(0, text());
    resize(s.width() + m + (text().isEmpty() ? 0 : 2), s.height() + m);
}

// A font set later by applica or by the program resizes a fitted label.
void Etichetta::changeEvent(QEvent* e) {
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange && adatta_) adattaAlTesto();
}

// Enter and the blank press the button at once: a click delivered later
// could land inside a pause that starts meanwhile.
void Pulsante::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space) {
        e->accept();
        // An auto-repeated key is accepted but ignored, so holding Enter or the blank presses the
        // button only once.
        if (!e->isAutoRepeat()) click();
        return;
    }
    QPushButton::keyPressEvent(e);
}

// The press already clicked, so the release of the blank is swallowed instead of going to
// QPushButton's own space handling.
void Pulsante::keyReleaseEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Space) {
        e->accept();  // pressed already
        return;
    }
    QPushButton::keyReleaseEvent(e);
}

// True once impostaSfondo has given this button a back colour.
bool Pulsante::tinta() const { return property(kTinta).toBool(); }

void Pulsante::setACapo(bool a) {
    aCapo_ = a;
    update();
}

// A plain button keeps the style's drawing. A coloured button draws its bevel by hand. A wrapping
// button lets the style draw the frame with the text cleared. Both then draw the caption
// themselves so it can wrap. A checked button is drawn as pressed.
void Pulsante::paintEvent(QPaintEvent* e) {
    if (!tinta() && !aCapo_) {
        QPushButton::paintEvent(e);
        return;
    }
    QStylePainter p(this);
    QStyleOptionButton o;
    initStyleOption(&o);
    const bool giu = isDown() || isChecked();
    if (tinta()) {
        // flat in its colour, with a raised edge (sunken while pressed)
        const QRect r = rect();
        p.fillRect(r, palette().color(QPalette::Button));
        // Light top and left edges, a dark bottom and right edge, and a grey inner shadow line.
        // Pressing swaps light and dark so the button looks sunken.
        const QColor chiaro(255, 255, 255), scuro(64, 64, 64), medio(128, 128, 128);
        p.setPen(giu ? scuro : chiaro);
        p.drawLine(r.topLeft(), r.topRight() - QPoint(1, 0));
        p.drawLine(r.topLeft(), r.bottomLeft() - QPoint(0, 1));
        p.setPen(giu ? chiaro : scuro);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(giu ? chiaro : medio);
        p.drawLine(r.bottomLeft() + QPoint(1, -1), r.bottomRight() + QPoint(-1, -1));
        p.drawLine(r.topRight() + QPoint(-1, 1), r.bottomRight() + QPoint(-1, -1));
        if (hasFocus()) {
            p.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
            p.drawRect(r.adjusted(4, 4, -5, -5));
        }
    } else {
        // The caption is cleared so the style draws only the button face; the text is drawn below
        // with wrapping.
        o.text.clear();
        p.drawControl(QStyle::CE_PushButton, o);
    }
    p.setFont(font());
    p.setPen(isEnabled() ? palette().color(QPalette::ButtonText) : QColor(128, 128, 128));
    // The side margin is half the style's button margin plus one pixel: a margin of 6 gives 4
    // pixels on each side.
    const int m = style()->pixelMetric(QStyle::PM_ButtonMargin, &o, this) / 2 + 1;
    // A pressed coloured button shifts its caption one pixel right and down; a style-drawn button
    // does not.
    const int spinta = tinta() && giu ? 1 : 0;
    p.drawText(rect().adjusted(m, 0, -m, 0).translated(spinta, spinta),
               Qt::AlignCenter | (aCapo_ ? Qt::TextWordWrap : 0), text());
}

// Enter becomes 13, and any other key gives the first character of its text. Keys with no text,
// such as arrows or Shift, give 0 and never reach tastoPremuto.
void Casella::keyPressEvent(QKeyEvent* e) {
    int c = 0;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
        c = 13;
    else if (!e->text().isEmpty())
        c = e->text().at(0).unicode();
    // The handler sees the key before the line edit and can eat it. An unhandled Enter is still
    // swallowed below.
    if (c && tastoPremuto && tastoPremuto(c)) {
        e->accept();
        return;
    }
    if (c == 13) {
        e->accept();  // a box takes no default-button Enter
        return;
    }
    QLineEdit::keyPressEvent(e);
}

// The release handler runs after the base class, for every key, and gets the Qt key code rather
// than a character.
void Casella::keyReleaseEvent(QKeyEvent* e) {
    QLineEdit::keyReleaseEvent(e);
    if (tastoRilasciato) tastoRilasciato(e->key());
}

// With a title, the frame starts half a font height down, so its line runs through the caption's
// middle. Example: a font height of 14 puts the top line at y = 7. Without a title the frame
// starts at the top.
void Cornice::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFontMetrics fm(font());
    const QString t = title();
    const int alto = t.isEmpty() ? 0 : fm.height() / 2;
    // an etched line: dark, with a light one beside it
    const QRect r = rect().adjusted(0, alto, -2, -2);
    p.setPen(palette().color(QPalette::Dark));
    p.drawRect(r);
    p.setPen(palette().color(QPalette::Light));
    p.drawRect(r.translated(1, 1));
    if (t.isEmpty()) return;
    // The caption box starts one average character in and is one average character wider than the
    // text. It is filled with the window colour so it covers the line beneath.
    const QRect testo(fm.averageCharWidth(), 0, fm.horizontalAdvance(t) + fm.averageCharWidth(), fm.height());
    p.fillRect(testo, palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(testo, Qt::AlignCenter, t);
}

// Mouse events go through to whatever lies beneath, so a shape never takes a click.
Forma::Forma(QWidget* padre) : QWidget(padre) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    rendiLeggero(this);
}

Immagine::Immagine(QWidget* padre) : QWidget(padre) { rendiLeggero(this); }

// The rectangle is inset by half the pen width so the stroke stays inside the widget. A circle
// takes the shorter side and is centred; Ellisse fills the inset rectangle. Example: 100×60 with
// pen 2 gives 98×58, and a circle 58 across.
void Forma::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal mezzo = spessore / 2.0;
    QRectF r = QRectF(rect()).adjusted(mezzo, mezzo, -mezzo, -mezzo);
    if (sagoma == Sagoma::Cerchio) {
        const qreal d = std::min(r.width(), r.height());
        r = QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d);
    }
    // A thickness of zero draws no outline, and an invalid fill colour leaves the inside empty.
    p.setPen(spessore > 0 ? QPen(bordo, spessore) : QPen(Qt::NoPen));
    p.setBrush(riempimento.isValid() ? QBrush(riempimento) : QBrush(Qt::NoBrush));
    if (sagoma == Sagoma::Rettangolo)
        p.drawRect(r);
    else
        p.drawEllipse(r);
}

// Ten points alternate between an outer radius R (48% of the shorter side) and an inner radius of
// 45% of R. They start straight up and step 36 degrees. Example: 100×80 gives R = 38.4 and r =
// 17.28. The pen is R/20 wide, but at least 1.
void Immagine::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = QRectF(rect()).center();
    const qreal R = std::min(width(), height()) * 0.48, r = R * 0.45;
    QPainterPath stella;
    for (int i = 0; i < 10; ++i) {
        const qreal ang = -M_PI / 2 + i * M_PI / 5;
        const QPointF pt = c + QPointF(std::cos(ang), std::sin(ang)) * (i % 2 ? r : R);
        i ? stella.lineTo(pt) : stella.moveTo(pt);
    }
    stella.closeSubpath();
    p.setPen(QPen(QColor(160, 110, 0), std::max(1.0, R / 20)));
    p.setBrush(QColor(255, 200, 0));
    p.drawPath(stella);
}

// The design size is stored as a twips rectangle at the origin, so geometriaDesign works on the
// form too. The pixel size comes from px.
FormBase::FormBase(double l, double a, quint32 s, QWidget* padre)
    : QWidget(padre), larghezza_(l), altezza_(a) {
    setProperty(kTwips, QRectF(0, 0, l, a));
    resize(px(l), px(a));
    coloreSfondo(s);
}

void FormBase::coloreSfondo(quint32 v) { impostaSfondo(this, v); }

QColor FormBase::sfondo() const { return palette().color(QPalette::Window); }

// Only a form carrying the palestraRegistrante property reacts to a resize.
void FormBase::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    if (property("palestraRegistrante").toBool()) riadatta();
}

void impostaSfondo(QWidget* w, quint32 v) {
    QPalette p = w->palette();
    const QColor c = colore(v);
    // only the widget's own role, so a form's colour does not pass to the
    // buttons and boxes on it
    p.setColor(QPalette::Window, c);
    // Buttons paint with the Button role, so they get the colour as well, and a Pulsante is marked
    // to draw itself flat. Line edits and scroll areas paint their inside with Base.
    if (qobject_cast<QAbstractButton*>(w)) p.setColor(QPalette::Button, c);
    if (qobject_cast<Pulsante*>(w)) w->setProperty(kTinta, true);
    if (qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractScrollArea*>(w)) p.setColor(QPalette::Base, c);
    w->setPalette(p);
    // Auto-fill paints the Window colour behind the widget. Without a back colour, a label stays
    // transparent.
    w->setAutoFillBackground(true);
}

// All three text roles are set, so the colour holds whichever role the widget draws its text with.
void impostaColoreTesto(QWidget* w, quint32 v) {
    QPalette p = w->palette();
    const QColor c = colore(v);
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::ButtonText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

namespace {

// An option button or a check box whose whole place answers a click, not
// only the circle or square and the caption.
template <class Base>
class TuttoIlPosto : public Base {
public:
    using Base::Base;
protected:
    // Any point inside the rectangle counts as a hit, so a click anywhere in the control toggles
    // it.
    bool hitButton(const QPoint& p) const override { return this->rect().contains(p); }
};
using Opzione = TuttoIlPosto<QRadioButton>;
using Spunta = TuttoIlPosto<QCheckBox>;

// The widget of a row's kind, without its place, font and colours.
QWidget* nuovo(const Controllo& c, QWidget* padre) {
    // Each case returns the widget for one Tipo. The last return covers values outside the enum.
    const QString testo = QString::fromUtf8(c.testo);
    switch (c.tipo) {
    case Tipo::Etichetta: {
        auto* e = new Etichetta(padre);
        e->setAlignment(allineamento(c.allinea, false));
        e->setWordWrap(true);
        if (c.bordo) e->setFrameStyle(QFrame::Box | QFrame::Plain);
        // QLabel::setText skips the refit. Fitting is applied later by applica, once the font is
        // set.
        e->QLabel::setText(testo);
        return e;
    }
    case Tipo::Pulsante: {
        auto* b = new Pulsante(testo, padre);
        // Auto-default is off, so Enter in a dialog does not press this button as the default.
        b->setAutoDefault(false);
        return b;
    }
    case Tipo::Casella: {
        auto* t = new Casella(padre);
        t->setText(testo);
        t->setFrame(c.bordo);
        t->setAlignment(allineamento(c.allinea, true));
        return t;
    }
    case Tipo::Cornice:
        // A Cornice with no border and no caption becomes a plain QWidget. It can still be found
        // by name as a parent.
        if (c.bordo || testo.size()) return new Cornice(testo, padre);
        return new QWidget(padre);
    case Tipo::Pannello:
        return new QWidget(padre);
    case Tipo::Forma: {
        auto* f = new Forma(padre);
        f->sagoma = c.sagoma;
        // A shape is filled only when it has a back colour. Its outline uses bordoColore, or else
        // the text colour.
        if (c.sfondo) f->riempimento = colore(*c.sfondo);
        f->bordo = colore(c.bordoColore.value_or(c.testoColore));
        f->spessore = c.bordoSpessore;
        return f;
    }
    case Tipo::Immagine:
        return new Immagine(padre);
    case Tipo::Testo: {
        auto* t = new QPlainTextEdit(padre);
        t->setPlainText(testo);
        if (!c.bordo) t->setFrameStyle(QFrame::NoFrame);
        return t;
    }
    case Tipo::Lista: {
        auto* l = new QListWidget(padre);
        // Sorting uses Voce's comparison for items added through aggiungiVoci.
        l->setSortingEnabled(true);
        return l;
    }
    case Tipo::Opzione:
        return new Opzione(testo, padre);
    case Tipo::Spunta:
        return new Spunta(testo, padre);
    }
    return new QWidget(padre);
}

// Name, place, font, colours and visibility of a built row.
void applica(QWidget* w, const Controllo& c) {
    // Shapes and pictures get no font and no design point size. Shapes also skip the colour
    // setters, because nuovo has already coloured them.
    const bool conCarattere = c.tipo != Tipo::Forma && c.tipo != Tipo::Immagine;
    w->setObjectName(QString::fromUtf8(c.nome));
    const QRectF g(c.x, c.y, c.l, c.a);
    // A zero width or height stored here is resolved later by geometriaDesign from the actual
    // pixel size.
    w->setProperty(kTwips, g);
    if (conCarattere) {
        w->setProperty(kPunti, c.font.punti);
        w->setFont(carattere(QString::fromLatin1(c.font.famiglia), c.font.punti, c.font.grassetto, c.font.corsivo));
    }
    if (c.tipo != Tipo::Forma) {
        impostaColoreTesto(w, c.testoColore);
        if (c.sfondo) impostaSfondo(w, *c.sfondo);
    }
    w->setGeometry(rettangoloPx(g));
    // Fitting runs after the font is set, so the size matches the final font.
    if (c.adatta)
        if (auto* e = qobject_cast<Etichetta*>(w)) e->setAdatta(true);
    // Only hidden controls are touched; the others show with their parent.
    if (!c.visibile) w->setVisible(false);
}

// A named parent is searched among all of the form's descendants by objectName, so its row must
// come earlier in the table. A missing parent trips the assertion.
QWidget* padreDi(QWidget* form, const Controllo& c) {
    QWidget* padre = c.padre ? form->findChild<QWidget*>(QString::fromUtf8(c.padre)) : form;
    Q_ASSERT_X(padre, "costruisci", c.padre);
    return padre;
}

}  // namespace

// Rows are made in table order. Through rendiLeggero, each lightweight widget stacks above the
// earlier ones and below every windowed one.
void costruisci(QWidget* form, std::span<const Controllo> tabella) {
    for (const Controllo& c : tabella) applica(nuovo(c, padreDi(form, c)), c);
}

// crea receives the resolved parent. Its widget then gets the same treatment as a table row, in
// applica.
QWidget* costruisciRiga(QWidget* form, const Controllo& riga, const std::function<QWidget*(QWidget*)>& crea) {
    QWidget* w = crea(padreDi(form, riga));
    applica(w, riga);
    return w;
}

// A widget not built from a table converts its pixel geometry instead. A fitted label stored with
// width 0 reports its current pixel width in twips.
QRectF geometriaDesign(const QWidget* w) {
    const QVariant v = w->property(kTwips);
    if (!v.isValid()) return rettangoloTwips(w->geometry());
    QRectF r = v.toRectF();
    // a label sized to its text has the size of its text
    if (r.width() <= 0) r.setWidth(twips(w->width()));
    if (r.height() <= 0) r.setHeight(twips(w->height()));
    return r;
}

// Empty for forms, shapes, pictures and any widget not built from a table.
std::optional<double> carattereDesign(const QWidget* w) {
    const QVariant v = w->property(kPunti);
    if (!v.isValid()) return std::nullopt;
    return v.toDouble();
}

namespace {

// A line of a sorted list: by the alphabet, then by code point.
class Voce : public QListWidgetItem {
public:
    using QListWidgetItem::QListWidgetItem;
    // Ties in the case-insensitive comparison are broken by exact comparison. Uppercase code
    // points are lower, so "Anna" comes before "anna".
    bool operator<(const QListWidgetItem& altra) const override {
        const int c = text().compare(altra.text(), Qt::CaseInsensitive);
        return c != 0 ? c < 0 : text() < altra.text();
    }
};

// Marks the form whose closing ends the program. mostraPienoSchermo sets it, and passaPienoSchermo
// clears it on the form being handed away.
const char* const kPrincipale = "palestraPrincipale";

// Ends the program when its main form is closed.
class ChiusuraEsterna : public QObject {
public:
    using QObject::QObject;
    // Returns false, so the form still closes. The inChiusura check keeps the close events sent by
    // closeAllWindows from calling chiudiProgramma again.
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Close && o->property(kPrincipale).toBool() && !inChiusura()) chiudiProgramma();
        return false;
    }
};

}  // namespace

namespace {

// Turns a left press and release into one callback. A press or double click records whether the
// widget was enabled. A release clicks only if a press was recorded, the widget is still enabled
// and the pointer is still inside. Every left-button event is eaten, so the widget's own handlers
// never see them.
class Clic : public QObject {
public:
    Clic(QWidget* w, std::function<void()> f) : QObject(w), clic_(std::move(f)) {}
    bool eventFilter(QObject* o, QEvent* e) override {
        const auto t = e->type();
        if (t != QEvent::MouseButtonPress && t != QEvent::MouseButtonDblClick && t != QEvent::MouseButtonRelease)
            return false;
        auto* m = static_cast<QMouseEvent*>(e);
        if (m->button() != Qt::LeftButton) return false;
        auto* w = static_cast<QWidget*>(o);
        if (t != QEvent::MouseButtonRelease) {
            // a double click is a second click
            premuto_ = w->isEnabled();
            return true;
        }
        // premuto_ is reset on every release, so a release whose press was dropped, for example by
        // a pause, makes no click.
        const bool clic = premuto_ && w->isEnabled() && w->rect().contains(m->position().toPoint());
        premuto_ = false;
        if (clic) clic_();
        return true;
    }
private:
    std::function<void()> clic_;
    bool premuto_ = false;
};

}  // namespace

// The filter is a child of the widget, so it is deleted along with it.
void cliccabile(QWidget* w, std::function<void()> clic) { w->installEventFilter(new Clic(w, std::move(clic))); }

// Items are made as Voce, so a sorted list orders them with its comparison.
void aggiungiVoci(QListWidget* lista, const QStringList& righe) {
    for (const QString& r : righe) lista->addItem(new Voce(r));
}

// The closing filter is added only the first time. Once the property exists, even set to false, it
// is not installed again.
void mostraPienoSchermo(QWidget* form) {
    if (!form->property(kPrincipale).isValid()) form->installEventFilter(new ChiusuraEsterna(form));
    form->setProperty(kPrincipale, true);
    form->setWindowFlag(Qt::FramelessWindowHint, true);
    form->move(0, 0);
    form->showFullScreen();
}

// a is shown first, and da loses its main mark before closing, so closing da does not end the
// program.
void passaPienoSchermo(QWidget* da, QWidget* a) {
    mostraPienoSchermo(a);
    da->setProperty(kPrincipale, false);
    da->close();
}

// The flag is raised first: pauses then return at once, and the closing filter does not call back
// in while the windows close.
void chiudiProgramma() {
    segnaChiusura();
    QApplication::closeAllWindows();
    QCoreApplication::quit();
}

}  // namespace frame
