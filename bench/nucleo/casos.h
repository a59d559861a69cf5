#pragma once
// The coils the core benchmarks time: the worked example of each mode, the
// slowest ordinary coils of the two iterating modes (the most passes found
// over a grid of everyday values) and the pathological ones (a runaway
// iteration that ends with a notice, and one that settles only after
// hundreds of passes).

#include <array>

#include "calcular.h"

namespace nuvelta::bench {

struct Caso {
    const char* nome;      // benchmark name: mode/kind
    const char* Modo;
    const char* IndNAlt;
    const char* Dnucleo;
    const char* Dfio;
    const char* EspComp;
    int unidade;           // index in the unit list: 0 H, 1 mH, 2 µH, 3 nH
};

inline constexpr int kH = 0, kmH = 1, kuH = 2;

inline constexpr std::array<Caso, 8> kCasos{{
    {"N1camada/exemplo", kModoN1camada, "10", "10", "1", "0", kuH},
    {"N1camada/mais_lento", kModoN1camada, "1000", "20", ".1", "0.1", kH},
    {"N1camada/patologico", kModoN1camada, "1", "0.0", ".008", "100", kH},
    {"L1camada/exemplo", kModoL1camada, "20", "10", "1", "20", kuH},
    {"LVcamadas/exemplo", kModoLVcamadas, "2", "10", "0.5", "10", kuH},
    {"NVcamadas/exemplo", kModoNVcamadas, "1", "20", "0.5", "20", kmH},
    {"NVcamadas/mais_lento", kModoNVcamadas, "220", "1", ".1", "200", kH},
    {"NVcamadas/patologico", kModoNVcamadas, "9999", ".001", ".01", "99999", kH},
}};

// The Calculate command's request for a case, as the window would build it.
inline PedidoCalcular pedido(const Caso& c) {
    PedidoCalcular p;
    p.Modo = c.Modo;
    const std::string modo = c.Modo;
    p.Camadas = (modo == kModoNVcamadas || modo == kModoLVcamadas) ? kCamadasVarias : kCamadasUma;
    p.campos = {c.IndNAlt, c.Dnucleo, c.Dfio, c.EspComp};
    p.unidade = c.unidade;
    return p;
}

}  // namespace nuvelta::bench
