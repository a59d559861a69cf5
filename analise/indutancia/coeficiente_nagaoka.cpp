// Nagaoka's coefficient of a current sheet, from the elliptic integrals of
// matematica/elipticas.h. Declared in indutancia_exacta.h.

#include <cmath>

#include "matematica/elipticas.h"
#include "indutancia/indutancia_exacta.h"
#include "constantes.h"

namespace nuvelta::analise {

double coeficienteNagaoka(double diametroSobreComprimento) {
    const long double x = diametroSobreComprimento;
    if (!(x > 0)) return x == 0 ? 1 : 0;  // an endless coil; 0 for a NaN or negative argument
    if (std::isinf(x)) return 0;          // a ring with no length

    // K_N = 4/(3π k') · [ (k'²/k²)(K − E) + E − k ], k = x/√(1 + x²),
    // k' = 1/√(1 + x²), k'²/k² = 1/x².
    if (x <= 1) {
        const long double s = std::sqrt(1 + x * x);
        const long double k = x / s, kc = 1 / s;
        const IntegraisElipticos m = integraisElipticos(k, kc);
        // E ≥ 1.35 and k ≤ 0.71 here: E − k keeps its digits.
        const long double colchete = m.KmenosE / (x * x) + (m.E() - k);
        return static_cast<double>(4 / (3 * si::kPiLongo * kc) * colchete);
    }

    // Short coils: E and k both tend to 1 and E − k would lose its digits. The
    // complementary integrals K' = K(k'), E' = E(k') and Legendre's relation
    // E K' + E' K − K K' = π/2 give
    //   E − 1 = [K (K' − E') − (K' − π/2)] / K',
    // two positive terms of which the first is at least 2.7 times the second,
    // and 1 − k = k'² / (1 + k): E − k is a sum of two positive numbers.
    const long double t = 1 / x;
    const long double s = std::sqrt(1 + t * t);
    const long double k = 1 / s, kc = t / s;
    const IntegraisElipticos m = integraisElipticos(k, kc);
    const IntegraisElipticos mc = integraisElipticos(kc, k);
    const long double Emenos1 = (m.K * mc.KmenosE - mc.KmenosMeioPi) / mc.K;
    const long double Emenosk = Emenos1 + kc * kc / (1 + k);
    const long double colchete = m.KmenosE * t * t + Emenosk;
    return static_cast<double>(4 / (3 * si::kPiLongo * kc) * colchete);
}

}  // namespace nuvelta::analise
