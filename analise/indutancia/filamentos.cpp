#include "indutancia/filamentos.h"

#include <cmath>

#include "matematica/elipticas.h"
#include "constantes.h"

namespace nuvelta::analise {

long double mutuaCirculos(long double r1, long double r2, long double z) {
    const long double soma = (r1 + r2) * (r1 + r2) + z * z;
    const long double dif = (r1 - r2) * (r1 - r2) + z * z;
    const long double k = std::sqrt(4 * r1 * r2 / soma);
    const long double kc = std::sqrt(dif / soma);
    const IntegraisElipticos m = integraisElipticos(k, kc);
    return si::kMu0Longo * std::sqrt(r1 * r2) * (2 / k) * m.somaC1;
}

long double indutanciaAnel(long double a, long double rho, bool rf) {
    const long double q = rho * rho / (a * a);
    return si::kMu0Longo * a * ((1 + q / 8) * std::log(8 * a / rho) - (rf ? 2.0L : 1.75L) + q / 24);
}

}  // namespace nuvelta::analise
