// The help page of the scale conversion drills.

#include "scala.h"
#include "testi.h"

#include "frame/unita.h"

#include <QCloseEvent>
#include <QPainter>
#include <QPushButton>

#include <span>

namespace misure {

namespace {
constexpr double kLarghezza = 7395, kAltezza = 6135;
}  // namespace

aiuto::aiuto(const ScalaUnita& s) : QWidget(nullptr, Qt::Window), righe_(righe(s.fattorePasso())) {
    setObjectName(QStringLiteral("aiuto"));
    setWindowTitle(testi::titoloAiuto);
    frame::impostaSfondo(this, tinte::bianco);
    setFont(frame::carattere(QStringLiteral("Arial"), 12, true));
    const frame::Controllo pulsante{.nome = "Command1", .tipo = frame::Tipo::Pulsante, .testo = "INDIETRO",
                                    .x = 3645, .y = 5400, .l = 3705, .a = 735, .font = {"Arial", 12, true}};
    frame::costruisci(this, std::span(&pulsante, 1));
    connect(frame::trova<QPushButton>(this, QStringLiteral("Command1")), &QPushButton::clicked, this,
            [this] { Command1_Click(); });
    // the design's place and size; wider if a line would not fit
    int larghezza = frame::px(kLarghezza);
    const QFontMetrics fm(font());
    for (const QString& r : righe_) larghezza = std::max(larghezza, fm.horizontalAdvance(r) + fm.averageCharWidth());
    resize(larghezza, frame::px(kAltezza));
    move(frame::px(270), frame::px(405));
}

QStringList aiuto::righe(int fattore) { return testi::aiuto(fattore); }

void aiuto::Form_Activate() {
    ++scritture_;
    update();
}

void aiuto::Command1_Click() { close(); }

bool aiuto::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return QWidget::event(e);
}

void aiuto::paintEvent(QPaintEvent*) {
    // the lines one under the other from the top left corner
    QPainter p(this);
    p.setFont(font());
    p.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics fm(font());
    for (int i = 0; i < righe_.size(); ++i) p.drawText(QPoint(0, fm.ascent() + i * fm.height()), righe_[i]);
}

void aiuto::closeEvent(QCloseEvent* e) {
    // closed is unloaded: the next click on the label makes it anew
    QWidget::closeEvent(e);
    deleteLater();
}

}  // namespace misure
