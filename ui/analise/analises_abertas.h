#pragma once
// The analysis windows of the reports the panes show: at most one for each
// report, opened centred on the main window (cascading when there are
// several) and within the screen, brought to the front when already open.
// The first one loads the analysis window's library.

#include <QPointer>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "comum/bobina_relatorio.h"

namespace nuvelta::ui {

class Notificador;

class AnalisesAbertas {
public:
    // `principal`: the main window, which the analyses open over.
    AnalisesAbertas(Notificador& notificador, QWidget* principal)
        : notificador_(notificador), principal_(principal) {}
    ~AnalisesAbertas();
    AnalisesAbertas(const AnalisesAbertas&) = delete;
    AnalisesAbertas& operator=(const AnalisesAbertas&) = delete;

    // Opens the analysis of the report's coil (at `frequencia_Hz` and with the
    // wire's copper `cobre_m` when given), or raises the one already open. A
    // library that cannot be loaded is told in a notice.
    void abre(const BobinaRelatorio& bobina, char separador, double frequencia_Hz = 0,
              std::optional<double> cobre_m = std::nullopt);

    // What the windows' "Procurar bobinas melhores…" asks for: a design search
    // from their coil's inductance and frequency.
    void aoProcurar(std::function<void(const nuvelta::Grandezas& relatorio, double frequencia_Hz)> f) {
        procurar_ = std::move(f);
    }

    // The window open for the report numbered `numero`, or nullptr.
    QWidget* janela(std::uint64_t numero) const;
    int abertas() const;

private:
    void coloca(QWidget* janela) const;

    Notificador& notificador_;
    QWidget* principal_;
    std::map<std::uint64_t, QPointer<QWidget>> janelas_;
    std::function<void(const nuvelta::Grandezas&, double)> procurar_;
};

}  // namespace nuvelta::ui
