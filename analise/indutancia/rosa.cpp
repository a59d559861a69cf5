#include "indutancia/rosa.h"
#include "constantes.h"

#include <cmath>

namespace nuvelta::analise {

double ksBaixaFrequencia(double passo, double dFio) {
    return 1.25 - std::log(2 * passo / dFio);
}

double ksRF(double passo, double dFio) {
    return 1.5 - std::log(2 * passo / dFio);
}

namespace {

// ln j − ln(g_j/p), where g_j is the geometric mean distance of two strips of
// width p whose centres are j·p apart:
//   ln(g_j/p) = ½[(j+1)² ln(j+1) + (j−1)² ln(j−1) − 2j² ln j] − 3/2.
// The bracket is a second difference of j² ln j and loses about 4·log10(j)
// digits; expanded in u = 1/j it is Σ_{m≥1} c_m u^{2m} with
// c_m = 1/(2m+2) − 2/(2m+1) + 1/(2m) (1/12, 1/60, 1/168, …), positive terms.
long double termoKm(long long j) {
    if (j < 4) {
        const long double J = static_cast<long double>(j);
        auto f = [](long double v) { return v > 0 ? v * v * std::log(v) : 0.0L; };
        const long double lnG = (f(J + 1) + f(J - 1) - 2 * f(J)) / 2 - 1.5L;
        return std::log(J) - lnG;
    }
    const long double u2 = 1.0L / (static_cast<long double>(j) * static_cast<long double>(j));
    long double soma = 0, pot = u2;
    for (int m = 1; m < 40; ++m) {
        const long double c = 1.0L / (2 * m + 2) - 2.0L / (2 * m + 1) + 1.0L / (2 * m);
        const long double termo = c * pot;
        soma += termo;
        if (termo < 1e-21L * soma) break;
        pot *= u2;
    }
    return soma;
}

}  // namespace

double kmSoma(long long N) {
    if (N <= 1) return 0;
    long double soma = 0;
    // Smallest terms first.
    for (long long j = N - 1; j >= 1; --j) soma += static_cast<long double>(N - j) * termoKm(j);
    return static_cast<double>(2 * soma / static_cast<long double>(N));
}

double kmKnight(double N) {
    if (!(N > 1)) return 0;
    if (std::isinf(N)) return std::log(2 * si::kPi) - 1.5;
    const double n2 = N * N;
    const double n3 = n2 * N, n5 = n3 * n2, n7 = n5 * n2, n9 = n7 * n2;
    return std::log(2 * si::kPi) - 1.5 - std::log(N) / (6 * N) - 0.33084236 / N -
           1 / (120 * n3) + 1 / (504 * n5) - 0.0011923 / n7 + 0.0005068 / n9;
}

}  // namespace nuvelta::analise
