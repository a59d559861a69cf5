#pragma once
// The main window's design window: at most one, loaded from its library the
// first time (a library that cannot be loaded is told in a notice), brought
// to the front when opened again, its target set when it comes from a coil.
// It answers the window's requests: notices, a coil's analysis, a coil's
// inputs typed into the main window.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "projecto/anfitriao_projecto.h"

namespace nuvelta::ui {

class AnalisesAbertas;
class Notificador;

class ProjectoAberto : public AnfitriaoProjecto {
public:
    using Usa = std::function<void(const QString& Modo, const nuvelta::TextosCampos& entradas)>;

    ProjectoAberto(Notificador& notificador, AnalisesAbertas& analises, Usa usa)
        : notificador_(notificador), analises_(analises), usa_(std::move(usa)) {}
    ~ProjectoAberto() override;
    ProjectoAberto(const ProjectoAberto&) = delete;
    ProjectoAberto& operator=(const ProjectoAberto&) = delete;

    // Opens the window (or raises it); with a report's coil, sets the target
    // from it (a frequency of 0, or none, leaves the window's).
    void abre(char separador, const nuvelta::Grandezas* relatorio = nullptr,
              std::optional<double> frequencia_Hz = std::nullopt);
    QWidget* janela() const { return janela_.data(); }

    void aviso(const nuvelta::Aviso& aviso) override;
    void verAnalise(const BobinaRelatorio& bobina, double frequencia_Hz, double cobre_m) override;
    void usaNoNuvelta(const QString& Modo, const nuvelta::TextosCampos& entradas) override;

private:
    Notificador& notificador_;
    AnalisesAbertas& analises_;
    Usa usa_;
    QPointer<QWidget> janela_;
    char separador_ = '.';
};

}  // namespace nuvelta::ui
