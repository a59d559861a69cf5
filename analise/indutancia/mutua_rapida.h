#pragma once
// Maxwell's mutual inductance of coaxial circles in double precision, for the
// inner loops of the winding sums (the long double mutuaCirculos of
// filamentos.h is the reference it is tested against). Same cancellation-free
// form; the arithmetic-geometric mean stops as soon as c_n < 10⁻⁸ a_n, where
// a_n already agrees with its limit and the sum's next term is below 10⁻³².
// Relative error a few 10⁻¹⁶.

#include <cmath>
#include <cstddef>

#include "matematica/elipticas_quatro.h"
#include "constantes.h"

namespace nuvelta::analise {

// One pair of radii, many axial distances.
class MutuaRapida {
public:
    MutuaRapida(double r1, double r2)
        : soma2_((r1 + r2) * (r1 + r2)), dif2_((r1 - r2) * (r1 - r2)), quatroR1R2_(4 * r1 * r2) {}

    // M / μ0, in metres.
    double operator()(double z) const {
        const double z2 = z * z;
        const double s = soma2_ + z2;
        const double k2 = quatroR1R2_ / s;
        double a = 1, b = std::sqrt((dif2_ + z2) / s), c2 = k2;
        double soma = 0, peso = 1;
        for (int n = 0; n < 40; ++n) {
            const double a1 = (a + b) / 2;
            b = std::sqrt(a * b);
            c2 = c2 * c2 / (16 * a1 * a1);  // c_{n+1}² = c_n⁴ / (16 a_{n+1}²)
            a = a1;
            soma += peso * c2;
            peso *= 2;
            if (c2 < 1e-16 * a * a) break;
        }
        // M/μ0 = √(r1 r2) (2/k) K Σ = √s K Σ, K = π / (2 a).
        return std::sqrt(s) * (si::kPi / (2 * a)) * soma;
    }

    // Σ w_i · M(z_i) / μ0: four distances at a time, in loops over the four
    // lanes that the compiler turns into vector instructions (the library is
    // built with -fno-math-errno so that the square roots vectorize).
    // M/μ0 = √(r1 r2)·(2/k)·K·Σ = √s·K·Σ, s = (r1 + r2)² + z².
    double somaPesada(const double* z, const double* w, std::size_t n) const {
        double total = 0;
        std::size_t i = 0;
        for (; i + 4 <= n; i += 4) {
            double a[4], b[4], c2[4], soma[4], s[4];
            for (int l = 0; l < 4; ++l) {
                const double z2 = z[i + l] * z[i + l];
                s[l] = soma2_ + z2;
                a[l] = 1;
                b[l] = std::sqrt((dif2_ + z2) / s[l]);
                c2[l] = quatroR1R2_ / s[l];
                soma[l] = 0;
            }
            agmQuatro(a, b, c2, soma);
            for (int l = 0; l < 4; ++l) total += w[i + l] * std::sqrt(s[l]) * (si::kPi / (2 * a[l])) * soma[l];
        }
        for (; i < n; ++i) total += w[i] * (*this)(z[i]);
        return total;
    }

private:
    double soma2_, dif2_, quatroR1R2_;
};

}  // namespace nuvelta::analise
