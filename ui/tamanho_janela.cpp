#include "tamanho_janela.h"

#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace nuvelta::ui {

QMargins TamanhoJanela::margens() const {
    const QWindow* w = janela_->windowHandle();
    return w ? w->frameMargins() : QMargins();
}

void TamanhoJanela::aplica(const QPoint& canto, const QSize& exterior) {
    const QMargins m = margens();
    pedido_ = Pedido{canto, exterior, m};
    janela_->resize(exterior.shrunkBy(m));
    janela_->move(canto);  // a window's position is that of its frame
}

void TamanhoJanela::defineTamanho(const QSize& exterior) {
    const QPoint canto = pedido_ ? pedido_->canto : janela_->frameGeometry().topLeft();
    aplica(canto, exterior);
}

void TamanhoJanela::centra(const QSize& exterior) {
    const QRect ecra = janela_->screen()->geometry();
    const QPoint canto(ecra.left() + (ecra.width() - exterior.width()) / 2,
                       ecra.top() + (ecra.height() - exterior.height()) / 2);
    const QSize actual = pedido_ ? pedido_->exterior : janela_->frameGeometry().size();
    aplica(canto, actual);
}

void TamanhoJanela::margensConhecidas() {
    if (!pedido_ || margens() == pedido_->margens) return;
    const Pedido p = *pedido_;
    pedido_.reset();
    aplica(p.canto, p.exterior);
    pedido_.reset();
}

}  // namespace nuvelta::ui
