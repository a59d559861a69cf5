#pragma once
// The four coil calculations. Lengths come in millimetres as read from the
// fields, the inductance in henries; `separador` is the decimal separator of
// number text in the report.

#include <string>

#include "campos.h"
#include "resultado.h"

namespace nuvelta {

// Single layer: inductance from turns, winding length, core and wire.
Resultado L1camada(double N, double Comp, double Dnuc, double Df, const TextosCampos& campos,
                   char separador);

// Single layer: turns, lengths, resistance and form factor from the inductance.
Resultado N1camada(double L, double Df, double Dnuc, double Esp, const std::string& IndTexto,
                   const TextosCampos& campos, char separador);

// Several layers: inductance and the turns that fit from the winding's dimensions.
Resultado LVcamadas(double Alt, double Df, double Dnuc, double Comp, const TextosCampos& campos,
                    char separador);

// Several layers: turns, layers, height, wire length and resistance from the inductance.
Resultado NVcamadas(double L, double Df, double Dnuc, double Comp, const std::string& IndTexto,
                    const TextosCampos& campos, char separador);

// Guards on the two iterations: passes beyond these end the calculation with a notice.
inline constexpr int kMaxPassagensN1camada = 1000;
inline constexpr int kMaxPassagensNVcamadas = 10000;

}  // namespace nuvelta

namespace nuvelta {
// The layer arrangement of a multi-layer result: T turns a layer, K full
// layers and R turns on the last, partly filled one.
std::string descricaoCamadas(double T, double K, double R, char separador);
}  // namespace nuvelta
