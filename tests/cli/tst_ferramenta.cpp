#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "ferramenta.h"
#include "../nome_caso.h"

using namespace nuvelta;

namespace {

SaidaFerramenta corre(QStringList args) {
    args.prepend("nuvelta-calc");
    return executaFerramenta(args);
}

SaidaFerramenta correCaso(const std::vector<const char*>& args, QStringList antes = {}) {
    for (const char* a : args) antes << QString::fromUtf8(a);
    return corre(antes);
}

}  // namespace

TEST(Ferramenta, FirstSingleLayerExampleInPlainText) {
    const SaidaFerramenta s = corre({"--separador", "ponto", "N1camada", "10", "10", "1", "0"});
    EXPECT_EQ(s.codigo, 0);
    EXPECT_EQ(s.erros, "");
    EXPECT_EQ(s.saida,
              "DADOS:\nIndutância = 10 µH\nDiâmetro do núcleo = 10 mm\nDiâmetro do fio = 1 mm\n"
              "Espaço entre espiras = 0 mm\n \nRESULTADO:\nNº de espiras = 92\n"
              "Factor de forma = 8.8\nComp.do enrolamento = 9.2 cm\n"
              "Comprimento do fio = 3.2 metros\nResistência do fio = 68.8 miliOhms\n");
}

// A mode's name in any case is that mode (a table typed in a spreadsheet
// and the command line go through the same reading).
TEST(Ferramenta, ModeNamesIgnoreCase) {
    const SaidaFerramenta esperado = corre({"--separador", "ponto", "NVcamadas", "1", "20", "0.5", "20"});
    for (const char* modo : {"nvcamadas", "NVCAMADAS", "nVcAmAdAs"}) {
        const SaidaFerramenta s = corre({"--separador", "ponto", modo, "1", "20", "0.5", "20"});
        EXPECT_EQ(s.codigo, esperado.codigo) << modo;
        EXPECT_EQ(s.saida, esperado.saida) << modo;
    }
}

struct CasoExemplo {
    std::vector<const char*> args;
    const char* linha;  // one line the report must hold
};

class ExemplosPelaFerramenta : public ::testing::TestWithParam<CasoExemplo> {};

TEST_P(ExemplosPelaFerramenta, ReportHoldsTheLine) {
    const SaidaFerramenta s = correCaso(GetParam().args, {"--separador", "ponto"});
    EXPECT_EQ(s.codigo, 0) << s.erros;
    EXPECT_NE(s.saida.find(std::string("\n") + GetParam().linha + "\n"), std::string::npos)
        << s.saida;
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, ExemplosPelaFerramenta,
    ::testing::Values(
        CasoExemplo{{"L1camada", "20", "10", "1", "20"}, "Indutância = 1.9 µH"},
        CasoExemplo{{"L1camada", "20", "10", "1", "30"}, "Indutância = 1.35 µH"},
        CasoExemplo{{"L1camada", "0.0", "10", "1", "20"}, "Indutância = 0 pH"},
        CasoExemplo{{"--unidade", "nH", "N1camada", "100", "20", "1", "0.5"}, "Nº de espiras = 1.5"},
        // 10 µH given in henries: the same coil, the typed text with " H".
        CasoExemplo{{"--unidade", "H", "N1camada", "0.00001", "10", "1", "0"}, "Nº de espiras = 92"},
        CasoExemplo{{"--unidade", "H", "N1camada", "0.00001", "10", "1", "0"},
                    "Indutância = 0.00001 H"},
        CasoExemplo{{"N1camada", "2", "20", "0.5", "0.5"}, "Resistência do fio = 52.95 miliOhms"},
        CasoExemplo{{"N1camada", "1", "10", "1.5", "0"}, "Comp.do enrolamento = 2.25 cm"},
        CasoExemplo{{"--unidade", "nH", "N1camada", ".001", "0.0", "0.05", "10"}, "Nº de espiras = 0"},
        CasoExemplo{{"LVcamadas", "2", "10", "0.5", "10"}, "Indutância = 51.3 µH"},
        CasoExemplo{{"LVcamadas", "0.6", "10", "0.5", "10"}, "Indutância = 2.85 µH"},
        CasoExemplo{{"LVcamadas", "0.75", "10", "0.5", "10"}, "Indutância = 2.9 µH"},
        CasoExemplo{{"LVcamadas", "0.87", "10", "0.5", "10"}, "Nº de espiras estimado = 40"},
        CasoExemplo{{"LVcamadas", "0.0", "10", "0.5", "10"}, "Indutância = 2.75 µH"},
        CasoExemplo{{"LVcamadas", "10", "0.0", "0.5", "10"}, "Indutância = 785.4 µH"},
        CasoExemplo{{"LVcamadas", "1.1", "10", "1.1", "3.3"}, "Nº de espiras estimado = 2"},
        CasoExemplo{{"--unidade", "mH", "NVcamadas", "1", "20", "0.5", "20"},
                    "(6 camadas de 40 espiras + 14 espiras)"},
        CasoExemplo{{"--unidade", "mH", "NVcamadas", "1", "20", "0.5", "20"}, "Indutância = 1 mH"},
        CasoExemplo{{"NVcamadas", "1", "5", "0.5", "10"}, "Resistência do fio = 30.65 miliOhms"},
        CasoExemplo{{"--unidade", "nH", "NVcamadas", "40", "20", "1", "10"}, "(1 camada de 1.5 espiras)"},
        CasoExemplo{{"NVcamadas", "1", "10", "1", "1"}, "Altura do enrolamento = 7.2 mm"},
        CasoExemplo{{"--unidade", "µH", "NVcamadas", "10", "10", "1", "1"}, "(21 camadas de 1 espira)"},
        CasoExemplo{{"NVcamadas", "0.0", "10", "1", "1"}, "Total de espiras = 0"},
        CasoExemplo{{"--unidade", "nH", "NVcamadas", "1", "50", "1", "10"}, "Total de espiras = 0"},
        CasoExemplo{{"NVcamadas", "1", "5", "0.5", "10"}, "Altura do enrolamento = 0.5 mm"},
        CasoExemplo{{"--unidade", "nH", "N1camada", "1", "50", "1", "0"}, "Nº de espiras = 0"},
        CasoExemplo{{"N1camada", "0.0", "10", "1", "0"}, "Nº de espiras = 0"},
        CasoExemplo{{"L1camada", "20", "0.0", "1", "20"}, "Indutância = 19.35 nH"},
        CasoExemplo{{"L1camada", "20", "10.0", "1", "20"}, "Diâmetro do núcleo = 10.0 mm"}),
    nome_caso::nomes([](const CasoExemplo& c) { return nome_caso::juntos(c.args); }));

struct CasoAviso {
    std::vector<const char*> args;
    const char* erros;
};

class AvisosPelaFerramenta : public ::testing::TestWithParam<CasoAviso> {};

TEST_P(AvisosPelaFerramenta, ExitOneWithTheNotice) {
    const SaidaFerramenta s = correCaso(GetParam().args);
    EXPECT_EQ(s.codigo, 1);
    EXPECT_EQ(s.saida, "");
    EXPECT_EQ(s.erros, GetParam().erros);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, AvisosPelaFerramenta,
    ::testing::Values(
        CasoAviso{{"L1camada", "20", "10", "1", "17"},
                  "Atenção: O comprimnto da bobina não pode ser inferior ao número de espiras x "
                  "diâmetro do fio.\n"},
        CasoAviso{{"L1camada", "20", "10", "1", "00"},
                  "Atenção: O comprimnto da bobina não pode ser inferior ao número de espiras x "
                  "diâmetro do fio.\n"},
        CasoAviso{{"LVcamadas", "2", "10", "0.5", "0.4"},
                  "Atenção: O diâmetro do fio não pode ser superior à largura do enrolamento\n"},
        CasoAviso{{"N1camada", "", "", "", ""}, "Atenção: Um ou mais campos estão vazios\n"},
        CasoAviso{{"N1camada", "10", "10", ".007", "0"},
                  "Atenção: Não se fabrica fio com o diâmetro indicado\n"},
        CasoAviso{{"L1camada", "10", "10", "1", "0"},
                  "Atenção: TO valor deste campo não pode ser zero\n"}),
    nome_caso::nomes([](const CasoAviso& c) { return nome_caso::juntos(c.args); }));

TEST(Ferramenta, NoticesGoToStandardErrorWithoutTheLeadingBlanks) {
    const SaidaFerramenta s = corre({"NVcamadas", "1", "10", "0.5", "0.4"});
    EXPECT_EQ(s.codigo, 1);
    EXPECT_EQ(s.saida, "");
    EXPECT_EQ(s.erros, "Attention: The wire diameter can not be great than core lenght\n");
    // A warning that lets the report through: exit 0, notice and report.
    const SaidaFerramenta longa = corre({"L1camada", "20", "10", "1", "30"});
    EXPECT_EQ(longa.codigo, 0);
    EXPECT_EQ(longa.erros.rfind("Atenção: Verique o comprimento", 0), 0u);
    EXPECT_FALSE(longa.saida.empty());
}

TEST(Ferramenta, CommaSeparator) {
    const SaidaFerramenta s = corre({"--separador", "virgula", "N1camada", "2,0", "20", "0,5", "0.5"});
    EXPECT_EQ(s.codigo, 0);
    EXPECT_NE(s.saida.find("\nIndutância = 2,0 µH\n"), std::string::npos);
    EXPECT_NE(s.saida.find("\nResistência do fio = 52,95 miliOhms\n"), std::string::npos);
}

TEST(Ferramenta, JsonCarriesNoticesFocusFieldsAndTheReport) {
    const SaidaFerramenta s = corre({"--json", "--separador", "ponto", "NVcamadas", "1", "10", "1", "0"});
    EXPECT_EQ(s.codigo, 1);
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(s.saida)).object();
    ASSERT_EQ(o["avisos"].toArray().size(), 1);
    EXPECT_EQ(o["avisos"][0]["titulo"].toString(), QStringLiteral("     Atenção"));
    EXPECT_EQ(o["avisos"][0]["texto"].toString(), QStringLiteral("TO valor deste campo não pode ser zero"));
    EXPECT_EQ(o["foco"].toString(), "EspComp");
    EXPECT_EQ(o["campos"]["EspComp"].toString(), "");  // emptied in the multi-layer modes
    EXPECT_EQ(o["campos"]["IndNAlt"].toString(), "1");
    EXPECT_TRUE(o["relatorio"].isNull());

    const SaidaFerramenta ok = corre({"--json", "--separador", "ponto", "N1camada", "10", "10", "1", "0"});
    EXPECT_EQ(ok.codigo, 0);
    const QJsonObject r = QJsonDocument::fromJson(QByteArray::fromStdString(ok.saida)).object()["relatorio"].toObject();
    EXPECT_TRUE(r["AvisoForma"].toBool());
    EXPECT_TRUE(r["BlocoDados"].toString().endsWith("\r\n "));
    const QJsonArray itens = r["Itens"].toArray();
    ASSERT_EQ(itens.size(), 3);
    EXPECT_EQ(itens[1]["Texto"].toString(), "Factor de forma = 8.8");
    EXPECT_TRUE(itens[1]["Vermelho"].toBool());
    EXPECT_TRUE(itens[2]["Texto"].toString().contains("\r\n"));
}

TEST(Ferramenta, JsonAlsoGivesTheLinesAndTheCleanTitles) {
    // The report's lines as the plain output prints them, beside the stored
    // texts; each notice's title also without its leading blanks.
    const QStringList pedido{"--separador", "ponto", "L1camada", "20", "10", "1", "30"};
    const SaidaFerramenta plano = corre(pedido);
    const SaidaFerramenta s = corre(QStringList{"--json"} + pedido);
    EXPECT_EQ(s.codigo, 0);
    const QJsonObject o = QJsonDocument::fromJson(QByteArray::fromStdString(s.saida)).object();
    QString juntas;
    for (const QJsonValue l : o["relatorio"]["linhas"].toArray()) juntas += l.toString() + u'\n';
    EXPECT_EQ(juntas.toStdString(), plano.saida);
    EXPECT_EQ(o["relatorio"]["linhas"][0].toString(), "DADOS:");
    ASSERT_EQ(o["avisos"].toArray().size(), 1);
    EXPECT_EQ(o["avisos"][0]["titulo"].toString(), QStringLiteral("     Atenção"));
    EXPECT_EQ(o["avisos"][0]["titulo_limpo"].toString(), QStringLiteral("Atenção"));
    EXPECT_EQ(plano.erros.rfind("Atenção: ", 0), 0u);

    const SaidaFerramenta ingles = corre({"--json", "NVcamadas", "1", "10", "0.5", "0.4"});
    const QJsonObject i = QJsonDocument::fromJson(QByteArray::fromStdString(ingles.saida)).object();
    EXPECT_EQ(i["avisos"][0]["titulo_limpo"].toString(), "Attention");
    EXPECT_TRUE(i["relatorio"].isNull());
}

struct CasoUso {
    std::vector<const char*> args;
};

class ErrosDeUso : public ::testing::TestWithParam<CasoUso> {};

TEST_P(ErrosDeUso, ExitTwoWithUsage) {
    const SaidaFerramenta s = correCaso(GetParam().args);
    EXPECT_EQ(s.codigo, 2);
    EXPECT_EQ(s.saida, "");
    EXPECT_NE(s.erros.find("Uso: nuvelta-calc"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, ErrosDeUso,
    ::testing::Values(CasoUso{{}}, CasoUso{{"N1camada", "10", "10", "1"}},
                      CasoUso{{"N1camada", "10", "10", "1", "0", "9"}},
                      CasoUso{{"N1camadas", "10", "10", "1", "0"}},
                      CasoUso{{"--unidade", "kH", "N1camada", "10", "10", "1", "0"}},
                      CasoUso{{"--unidade"}},
                      CasoUso{{"--separador", "espaco", "N1camada", "10", "10", "1", "0"}},
                      CasoUso{{"--projecto", "--indutancia", "10u", "--frequencia", "7.1M", "--separador", "espaco"}},
                      CasoUso{{"--jsn", "N1camada", "10", "10", "1", "0"}},
                      CasoUso{{"-x", "N1camada", "10", "10", "1", "0"}}),
    nome_caso::nomes([](const CasoUso& c) { return nome_caso::juntos(c.args); }));

// A field text the window could never hold is a usage error; one it could
// hold, however odd, is read as the window reads it.
struct CasoTextoCampo {
    std::vector<const char*> args;
    int codigo;
    const char* erros;  // what standard error holds (a part of it)
};

class TextosDosCampos : public ::testing::TestWithParam<CasoTextoCampo> {};

TEST_P(TextosDosCampos, ExitStatusAndMessage) {
    const SaidaFerramenta s = correCaso(GetParam().args, {"--separador", "ponto"});
    EXPECT_EQ(s.codigo, GetParam().codigo) << s.erros;
    EXPECT_NE(s.erros.find(GetParam().erros), std::string::npos) << s.erros;
    if (s.codigo == 2) {
        EXPECT_EQ(s.saida, "");
        EXPECT_EQ(s.erros.rfind("nuvelta-calc: ", 0), 0u);
        EXPECT_NE(s.erros.find("Uso: nuvelta-calc"), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, TextosDosCampos,
    ::testing::Values(
        CasoTextoCampo{{"N1camada", "1e3", "10", "1", "0"}, 2,
                       "IndNAlt (argumento INDNALT) não pode ser \"1e3\": um campo só aceita os "
                       "algarismos 0 a 9, o ponto e a vírgula."},
        CasoTextoCampo{{"N1camada", "abc", "10", "1", "0"}, 2, "IndNAlt (argumento INDNALT) não pode ser \"abc\""},
        CasoTextoCampo{{"N1camada", " 10 ", "10", "1", "0"}, 2, "não pode ser \" 10 \""},
        CasoTextoCampo{{"L1camada", "20", "10mm", "1", "20"}, 2, "Dnucleo (argumento DNUCLEO) não pode ser \"10mm\""},
        CasoTextoCampo{{"N1camada", "10", "10", "\u0661", "0"}, 2, "Dfio (argumento DFIO) não pode ser \"\u0661\""},
        CasoTextoCampo{{"N1camada", "10", "10", "1", "+0"}, 2, "EspComp (argumento ESPCOMP) não pode ser \"+0\""},
        CasoTextoCampo{{"N1camada", "10\n", "10", "1", "0"}, 2, "não pode ser \"10\\x0a\""},
        CasoTextoCampo{{"N1camada", "x", "10", "y", "0"}, 2,
                       "IndNAlt (argumento INDNALT) não pode ser \"x\": um campo só aceita os algarismos "
                       "0 a 9, o ponto e a vírgula.\nnuvelta-calc: Dfio (argumento DFIO) não pode ser \"y\""},
        CasoTextoCampo{{"--", "N1camada", "10", "-10", "1", "0"}, 2,
                       "Dnucleo (argumento DNUCLEO) não pode ser \"-10\": um campo só aceita os "
                       "algarismos 0 a 9, o ponto e a vírgula. Os valores não têm sinal."},
        CasoTextoCampo{{"N1camada", "10", "-10", "1", "0"}, 2, "\"-10\" foi lido como opção: um texto "
                       "começado por '-' só se dá depois de -- (nuvelta-calc -- MODO ...)"},
        CasoTextoCampo{{"N1camada", "1,,2", "10", "1", "0"}, 0, ""},
        CasoTextoCampo{{"N1camada", "10", "10.", "1", "0"}, 0, ""},
        CasoTextoCampo{{"N1camada", "", "10", "1", "0"}, 1, "Atenção: Um ou mais campos estão vazios\n"},
        CasoTextoCampo{{"N1camada", "10", "10", ",", "0"}, 1, "Atenção: Um ou mais campos estão vazios\n"},
        CasoTextoCampo{{"N1camada", "10", "10", "..", "0"}, 1, "Atenção: Não se fabrica fio"}),
    nome_caso::nomes([](const CasoTextoCampo& c) { return nome_caso::juntos(c.args); }));

TEST(Ferramenta, OddButHoldableTextsKeepTheWindowsReading) {
    // "1,,2" reads as its leading number, 1, and is echoed as given.
    const SaidaFerramenta s = corre({"--separador", "ponto", "N1camada", "1,,2", "10", "1", "0"});
    const SaidaFerramenta um = corre({"--separador", "ponto", "N1camada", "1", "10", "1", "0"});
    EXPECT_NE(s.saida.find("\nIndutância = 1,,2 µH\n"), std::string::npos) << s.saida;
    EXPECT_EQ(s.saida.substr(s.saida.find("RESULTADO:")), um.saida.substr(um.saida.find("RESULTADO:")));
}

TEST(Ferramenta, ALongBadTextIsShownCutShort) {
    const QString longo = QString(100000, QChar(u'x'));
    const SaidaFerramenta s = corre({"N1camada", longo, "10", "1", "0"});
    EXPECT_EQ(s.codigo, 2);
    EXPECT_LT(s.erros.size(), 800u);  // the message and the usage lines
    EXPECT_NE(s.erros.find("(100000 caracteres)"), std::string::npos) << s.erros;
}

TEST(Ferramenta, HelpAndVersion) {
    const SaidaFerramenta ajuda = corre({"--help"});
    EXPECT_EQ(ajuda.codigo, 0);
    EXPECT_NE(ajuda.saida.find("--unidade"), std::string::npos);
    // The description and the argument lines, whatever the wrapping (the
    // headings around them are the parser's own).
    const std::string texto =
        QString::fromStdString(ajuda.saida).simplified().toStdString();
    for (const char* linha : {
             "Calcula bobinas circulares com núcleo de ar, como o botão \"Calcular\" do Nuvelta.",
             "Os quatro textos são lidos como se escritos nos campos IndNAlt, Dnucleo, Dfio e "
             "EspComp (comprimentos em mm).",
             "Modos: N1camada (espiras de uma camada a partir de L), L1camada (L de uma camada), "
             "NVcamadas (espiras de várias camadas a partir de L), LVcamadas (L de várias "
             "camadas).",
             "Saída: 0 com relatório, 1 quando um aviso parou o cálculo, 2 em erro de uso.",
             "MODO N1camada, L1camada, NVcamadas ou LVcamadas.",
             "INDNALT Indutância, espiras ou altura do enrolamento.",
             "DNUCLEO Diâmetro do núcleo (mm).",
             "DFIO Diâmetro do fio (mm).",
             "ESPCOMP Espaço entre espiras, comprimento ou largura (mm).",
         })
        EXPECT_NE(texto.find(linha), std::string::npos) << linha;
    const SaidaFerramenta versao = corre({"--version"});
    EXPECT_EQ(versao.codigo, 0);
    EXPECT_EQ(versao.saida.rfind("nuvelta-calc ", 0), 0u);
}

TEST(Ferramenta, OddTextsNeverCrash) {
    const QString longo(100000, QChar('9'));
    for (const QString& t : {QString(), longo, QString(100000, QChar(',')), QStringLiteral("\uFFFD\uFFFD"),
                             QStringLiteral("1e308"), QStringLiteral("--")}) {
        const bool cabe = t.isEmpty() || t.front() == u'9' || t.front() == u',';
        for (const char* modo : {"N1camada", "L1camada", "NVcamadas", "LVcamadas"}) {
            const SaidaFerramenta s = corre({"--", modo, t, t, "1", t});
            if (cabe) {
                EXPECT_TRUE(s.codigo == 0 || s.codigo == 1) << modo;
            } else {
                EXPECT_EQ(s.codigo, 2) << modo;
            }
            EXPECT_EQ(s.saida.find("nan"), std::string::npos);
            EXPECT_EQ(s.saida.find("inf"), std::string::npos);
        }
    }
}
