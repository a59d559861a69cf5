#pragma once
// An information notice, as the window shows it in a modal message box.

#include <string>

namespace nuvelta {

struct Aviso {
    std::string texto;
    std::string titulo;
};

inline bool operator==(const Aviso& a, const Aviso& b) {
    return a.texto == b.texto && a.titulo == b.titulo;
}

inline constexpr const char* kTituloAtencao = "     Atenção";
inline constexpr const char* kTituloAttention = "     Attention";

}  // namespace nuvelta
