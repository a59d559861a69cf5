#include "matematica/gauss_legendre.h"
#include "constantes.h"

#include <array>
#include <cmath>
#include <mutex>

namespace nuvelta::analise {

namespace {

ReglaGauss constroi(int n) {
    ReglaGauss r;
    r.x.resize(static_cast<std::size_t>(n));
    r.w.resize(static_cast<std::size_t>(n));
    for (int i = 0; i < (n + 1) / 2; ++i) {
        // Tricomi's first guess, then Newton on P_n.
        double x = std::cos(si::kPi * (i + 0.75) / (n + 0.5));
        double dp = 1;
        for (int volta = 0; volta < 100; ++volta) {
            double p0 = 1, p1 = x;
            for (int k = 2; k <= n; ++k) {
                const double p2 = ((2 * k - 1) * x * p1 - (k - 1) * p0) / k;
                p0 = p1;
                p1 = p2;
            }
            dp = n * (x * p1 - p0) / (x * x - 1);
            const double dx = p1 / dp;
            x -= dx;
            if (std::fabs(dx) < 1e-16) break;
        }
        const double w = 2 / ((1 - x * x) * dp * dp);
        r.x[static_cast<std::size_t>(i)] = -x;
        r.x[static_cast<std::size_t>(n - 1 - i)] = x;
        r.w[static_cast<std::size_t>(i)] = w;
        r.w[static_cast<std::size_t>(n - 1 - i)] = w;
    }
    if (n % 2 == 1) r.x[static_cast<std::size_t>(n / 2)] = 0;
    return r;
}

}  // namespace

const ReglaGauss& gaussLegendre(int n) {
    static std::array<ReglaGauss, 65> regras;
    static std::array<std::once_flag, 65> feitas;
    if (n < 1) n = 1;
    if (n > 64) n = 64;
    std::call_once(feitas[static_cast<std::size_t>(n)], [n] { regras[static_cast<std::size_t>(n)] = constroi(n); });
    return regras[static_cast<std::size_t>(n)];
}

}  // namespace nuvelta::analise
