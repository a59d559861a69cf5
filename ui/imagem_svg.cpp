#include "imagem_svg.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

namespace nuvelta::ui {

ImagemSvg::ImagemSvg(const QString& recurso, QWidget* parent)
    : QWidget(parent), recurso_(recurso) {}

bool ImagemSvg::carregada() {
    if (!desenho_) {
        desenho_ = new QSvgRenderer(this);
        if (QFile::exists(recurso_)) desenho_->load(recurso_);
    }
    return desenho_->isValid();
}

void ImagemSvg::paintEvent(QPaintEvent*) {
    if (!carregada()) return;
    QPainter p(this);
    desenho_->render(&p, QRectF(rect()));
}

}  // namespace nuvelta::ui
