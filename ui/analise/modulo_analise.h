#pragma once
// The analysis window lives in a library of its own, which the program loads
// the first time a user opens an analysis: the chart library it needs then
// costs nothing at start-up. This is the one function the library exports.

#include <functional>
#include <optional>

#include "comum/bobina_relatorio.h"

class QWidget;

namespace nuvelta::ui {

// What the program gives a new analysis window besides its coil.
struct OpcoesJanelaAnalise {
    double frequencia_Hz = 0;  // the frequency it opens at; 0: the last one used in any
                               // analysis window of this run (1 MHz before any)
    // The wire's copper under the enamel (metres) it opens with; empty: its own.
    std::optional<double> cobre_m;
    // "Procurar bobinas melhores…": the report's coil and the frequency (the
    // design window works the target out of them, as from the main window).
    std::function<void(const nuvelta::Grandezas& relatorio, double frequencia_Hz)> procurar;
};

}  // namespace nuvelta::ui

// Creates, hidden, the analysis window of the coil of a report; numbers in its
// text use `separador` ('.' or ',') as the decimal separator. The caller owns
// the window.
extern "C" QWidget* nuvelta_cria_janela_analise(const nuvelta::ui::BobinaRelatorio& bobina,
                                                  char separador,
                                                  const nuvelta::ui::OpcoesJanelaAnalise& opcoes);
