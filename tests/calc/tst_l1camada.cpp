#include <gtest/gtest.h>

#include "auxiliar.h"
#include "bobinas.h"

using namespace nuvelta;
using teste::campos;

namespace {

const Aviso kCurta{
    "O comprimnto da bobina não pode ser inferior ao número de espiras x diâmetro do fio.",
    kTituloAtencao};
const Aviso kLonga{
    "Verique o comprimento da bobina. Parece grande a menos que exista espaçamento entre "
    "espiras.",
    kTituloAtencao};

}  // namespace

TEST(L1camada, TwentyTurnsReportInFull) {
    const Resultado r = L1camada(20, 20, 10, 1, campos("20", "10", "1", "20"), '.');
    EXPECT_TRUE(r.avisos.empty());
    ASSERT_TRUE(r.relatorio);
    EXPECT_EQ(r.relatorio->BlocoDados,
              "Nº de espiras = 20\r\nDiâmetro do núcleo = 10 mm\r\nDiâmetro do fio = 1 mm\r\n"
              "Comp. do enrolamento =20 mm\r\n ");
    ASSERT_EQ(r.relatorio->Itens.size(), 1u);
    EXPECT_EQ(r.relatorio->Itens[0], (Item{"Indutância = 1.9 \u00B5H", false}));
    EXPECT_FALSE(r.relatorio->AvisoForma);
    EXPECT_EQ(textoPlano(*r.relatorio),
              "DADOS:\r\nNº de espiras = 20\r\nDiâmetro do núcleo = 10 mm\r\n"
              "Diâmetro do fio = 1 mm\r\nComp. do enrolamento =20 mm\r\n \r\n"
              "RESULTADO:\r\nIndutância = 1.9 \u00B5H");
}

struct CasoL1 {
    const char* nome;
    double N, Comp, Dnuc, Df;
    const char* IndNAlt;
    const char* Dnucleo;
    std::vector<Aviso> avisos;
    const char* indutancia;  // nullptr: no report
};

class L1camadaCasos : public ::testing::TestWithParam<CasoL1> {};

TEST_P(L1camadaCasos, NoticesAndInductance) {
    const CasoL1& c = GetParam();
    const Resultado r =
        L1camada(c.N, c.Comp, c.Dnuc, c.Df, campos(c.IndNAlt, c.Dnucleo, "1", "x"), '.');
    EXPECT_EQ(r.avisos, c.avisos);
    if (!c.indutancia) {
        EXPECT_FALSE(r.relatorio);
        return;
    }
    ASSERT_TRUE(r.relatorio);
    EXPECT_EQ(r.relatorio->Itens.at(0).Texto, std::string("Indutância = ") + c.indutancia);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, L1camadaCasos,
    ::testing::Values(
        // 17 mm is below 0.9 x 20 x 1 mm: refused.
        CasoL1{"Curta", 20, 17, 10, 1, "20", "10", {kCurta}, nullptr},
        // 45 mm is exactly 0.9 x 50 x 1 mm, also in binary: the strict test passes it.
        CasoL1{"NoLimiteCurto", 50, 45, 10, 1, "50", "10", {}, "6 \u00B5H"},
        // 0.9 x 20 x 0.001 m comes out a hair above 0.018 m in binary, so 18 mm is refused.
        CasoL1{"LimiteCurtoBinario", 20, 18, 10, 1, "20", "10", {kCurta}, nullptr},
        CasoL1{"NoLimiteLongo", 20, 22, 10, 1, "20", "10", {}, "1.8 \u00B5H"},
        // 22.2 mm is just above 1.1 x 20 x 1 mm: the warning already.
        CasoL1{"AcimaDoLimiteLongo", 20, 22.2, 10, 1, "20", "10", {kLonga}, "1.75 \u00B5H"},
        // 30 mm is above 1.1 x 20 x 1 mm: a warning, then the report.
        CasoL1{"Longa", 20, 30, 10, 1, "20", "10", {kLonga}, "1.35 \u00B5H"},
        // No turns on a real length: the warning, and no inductance at all.
        CasoL1{"ZeroEspiras", 0, 10, 10, 1, "0.0", "10", {kLonga}, "0 pH"},
        CasoL1{"ComprimentoZero", 20, 0, 10, 1, "20", "10", {kCurta}, nullptr},
        // No turns and no length: nothing to warn of, and no inductance.
        CasoL1{"ZeroEspirasZeroComprimento", 0, 0, 10, 1, "0.0", "10", {}, "0 pH"},
        // Without a core the mean radius is half the wire.
        CasoL1{"SemNucleo", 20, 20, 0, 1, "20", "0.0", {}, "19.35 nH"}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST(L1camada, EchoesTheFieldTextsNotTheNumbers) {
    const Resultado r = L1camada(20, 20, 10, 1, campos("20,0", "10.0", "1", "20"), ',');
    ASSERT_TRUE(r.relatorio);
    EXPECT_NE(r.relatorio->BlocoDados.find("Nº de espiras = 20,0\r\n"), std::string::npos);
    EXPECT_NE(r.relatorio->BlocoDados.find("Diâmetro do núcleo = 10.0 mm"), std::string::npos);
    EXPECT_EQ(r.relatorio->Itens[0].Texto, "Indutância = 1,9 \u00B5H");
}

// Turns far beyond any coil (only a script can type them): their square
// overflows. One notice, and no length warning before it.
TEST(L1camada, TurnsTooLargeToComputeGiveOneNotice) {
    const Resultado r = L1camada(1e300, 1e303, 10, 1, campos("1e300", "10", "1", "huge"), '.');
    EXPECT_FALSE(r.relatorio);
    ASSERT_EQ(r.avisos.size(), 1u);
    EXPECT_EQ(r.avisos[0].texto.rfind("Não é possível calcular a bobina", 0), 0u);
}
