#pragma once
// The outer size and position of a top-level window, frame and title bar
// included. Qt sizes the client area, so the frame's margins are taken off;
// where the window manager reports them only after the window is decorated,
// the last request is applied once more when they arrive.

#include <QMargins>
#include <QPoint>
#include <QSize>
#include <optional>

class QWidget;

namespace nuvelta::ui {

class TamanhoJanela {
public:
    explicit TamanhoJanela(QWidget* janela) : janela_(janela) {}

    // Sets the outer size; the outer top-left corner stays where it is.
    void defineTamanho(const QSize& exterior);
    // Puts the outer top-left corner where a window of that outer size is
    // centred on the window's screen.
    void centra(const QSize& exterior);

    // To be called when the window has moved or been resized: if the
    // frame's margins differ from the ones the last request used, it is
    // applied again with the right ones (once).
    void margensConhecidas();

    QMargins margens() const;

private:
    void aplica(const QPoint& canto, const QSize& exterior);

    QWidget* janela_;
    struct Pedido {
        QPoint canto;
        QSize exterior;
        QMargins margens;
    };
    std::optional<Pedido> pedido_;
};

}  // namespace nuvelta::ui
