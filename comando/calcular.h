#pragma once
// The Calculate command ("Calcular"), without any window: it tests the four
// field texts in their order, reads them as numbers, applies the inductance
// unit and runs the calculation of the mode. The window and the command-line
// tool both go through here.

#include <optional>
#include <string>
#include <vector>

#include "aviso.h"
#include "campos.h"
#include "grandezas.h"
#include "relatorio.h"

namespace nuvelta {

enum class Campo { IndNAlt, Dnucleo, Dfio, EspComp };

// The four modes and the two constructions, as the window names them.
inline constexpr const char* kModoN1camada = "N1camada";
inline constexpr const char* kModoL1camada = "L1camada";
inline constexpr const char* kModoNVcamadas = "NVcamadas";
inline constexpr const char* kModoLVcamadas = "LVcamadas";
inline constexpr const char* kCamadasUma = "Calc1";
inline constexpr const char* kCamadasVarias = "CalcV";

// The inductance units, in list order; index 2 (" µH") is the start-up choice.
inline constexpr int kNumUnidades = 4;
inline constexpr int kUnidadeMicroHenry = 2;
const char* textoUnidade(int indice);  // " H", " mH", " µH", " nH"; nullptr out of range

struct PedidoCalcular {
    std::string Modo;      // one of the four mode names
    std::string Camadas;   // "Calc1" or "CalcV"
    TextosCampos campos;   // as typed
    int unidade = kUnidadeMicroHenry;  // selected index of the unit list
    char separador = '.';  // decimal separator of number text in the report
};

struct RespostaCalcular {
    std::vector<Aviso> avisos;             // in the order shown
    Campo foco = Campo::IndNAlt;           // where the keyboard focus ends
    TextosCampos campos;                   // the field texts afterwards
    std::optional<Relatorio> relatorio;    // the report, when one was produced
    std::optional<Grandezas> grandezas;    // the unrounded numbers behind it
    int passagens = 0;                     // passes of an iteration, when one ran
};

// Notices of the command itself.
Aviso vazio();
Aviso zero();

RespostaCalcular calcular(const PedidoCalcular& pedido);

const char* nomeCampo(Campo c);  // "IndNAlt", "Dnucleo", "Dfio", "EspComp"

}  // namespace nuvelta
