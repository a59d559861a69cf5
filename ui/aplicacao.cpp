#include "aplicacao.h"

#include <QApplication>
#include <QStyleFactory>

namespace nuvelta::ui {

void configuraAplicacao(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("Nuvelta"));
    if (QStyle* estilo = QStyleFactory::create(QStringLiteral("Fusion"))) app.setStyle(estilo);
}

}  // namespace nuvelta::ui
