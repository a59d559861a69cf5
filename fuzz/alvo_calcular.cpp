// libFuzzer entry point: the Calculate command on arbitrary bytes.

#include <cstdio>
#include <cstdlib>

#include "verificacao.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string falha = nuvelta::verificaCalcular(dados, tamanho);
    if (!falha.empty()) {
        std::fprintf(stderr, "verificação falhou: %s\n", falha.c_str());
        std::abort();
    }
    return 0;
}
