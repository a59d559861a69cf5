#pragma once
// The analysis's notices in Portuguese: each notice code the analysis
// returns (analise.h) as the sentence the tool, the tables and the window
// show, and the figures and dimensions as the notices name them.

#include <string>
#include <vector>

#include "analise.h"

namespace nuvelta::redaccao {

const char* nomeFigura(analise::Figura f);       // "Q aparente"
const char* nomeDimensao(analise::Dimensao d);   // "comprimento/diâmetro (ℓ/D)", …

// The sentence of one notice: "A frequência tem de estar entre 1 Hz e 100 GHz: …".
std::string textoAviso(const analise::AvisoAnalise& aviso);

// The analysis's notices as text: its own, then one for each method range
// the coil is outside of (the figures left out, the dimension, its value and
// the range), numbers with the given decimal separator.
std::vector<std::string> avisosAnalise(const analise::Analise& a, char separador);

}  // namespace nuvelta::redaccao
