// The winding's field solution (PEEC): a lone ring against the exact skin
// effect of a round wire (Bessel functions), the low-frequency inductance
// against the turn-by-turn sum of the same rings, its mirror-symmetric
// shortcut against the full system, and the refinement's stopping rule.

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "campo/solucao_campo.h"
#include "constantes.h"
#include "indutancia/soma_espiras.h"
#include "perdas/pelicular.h"

using namespace nuvelta::analise;

namespace {

// The frequency at which copper's skin depth makes d/δ what is asked.
double frequenciaDe(double d, double dSobreDelta) {
    const double delta = d / dSobreDelta;
    return si::kResistividadeCobre / (si::kPi * si::kMu0 * delta * delta);
}

double rccAneis(const std::vector<AnelCampo>& aneis, double d) {
    double r = 0;
    for (const AnelCampo& a : aneis) r += si::kResistividadeCobre * 2 * si::kPi * a.raio_m / (si::kPi * d * d / 4);
    return r;
}

}  // namespace

// A ring of a thousand wire radii is a straight wire to 10⁻³: its R_ac/R_dc
// is the Bessel-function solution's, from DC-like to a developed skin effect.
TEST(SolucaoCampo, AnelIsoladoEOEfeitoPelicularExacto) {
    const double d = 1e-3;
    const std::vector<AnelCampo> anel{{500 * d, 0}};
    for (double dd : {0.5, 1.0, 3.0, 6.0, 10.0}) {
        const double f = frequenciaDe(d, dd);
        const SolucaoCampo s = solucaoCampo(anel, d, f);
        ASSERT_TRUE(s.disponivel) << dd;
        EXPECT_TRUE(s.convergiu) << dd;
        const double F = pelicular(argumentoPelicular(d, f)).F;
        EXPECT_NEAR(s.R_ohm / rccAneis(anel, d), F, 0.01 * F) << "d/δ = " << dd;
    }
}

// At low frequency the current spreads evenly: L is the turn-by-turn sum of
// the same rings (Maxwell's mutual inductances, each ring's own from its
// geometric mean distance), for one layer and for three.
TEST(SolucaoCampo, BaixaFrequenciaEASomaDosAneis) {
    const double d = 0.5e-3, r0 = 5e-3;
    for (int camadas : {1, 3}) {
        std::vector<Camada> c;
        std::vector<AnelCampo> aneis;
        for (int j = 0; j < camadas; ++j) {
            const double raio = r0 + j * nuvelta::kEntreCamadas * d, z0 = (j % 2) ? d / 2 : 0.0;
            c.push_back({raio, 4, z0, 0.0});
            for (int i = 0; i < 4; ++i) aneis.push_back({raio, z0 + i * d});
        }
        const double L = somaEspiras(c, d, d).baixa_H;
        const SolucaoCampo s = solucaoCampo(aneis, d, 10.0);
        ASSERT_TRUE(s.disponivel);
        EXPECT_NEAR(s.L_H, L, 0.002 * L) << camadas;
        EXPECT_NEAR(s.R_ohm, rccAneis(aneis, d), 1e-3 * s.R_ohm) << camadas;
    }
}

// A winding symmetric about its middle plane is solved on half its cells:
// the same R and L as the full system of a winding a hair from symmetric
// (an odd number of turns: the middle turn is its own mirror).
TEST(SolucaoCampo, SimetriaEOSistemaInteiro) {
    const double d = 0.4e-3, f = frequenciaDe(d, 4);
    for (int n : {2, 3, 5}) {
        std::vector<AnelCampo> sim, quase;
        for (int i = 0; i < n; ++i) {
            sim.push_back({4e-3, i * 1.3 * d});
            quase.push_back({4e-3 + (i == 0 ? 1e-9 : 0.0), i * 1.3 * d});
        }
        const SolucaoCampo a = resolveCampo(sim, d, f, 4), b = resolveCampo(quase, d, f, 4);
        ASSERT_TRUE(a.disponivel && b.disponivel);
        EXPECT_LT(a.incognitas, b.incognitas) << n;
        EXPECT_NEAR(a.R_ohm, b.R_ohm, 1e-4 * a.R_ohm) << n;
        EXPECT_NEAR(a.L_H, b.L_H, 1e-4 * a.L_H) << n;
    }
}

// With the skin effect developed, close turns push each other's current
// apart: R rises well above the lone wire's and L falls below its
// low-frequency value towards the surface-current one.
TEST(SolucaoCampo, ProximidadeEIndutanciaEmAltaFrequencia) {
    const double d = 0.5e-3;
    std::vector<AnelCampo> aneis;
    for (int i = 0; i < 4; ++i) aneis.push_back({3e-3, i * 1.2 * d});
    const double f = frequenciaDe(d, 8);
    const SolucaoCampo alta = solucaoCampo(aneis, d, f), baixa = solucaoCampo(aneis, d, 10.0);
    ASSERT_TRUE(alta.disponivel && baixa.disponivel);
    const double F = pelicular(argumentoPelicular(d, f)).F;
    EXPECT_GT(alta.R_ohm / rccAneis(aneis, d), 1.3 * F);
    EXPECT_LT(alta.L_H, baixa.L_H);
}

// The refinement stops once R and L move less than the tolerance, or at
// the largest system allowed, saying which.
TEST(SolucaoCampo, RefinamentoParaNaTolerancia) {
    const double d = 1e-3;
    const std::vector<AnelCampo> aneis{{5e-3, 0}, {5e-3, 1.5e-3}};
    const double f = frequenciaDe(d, 5);
    const SolucaoCampo s = solucaoCampo(aneis, d, f, {0.01, 5000});
    EXPECT_TRUE(s.convergiu);
    EXPECT_LT(s.variacao, 0.01);
    const SolucaoCampo curto = solucaoCampo(aneis, d, f, {1e-9, 400});
    EXPECT_FALSE(curto.convergiu);
    EXPECT_TRUE(curto.disponivel);
    EXPECT_LE(curto.incognitas, 400);
    // The cell count grows with the level.
    EXPECT_LT(malhaSeccao(d / 2, d / 5, 2).size(), malhaSeccao(d / 2, d / 5, 4).size());
}
