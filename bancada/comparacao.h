#pragma once
// A measurement beside the analysis of the same coil: each measured figure,
// the analysed one, the difference in per cent and whether it lies within
// the analysis's stated tolerance.

#include <optional>
#include <vector>

#include "analise.h"
#include "medicao.h"

namespace nuvelta::bancada {

enum class FiguraMedida {
    L,             // low-frequency inductance, against the analysis's at the same frequency
    FRessonancia,  // against f_ressonancia_Hz
    Q,             // at the analysis's frequency, against Q_aparente (Q without a self-capacitance)
    R,             // Re Z at the analysis's frequency, against the impedance model's
};
inline constexpr int kNumFigurasMedidas = 4;
const char* chaveFiguraMedida(FiguraMedida f);  // the JSON key: "L_H", "f_ressonancia_Hz", "Q", "R_ohm"

struct Comparacao {
    FiguraMedida figura;
    std::optional<double> medido;
    std::optional<double> analisado;
    std::optional<double> desvio_pct;     // (measured − analysed) / analysed
    std::optional<double> incerteza_pct;  // the analysis's tolerance for it
    bool dentro = false;                  // |desvio| ≤ tolerance
};

struct ComparacaoMedicao {
    double frequencia_Hz = 0;  // the analysis's
    std::size_t pontos = 0;
    double de_Hz = 0, ate_Hz = 0;  // the measurement's band
    FigurasMedidas medidas;
    std::vector<Comparacao> linhas;  // one per FiguraMedida, in order
};

// `base` and `a` the analysis of the coil at its frequency (a = analisaEm(base, f)).
ComparacaoMedicao comparaMedicao(const analise::BaseAnalise& base, const analise::Analise& a, const Impedancias& z);

}  // namespace nuvelta::bancada
