// The coil over frequency, as the analysis window plots it: the frequencies
// close in on the self-resonance, the reactance is the impedance model's own
// (inductive below the resonance, capacitive above, none right at it), and Q
// and the apparent Q stop where the analysis stops stating them.

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>

#include "bobina_de.h"
#include "curva_frequencia.h"

namespace nuvelta::analise {
namespace {

TEST(CurvaFrequencia, FrequenciasCrescentesComAproximacaoARessonancia) {
    const std::vector<double> f = frequenciasDaCurva(1e5, 1e8, 120, 7.6e7);
    ASSERT_EQ(f.size(), 125u);
    EXPECT_DOUBLE_EQ(f.front(), 1e5);
    EXPECT_NEAR(f.back(), 1e8, 1e-6);
    EXPECT_TRUE(std::is_sorted(f.begin(), f.end()));
    EXPECT_NE(std::find(f.begin(), f.end(), 7.6e7 * (1 - 0.001)), f.end());
    // A resonance outside the span adds nothing; a span of nothing has no points.
    EXPECT_EQ(frequenciasDaCurva(1e5, 1e8, 120, 2e8).size(), 120u);
    EXPECT_EQ(frequenciasDaCurva(1e5, 1e8, 120, std::nullopt).size(), 120u);
    EXPECT_TRUE(frequenciasDaCurva(1e8, 1e5, 120, std::nullopt).empty());
    EXPECT_TRUE(frequenciasDaCurva(0, 1e5, 120, std::nullopt).empty());
    EXPECT_TRUE(frequenciasDaCurva(1e5, 1e8, 1, std::nullopt).empty());
}

struct CasoCurva {
    const char* nome;
    Grandezas bobina;
};

// One layer and several: every point's reactance is the impedance model's
// at that frequency; Q only below the resonance; the curve falls back from
// its peak on both sides of the resonance.
TEST(CurvaFrequencia, PontosDoModeloDeImpedancia) {
    const std::vector<CasoCurva> casos = {
        {"10 µH numa camada", teste::bobinaDe(kModoN1camada, {"10", "10", "1", "0"})},
        {"várias camadas", teste::bobinaDe(kModoLVcamadas, {"2.2", "20", "0.55", "13.75"})},
    };
    for (const CasoCurva& c : casos) {
        SCOPED_TRACE(c.nome);
        const BaseAnalise base = preparaAnalise(c.bobina, Condicoes{});
        const std::optional<double> f0 = base.fixa.f_ressonancia_Hz;
        ASSERT_TRUE(f0);
        const std::vector<PontoCurva> v = curva(base, frequenciasDaCurva(*f0 / 100, *f0 * 2, 60, f0));
        ASSERT_EQ(v.size(), 65u);
        int abaixo = 0, acima = 0;
        for (const PontoCurva& p : v) {
            const double r = p.frequencia_Hz / *f0;
            if (std::abs(r - 1) < 0.01) {
                EXPECT_FALSE(p.reactancia_ohm) << p.frequencia_Hz;
                continue;
            }
            ASSERT_TRUE(p.reactancia_ohm) << p.frequencia_Hz;
            const double x = pontoEm(base, p.frequencia_Hz).reactanciaTotal_ohm;
            EXPECT_DOUBLE_EQ(*p.reactancia_ohm, std::abs(x));
            EXPECT_EQ(x > 0, r < 1) << p.frequencia_Hz;
            if (r < 1) {
                ++abaixo;
                EXPECT_TRUE(p.Q_aparente || r > 0.5) << p.frequencia_Hz;
            } else {
                ++acima;
                EXPECT_FALSE(p.Q) << p.frequencia_Hz;
                EXPECT_FALSE(p.Q_aparente) << p.frequencia_Hz;
            }
        }
        EXPECT_GT(abaixo, 40);
        EXPECT_GT(acima, 5);
    }
}

// Without a coil (no turns) there is nothing to plot.
TEST(CurvaFrequencia, SemBobinaSemReactancia) {
    const BaseAnalise base = preparaAnalise(Grandezas{}, Condicoes{});
    for (const PontoCurva& p : curva(base, frequenciasDaCurva(1e3, 1e9, 30, std::nullopt))) {
        EXPECT_FALSE(p.reactancia_ohm);
        EXPECT_FALSE(p.Q);
    }
}

}  // namespace
}  // namespace nuvelta::analise
