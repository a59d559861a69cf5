// The Touchstone reader: every layout analysers save, and every bad file
// refused naming its line.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "constantes.h"
#include "locale_portugues.h"
#include "medicao.h"
#include "texto_bancada.h"
#include "touchstone.h"

using namespace nuvelta::bancada;
using nuvelta::redaccao::textoFalha;

namespace {

using nuvelta::si::kPi;

}  // namespace

// The same point (Z = 10 + j20 Ω at 1 MHz against 50 Ω) in every unit,
// parameter and format, with comments, blanks, tabs and CR LF.
struct CasoLeitura {
    const char* nome;
    const char* texto;
};

class Leitura : public testing::TestWithParam<CasoLeitura> {};

TEST_P(Leitura, MesmaImpedancia) {
    const LeituraTouchstone r = leTouchstoneTexto(GetParam().texto, 1);
    ASSERT_FALSE(r.falha) << textoFalha(r.falha);
    ASSERT_EQ(r.dados.frequencias_Hz.size(), 2u);
    EXPECT_DOUBLE_EQ(r.dados.frequencias_Hz[0], 1e6);
    const Impedancias z = impedancias(r.dados, Ligacao::Reflexao);
    ASSERT_EQ(z.Z.size(), 2u);
    EXPECT_NEAR(z.Z[0].real(), 10, 1e-6);
    EXPECT_NEAR(z.Z[0].imag(), 20, 1e-6);
}

// S = (Z − 50)/(Z + 50) = (−40 + 20j)/(60 + 20j) = −0.5 + 0.5j: |S| = 0.70710678, 135°.
INSTANTIATE_TEST_SUITE_P(
    Formatos, Leitura,
    testing::Values(
        CasoLeitura{"HzSRI", "# Hz S RI R 50\n1e6 -0.5 0.5\n2e6 -0.5 0.5\n"},
        CasoLeitura{"MHzMinusculas", "! analisador de bolso\n#mhz s ri r 50\n1 -0.5 0.5\n2 -0.5 0.5\n"},
        CasoLeitura{"KHzMA", "# kHz S MA R 50\n1000 0.7071067811865476 135\n2000 0.7071067811865476 135\n"},
        CasoLeitura{"GHzDBTabs", "# GHz S DB\n\t0.001\t-3.0102999566398116\t135 ! um\n0.002 -3.0102999566398116 135\n"},
        CasoLeitura{"PorOmissaoGHzMA", "#\n.001 0.7071067811865476 135\n.002 0.7071067811865476 135\n"},
        CasoLeitura{"CRLF", "! c\r\n# Hz S RI R 50\r\n\r\n1e6 -0.5 +0.5\r\n2e6 -0.5 0.5\r\n"},
        CasoLeitura{"Z75", "# Hz Z RI R 75\n1e6 0.13333333333333333 0.26666666666666666\n2e6 0 1\n"},
        CasoLeitura{"Y", "# Hz Y RI R 50\n1e6 1 -2\n2e6 1 -2\n"},
        CasoLeitura{"OpcoesRepetidas", "# Hz S RI R 50\n# GHz Z MA R 1\n1e6 -0.5 0.5\n2e6 -0.5 0.5\n"}),
    [](const testing::TestParamInfo<CasoLeitura>& i) { return std::string(i.param.nome); });

// Every refusal: the line it names, and what the text says was expected.
struct CasoRecusa {
    const char* nome;
    const char* texto;
    int portas;
    ErroTouchstone erro;
    std::size_t linha;
    const char* diz;  // a piece of the refusal's text
};

class Recusa : public testing::TestWithParam<CasoRecusa> {};

TEST_P(Recusa, NomeiaALinha) {
    const CasoRecusa& c = GetParam();
    for (bool pt : {false, true}) {
        locale_teste::Locale l(pt ? "pt_PT" : "C");
        const LeituraTouchstone r = leTouchstoneTexto(c.texto, c.portas);
        EXPECT_EQ(r.falha.erro, c.erro);
        EXPECT_EQ(r.falha.linha, c.linha);
        // Nothing half-read.
        EXPECT_TRUE(r.dados.frequencias_Hz.empty());
        EXPECT_TRUE(r.dados.valores.empty());
        const std::string t = textoFalha(r.falha);
        EXPECT_NE(t.find(c.diz), std::string::npos) << t;
        if (c.linha > 0) {
            EXPECT_NE(t.find("linha " + std::to_string(c.linha)), std::string::npos) << t;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ficheiros, Recusa,
    testing::Values(
        CasoRecusa{"SemOpcoes", "! s\n1e6 0 0\n", 1, ErroTouchstone::SemOpcoes, 2, "linha de opções"},
        CasoRecusa{"Vazio", "! só comentários\n\n", 1, ErroTouchstone::SemOpcoes, 0, "linha de opções"},
        CasoRecusa{"SemPontos", "# Hz S RI R 50\n! nada\n", 1, ErroTouchstone::SemPontos, 0, "nenhum ponto"},
        CasoRecusa{"OpcaoDesconhecida", "# Hz S XY R 50\n1 0 0\n", 1, ErroTouchstone::OpcaoDesconhecida, 1, "«XY»"},
        CasoRecusa{"ParametroH", "# Hz H RI\n1 0 0\n", 1, ErroTouchstone::ParametroNaoSuportado, 1, "«H»"},
        CasoRecusa{"ResistenciaEmFalta", "# Hz S RI R\n1 0 0\n", 1, ErroTouchstone::ResistenciaInvalida, 1, "resistência"},
        CasoRecusa{"ResistenciaZero", "! a\n# Hz S RI R 0\n1 0 0\n", 1, ErroTouchstone::ResistenciaInvalida, 2, "resistência"},
        CasoRecusa{"PoucosNumeros", "# Hz S RI\n1 0 0\n2 0\n", 1, ErroTouchstone::ContagemErrada, 3, "3 números"},
        CasoRecusa{"NumerosAMais", "# Hz S RI\n1 0 0 0\n", 1, ErroTouchstone::ContagemErrada, 2, "4"},
        CasoRecusa{"DuasPortasComoUma", "# Hz S RI\n1 0 0 1 0 1 0 0 0\n", 1, ErroTouchstone::DuasPortasComoUma, 2, "duas portas"},
        CasoRecusa{"UmaPortaComoDuas", "# Hz S RI\n1 0 0\n", 2, ErroTouchstone::UmaPortaComoDuas, 2, "uma porta"},
        CasoRecusa{"Texto", "# Hz S RI\n1 0 0\n2 0,5 0\n", 1, ErroTouchstone::NaoNumero, 3, "«0,5»"},
        CasoRecusa{"NaN", "# Hz S RI\n1 nan 0\n", 1, ErroTouchstone::NaoFinito, 2, "«nan»"},
        CasoRecusa{"Infinito", "# Hz S RI\n1 0 -inf\n", 1, ErroTouchstone::NaoFinito, 2, "«-inf»"},
        CasoRecusa{"ForaDoDouble", "# Hz S RI\n1 0 1e999\n", 1, ErroTouchstone::NaoFinito, 2, "«1e999»"},
        CasoRecusa{"FrequenciaIgual", "# MHz S RI\n1 0 0\n2 0 0\n2 0 0\n", 1, ErroTouchstone::FrequenciaNaoCrescente, 4, "não é maior"},
        CasoRecusa{"FrequenciaDesce", "# Hz S RI\n5 0 0\n\n! x\n4 0 0\n", 1, ErroTouchstone::FrequenciaNaoCrescente, 5, "não é maior"},
        CasoRecusa{"FrequenciaNegativa", "# Hz S RI\n-1 0 0\n", 1, ErroTouchstone::FrequenciaNegativa, 2, "negativa"},
        CasoRecusa{"MagnitudeInfinita", "# Hz S DB\n1 7000 0\n", 1, ErroTouchstone::NaoFinito, 2, "infinito"},
        CasoRecusa{"PortasDesconhecidas", "# Hz S RI\n1 0 0 0 0\n", 0, ErroTouchstone::PortasDesconhecidas, 2, "5 números"}),
    [](const testing::TestParamInfo<CasoRecusa>& i) { return std::string(i.param.nome); });

TEST(Touchstone, PortasDoNome) {
    EXPECT_EQ(portasDoNome("bobina.s1p"), 1);
    EXPECT_EQ(portasDoNome("BOBINA.S2P"), 2);
    EXPECT_EQ(portasDoNome("bobina.txt"), 0);
    EXPECT_EQ(portasDoNome("s1p"), 0);
}

// What the writer writes the reader reads back to the last bit, in a
// comma locale too.
TEST(Touchstone, EscritaELeitura) {
    for (bool pt : {false, true}) {
        locale_teste::Locale l(pt ? "pt_PT" : "C");
        std::vector<double> f;
        std::vector<std::complex<double>> s;
        for (int i = 0; i < 50; ++i) {
            f.push_back(1e3 * std::pow(1.37, i));
            s.push_back(std::polar(0.999 - i * 1e-3, i * 0.1 - 2.5));
        }
        std::ostringstream o;
        escreveTouchstoneS1p(o, {"bobina de ensaio", "linha dois"}, f, s);
        EXPECT_EQ(o.str().find(','), std::string::npos);
        const LeituraTouchstone r = leTouchstoneTexto(o.str(), 1);
        ASSERT_FALSE(r.falha) << textoFalha(r.falha);
        ASSERT_EQ(r.dados.frequencias_Hz, f);
        EXPECT_EQ(r.dados.valores, s);
    }
}

// A two-port file of the coil in series, and as a shunt, give back its Z
// from S21; the same files as Z parameters too.
TEST(Touchstone, DuasPortas) {
    const std::complex<double> Z(3, 400);
    const double r0 = 50;
    const std::complex<double> s21Serie = 2 * r0 / (2 * r0 + Z), s11Serie = Z / (Z + 2 * r0);
    const std::complex<double> s21Par = 2.0 * Z / (2.0 * Z + r0), s11Par = -r0 / (2.0 * Z + r0);
    auto linha = [](std::complex<double> s11, std::complex<double> s21) {
        std::ostringstream o;
        o.precision(17);
        o << s11.real() << ' ' << s11.imag() << ' ' << s21.real() << ' ' << s21.imag() << ' ' << s21.real() << ' '
          << s21.imag() << ' ' << s11.real() << ' ' << s11.imag();
        return o.str();
    };
    const std::string serie = "# Hz S RI R 50\n1e6 " + linha(s11Serie, s21Serie) + "\n";
    const std::string par = "# Hz S RI R 50\n1e6 " + linha(s11Par, s21Par) + "\n";
    for (auto [texto, l] : {std::pair{serie, Ligacao::Serie}, std::pair{par, Ligacao::Paralelo}}) {
        const LeituraTouchstone r = leTouchstoneTexto(texto, 2);
        ASSERT_FALSE(r.falha) << textoFalha(r.falha);
        const Impedancias z = impedancias(r.dados, l);
        ASSERT_EQ(z.Z.size(), 1u);
        EXPECT_NEAR(std::abs(z.Z[0] - Z), 0, 1e-9);
    }
    // A shunt's Z parameters: every entry Z (normalised by 50); its Y
    // parameters of a series element: ±1/Z.
    {
        const std::complex<double> n = Z / r0;
        std::ostringstream o;
        o.precision(17);
        o << "# Hz Z RI R 50\n1e6";
        for (int i = 0; i < 4; ++i) o << ' ' << n.real() << ' ' << n.imag();
        const LeituraTouchstone r = leTouchstoneTexto(o.str(), 2);
        ASSERT_FALSE(r.falha);
        EXPECT_NEAR(std::abs(impedancias(r.dados, Ligacao::Paralelo).Z.at(0) - Z), 0, 1e-9);
    }
    {
        const std::complex<double> y = r0 / Z;
        std::ostringstream o;
        o.precision(17);
        o << "# Hz Y RI R 50\n1e6 " << y.real() << ' ' << y.imag() << ' ' << -y.real() << ' ' << -y.imag() << ' '
          << -y.real() << ' ' << -y.imag() << ' ' << y.real() << ' ' << y.imag();
        const LeituraTouchstone r = leTouchstoneTexto(o.str(), 2);
        ASSERT_FALSE(r.falha);
        EXPECT_NEAR(std::abs(impedancias(r.dados, Ligacao::Serie).Z.at(0) - Z), 0, 1e-9);
    }
    // A one-port file has no transmission.
    const LeituraTouchstone um = leTouchstoneTexto("# Hz S RI\n1 0 0\n", 1);
    EXPECT_FALSE(ligacaoPossivel(um.dados, Ligacao::Serie));
    EXPECT_TRUE(impedancias(um.dados, Ligacao::Serie).Z.empty());
}

// A million points read through a stream, whole.
TEST(Touchstone, MilhaoDePontos) {
    std::string texto = "! grande\n# Hz S RI R 50\n";
    texto.reserve(40u << 20);
    for (int i = 1; i <= 1000000; ++i) {
        texto += std::to_string(i) + " 0.25 -0.125\n";
    }
    std::istringstream s(texto);
    const LeituraTouchstone r = leTouchstone(s, 0);
    ASSERT_FALSE(r.falha) << textoFalha(r.falha);
    EXPECT_EQ(r.dados.portas, 1);
    EXPECT_EQ(r.dados.frequencias_Hz.size(), 1000000u);
    EXPECT_EQ(r.dados.valores.back(), std::complex<double>(0.25, -0.125));
    (void)kPi;
}
