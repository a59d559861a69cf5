#include "indutancia/queda_frequencia.h"

#include <algorithm>
#include <cmath>

#include "constantes.h"

namespace nuvelta::analise {

double quedaIndutanciaDesenvolvida(double t, double r, double fraccaoCobre, double N) {
    const double q = (2.0 / 3.0) * t / r * fraccaoCobre * std::max(0.0, 1 - 1 / N);
    return std::isfinite(q) ? std::clamp(q, 0.0, 0.5) : 0.0;
}

double quedaIndutancia(const Geometria& g, double d) {
    if (!g.variasCamadas) return quedaIndutanciaDesenvolvida(d, g.D_m / 2, si::kPi / 4 * d / g.passo_m, g.espiras);
    const double T = g.espirasPorCamada > 0 ? g.espirasPorCamada : g.espiras;
    const double camadas = std::ceil(std::max(1.0, g.espiras / T) - 1e-9);
    const double passoRadial = kEntreCamadas * g.dFio_m;
    return quedaIndutanciaDesenvolvida(d + (camadas - 1) * passoRadial, g.D_m / 2 + (camadas - 1) * passoRadial / 2,
                                       si::kPi / 4 * d * d / (g.dFio_m * passoRadial), g.espiras);
}

}  // namespace nuvelta::analise
