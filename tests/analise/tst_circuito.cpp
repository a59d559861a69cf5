// The analysis of a report's coil: Q, the tuning capacitor and the resonance
// hold together; multi-layer coils and coils without turns get what they can.

#include <gtest/gtest.h>

#include <cmath>

#include "analise.h"
#include "calcular.h"

using namespace nuvelta;
using namespace nuvelta::analise;

namespace {

constexpr double kPi = 3.14159265358979;

Grandezas coil(const char* modo, TextosCampos campos) {
    PedidoCalcular p;
    p.Modo = modo;
    const std::string m = modo;
    p.Camadas = (m == kModoN1camada || m == kModoL1camada) ? kCamadasUma : kCamadasVarias;
    p.campos = std::move(campos);
    const RespostaCalcular r = calcular(p);
    EXPECT_TRUE(r.grandezas.has_value());
    return r.grandezas.value_or(Grandezas{});
}

// The first example: 10 µH, 10 mm core, 1 mm wire close-wound: 92 turns.
Grandezas noventaEDuas() { return coil(kModoN1camada, {"10", "10", "1", "0"}); }

Condicoes a(double f, Extremo e = Extremo::Livres, double eps = 1) { return {f, eps, e}; }

}  // namespace

TEST(Circuito, QAndTuningCapacitorAreConsistent) {
    const Analise r = analisa(noventaEDuas(), a(7.1e6));
    ASSERT_TRUE(r.Q && r.R_ca_ohm && r.L_frequencia_H && r.C_sintonia_F && r.C_propria_F && r.Q_aparente);
    const double w = 2 * kPi * 7.1e6;
    EXPECT_NEAR(*r.Q, w * *r.L_frequencia_H / *r.R_ca_ohm, 1e-9 * *r.Q);
    // The tuning capacitor with the self-capacitance resonates L at f.
    EXPECT_NEAR(1 / (2 * kPi * std::sqrt(*r.L_frequencia_H * (*r.C_sintonia_F + *r.C_propria_F))), 7.1e6, 1);
    const double s = 7.1e6 / *r.f_ressonancia_Hz;
    EXPECT_NEAR(*r.Q_aparente, *r.Q * (1 - s * s), 1e-9 * *r.Q);
    // The inductance at f lies between the RF and low-frequency values.
    EXPECT_LE(*r.L_frequencia_H, r.L_exacta_H);
    EXPECT_GE(*r.L_frequencia_H, r.L_exacta_rf_H);
    EXPECT_LT(r.L_exacta_rf_H, r.L_exacta_H);
    // Wire and resistance: R_ac above R_dc; 1 mm wire is AWG 18 and SWG 19.
    EXPECT_GT(*r.R_ca_ohm, r.R_cc_ohm);
    EXPECT_EQ(r.awg.numero, "18");
    EXPECT_EQ(r.swg.numero, "19");
    EXPECT_TRUE(r.avisos.empty());
    EXPECT_FALSE(r.L_uniforme_H);
}

// desvio = (classic − exact) / exact × 100, with the classic value the one the
// report holds.
TEST(Circuito, DeviationIsClassicMinusExactOverExact) {
    const Grandezas g = noventaEDuas();
    const Analise r = analisa(g, a(1e6));
    EXPECT_NEAR(r.desvio_pct, (g.indutancia_H - r.L_exacta_H) / r.L_exacta_H * 100, 1e-12);
}

TEST(Circuito, AtOrAboveTheSelfResonanceNoTuningNorApparentQ) {
    const Grandezas g = noventaEDuas();
    const double srf = *analisa(g, a(1e6)).f_ressonancia_Hz;
    for (double f : {srf, 1.5 * srf}) {
        const Analise r = analisa(g, a(f));
        EXPECT_FALSE(r.C_sintonia_F);
        EXPECT_FALSE(r.Q_aparente);
        EXPECT_FALSE(r.Q);
        EXPECT_TRUE(r.R_ca_ohm);  // the wire's losses are still defined
        ASSERT_EQ(r.avisos.size(), 1u);
        EXPECT_NE(r.avisos[0].find("ressonância própria"), std::string::npos);
    }
    // Just below it: past half the resonance the apparent Q is flagged.
    const Analise perto = analisa(g, a(0.8 * srf));
    EXPECT_TRUE(perto.Q_aparente);
    EXPECT_FALSE(perto.avisos.empty());
}

TEST(Circuito, GroundedEndAndFormerChangeTheResonance) {
    const Grandezas g = noventaEDuas();
    const Analise livre = analisa(g, a(1e6));
    const Analise terra = analisa(g, a(1e6, Extremo::Terra));
    EXPECT_NEAR(*terra.f_ressonancia_Hz / *livre.f_ressonancia_Hz, 0.5, 1e-12);
    EXPECT_EQ(terra.extremo, Extremo::Terra);
    const Analise vidro = analisa(g, a(1e6, Extremo::Livres, formadorPorChave("vidro")->permitividade));
    EXPECT_LT(*vidro.f_ressonancia_Hz, *livre.f_ressonancia_Hz);
    EXPECT_GT(*vidro.C_propria_F, *livre.C_propria_F);
}

TEST(Circuito, MultiLayerGetsInductanceResistanceAndGaugesOnly) {
    const Grandezas g = coil(kModoNVcamadas, {"1000", "20", "0.5", "20"});
    ASSERT_TRUE(g.variasCamadas);
    const Analise r = analisa(g, a(1e6));
    EXPECT_GT(r.L_exacta_H, 0);
    EXPECT_TRUE(r.L_uniforme_H);
    EXPECT_GT(r.R_cc_ohm, 0);
    EXPECT_EQ(r.awg.numero, "24");
    for (const auto* v : {&r.C_propria_F, &r.f_ressonancia_Hz, &r.R_ca_ohm, &r.Q, &r.Q_aparente, &r.C_sintonia_F}) {
        EXPECT_FALSE(*v);
    }
}

TEST(Circuito, ReportWithoutTurnsHasNothingToAnalyse) {
    const Grandezas g = coil(kModoN1camada, {"0.0", "10", "1", "0"});
    ASSERT_EQ(g.espiras, 0);
    EXPECT_FALSE(temBobina(g));
    const Analise r = analisa(g, a(1e6));
    EXPECT_TRUE(r.semBobina);
    EXPECT_EQ(r.avisos, std::vector<std::string>{kSemBobina});
    EXPECT_EQ(r.L_exacta_H, 0);
    EXPECT_FALSE(r.Q);
}

TEST(Circuito, FrequencyOutsideItsRangeGetsANoticeNotNumbers) {
    for (double f : {0.0, -5.0, 2e11, std::nan("")}) {
        const Analise r = analisa(noventaEDuas(), a(f));
        EXPECT_FALSE(r.R_ca_ohm);
        EXPECT_FALSE(r.Q);
        EXPECT_FALSE(r.C_sintonia_F);
        EXPECT_EQ(r.avisos.size(), 1u);
        EXPECT_TRUE(r.f_ressonancia_Hz);
    }
}

// The plot's points are the analysis's own figures, from one preparation.
TEST(Circuito, PlotPointsMatchTheFullAnalysis) {
    const Grandezas g = noventaEDuas();
    const BaseAnalise base = preparaAnalise(g, a(0));
    for (double f : {1e3, 1e5, 3.5e6, 7.1e6, 30e6}) {
        const Analise r = analisa(g, a(f));
        const PontoFrequencia p = pontoEm(base, f);
        EXPECT_DOUBLE_EQ(p.R_ca_ohm, *r.R_ca_ohm);
        EXPECT_DOUBLE_EQ(p.Q, *r.Q);
        EXPECT_NEAR(p.reactancia_ohm, 2 * kPi * f * *r.L_frequencia_H, 1e-12 * p.reactancia_ohm);
    }
    // Q rises with frequency while the resistance grows as √f.
    EXPECT_LT(pontoEm(base, 1e5).Q, pontoEm(base, 1e6).Q);
}

// A coil no report can describe (no length to wind it on): the exact
// inductance cannot be had, so the analysis stops at the wire.
TEST(Circuito, DimensionsBeyondAnyCoilStopAtTheWire) {
    Grandezas g;
    g.espiras = 10;
    g.indutancia_H = 1e-6;
    g.dNucleo_m = 0.01;
    g.dFio_m = 0.001;
    g.comprimento_m = 0.0;
    const Analise r = analisa(g, a(1e6));
    EXPECT_FALSE(r.indutanciaDisponivel);
    EXPECT_EQ(r.L_exacta_H, 0);
    EXPECT_FALSE(r.C_propria_F || r.f_ressonancia_Hz || r.R_ca_ohm || r.Q || r.C_sintonia_F);
    EXPECT_TRUE(std::isfinite(r.R_cc_ohm) && r.R_cc_ohm > 0);
    EXPECT_EQ(r.awg.numero, "18");
    ASSERT_EQ(r.avisos.size(), 1u);
    EXPECT_EQ(pontoEm(preparaAnalise(g, a(1e6)), 1e6).Q, 0);
}
