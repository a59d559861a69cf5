// Turns as filaments: Maxwell's mutual inductance of coaxial circles and one
// ring's own inductance.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "constantes.h"
#include "indutancia/filamentos.h"
#include "indutancia/mutua_rapida.h"

using namespace nuvelta::analise;

namespace {

using nuvelta::si::kPi;
constexpr long double kMu0 = 4e-7L * 3.141592653589793238462643383279502884L;  // H/m

// Neumann's double integral for two coaxial circles, reduced by symmetry to
// M = (μ0/2) r1 r2 ∫₀^{2π} cos φ / √(r1² + r2² + z² − 2 r1 r2 cos φ) dφ,
// by the plain trapezoidal rule (exponentially convergent for a smooth
// periodic integrand; enough points for the closest pair below).
double neumann(double r1, double r2, double z) {
    const int n = 200000;
    long double soma = 0;
    for (int i = 0; i < n; ++i) {
        const long double phi = 2 * kPi * i / n;
        soma += std::cos(phi) / std::sqrt(r1 * r1 + r2 * r2 + z * z - 2 * r1 * r2 * std::cos(phi));
    }
    return static_cast<double>(kMu0 / 2 * r1 * r2 * soma * 2 * kPi / n);
}

struct CasoMutua {
    double r1, r2, z;  // metres
    const char* o_que;
};

const CasoMutua kMutuas[] = {
    {0.0055, 0.0055, 0.001, "neighbouring turns of the 10 µH coil"},
    {0.0055, 0.0055, 0.091, "its end turns"},
    {0.01025, 0.010683, 0.00025, "neighbouring layers, shifted by half a wire"},
    {0.01, 0.05, 0.0, "coplanar, one inside the other"},
    {1.0, 1.0, 1.0, "a metre apart"},
    {0.001, 0.002, 0.0005, "small"},
};

TEST(Filamentos, MaxwellContraIntegralDeNeumann) {
    for (const CasoMutua& c : kMutuas) {
        const double M = static_cast<double>(mutuaCirculos(c.r1, c.r2, c.z));
        EXPECT_NEAR(M / neumann(c.r1, c.r2, c.z), 1, 1e-9) << c.o_que;
    }
}

// Far apart the circles are two magnetic dipoles, M → μ0 π r1² r2² / (2 z³);
// the subtractive form (2/k − k)K − (2/k)E loses all its digits there.
TEST(Filamentos, MaxwellLongeSemCancelamento) {
    for (double z : {1e2, 1e4, 1e6}) {
        const double r1 = 0.01, r2 = 0.02;
        const double dipolo = kMu0 * kPi * r1 * r1 * r2 * r2 / (2 * z * z * z);
        EXPECT_NEAR(static_cast<double>(mutuaCirculos(r1, r2, z)) / dipolo, 1, 1e-6) << z;
    }
}

// The double-precision version of the sums' inner loops against the long
// double reference, from touching to far.
TEST(Filamentos, VersaoRapidaContraAReferencia) {
    for (double r2 : {0.01, 0.0100001, 0.0123, 0.05})
        for (double z : {0.0, 1e-7, 1e-4, 0.001, 0.01, 0.1, 10.0}) {
            if (r2 == 0.01 && z == 0) continue;  // the same circle
            const MutuaRapida M(0.01, r2);
            const long double ref = mutuaCirculos(0.01, r2, z) / kMu0;
            EXPECT_NEAR(M(z) / static_cast<double>(ref), 1, 1e-14) << r2 << " " << z;
        }
}

// A ring's own inductance is the mutual inductance of two filaments the
// wire's geometric mean distance apart (ρ e^{−1/4} for a uniform current
// over the section, ρ for a current on its surface), to order (ρ/a)².
TEST(Filamentos, AnelPelaDistanciaMediaGeometrica) {
    const double a = 0.0055;
    for (double rho : {0.5e-3, 0.05e-3, 0.004e-3}) {
        const double tol = 2 * (rho / a) * (rho / a);
        EXPECT_NEAR(static_cast<double>(indutanciaAnel(a, rho, false) / mutuaCirculos(a, a, rho * std::exp(-0.25))), 1, tol);
        EXPECT_NEAR(static_cast<double>(indutanciaAnel(a, rho, true) / mutuaCirculos(a, a, rho)), 1, tol);
        EXPECT_NEAR(static_cast<double>(indutanciaAnel(a, rho, false) - indutanciaAnel(a, rho, true)),
                    static_cast<double>(kMu0 * a / 4), 1e-22);
    }
    // A wire wound on nothing (a = ρ) still has a positive inductance.
    EXPECT_GT(indutanciaAnel(0.004e-3, 0.004e-3, true), 0);
}

// With the current spread evenly over the wire's section, a ring's own
// inductance is the mutual inductance of its filaments averaged over every
// pair of points of the section (Maxwell's formula, integrated here by
// Gauss–Legendre points over the disc). The logarithm of the points' distance
// d is taken out first: μ0·(r1 + r2)/2·ln d averages to μ0·a·(ln ρ − 1/4)
// over the disc (the mean of ln d is the disc's geometric mean distance, and
// the odd part averages to 0), and what is left is smooth. The ring formula
// is an expansion in (ρ/a)²: it agrees to within 3·10⁻³·(ρ/a)⁴ (measured:
// 1.9·10⁻⁷ at ρ/a = 0.1, 2.9·10⁻⁶ at 0.2, 1.0·10⁻⁴ at 0.5).
TEST(Filamentos, AnelContraAMediaSobreASeccao) {
    const int n = 8;
    std::vector<double> u(n), w(n);  // Gauss–Legendre on [0, 1]
    for (int i = 0; i < n; ++i) {
        double z = std::cos(kPi * (i + 0.75) / (n + 0.5)), dp = 0;
        for (int it = 0; it < 100; ++it) {
            double p1 = 1, p2 = 0;
            for (int j = 0; j < n; ++j) {
                const double p3 = p2;
                p2 = p1;
                p1 = ((2 * j + 1) * z * p2 - j * p3) / (j + 1);
            }
            dp = n * (z * p1 - p2) / (z * z - 1);
            const double antes = z;
            z -= p1 / dp;
            if (std::fabs(z - antes) < 1e-16) break;
        }
        u[i] = (1 - z) / 2;
        w[i] = 1 / ((1 - z * z) * dp * dp);
    }
    const double a = 1;
    for (double rho : {0.1, 0.2}) {
        // Points of equal area: radius ρ√u, 2n angles.
        struct Ponto {
            double r, z, peso;
        };
        std::vector<Ponto> pontos;
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < 2 * n; ++j) {
                const double s = rho * std::sqrt(u[i]), th = kPi * (j + 0.5) / n;
                pontos.push_back({a + s * std::cos(th), s * std::sin(th), w[i] / (2 * n)});
            }
        }
        long double media = 0;
        for (const Ponto& p : pontos) {
            for (const Ponto& q : pontos) {
                const double d = std::hypot(p.r - q.r, p.z - q.z);
                const long double m = d == 0 ? kMu0 * p.r * (std::log(8 * p.r) - 2)
                                             : mutuaCirculos(p.r, q.r, p.z - q.z) + kMu0 * (p.r + q.r) / 2 * std::log(d);
                media += p.peso * q.peso * m;
            }
        }
        const long double L = media - kMu0 * a * (std::log(rho) - 0.25L);
        const double q4 = std::pow(rho / a, 4);
        EXPECT_NEAR(static_cast<double>(indutanciaAnel(a, rho, false) / L), 1, 3e-3 * q4) << rho;
    }
}

}  // namespace
