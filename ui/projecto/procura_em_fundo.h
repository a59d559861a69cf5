#pragma once
// The design search off the interface thread (QtConcurrent): its progress and
// its end come back as signals on the thread of the object; cancelling asks
// the search to stop and it ends soon after, with what it found so far.

#include <QFutureWatcher>
#include <QObject>
#include <atomic>

#include "projecto.h"

namespace nuvelta::ui {

class ProcuraEmFundo : public QObject {
    Q_OBJECT

public:
    explicit ProcuraEmFundo(QObject* parent = nullptr);
    ~ProcuraEmFundo() override;  // cancels, and waits for the search to end

    void comeca(const nuvelta::projecto::Pedido& pedido);
    void cancela();
    bool aCorrer() const { return aCorrer_; }
    // The last search's result, once `terminada` has come.
    const nuvelta::projecto::Resultado& resultado() const { return resultado_; }

signals:
    void progresso(int milesimas, qlonglong geometrias);  // 0 to 1000, never back
    void terminada();

private:
    QFutureWatcher<nuvelta::projecto::Resultado> vigia_;
    std::atomic<bool> cancelar_{false};
    std::atomic<int> mostrado_{-1};
    std::atomic<long long> contadas_{-1};
    bool aCorrer_ = false;
    nuvelta::projecto::Resultado resultado_;
};

}  // namespace nuvelta::ui
