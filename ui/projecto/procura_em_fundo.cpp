#include "projecto/procura_em_fundo.h"

#include <QtConcurrent/QtConcurrentRun>

namespace nuvelta::ui {

ProcuraEmFundo::ProcuraEmFundo(QObject* parent) : QObject(parent) {
    connect(&vigia_, &QFutureWatcherBase::finished, this, [this] {
        resultado_ = vigia_.result();
        aCorrer_ = false;
        emit terminada();
    });
}

ProcuraEmFundo::~ProcuraEmFundo() {
    cancelar_ = true;
    vigia_.waitForFinished();
}

void ProcuraEmFundo::comeca(const nuvelta::projecto::Pedido& pedido) {
    if (aCorrer_) return;
    cancelar_ = false;
    mostrado_ = -1;
    contadas_ = -1;
    aCorrer_ = true;
    vigia_.setFuture(QtConcurrent::run([this, pedido] {
        nuvelta::projecto::Acompanhamento a;
        a.cancelar = &cancelar_;
        a.progresso = [this](double x, long long geometrias) {
            // Only a change the bar or the count of thousands can show
            // crosses over to the interface thread.
            const int m = static_cast<int>(x * 1000);
            const long long g = geometrias / 1000;
            if (mostrado_.exchange(m) == m && contadas_.exchange(g) == g) return;
            contadas_ = g;
            QMetaObject::invokeMethod(this, [this, m, geometrias] { emit progresso(m, geometrias); },
                                      Qt::QueuedConnection);
        };
        return nuvelta::projecto::procura(pedido, a);
    }));
}

void ProcuraEmFundo::cancela() { cancelar_ = true; }

}  // namespace nuvelta::ui
