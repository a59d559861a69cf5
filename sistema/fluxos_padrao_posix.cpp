#include "fluxos_padrao.h"

namespace nuvelta {

// POSIX streams carry bytes untouched, and terminals take UTF-8.
void preparaFluxosPadrao() {}

void escreveFluxo(std::FILE* fluxo, std::string_view texto) {
    std::fwrite(texto.data(), 1, texto.size(), fluxo);
}

}  // namespace nuvelta
