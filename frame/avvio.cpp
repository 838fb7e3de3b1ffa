#include "avvio.h"

#include "modulo.h"
#include "unita.h"

#include <QApplication>
#include <QStyleFactory>

namespace frame {

void preparaApplicazione() {
    installaSostituzioni();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QStringLiteral("palestra"));
}

int esegui(int argc, char** argv, const std::function<QWidget*()>& crea) {
    QApplication app(argc, argv);
    preparaApplicazione();
    QWidget* form = crea();
    form->setAttribute(Qt::WA_DeleteOnClose);
    mostraPienoSchermo(form);
    return app.exec();
}

}  // namespace frame
