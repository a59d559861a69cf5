#pragma once
// Small helpers for the calculation tests.

#include <ostream>
#include <string>

#include "aviso.h"

#include "campos.h"
#include "relatorio.h"

namespace nuvelta::teste {

// The texts of the four fields, given in their order on screen.
inline TextosCampos campos(std::string IndNAlt, std::string Dnucleo, std::string Dfio,
                           std::string EspComp) {
    return {std::move(IndNAlt), std::move(Dnucleo), std::move(Dfio), std::move(EspComp)};
}

inline std::string linhas(std::initializer_list<std::string> ls) {
    std::string s;
    bool primeira = true;
    for (const auto& l : ls) {
        if (!primeira) s += "\r\n";
        s += l;
        primeira = false;
    }
    return s;
}

}  // namespace nuvelta::teste

namespace nuvelta {
// Readable failures in the tests.
inline void PrintTo(const Aviso& a, std::ostream* os) { *os << "{" << a.titulo << ": " << a.texto << "}"; }
inline void PrintTo(const Item& i, std::ostream* os) {
    *os << "{" << i.Texto << (i.Vermelho ? ", vermelho}" : "}");
}
}  // namespace nuvelta
