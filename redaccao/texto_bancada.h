#pragma once
// The bench's words, in Portuguese, shared by the tool and the window: why a
// measurement file was refused.

#include <string>
#include <vector>

#include "comparacao.h"
#include "touchstone.h"

namespace nuvelta::redaccao {

// "linha 3: …": the line, what was found and what was expected there.
std::string textoFalha(const bancada::FalhaTouchstone& f);

inline constexpr const char* kCabecalhoMedicao = "MEDIÇÃO:";

// "reflexão numa porta", "série entre duas portas", "paralelo entre duas portas".
std::string textoLigacao(bancada::Ligacao l);

// The "MEDIÇÃO:" block's lines, without the heading: the file, each measured
// figure beside the analysed one with the difference and whether it lies in
// the tolerance, and the fit. Numbers with the given decimal separator.
std::vector<std::string> linhasMedicao(const bancada::ComparacaoMedicao& c, const std::string& ficheiro, bancada::Ligacao l,
                                       char separador);

}  // namespace nuvelta::redaccao
