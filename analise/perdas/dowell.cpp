#include "perdas/dowell.h"

#include <cmath>

#include "constantes.h"
#include "perdas/pelicular.h"

namespace nuvelta::analise {

double deltaDowell(double dCobre_m, double passo_m, double frequencia_Hz) {
    const double delta = profundidadePelicular_m(frequencia_Hz);
    return std::pow(si::kPi / 4, 0.75) * (dCobre_m / delta) * std::sqrt(dCobre_m / passo_m);
}

namespace {

// Σ_k a_k(y⁴)^k until the terms no longer count; a_k = 1/(4k + s)! times
// the weight w(k).
template <typename Peso>
double serie(double y4, int s, Peso peso) {
    double soma = 0, potencia = 1;
    // (4k + s)! built up term by term.
    double factorial = 1;
    for (int i = 2; i <= s; ++i) factorial *= i;
    for (int k = 0; k < 40; ++k) {
        const double termo = peso(k) * potencia / factorial;
        soma += termo;
        if (k > 0 && termo <= 1e-18 * soma) break;
        potencia *= y4;
        for (int i = 4 * k + s + 1; i <= 4 * k + s + 4; ++i) factorial *= i;
    }
    return soma;
}

}  // namespace

Dowell dowell(double delta, double camadas) {
    Dowell r;
    r.camadas = camadas;
    if (!(delta > 0)) return r;
    if (delta <= 1) {
        // With y = 2Δ: sinh y + sin y = 2Σ y^(4k+1)/(4k+1)!, cosh y − cos y =
        // 2Σ y^(4k+2)/(4k+2)!, so that
        //   M − 1 = Σ_{k≥1} 2k·y^(4k)/(4k+2)! / Σ_{k≥0} y^(4k)/(4k+2)!,
        // and sinh Δ − sin Δ = 2Σ Δ^(4k+3)/(4k+3)!, cosh Δ + cos Δ = 2Σ Δ^(4k)/(4k)!:
        //   D = 2Δ⁴ · Σ Δ^(4k)/(4k+3)! / Σ Δ^(4k)/(4k)!.
        // Every term is positive.
        const double y = 2 * delta;
        const double y4 = y * y * y * y;
        const double d4 = delta * delta * delta * delta;
        r.excessoM = serie(y4, 2, [](int k) { return 2.0 * k; }) / serie(y4, 2, [](int) { return 1.0; });
        r.M = 1 + r.excessoM;
        r.D = 2 * d4 * serie(d4, 3, [](int) { return 1.0; }) / serie(d4, 0, [](int) { return 1.0; });
        return r;
    }
    // The growing exponentials divided out of numerator and denominator.
    const double e1 = std::exp(-delta), e2 = e1 * e1, e4 = e2 * e2;
    r.M = delta * (1 - e4 + 2 * std::sin(2 * delta) * e2) / (1 + e4 - 2 * std::cos(2 * delta) * e2);
    r.excessoM = r.M - 1;
    r.D = 2 * delta * (1 - e2 - 2 * std::sin(delta) * e1) / (1 + e2 + 2 * std::cos(delta) * e1);
    return r;
}

}  // namespace nuvelta::analise
