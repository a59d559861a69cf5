#pragma once
// The design window lives in a library of its own, like the analysis window,
// loaded the first time a user opens it: the chart library it needs costs
// nothing at start-up. These are the two functions the library exports.

namespace nuvelta {
struct Grandezas;
namespace ui {
class AnfitriaoProjecto;
}
}  // namespace nuvelta

class QWidget;

// Creates, hidden, the design window; numbers in its text use `separador`
// ('.' or ','). The caller owns the window; `anfitriao` must outlive it.
extern "C" QWidget* nuvelta_cria_janela_projecto(nuvelta::ui::AnfitriaoProjecto& anfitriao, char separador);

// Sets the window's target from the coil of a report, at a frequency in hertz
// (0 leaves the window's): JanelaProjecto::defineAlvo, the one way a report
// seeds the search.
extern "C" void nuvelta_alvo_janela_projecto(QWidget* janela, const nuvelta::Grandezas& relatorio,
                                             double frequencia_Hz);
