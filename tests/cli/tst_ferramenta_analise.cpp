// nuvelta-calc --analise: the block after the report, the JSON object and the
// options' errors.

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "ferramenta.h"
#include "saida_analise.h"
#include "../nome_caso.h"

using namespace nuvelta;

namespace {

SaidaFerramenta corre(QStringList args) {
    args.prepend("nuvelta-calc");
    return executaFerramenta(args);
}

QJsonObject json(const SaidaFerramenta& s) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(s.saida)).object();
}

}  // namespace

// The example: the classic 92-turn report unchanged, then the block.
TEST(FerramentaAnalise, ExampleGivesTheReportThenTheBlock) {
    const SaidaFerramenta classico = corre({"--separador", "ponto", "N1camada", "10", "10", "1", "0"});
    const SaidaFerramenta s =
        corre({"--separador", "ponto", "--analise", "--frequencia", "7.1M", "N1camada", "10", "10", "1", "0"});
    EXPECT_EQ(s.codigo, 0);
    EXPECT_EQ(s.erros, "");
    ASSERT_EQ(s.saida.rfind(classico.saida, 0), 0u) << s.saida;
    const std::string bloco = s.saida.substr(classico.saida.size());
    EXPECT_EQ(bloco.rfind("\nANÁLISE:\nFrequência de análise = 7.1 MHz\n", 0), 0u) << bloco;
    for (const char* linha : {"\nQ a 7.1 MHz = ", "\nCondensador de sintonia a 7.1 MHz = ",
                              "\nResistência em contínua (cobre a 20 °C) = ", "\nFio AWG mais próximo = 18 (1.024 mm)\n",
                              "\nFio SWG mais próximo = 19 (1.016 mm)\n"}) {
        EXPECT_NE(bloco.find(linha), std::string::npos) << linha;
    }
}

TEST(FerramentaAnalise, JsonHasExactlyTheKeysInSiUnits) {
    const SaidaFerramenta s = corre({"--json", "--analise", "--frequencia", "7.1M", "N1camada", "10", "10", "1", "0"});
    EXPECT_EQ(s.codigo, 0);
    const QJsonObject raiz = json(s);
    ASSERT_TRUE(raiz["analise"].isObject());
    const QJsonObject a = raiz["analise"].toObject();
    QStringList chaves = a.keys();
    chaves.sort();
    QStringList esperadas{"frequencia_Hz", "L_exacta_H", "L_exacta_rf_H", "desvio_pct", "L_uniforme_H",
                          "C_propria_F", "f_ressonancia_Hz", "R_cc_ohm", "R_ca_ohm", "Q", "Q_aparente",
                          "C_sintonia_F", "awg", "swg", "avisos_analise"};
    esperadas.sort();
    EXPECT_EQ(chaves, esperadas);
    EXPECT_EQ(a["frequencia_Hz"].toDouble(), 7.1e6);
    EXPECT_GT(a["L_exacta_H"].toDouble(), 9e-6);
    EXPECT_LT(a["L_exacta_H"].toDouble(), 11e-6);
    EXPECT_TRUE(a["L_uniforme_H"].isNull());
    EXPECT_GT(a["C_sintonia_F"].toDouble(), 1e-12);
    EXPECT_EQ(a["awg"]["numero"].toString(), "18");
    EXPECT_NEAR(a["swg"]["diametro_mm"].toDouble(), 1.016, 1e-9);
    EXPECT_TRUE(a["avisos_analise"].isArray());
}

TEST(FerramentaAnalise, MultiLayerJsonHasNullsWhereNotAvailable) {
    const SaidaFerramenta s = corre({"--json", "--analise", "--unidade", "mH", "NVcamadas", "1", "20", "0.5", "20"});
    const QJsonObject a = json(s)["analise"].toObject();
    EXPECT_TRUE(a["L_uniforme_H"].isDouble());
    for (const char* k : {"C_propria_F", "f_ressonancia_Hz", "R_ca_ohm", "Q", "Q_aparente", "C_sintonia_F"}) {
        EXPECT_TRUE(a[k].isNull()) << k;
    }
    const SaidaFerramenta texto = corre({"--analise", "--unidade", "mH", "NVcamadas", "1", "20", "0.5", "20"});
    EXPECT_NE(texto.saida.find("Q aparente (com a ressonância própria) = não disponível para bobinas de várias camadas\n"),
              std::string::npos);
}

// No report, or a report of 0 turns: "analise" is null; the text says why.
TEST(FerramentaAnalise, NoCoilNoAnalysis) {
    const SaidaFerramenta aviso = corre({"--json", "--analise", "L1camada", "10", "10", "1", "0"});
    EXPECT_EQ(aviso.codigo, 1);
    EXPECT_TRUE(json(aviso)["analise"].isNull());
    EXPECT_TRUE(json(aviso).contains("analise"));
    const SaidaFerramenta zero = corre({"--json", "--analise", "N1camada", "0.0", "10", "1", "0"});
    EXPECT_EQ(zero.codigo, 0);
    EXPECT_TRUE(json(zero)["analise"].isNull());
    const SaidaFerramenta texto = corre({"--analise", "N1camada", "0.0", "10", "1", "0"});
    EXPECT_NE(texto.saida.find("\nANÁLISE:\nO relatório não tem espiras: não há bobina para analisar.\n"),
              std::string::npos)
        << texto.saida;
    const SaidaFerramenta semRelatorio = corre({"--analise", "L1camada", "10", "10", "1", "0"});
    EXPECT_EQ(semRelatorio.saida, "");
}

// Without --analise nothing changes; the JSON gets no "analise" member.
TEST(FerramentaAnalise, WithoutTheOptionTheOutputIsUnchanged) {
    const SaidaFerramenta s = corre({"--json", "N1camada", "10", "10", "1", "0"});
    EXPECT_FALSE(json(s).contains("analise"));
    EXPECT_EQ(corre({"N1camada", "10", "10", "1", "0"}).saida.find("ANÁLISE"), std::string::npos);
}

TEST(FerramentaAnalise, OptionsChangeTheFigures) {
    const auto f = [](QStringList extra) {
        QStringList a{"--json", "--analise"};
        a << extra << QStringList{"N1camada", "10", "10", "1", "0"};
        return json(corre(a))["analise"].toObject();
    };
    const QJsonObject base = f({});
    EXPECT_EQ(base["frequencia_Hz"].toDouble(), 1e6);  // the default
    EXPECT_NEAR(f({"--extremo", "terra"})["f_ressonancia_Hz"].toDouble() / base["f_ressonancia_Hz"].toDouble(),
                0.5, 1e-12);
    EXPECT_GT(f({"--formador", "PTFE"})["C_propria_F"].toDouble(), base["C_propria_F"].toDouble());
    EXPECT_EQ(f({"--formador", "eps"})["C_propria_F"].toDouble(), f({"--formador", "EPS"})["C_propria_F"].toDouble());
    // Above the self-resonance: no tuning capacitor, and the notice says so.
    const QJsonObject acima = f({"--frequencia", "10G"});
    EXPECT_TRUE(acima["C_sintonia_F"].isNull());
    EXPECT_FALSE(acima["avisos_analise"].toArray().isEmpty());
}

namespace {
struct CasoFrequencia {
    const char* texto;
    double hertz;  // 0: refused
};
}  // namespace

class LeituraFrequencia : public ::testing::TestWithParam<CasoFrequencia> {};

TEST_P(LeituraFrequencia, ReadOrRefused) {
    QString erro;
    const std::optional<double> f = leFrequencia(QString::fromUtf8(GetParam().texto), erro);
    if (GetParam().hertz == 0) {
        EXPECT_FALSE(f) << GetParam().texto;
        EXPECT_FALSE(erro.isEmpty());
    } else {
        ASSERT_TRUE(f) << GetParam().texto << " " << erro.toStdString();
        EXPECT_DOUBLE_EQ(*f, GetParam().hertz);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, LeituraFrequencia,
    ::testing::Values(CasoFrequencia{"7.1M", 7.1e6}, CasoFrequencia{"7,1M", 7.1e6}, CasoFrequencia{"455k", 455e3},
                      CasoFrequencia{"455K", 455e3}, CasoFrequencia{"1.5G", 1.5e9}, CasoFrequencia{"1.5g", 1.5e9},
                      CasoFrequencia{"1000000", 1e6}, CasoFrequencia{"7.1MHz", 7.1e6},
                      CasoFrequencia{"14.2mhz", 0}, CasoFrequencia{".5M", 0.5e6}, CasoFrequencia{"1", 1},
                      CasoFrequencia{"100G", 100e9}, CasoFrequencia{"100.001G", 0}, CasoFrequencia{"0", 0},
                      CasoFrequencia{"0.0M", 0}, CasoFrequencia{"-5M", 0}, CasoFrequencia{"0.5", 0},
                      CasoFrequencia{"abc", 0}, CasoFrequencia{"", 0}, CasoFrequencia{"1e6", 0},
                      CasoFrequencia{"7.1.1M", 0}, CasoFrequencia{"7 M", 0}, CasoFrequencia{"nan", 0},
                      CasoFrequencia{"inf", 0}, CasoFrequencia{"7.1T", 0}),
    nome_caso::nomes([](const CasoFrequencia& c) { return nome_caso::limpo(c.texto); }));

TEST(FerramentaAnalise, BadOptionsExitTwoWithAClearMessage) {
    const struct {
        QStringList args;
        const char* motivo;
    } casos[] = {
        {{"--analise", "--frequencia", "0"}, "a frequência não pode ser zero"},
        {{"--analise", "--frequencia", "-5M"}, "a frequência não pode ser negativa"},
        {{"--analise", "--frequencia=-5M"}, "a frequência não pode ser negativa"},
        {{"--analise", "--frequencia", "abc"}, "frequência inválida"},
        {{"--analise", "--frequencia", "200G"}, "100 GHz"},
        {{"--analise", "--frequencia", "7.1m"}, "mega"},
        {{"--analise", "--formador", "madeira"}, "formador desconhecido"},
        {{"--analise", "--extremo", "meio"}, "extremo desconhecido"},
        {{"--frequencia", "7.1M"}, "só serve com --analise"},
        {{"--formador", "pe"}, "só serve com --analise"},
    };
    for (const auto& c : casos) {
        QStringList a = c.args;
        a << QStringList{"N1camada", "10", "10", "1", "0"};
        const SaidaFerramenta s = corre(a);
        EXPECT_EQ(s.codigo, 2) << c.motivo;
        EXPECT_EQ(s.saida, "");
        EXPECT_NE(s.erros.find(c.motivo), std::string::npos) << s.erros;
        EXPECT_NE(s.erros.find("Uso: nuvelta-calc"), std::string::npos);
    }
}
