#pragma once
// The curves of the analysis plot as numbers: a point for each frequency
// drawn, with what the analysis gives there. "Exportar dados…" writes them as
// a CSV table.

#include <optional>
#include <string>
#include <vector>

namespace nuvelta::ui {

struct PontoGrafico {
    double frequencia_Hz = 0;
    std::optional<double> reactancia_ohm;  // |X| of the coil with its self-capacitance
    std::optional<double> Q;
    std::optional<double> Q_aparente;
    // A measurement compared with the analysis (--medicao, "Comparar com
    // medição…"): its |X| and Q at the same frequency, within its band.
    std::optional<double> reactanciaMedida_ohm;
    std::optional<double> Q_medido;
};

// Header "frequencia_Hz,reactancia_ohm,Q,Q_aparente" (and
// ",reactancia_medida_ohm,Q_medido" when a point has a measurement), then a row per point in
// SI units, unrounded, never with an exponent; an empty cell where the curve
// has no value. `separador` ',' writes a decimal comma and ';' between the
// columns, as spreadsheets in Portugal read them; '.' writes commas. CR LF
// line ends.
std::string tabelaCsv(const std::vector<PontoGrafico>& pontos, char separador);

}  // namespace nuvelta::ui
