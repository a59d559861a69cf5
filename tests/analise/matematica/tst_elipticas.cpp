// Complete elliptic integrals by the arithmetic-geometric mean, and Nagaoka's
// coefficient of a current sheet built from them.

#include <gtest/gtest.h>

#include <cmath>

#include "matematica/elipticas.h"
#include "indutancia/indutancia_exacta.h"
#include "../lamina_referencia.h"

using namespace nuvelta::analise;

namespace {

constexpr double kPi = 3.14159265358979323846;

IntegraisElipticos doModulo(double k) { return integraisElipticos(k, std::sqrt((1 - k) * (1 + k))); }

// The standard library's integrals (a different algorithm, Carlson's) where
// they keep their digits; its E loses some towards k = 1 (next test).
TEST(Elipticas, ConcordamComABibliotecaPadrao) {
    for (double k : {0.0, 1e-6, 0.1, 0.3, 0.5, 0.7071067811865476, 0.8}) {
        const IntegraisElipticos m = doModulo(k);
        EXPECT_NEAR(static_cast<double>(m.K), std::comp_ellint_1(k), 2e-15 * std::comp_ellint_1(k)) << k;
        EXPECT_NEAR(static_cast<double>(m.E()), std::comp_ellint_2(k), 4e-15) << k;
        EXPECT_NEAR(static_cast<double>(m.KmenosMeioPi), std::comp_ellint_1(k) - kPi / 2, 1e-14) << k;
    }
}

struct CasoElipticas {
    double k, K, E;
};

// To 16 digits: k² = 1/2 is the lemniscatic case, K = Γ(1/4)²/(4√π)
// (Abramowitz & Stegun, table 17.1); the others computed to 30 digits in
// multiple precision.
const CasoElipticas kTabela[] = {
    {0.70710678118654752, 1.854074677301372, 1.350643881047675},
    {0.9, 2.280549138422770, 1.171697052781614},
    {0.99, 3.356600523361192, 1.028475809028804},
    {0.999, 4.495596395842144, 1.003994409965508},
};

TEST(Elipticas, ValoresTabelados) {
    for (const CasoElipticas& c : kTabela) {
        const IntegraisElipticos m = doModulo(c.k);
        EXPECT_NEAR(static_cast<double>(m.K), c.K, 2e-15 * c.K) << c.k;
        EXPECT_NEAR(static_cast<double>(m.E()), c.E, 2e-15) << c.k;
    }
}

// Near k = 1 everything comes from k' without a subtraction: K → ln(4/k'),
// K − E → K − 1 (Abramowitz & Stegun 17.3.26 and 17.3.36).
TEST(Elipticas, ModuloQuaseUm) {
    for (long double kc : {1e-5L, 1e-9L, 1e-15L, 1e-100L}) {
        const IntegraisElipticos m = integraisElipticos(std::sqrt(1 - kc * kc), kc);
        const long double L = std::log(4 / kc);
        EXPECT_NEAR(static_cast<double>(m.K / (L + kc * kc / 4 * (L - 1))), 1, 1e-15);
        const long double E = 1 + kc * kc / 2 * (L - 0.5L);
        EXPECT_NEAR(static_cast<double>(m.E() / E), 1, 1e-15);
    }
}

// Far apart circles: K − E ≈ (π/4) k² with all its digits, not a difference.
TEST(Elipticas, ModuloPequeno) {
    for (long double k : {1e-4L, 1e-8L, 1e-30L}) {
        const IntegraisElipticos m = integraisElipticos(k, std::sqrt(1 - k * k));
        const long double kme = kPi / 4 * k * k * (1 + 3 * k * k / 8);
        EXPECT_NEAR(static_cast<double>(m.KmenosE / kme), 1, 1e-14);
        // Σ_{n≥1} 2^{n−1} c_n² · K = (K − E) − (k²/2) K → (π/32) k⁴.
        EXPECT_NEAR(static_cast<double>(m.somaC1 / (kPi / 32 * k * k * k * k)), 1, 1e-7);
    }
}

struct CasoNagaoka {
    double x;  // D / l
    double K;
};

// Nagaoka (1909), his table of K against 2a/b (diameter over length), to four places.
const CasoNagaoka kNagaoka1909[] = {
    {0.1, 0.9588}, {0.2, 0.9201}, {0.5, 0.8181}, {1, 0.6884}, {2, 0.5255}, {4, 0.3654}, {10, 0.2033},
};

TEST(Nagaoka, TabelaDeNagaoka1909) {
    for (const CasoNagaoka& c : kNagaoka1909) EXPECT_NEAR(coeficienteNagaoka(c.x), c.K, 5e-5) << c.x;
}

// Long coils: K = 1 − 4x/(3π) + x²/8 − x⁴/64 + 5x⁶/1024 − … (the series of
// Lorenz's formula in D/l).
TEST(Nagaoka, BobinaLonga) {
    EXPECT_EQ(coeficienteNagaoka(0), 1);
    for (double x : {1e-12, 1e-6, 1e-3, 0.05}) {
        const double serie = 1 - 4 * x / (3 * kPi) + x * x / 8 - std::pow(x, 4) / 64 + 5 * std::pow(x, 6) / 1024;
        EXPECT_NEAR(coeficienteNagaoka(x), serie, 1e-15 + 1e-2 * std::pow(x, 8)) << x;
    }
}

// Short coils (x = D/l large), where E and k both tend to 1: the coefficient
// must still follow the ring expansion (Rayleigh and Niven; Grover 1946):
// L = μ0 a N² [ln(8a/l) − 1/2 + (l²/32a²)(ln(8a/l) + 1/4) + …], i.e.
// K = (2/(πx)) [ln 4x − 1/2 + (ln 4x + 1/4)/(8x²)], to order ln x / x⁴.
TEST(Nagaoka, BobinaCurtaSemCancelamento) {
    for (double x : {100.0, 1e3, 1e6, 1e10, 1e100, 1e300}) {
        const double L = std::log(4 * x);
        const double anel = 2 / (kPi * x) * (L - 0.5 + (L + 0.25) / (8 * x * x));
        EXPECT_NEAR(coeficienteNagaoka(x) / anel, 1, 2e-15 + 1e-2 * L / (x * x * x * x)) << x;
    }
}

// The standard library's reference (std::comp_ellint, with the subtraction)
// in the range where it is good to 10⁻⁹.
TEST(Nagaoka, ConcordaComAReferenciaDoModuloClassico) {
    for (double x = 0.01; x <= 100; x *= 1.7)
        EXPECT_NEAR(coeficienteNagaoka(x), referencia::coeficienteNagaoka(x), 2e-10) << x;
}

TEST(Nagaoka, ArgumentosForaDoDominio) {
    EXPECT_EQ(coeficienteNagaoka(INFINITY), 0);
    EXPECT_EQ(coeficienteNagaoka(-1), 0);
    EXPECT_EQ(coeficienteNagaoka(NAN), 0);
    EXPECT_GT(coeficienteNagaoka(1e-300), 0.999);
    EXPECT_GT(coeficienteNagaoka(1e308), 0);
}

}  // namespace
