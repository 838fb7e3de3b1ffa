// The information page: why and how to learn the times tables, and why
// the words of a problem matter. Closing it deletes it; the next opening
// loads it afresh.

#include "launchpad.h"

#include "frame/ridimschermo.h"

#include <QFile>
#include <QPlainTextEdit>

namespace launchpad {

using frame::Controllo;
using frame::Tipo;

namespace {

const Controllo kForm2[] = {
    {.nome = "Text1", .tipo = Tipo::Testo, .x = 135, .y = 45, .l = 11700, .a = 8475, .font = {"Arial", 14.25}},
    {.nome = "Text2", .tipo = Tipo::Testo, .x = 60, .y = 30, .l = 11550, .a = 8505, .font = {"Arial", 14.25},
     .bordo = true},
};

QString leggi(const char* risorsa) {
    QFile f(QString::fromLatin1(risorsa));
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

}  // namespace

Form2::Form2() : FormBase(11880, 8595, 0) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Form2"));
    setAttribute(Qt::WA_DeleteOnClose);
    // the page keeps the default colours
    setPalette(QPalette());
    setAutoFillBackground(false);
    frame::costruisci(this, kForm2);

    auto* lingua = frame::trova<QPlainTextEdit>(this, QStringLiteral("Text1"));
    lingua->setPlainText(leggi(testi::paginaLinguaggio));
    lingua->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lingua->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* tabelline = frame::trova<QPlainTextEdit>(this, QStringLiteral("Text2"));
    tabelline->setPlainText(leggi(testi::paginaTabelline));
    tabelline->setReadOnly(true);
    // its lines wrap in the design's font: a scroll bar, only when the
    // text does not fit, keeps its end within reach
    tabelline->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tabelline->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // the page takes the program's one registry from the menu
    frame::registraForm(this, {QStringLiteral("Text1"), QStringLiteral("Text2")});
    setWindowState(windowState() | Qt::WindowMaximized);
}

void Form2::scegli(Pagina p) {
    const bool tabelline = p == Pagina::Tabelline;
    frame::trova(this, QStringLiteral("Text2"))->setVisible(tabelline);
    frame::trova(this, QStringLiteral("Text1"))->setVisible(!tabelline);
}

}  // namespace launchpad
