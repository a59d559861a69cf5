#include "fluxos_padrao.h"

namespace nuvelta {

std::size_t prefixoUtf8Inteiro(std::string_view texto) {
    // The last lead byte among the last three bytes, and how long its
    // sequence must be.
    const std::size_t n = texto.size();
    for (std::size_t atras = 1; atras <= 3 && atras <= n; ++atras) {
        const auto c = static_cast<unsigned char>(texto[n - atras]);
        if ((c & 0xC0) == 0x80) continue;  // a continuation byte: look further back
        std::size_t comprimento = 1;
        if ((c & 0xE0) == 0xC0) comprimento = 2;
        else if ((c & 0xF0) == 0xE0) comprimento = 3;
        else if ((c & 0xF8) == 0xF0) comprimento = 4;
        return comprimento > atras ? n - atras : n;
    }
    return n;
}

}  // namespace nuvelta
