#pragma once
// What a coil calculation hands back: the notices it raised, in order,
// and its report when it produced one.

#include <optional>
#include <vector>

#include "aviso.h"
#include "grandezas.h"
#include "relatorio.h"

namespace nuvelta {

struct Resultado {
    std::vector<Aviso> avisos;
    std::optional<Relatorio> relatorio;
    std::optional<Grandezas> grandezas;  // the numbers behind the report, with it
    int passagens = 0;  // passes of the iteration (the two turns calculations)
};

}  // namespace nuvelta
