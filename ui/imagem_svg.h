#pragma once
// A fixed picture drawn from an SVG resource, scaled to the widget. The file
// is read the first time the picture is painted, so a hidden diagram costs
// nothing at start-up; a missing file leaves the picture blank.

#include <QString>
#include <QWidget>

class QSvgRenderer;

namespace nuvelta::ui {

class ImagemSvg : public QWidget {
    Q_OBJECT

public:
    explicit ImagemSvg(const QString& recurso, QWidget* parent = nullptr);

    QString recurso() const { return recurso_; }
    // Whether the picture could be read (reads it if not yet done).
    bool carregada();

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    QString recurso_;
    QSvgRenderer* desenho_ = nullptr;
};

}  // namespace nuvelta::ui
