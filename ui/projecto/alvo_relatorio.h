#pragma once
// The design search's target from a coil's report: the one function both ways
// of opening the search from a report go through (Ctrl+Shift+P in the main
// window, "Procurar bobinas melhores…" in its analysis), so that one report
// gives one inductance. The search meets its target with a coil's exact
// inductance at the frequency (it ranks every coil by that one), so that is
// the seed where the analysis gives it; where it gives none at that frequency,
// the exact low-frequency one; where it gives no exact one either, the
// report's own figure.

#include <QString>

#include "grandezas.h"

namespace nuvelta::ui {

enum class OrigemAlvo { ExactaNaFrequencia, Exacta, Relatorio };

struct AlvoRelatorio {
    double indutancia_H = 0;   // the seed
    OrigemAlvo origem = OrigemAlvo::Relatorio;
    double relatorio_H = 0;    // the report's own figure
    double frequencia_Hz = 0;  // the frequency the seed was worked out at
};

AlvoRelatorio alvoDoRelatorio(const nuvelta::Grandezas& g, double frequencia_Hz);

// Which inductance the seed is, and why, for the design window.
QString textoAlvo(const AlvoRelatorio& a, char separador);

}  // namespace nuvelta::ui
