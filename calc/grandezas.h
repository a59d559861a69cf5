#pragma once
// The numbers behind a report, before any display rounding, in SI units
// (metres, henries, ohms). The report's lines are printed from these; scripts
// and the coil analysis read them instead of parsing the report's text.
// A figure the mode's report does not state is left empty.

#include <optional>

namespace nuvelta {

struct Grandezas {
    bool variasCamadas = false;
    // The turns the report states: half turns after rounding (N1camada,
    // NVcamadas), as typed (L1camada), the turns that fit (LVcamadas).
    double espiras = 0;
    double indutancia_H = 0;  // the wanted inductance, or the one computed
    double dNucleo_m = 0;
    double dFio_m = 0;

    // One layer.
    std::optional<double> espacamento_m;   // space between turns (N1camada)
    std::optional<double> comprimento_m;   // winding length
    std::optional<double> factorForma;     // winding length / diameter (N1camada)
    bool formaFora = false;                // the form factor is out of its range

    // Several layers: `camadasCompletas` full layers of `espirasPorCamada`
    // turns, and `espirasUltimaCamada` turns on a last, partly filled one.
    std::optional<double> espirasPorCamada;
    std::optional<double> camadasCompletas;
    std::optional<double> espirasUltimaCamada;
    std::optional<double> largura_m;       // winding width (along the axis)
    std::optional<double> altura_m;        // winding height (radial)

    std::optional<double> fio_m;           // wire length
    std::optional<double> resistencia_ohm; // wire resistance (0.017 ohm mm²/m)
};

// Layers in all: the full ones and a partly filled last one.
inline double camadasTotais(const Grandezas& g) {
    if (!g.camadasCompletas) return 0;
    return *g.camadasCompletas + (g.espirasUltimaCamada.value_or(0) > 0 ? 1 : 0);
}

}  // namespace nuvelta
