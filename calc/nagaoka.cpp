#include "nagaoka.h"

#include <cmath>

namespace nuvelta {

namespace {

// π to full double precision: the reference does not use the 15-digit value
// of the program's own formulas.
const double kPi = std::acos(-1.0);

}  // namespace

double coeficienteNagaoka(double x) {
    if (x == 0) return 1;
    // Modulus k of the complete elliptic integrals, k² = 4R² / (4R² + Comp²),
    // and its complement k' = Comp / √(4R² + Comp²). std::comp_ellint_1 and
    // std::comp_ellint_2 take the modulus k itself, not the parameter m = k².
    const double k = x / std::sqrt(1 + x * x);
    const double kc = 1 / std::sqrt(1 + x * x);
    const double K = std::comp_ellint_1(k);
    const double E = std::comp_ellint_2(k);
    // K = 4 / (3π k') · ( (k'² / k²) · (K(k) − E(k)) + E(k) − k ), with k'²/k² = 1/x².
    return 4 / (3 * kPi * kc) * ((K - E) / (x * x) + E - k);
}

double indutanciaLaminaCorrente(double N, double R, double Comp) {
    const double mu0 = 4e-7 * kPi;
    return mu0 * kPi * R * R * N * N / Comp * coeficienteNagaoka(2 * R / Comp);
}

}  // namespace nuvelta
