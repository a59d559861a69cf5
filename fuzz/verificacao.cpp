#include "verificacao.h"

namespace nuvelta::fuzz {

const std::vector<Alvo>& alvos() {
    static const std::vector<Alvo> lista{
        {"calcular", verificaCalcular},
        {"analise", verificaAnalise},
        {"lote", verificaLote},
        {"textos", verificaTextos},
        {"projecto", verificaProjecto},
        {"touchstone", verificaTouchstone},
    };
    return lista;
}

}  // namespace nuvelta::fuzz
