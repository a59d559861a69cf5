// The coil each mode's report describes, as the analysis sees it.

#include <gtest/gtest.h>

#include <cmath>

#include "constantes.h"
#include "auxiliar.h"
#include "bobinas.h"
#include "geometria.h"
#include "indutancia/indutancia_exacta.h"

using namespace nuvelta;
using analise::Geometria;
using analise::geometriaDe;
using teste::campos;

namespace {

using nuvelta::si::kPi;

Geometria geometriaDoResultado(const Resultado& r) {
    EXPECT_TRUE(r.grandezas);
    return geometriaDe(r.grandezas.value_or(Grandezas{}));
}

// 10 µH, core 10 mm, wire 1 mm, close-wound: 92 turns on an 11 mm helix at
// a 1 mm pitch, a 92 mm current sheet.
TEST(Geometria, UmaCamadaEspirasDaIndutancia) {
    const Geometria g =
        geometriaDoResultado(N1camada(10e-6, 1, 10, 0, "10 µH", campos("10", "10", "1", "0"), '.'));
    EXPECT_FALSE(g.variasCamadas);
    EXPECT_EQ(g.espiras, 92);
    EXPECT_NEAR(g.D_m, 0.011, 1e-15);
    EXPECT_NEAR(g.passo_m, 0.001, 1e-15);
    EXPECT_NEAR(g.comprimento_m, 0.092, 1e-14);
    EXPECT_NEAR(g.dFio_m, 0.001, 1e-15);
    EXPECT_NEAR(g.fio_m, 92 * std::hypot(kPi * 0.011, 0.001), 1e-12);
    EXPECT_TRUE(g.camadas.empty());
}

// 2 µH on 20 mm, wire 0.5 mm spaced 0.5 mm: 9.5 turns at a 1 mm pitch, so the
// sheet is 9.5 mm long (l = N·p with the half turn, not the report's 10 whole
// turns' 10 mm) and the wire 9.5 turns long.
TEST(Geometria, UmaCamadaMeiaEspira) {
    const Geometria g =
        geometriaDoResultado(N1camada(2e-6, 0.5, 20, 0.5, "2 µH", campos("2", "20", "0.5", "0.5"), '.'));
    EXPECT_EQ(g.espiras, 9.5);
    EXPECT_NEAR(g.passo_m, 0.001, 1e-15);
    EXPECT_NEAR(g.comprimento_m, 0.0095, 1e-15);
    EXPECT_NEAR(g.D_m, 0.0205, 1e-15);
    EXPECT_NEAR(g.fio_m, 9.5 * std::hypot(kPi * 0.0205, 0.001), 1e-12);
}

// 20 turns in 22 mm of 1 mm wire on 10 mm: the pitch is the length over the
// turns, 1.1 mm.
TEST(Geometria, UmaCamadaIndutanciaDasEspiras) {
    const Geometria g = geometriaDoResultado(L1camada(20, 22, 10, 1, campos("20", "10", "1", "22"), '.'));
    EXPECT_EQ(g.espiras, 20);
    EXPECT_NEAR(g.passo_m, 0.0011, 1e-15);
    EXPECT_NEAR(g.comprimento_m, 0.022, 1e-15);
    EXPECT_NEAR(g.D_m, 0.011, 1e-15);
}

// 1 mH, wire 0.5 mm, core 20 mm, width 20 mm: 254 turns, 6 layers of 40 and
// 14 on a seventh; layer j at 10.25 mm + j·0.433 mm, odd layers half a wire along.
TEST(Geometria, VariasCamadasEspirasDaIndutancia) {
    const Geometria g =
        geometriaDoResultado(NVcamadas(1e-3, 0.5, 20, 20, "1 mH", campos("1", "20", "0.5", "20"), '.'));
    EXPECT_TRUE(g.variasCamadas);
    EXPECT_EQ(g.espiras, 254);
    ASSERT_EQ(g.camadas.size(), 7u);
    double fio = 0;
    for (std::size_t j = 0; j < 7; ++j) {
        const auto& c = g.camadas[j];
        EXPECT_NEAR(c.raio_m, 0.01025 + j * 0.866 * 0.0005, 1e-15) << j;
        EXPECT_EQ(c.espiras, j < 6 ? 40 : 14) << j;
        EXPECT_EQ(c.fraccao, 0) << j;
        EXPECT_NEAR(c.z0_m, j % 2 ? 0.00025 : 0.0, 1e-18) << j;
        fio += c.espiras * std::hypot(2 * kPi * c.raio_m, 0.0005);
    }
    EXPECT_NEAR(g.fio_m, fio, 1e-12);
    EXPECT_NEAR(g.passo_m, 0.0005, 1e-18);
    EXPECT_EQ(g.espirasPorCamada, 40);
    EXPECT_NEAR(g.largura_m, 0.02, 1e-15);
    EXPECT_NEAR(g.altura_m, 0.003165, 1e-12);
}

// 1 µH, wire 0.5 mm, core 5 mm, width 10 mm: 20.5 turns, one layer of 20
// and the half turn on the second.
TEST(Geometria, VariasCamadasMeiaEspiraNaUltimaCamada) {
    const Geometria g =
        geometriaDoResultado(NVcamadas(1e-6, 0.5, 5, 10, "1 µH", campos("1", "5", "0.5", "10"), '.'));
    EXPECT_EQ(g.espiras, 20.5);
    ASSERT_EQ(g.camadas.size(), 2u);
    EXPECT_EQ(g.camadas[0].espiras, 20);
    EXPECT_EQ(g.camadas[0].fraccao, 0);
    EXPECT_EQ(g.camadas[1].espiras, 0);
    EXPECT_EQ(g.camadas[1].fraccao, 0.5);
    EXPECT_NEAR(g.camadas[1].raio_m, 0.00275 + 0.866 * 0.0005, 1e-15);
}

// Height 2 mm, wire 0.5 mm, core 10 mm, width 10 mm: 80 turns that fit,
// 4 full layers of 20.
TEST(Geometria, VariasCamadasIndutanciaDasDimensoes) {
    const Geometria g =
        geometriaDoResultado(LVcamadas(2, 0.5, 10, 10, campos("2", "10", "0.5", "10"), '.'));
    EXPECT_EQ(g.espiras, 80);
    ASSERT_EQ(g.camadas.size(), 4u);
    for (const auto& c : g.camadas) EXPECT_EQ(c.espiras, 20);
    EXPECT_NEAR(g.camadas[3].raio_m, 0.00525 + 3 * 0.866 * 0.0005, 1e-15);
    EXPECT_NEAR(g.altura_m, 0.002, 1e-15);
}

// Large windings: 1000 H of 0.1 mm wire on 20 mm, 50 mm wide, is about 200 000
// turns in 398 layers, beyond the turn-by-turn sum: the cells model answers,
// finite and close to the uniform current over the report's section. A
// winding 100 m long on a core of 0.001 mm (9999 H of 0.01 mm wire) cannot be
// split finely enough: not available, 0 H, never a NaN.
TEST(Geometria, EnrolamentosEnormes) {
    const Resultado grande = NVcamadas(1000, 0.1, 20, 50, "1000 H", campos("1000", "20", ".1", "50"), '.');
    ASSERT_TRUE(grande.grandezas);
    const analise::IndutanciaExacta L = analise::indutanciaExacta(geometriaDe(*grande.grandezas));
    EXPECT_TRUE(L.disponivel);
    EXPECT_FALSE(L.somaEspiras);
    EXPECT_TRUE(std::isfinite(L.baixa_H) && L.baixa_H > 0);
    EXPECT_LT(L.rf_H, L.baixa_H);
    ASSERT_TRUE(L.uniforme_H);
    EXPECT_NEAR(L.baixa_H / *L.uniforme_H, 1, 0.01);

    const Resultado absurdo =
        NVcamadas(9999, 0.01, 0.001, 99999, "9999 H", campos("9999", ".001", ".01", "99999"), '.');
    ASSERT_TRUE(absurdo.grandezas);
    const Geometria g = geometriaDe(*absurdo.grandezas);
    EXPECT_TRUE(std::isfinite(g.fio_m) && g.fio_m > 0);
    const analise::IndutanciaExacta nada = analise::indutanciaExacta(g);
    EXPECT_FALSE(nada.disponivel);
    EXPECT_EQ(nada.baixa_H, 0);
    EXPECT_EQ(nada.rf_H, 0);
    EXPECT_FALSE(nada.uniforme_H);
}

}  // namespace

// 10 000 H of 0.01 mm wire on a 1 mm core, one wire wide: 123 499 turns,
// one a layer, far more layers than are listed one by one. The wire, summed
// in closed form, is the report's own (both leave out the pitch's share).
TEST(Geometria, AlemDasCamadasListadasOMesmoFio) {
    const Resultado r = NVcamadas(1e4, 0.01, 1, 0.01, "x", campos("x", "x", "x", "x"), '.');
    ASSERT_TRUE(r.grandezas);
    ASSERT_GT(*r.grandezas->camadasCompletas, analise::kCamadasMax);
    const Geometria g = geometriaDe(*r.grandezas);
    EXPECT_TRUE(g.camadas.empty());
    EXPECT_NEAR(g.fio_m / *r.grandezas->fio_m, 1, 1e-9);
}
