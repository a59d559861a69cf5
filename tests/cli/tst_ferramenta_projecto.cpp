// nuvelta-calc --projecto: every coil of its JSON answer reproduces through
// --analise with the texts it gives; the text table; the options' errors
// (status 2, naming the option) and the limits no coil meets (status 1,
// naming the one that binds).

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cctype>
#include <charconv>
#include <cmath>

#include "ferramenta.h"
#include "saida_projecto.h"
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

const QStringList kCaixa40 = {"--projecto", "--indutancia", "10u", "--frequencia", "7.1M",
                              "--diametro-max", "40", "--comprimento-max", "40", "--json"};

// A number as --cobre takes it, to its last digit.
QString texto(double v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    return QString::fromLatin1(buf, static_cast<int>(r.ptr - buf));
}

void mesmoNumero(const QJsonValue& a, const QJsonValue& b, const char* chave) {
    if (a.isNull() || b.isNull()) {
        EXPECT_EQ(a.isNull(), b.isNull()) << chave;
        return;
    }
    EXPECT_NEAR(a.toDouble(), b.toDouble(), 1e-12 * std::fabs(b.toDouble())) << chave;
}

// The worked example of the README: every coil, typed as the analysis's
// arguments with its wire's copper, gives back its figures; the target and the box are kept.
TEST(FerramentaProjecto, EveryCoilReproducesThroughTheAnalysis) {
    const SaidaFerramenta s = corre(kCaixa40);
    ASSERT_EQ(s.codigo, 0) << s.erros;
    const QJsonObject raiz = json(s);
    QStringList chaves = raiz.keys();
    EXPECT_EQ(chaves, (QStringList{"candidatos", "pareto"}));
    const QJsonArray candidatos = raiz["candidatos"].toArray();
    ASSERT_EQ(candidatos.size(), 10);
    QJsonArray todos = candidatos;
    for (const QJsonValue& v : raiz["pareto"].toArray()) todos.append(v);
    for (int i = 0; i < todos.size(); ++i) {
        const QJsonObject c = todos[i].toObject();
        const QJsonArray e = c["entradas"].toArray();
        ASSERT_EQ(e.size(), 4);
        SCOPED_TRACE((c["modo"].toString() + " " + e[0].toString() + " " + e[1].toString() + " " + e[2].toString() +
                      " " + e[3].toString()).toStdString());
        const SaidaFerramenta a =
            corre({"--json", "--analise", "--frequencia", "7.1M", "--cobre", texto(c["cobre_mm"].toDouble()),
                   c["modo"].toString(), e[0].toString(), e[1].toString(), e[2].toString(), e[3].toString()});
        ASSERT_EQ(a.codigo, 0) << a.erros;
        const QJsonObject an = json(a)["analise"].toObject();
        for (const char* k : {"Q", "Q_aparente", "f_ressonancia_Hz", "R_cc_ohm", "L_exacta_H"})
            mesmoNumero(c[k], an[k], k);
        // The inductance at the frequency, where the analysis's JSON states it.
        if (an.contains("L_frequencia_H")) mesmoNumero(c["L_frequencia_H"], an["L_frequencia_H"], "L_frequencia_H");
        EXPECT_LE(std::fabs(c["L_frequencia_H"].toDouble() / 10e-6 - 1), 0.005);
        EXPECT_LE(c["diametro_exterior_mm"].toDouble(), 40);
        EXPECT_LE(c["comprimento_mm"].toDouble(), 40);
        EXPECT_GE(c["f_ressonancia_Hz"].toDouble() / 3, 7.1e6);
        // The highest Q in the box is a single layer's; the front's smallest
        // coils may be wound in layers.
        if (i < candidatos.size()) {
            EXPECT_EQ(c["modo"].toString(), "L1camada");
        }
        EXPECT_LE(e[0].toString().size(), 4);
        EXPECT_LE(e[1].toString().size(), 5);
        EXPECT_LE(e[2].toString().size(), 4);
        EXPECT_LE(e[3].toString().size(), 5);
        EXPECT_DOUBLE_EQ(c["dfio_mm"].toDouble(), e[2].toString().toDouble());
        EXPECT_GT(c["dfio_mm"].toDouble(), c["cobre_mm"].toDouble());
    }
}

TEST(FerramentaProjecto, EachCoilHasItsKeys) {
    const SaidaFerramenta s = corre({"--projecto", "--indutancia", "1m", "--frequencia", "3k", "--rcc-max", "0.3",
                                     "--objectivo", "fio", "--fios", "1.25,1.3,1.4", "--melhores", "3", "--json"});
    ASSERT_EQ(s.codigo, 0) << s.erros;
    const QJsonArray candidatos = json(s)["candidatos"].toArray();
    ASSERT_EQ(candidatos.size(), 3);
    QStringList chaves = candidatos[0].toObject().keys();
    chaves.sort();
    QStringList esperadas{"modo", "entradas", "fio", "cobre_mm", "dfio_mm", "dnucleo_mm", "espacamento_mm", "espiras",
                          "camadas", "comprimento_mm", "diametro_exterior_mm", "volume_cm3", "fio_m", "L_exacta_H",
                          "L_frequencia_H", "Q", "Q_aparente", "f_ressonancia_Hz", "R_cc_ohm"};
    esperadas.sort();
    EXPECT_EQ(chaves, esperadas);
    // The least copper for 1 mH within 0.3 Ω: a winding in layers (its Q an
    // estimate, as every multi-layer figure), of the thinnest copper that can
    // keep under the limit (1.25 and 1.3 mm come no nearer than 0.326 and
    // 0.306 Ω).
    const QJsonObject c = candidatos[0].toObject();
    EXPECT_EQ(c["modo"].toString(), "LVcamadas");
    EXPECT_GT(c["camadas"].toInt(), 1);
    EXPECT_LE(c["R_cc_ohm"].toDouble(), 0.3);
    EXPECT_GT(c["Q"].toDouble(), 0);
    EXPECT_EQ(c["cobre_mm"].toDouble(), 1.4);
}

TEST(FerramentaProjecto, TextIsATableOneCoilALine) {
    const SaidaFerramenta s = corre({"--projecto", "--indutancia", "10u", "--frequencia", "7,1M", "--diametro-max",
                                     "25", "--fios", "1,1.2", "--camadas", "uma", "--separador", "virgula",
                                     "--melhores", "4"});
    ASSERT_EQ(s.codigo, 0) << s.erros;
    EXPECT_EQ(s.erros, "");
    EXPECT_EQ(s.saida.rfind("Projecto: 10 µH a 7,1 MHz, o Q aparente mais alto; ", 0), 0u) << s.saida;
    // The heading, then four lines numbered 1 to 4, in L1camada with commas.
    for (const char* l : {"\n  1  L1camada  ", "\n  4  L1camada  ", "Fronteira de Pareto"})
        EXPECT_NE(s.saida.find(l), std::string::npos) << l;
    EXPECT_EQ(s.saida.find("\n  5  L1camada  ", s.saida.find("Projecto")), s.saida.find("\n  5  L1camada  "));
    for (const char* nunca : {"e+", "e-", "nan", "inf"}) EXPECT_EQ(s.saida.find(nunca), std::string::npos) << nunca;
    const std::string primeira = s.saida.substr(s.saida.find("\n  1  "), 60);
    EXPECT_EQ(primeira.find('.'), std::string::npos) << primeira;
}

struct CasoInductancia {
    const char* texto;
    double henries;  // 0: refused
};

class Indutancia : public ::testing::TestWithParam<CasoInductancia> {};

TEST_P(Indutancia, ReadsTheMultipliers) {
    QString erro;
    const std::optional<double> L = leIndutancia(QString::fromUtf8(GetParam().texto), erro);
    if (GetParam().henries == 0) {
        EXPECT_FALSE(L);
        EXPECT_TRUE(erro.contains("--indutancia")) << erro.toStdString();
    } else {
        ASSERT_TRUE(L) << erro.toStdString();
        EXPECT_DOUBLE_EQ(*L, GetParam().henries);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, Indutancia,
                         ::testing::Values(CasoInductancia{"10u", 10e-6}, CasoInductancia{"10µ", 10e-6},
                                           CasoInductancia{"10μ", 10e-6}, CasoInductancia{"4,7m", 4.7e-3},
                                           CasoInductancia{"100n", 100e-9}, CasoInductancia{"0.001", 1e-3},
                                           CasoInductancia{".5u", 0.5e-6}, CasoInductancia{"1e3", 0},
                                           CasoInductancia{"10uH", 0}, CasoInductancia{"10U", 0},
                                           CasoInductancia{"-1u", 0}, CasoInductancia{"0", 0},
                                           CasoInductancia{"0.1n", 0}, CasoInductancia{"", 0}),
                         [](const auto& i) { return nome_caso::limpo(i.param.texto) + "_" + std::to_string(i.index); });

struct CasoUso {
    const char* nome;
    QStringList args;
    const char* opcao;  // the message names it
};

class UsoProjecto : public ::testing::TestWithParam<CasoUso> {};

TEST_P(UsoProjecto, IsAUsageErrorNamingTheOption) {
    const SaidaFerramenta s = corre(GetParam().args);
    EXPECT_EQ(s.codigo, 2);
    EXPECT_EQ(s.saida, "");
    EXPECT_NE(s.erros.find(GetParam().opcao), std::string::npos) << s.erros;
    EXPECT_NE(s.erros.find("Uso: nuvelta-calc"), std::string::npos);
}

const QStringList kBase = {"--projecto", "--indutancia", "10u", "--frequencia", "7.1M"};

INSTANTIATE_TEST_SUITE_P(
    Casos, UsoProjecto,
    ::testing::Values(
        CasoUso{"sem_indutancia", {"--projecto", "--frequencia", "7.1M"}, "--indutancia"},
        CasoUso{"sem_frequencia", {"--projecto", "--indutancia", "10u"}, "--frequencia"},
        CasoUso{"indutancia_ma", {"--projecto", "--indutancia", "dez", "--frequencia", "7.1M"}, "--indutancia"},
        CasoUso{"frequencia_ma", {"--projecto", "--indutancia", "10u", "--frequencia", "7.1m"}, "--frequencia"},
        CasoUso{"diametro_letras", kBase + QStringList{"--diametro-max", "40mm"}, "--diametro-max"},
        CasoUso{"diametro_zero", kBase + QStringList{"--diametro-max", "0"}, "--diametro-max"},
        CasoUso{"comprimento", kBase + QStringList{"--comprimento-max", "x"}, "--comprimento-max"},
        CasoUso{"volume", kBase + QStringList{"--volume-max", "1e2"}, "--volume-max"},
        CasoUso{"rcc", kBase + QStringList{"--rcc-max", ""}, "--rcc-max"},
        CasoUso{"fio_max", kBase + QStringList{"--fio-max", "-3"}, "--fio-max"},
        CasoUso{"q_min", kBase + QStringList{"--q-min", "alto"}, "--q-min"},
        CasoUso{"margem", kBase + QStringList{"--margem-ressonancia", "0.5"}, "--margem-ressonancia"},
        CasoUso{"fios", kBase + QStringList{"--fios", "awg20"}, "--fios"},
        CasoUso{"fios_grosso", kBase + QStringList{"--fios", "0.5,30"}, "--fios"},
        CasoUso{"fios_vazia", kBase + QStringList{"--fios", ";"}, "--fios"},
        CasoUso{"fios_virgula_e_ponto_e_virgula", kBase + QStringList{"--fios", "0,5;1,2,3"}, "--fios"},
        CasoUso{"esmalte", kBase + QStringList{"--esmalte", "4"}, "--esmalte"},
        CasoUso{"cobre", kBase + QStringList{"--cobre", "1"}, "--cobre"},
        CasoUso{"parede_sem_formador", kBase + QStringList{"--parede", "1"}, "--parede"},
        CasoUso{"base_sem_terra", kBase + QStringList{"--base", "5"}, "--base"},
        CasoUso{"camadas", kBase + QStringList{"--camadas", "duas"}, "--camadas"},
        CasoUso{"objectivo", kBase + QStringList{"--objectivo", "preco"}, "--objectivo"},
        CasoUso{"volume_sem_q", kBase + QStringList{"--objectivo", "volume"}, "--q-min"},
        CasoUso{"melhores_zero", kBase + QStringList{"--melhores", "0"}, "--melhores"},
        CasoUso{"melhores_muitos", kBase + QStringList{"--melhores", "1000"}, "--melhores"},
        CasoUso{"com_textos", kBase + QStringList{"N1camada", "10", "10", "1", "0"}, "N1camada"},
        CasoUso{"com_lote", kBase + QStringList{"--lote", "-"}, "--lote"},
        CasoUso{"com_analise", kBase + QStringList{"--analise"}, "--analise"},
        CasoUso{"com_unidade", kBase + QStringList{"--unidade", "mH"}, "--unidade"},
        CasoUso{"sem_projecto", {"--diametro-max", "40", "N1camada", "10", "10", "1", "0"}, "--diametro-max"},
        CasoUso{"objectivo_sem_projecto", {"--objectivo", "q", "N1camada", "10", "10", "1", "0"}, "--objectivo"}),
    [](const auto& i) { return std::string(i.param.nome); });

struct CasoNenhuma {
    const char* nome;
    QStringList args;
    const char* naMensagem;
};

class NenhumaBobina : public ::testing::TestWithParam<CasoNenhuma> {};

TEST_P(NenhumaBobina, EndsWithStatusOneNamingTheLimit) {
    const SaidaFerramenta s = corre(GetParam().args);
    EXPECT_EQ(s.codigo, 1);
    EXPECT_NE(s.erros.find(GetParam().naMensagem), std::string::npos) << s.erros;
    EXPECT_EQ(s.erros.find("Uso:"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, NenhumaBobina,
    ::testing::Values(
        CasoNenhuma{"rcc", {"--projecto", "--indutancia", "1m", "--frequencia", "3k", "--fios", "1,1.5",
                            "--rcc-max", "0.01", "--objectivo", "fio"}, "--rcc-max 0.01"},
        CasoNenhuma{"q_min", {"--projecto", "--indutancia", "10u", "--frequencia", "7.1M", "--fios", "1",
                              "--diametro-max", "30", "--q-min", "5000"}, "--q-min 5000"},
        CasoNenhuma{"sem_q_aparente", {"--projecto", "--indutancia", "10u", "--frequencia", "1M", "--fios", "1",
                                       "--camadas", "varias"}, "não têm Q aparente"},
        // Answered from the bounds: the physics that binds, the limit as typed.
        CasoNenhuma{"ressonancia", {"--projecto", "--indutancia", "1m", "--frequencia", "7.1M", "--diametro-max",
                                    "40", "--comprimento-max", "40"}, "qualquer bobina de 1 mH que caiba nos limites ressoa abaixo de"},
        CasoNenhuma{"volume_como_escrito", {"--projecto", "--indutancia", "10m", "--frequencia", "7.1k",
                                            "--volume-max", "0,001"}, "--volume-max 0,001 cm³"}),
    [](const auto& i) { return std::string(i.param.nome); });

// The nearest coil is never one that meets the limit: its figure has the
// digits that tell it from the limit, and how far it is.
TEST(FerramentaProjecto, TheNearestCoilBreaksTheLimitItIsNamedFor) {
    const SaidaFerramenta s = corre({"--projecto", "--indutancia", "10u", "--frequencia", "7.1M", "--diametro-max",
                                     "2", "--comprimento-max", "2", "--separador", "virgula"});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_EQ(s.erros.find("tem 2 mm"), std::string::npos) << s.erros;
    EXPECT_NE(s.erros.find("limite)"), std::string::npos) << s.erros;  // how far: "12 % acima do limite)"
}

// With the comma as the separator, every number of the message has it.
TEST(FerramentaProjecto, MessagesWriteTheSeparatorAsked) {
    const SaidaFerramenta s = corre({"--projecto", "--indutancia", "1m", "--frequencia", "7.1M", "--diametro-max",
                                     "40", "--comprimento-max", "40", "--separador", "virgula"});
    EXPECT_EQ(s.codigo, 1);
    for (std::size_t i = 1; i + 1 < s.erros.size(); ++i)
        EXPECT_FALSE(s.erros[i] == '.' && std::isdigit(static_cast<unsigned char>(s.erros[i - 1])) &&
                     std::isdigit(static_cast<unsigned char>(s.erros[i + 1])))
            << s.erros;
    EXPECT_NE(s.erros.find("7,1 MHz"), std::string::npos) << s.erros;
}

// The wires' list as the window takes it, or with commas and points.
TEST(FerramentaProjecto, ReadsTheWiresEitherWay) {
    const QStringList base = {"--projecto", "--indutancia", "10u", "--frequencia", "7.1M", "--diametro-max", "30",
                              "--camadas", "uma", "--melhores", "3", "--json", "--fios"};
    const SaidaFerramenta a = corre(base + QStringList{"0,5;0,8"});
    const SaidaFerramenta b = corre(base + QStringList{"0.5,0.8"});
    const SaidaFerramenta c = corre(base + QStringList{"0.5 0,8"});
    ASSERT_EQ(a.codigo, 0) << a.erros;
    EXPECT_EQ(a.saida, b.saida);
    EXPECT_EQ(a.saida, c.saida);
}

// When nothing fits, the JSON carries the cause as the terminal words it:
// its code, the limit that binds with the limit's value and the nearest
// figure (beyond it), or the resonance's bound against the frequency; and the
// same words the terminal shows.
struct CasoImpedimento {
    const char* nome;
    QStringList argumentos;
    const char* causa;
    const char* limite;  // empty: none
    const char* opcao;
    double valor;
};

class ImpedimentoJson : public testing::TestWithParam<CasoImpedimento> {};

TEST_P(ImpedimentoJson, CarriesTheCause) {
    const CasoImpedimento& c = GetParam();
    const SaidaFerramenta s = corre(QStringList{"--projecto", "--json"} + c.argumentos);
    ASSERT_EQ(s.codigo, 1) << s.erros;
    const QJsonObject raiz = json(s);
    EXPECT_TRUE(raiz["candidatos"].toArray().isEmpty());
    const QJsonObject im = raiz["impedimento"].toObject();
    ASSERT_FALSE(im.isEmpty()) << s.saida;
    EXPECT_EQ(im["causa"].toString(), QString::fromLatin1(c.causa));
    // The words are those of the terminal's line.
    const std::string mensagem = im["mensagem"].toString().toStdString();
    EXPECT_FALSE(mensagem.empty());
    EXPECT_NE(s.erros.find("nuvelta-calc: " + mensagem), std::string::npos) << s.erros;
    if (*c.limite) {
        EXPECT_EQ(im["limite"].toString(), QString::fromLatin1(c.limite));
        EXPECT_EQ(im["opcao"].toString(), QString::fromLatin1(c.opcao));
        EXPECT_DOUBLE_EQ(im["valor"].toDouble(), c.valor);
        ASSERT_TRUE(im["melhor"].isDouble());
        // The nearest figure falls short of the limit, on its own side.
        if (QString::fromLatin1(c.limite) == "q_minimo")
            EXPECT_LT(im["melhor"].toDouble(), c.valor);
        else
            EXPECT_GT(im["melhor"].toDouble(), c.valor);
        EXPECT_TRUE(im["cota"].isBool());
    } else if (QString::fromLatin1(c.causa) == "ressonancia") {
        // No coil of the inductance resonates as high as the margin asks.
        ASSERT_TRUE(im["ressonancia_maxima_Hz"].isDouble());
        EXPECT_LT(im["ressonancia_maxima_Hz"].toDouble(), im["ressonancia_pedida_Hz"].toDouble());
        EXPECT_GE(im["ressonancia_pedida_Hz"].toDouble(), im["frequencia_Hz"].toDouble());
        EXPECT_TRUE(im["por_cota"].toBool());
    }
    for (const QString& k : im.keys()) {
        if (im[k].isDouble()) {
            EXPECT_TRUE(std::isfinite(im[k].toDouble())) << k.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    NadaCabe, ImpedimentoJson,
    testing::Values(
        CasoImpedimento{"q_min_5000",
                        {"--indutancia", "10u", "--frequencia", "7.1M", "--fios", "1", "--diametro-max", "30",
                         "--q-min", "5000"},
                        "limite", "q_minimo", "--q-min", 5000},
        CasoImpedimento{"caixa_2mm",
                        {"--indutancia", "10u", "--frequencia", "7.1M", "--diametro-max", "2", "--comprimento-max",
                         "2"},
                        "limite", "diametro_exterior_mm", "--diametro-max", 2},
        CasoImpedimento{"ressonancia_1mH_7MHz",
                        {"--indutancia", "1m", "--frequencia", "7.1M", "--diametro-max", "40", "--comprimento-max",
                         "40"},
                        "ressonancia", "", "", 0}),
    [](const testing::TestParamInfo<CasoImpedimento>& i) { return std::string(i.param.nome); });

TEST(FerramentaProjecto, NoCoilStillAnswersJson) {
    const SaidaFerramenta s = corre({"--projecto", "--indutancia", "10u", "--frequencia", "7.1M", "--fios", "1",
                                     "--diametro-max", "30", "--q-min", "5000", "--json"});
    EXPECT_EQ(s.codigo, 1);
    const QJsonObject raiz = json(s);
    EXPECT_TRUE(raiz["candidatos"].toArray().isEmpty());
    EXPECT_TRUE(raiz["pareto"].isArray());
}

}  // namespace
