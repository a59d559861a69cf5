// The numbers behind each report: in SI units, consistent with the coil the
// report describes and with the lines it prints.

#include <gtest/gtest.h>

#include <cmath>

#include "auxiliar.h"
#include "bobinas.h"

using namespace nuvelta;
using teste::campos;

namespace {

constexpr double kPi = 3.14159265358979;

TEST(Grandezas, UmaCamadaEspirasDaIndutancia) {
    // 10 µH on a 10 mm core with 1 mm wire, close-wound: the report states 92
    // turns, 9.2 cm, 3.2 metros, 68.8 miliOhms and a form factor of 8.8.
    const Resultado r = N1camada(10e-6, 1, 10, 0, "10 µH", campos("10", "10", "1", "0"), '.');
    ASSERT_TRUE(r.grandezas);
    const Grandezas& g = *r.grandezas;
    EXPECT_FALSE(g.variasCamadas);
    EXPECT_EQ(g.espiras, 92);
    EXPECT_DOUBLE_EQ(g.indutancia_H, 10e-6);
    EXPECT_DOUBLE_EQ(g.dNucleo_m, 0.010);
    EXPECT_DOUBLE_EQ(g.dFio_m, 0.001);
    EXPECT_DOUBLE_EQ(*g.espacamento_m, 0);
    EXPECT_NEAR(*g.comprimento_m, 0.092, 1e-12);
    // Wire on the turns' centre line: 92 turns of 11 mm.
    EXPECT_NEAR(*g.fio_m, 92 * kPi * 0.011, 1e-12);
    EXPECT_NEAR(*g.resistencia_ohm, 0.017 * *g.fio_m / (kPi * 0.25), 1e-12);
    // Unrounded: the last length estimate (with its 5 %) over the diameter.
    EXPECT_GT(*g.factorForma, 8.75);
    EXPECT_LT(*g.factorForma, 8.85);
    EXPECT_NE(*g.factorForma, 8.8);
    EXPECT_TRUE(g.formaFora);
    EXPECT_FALSE(g.altura_m);
    EXPECT_FALSE(g.camadasCompletas);
}

TEST(Grandezas, UmaCamadaSemEspirasNaoTemComprimentos) {
    const Resultado r = N1camada(0, 1, 10, 0, "0 µH", campos("0", "10", "1", "0"), '.');
    ASSERT_TRUE(r.grandezas);
    EXPECT_EQ(r.grandezas->espiras, 0);
    EXPECT_FALSE(r.grandezas->comprimento_m);
    EXPECT_FALSE(r.grandezas->fio_m);
    EXPECT_FALSE(r.grandezas->factorForma);
    EXPECT_FALSE(r.grandezas->formaFora);
}

TEST(Grandezas, UmaCamadaIndutanciaDasEspiras) {
    // 20 turns in 22 mm of 1 mm wire on a 10 mm core: the report gives 1.8 µH.
    const Resultado r = L1camada(20, 22, 10, 1, campos("20", "10", "1", "22"), '.');
    ASSERT_TRUE(r.grandezas);
    const Grandezas& g = *r.grandezas;
    EXPECT_EQ(g.espiras, 20);
    EXPECT_NEAR(g.indutancia_H, 1.8e-6, 0.025e-6);
    EXPECT_DOUBLE_EQ(*g.comprimento_m, 0.022);
    EXPECT_FALSE(g.espacamento_m);
    EXPECT_FALSE(g.fio_m);  // the report states none
    EXPECT_FALSE(g.resistencia_ohm);
}

TEST(Grandezas, VariasCamadasEspirasDaIndutancia) {
    // 1 mH, 0.5 mm wire, 20 mm core, 20 mm wide: 254 turns, 40 a layer, so
    // 6 full layers and 14 turns on a seventh.
    const Resultado r = NVcamadas(1e-3, 0.5, 20, 20, "1 mH", campos("1", "20", "0.5", "20"), '.');
    ASSERT_TRUE(r.relatorio);
    ASSERT_TRUE(r.grandezas);
    const Grandezas& g = *r.grandezas;
    EXPECT_TRUE(g.variasCamadas);
    EXPECT_EQ(g.espiras, 254);
    EXPECT_DOUBLE_EQ(g.indutancia_H, 1e-3);
    EXPECT_EQ(*g.espirasPorCamada, 40);
    EXPECT_EQ(*g.camadasCompletas, 6);
    EXPECT_EQ(*g.espirasUltimaCamada, 14);
    EXPECT_EQ(camadasTotais(g), 7);
    EXPECT_NEAR(g.dFio_m, 0.0005, 1e-15);
    EXPECT_NEAR(g.dNucleo_m, 0.020, 1e-15);
    EXPECT_NEAR(*g.largura_m, 0.020, 1e-15);
    // Six layers stacked at 0.866 of a diameter, one more for the partial layer.
    const double altura = (5 * 0.0005) * 0.866 + 0.0005 + 0.0005;
    EXPECT_NEAR(*g.altura_m, altura, 1e-12);
    EXPECT_NEAR(*g.fio_m, 2 * kPi * (0.010 + altura / 2) * 254, 1e-9);
    EXPECT_GT(*g.resistencia_ohm, 0);
}

TEST(Grandezas, VariasCamadasIndutanciaDasDimensoes) {
    // Height 2 mm of 0.5 mm wire, 10 mm wide on a 10 mm core: 4 layers of 20.
    const Resultado r = LVcamadas(2, 0.5, 10, 10, campos("2", "10", "0.5", "10"), '.');
    ASSERT_TRUE(r.grandezas);
    const Grandezas& g = *r.grandezas;
    EXPECT_TRUE(g.variasCamadas);
    EXPECT_EQ(g.espiras, 80);
    EXPECT_NEAR(g.indutancia_H, 51.3e-6, 0.025e-6);
    EXPECT_EQ(*g.espirasPorCamada, 20);
    EXPECT_EQ(*g.camadasCompletas, 4);
    EXPECT_EQ(camadasTotais(g), 4);
    EXPECT_NEAR(*g.altura_m, 0.002, 1e-15);
    EXPECT_NEAR(*g.largura_m, 0.010, 1e-15);
    EXPECT_FALSE(g.fio_m);
}

TEST(Grandezas, SemRelatorioSemGrandezas) {
    const Resultado r = L1camada(20, 17, 10, 1, campos("20", "10", "1", "17"), '.');
    EXPECT_FALSE(r.relatorio);
    EXPECT_FALSE(r.grandezas);
}

}  // namespace
