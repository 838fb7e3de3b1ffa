#include "avvio.h"

#include "modulo.h"
#include "unita.h"

#include <QApplication>
#include <QStyleFactory>

#include <memory>

namespace frame {

void preparaApplicazione() {
    installaSostituzioni();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QStringLiteral("palestra"));
}

int esegui(int argc, char** argv, const std::function<QWidget*()>& crea) {
    QApplication app(argc, argv);
    preparaApplicazione();
    // The form lives until the event loop has ended: it may be closed
    // inside a pause, with one of its handlers still running.
    std::unique_ptr<QWidget> form(crea());
    mostraPienoSchermo(form.get());
    const int esito = app.exec();
    form.reset();
    return esito;
}

}  // namespace frame
