#include <gtest/gtest.h>

#include <cmath>

#include "leitura.h"
#include "../nome_caso.h"

using namespace nuvelta;

namespace {

struct CasoLeitura {
    const char* texto;
    const char* depoisPontovirg;
    double valor;
};

class LeituraDeCampo : public ::testing::TestWithParam<CasoLeitura> {};

TEST_P(LeituraDeCampo, PontovirgThenTheLeadingNumber) {
    const CasoLeitura& c = GetParam();
    std::string copia = c.texto;
    pontovirg(copia);
    EXPECT_EQ(copia, c.depoisPontovirg);
    EXPECT_EQ(valorCampo(c.texto), c.valor) << c.texto;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, LeituraDeCampo,
    ::testing::Values(CasoLeitura{"2,5", "2.5", 2.5}, CasoLeitura{"2.5", "2.5", 2.5},
                      CasoLeitura{"1,2,3", "1.2,3", 1.2}, CasoLeitura{"1.2.3", "1.2.3", 1.2},
                      CasoLeitura{".5", ".5", 0.5}, CasoLeitura{"5.", "5.", 5},
                      CasoLeitura{"00", "00", 0}, CasoLeitura{"0,0", "0.0", 0},
                      CasoLeitura{"..", "..", 0}, CasoLeitura{".008", ".008", 0.008},
                      CasoLeitura{"", "", 0},
                      // Typed with no separator known: reading stops at the first
                      // character that cannot continue the number.
                      CasoLeitura{"12ab", "12ab", 12}, CasoLeitura{"1e3", "1e3", 1},
                      CasoLeitura{" 5", " 5", 0}, CasoLeitura{"-5", "-5", 0},
                      CasoLeitura{"+5", "+5", 0}, CasoLeitura{"4.7x", "4.7x", 4.7},
                      CasoLeitura{"inf", "inf", 0}, CasoLeitura{"nan", "nan", 0},
                      CasoLeitura{"0x10", "0x10", 0}),
    nome_caso::nomes([](const CasoLeitura& c) { return "texto_" + nome_caso::limpo(c.texto); }));

}  // namespace

TEST(LeituraDeCampo, OverlongDigitRunsStayFiniteOrOverflowToInfinity) {
    EXPECT_EQ(valorCampo("0." + std::string(500, '0') + "1"), 0);
    EXPECT_EQ(valorCampo(std::string(500, '9')), HUGE_VAL);
    EXPECT_EQ(valorCampo(std::string(500, '0') + "7"), 7);
}

TEST(ClassesDeTexto, EmptyAndZero) {
    for (const char* t : {"", ".", ","}) EXPECT_TRUE(textoVazio(t)) << t;
    for (const char* t : {"0", "..", ",,", " ", "0."}) EXPECT_FALSE(textoVazio(t)) << t;
    EXPECT_TRUE(textoZero("0"));
    for (const char* t : {"00", "0.0", "0,0", ".0", "0.", "", " 0"}) EXPECT_FALSE(textoZero(t)) << t;
}

// A number typed whole, either separator: what the tool's options and the
// design window's fields take, and all they refuse (nothing read partly).
TEST(LeituraDecimal, WholeTextEitherSeparator) {
    const struct {
        const char* texto;
        double valor;
    } aceites[] = {{"12", 12}, {"0,5", 0.5}, {"0.5", 0.5}, {".5", 0.5}, {",25", 0.25}, {"5.", 5}, {"5,", 5},
                   {"0", 0}, {"007", 7}, {"2,54", 2.54}};
    for (const auto& c : aceites) {
        const std::optional<double> v = leDecimal(c.texto);
        ASSERT_TRUE(v) << c.texto;
        EXPECT_EQ(*v, c.valor) << c.texto;
    }
    for (const char* t : {"", ".", ",", "1,2,3", "1.2,3", " 5", "5 ", "-5", "+5", "1e3", "4.7x", "inf", "nan",
                          "0x10", "1 000"})
        EXPECT_FALSE(leDecimal(t)) << t;
    // Beyond a double: refused, not infinite; a long run of zeros is no harm.
    EXPECT_FALSE(leDecimal(std::string(500, '9')));
    EXPECT_EQ(leDecimal(std::string(500, '0') + "7"), 7.0);
}
