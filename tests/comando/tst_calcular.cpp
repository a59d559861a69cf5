#include <gtest/gtest.h>

#include <algorithm>

#include "auxiliar.h"
#include "bobinas.h"
#include "calcular.h"
#include "../nome_caso.h"

using namespace nuvelta;

namespace nuvelta {
inline void PrintTo(Campo c, std::ostream* os) { *os << nomeCampo(c); }
}  // namespace nuvelta

namespace {

const char* camadasDe(const std::string& modo) {
    return modo == kModoN1camada || modo == kModoL1camada ? kCamadasUma : kCamadasVarias;
}

PedidoCalcular pedido(const char* modo, const char* ind, const char* nuc, const char* fio,
                      const char* esp, int unidade = kUnidadeMicroHenry, char sep = '.') {
    PedidoCalcular p;
    p.Modo = modo;
    p.Camadas = camadasDe(modo);
    p.campos = {ind, nuc, fio, esp};
    p.unidade = unidade;
    p.separador = sep;
    return p;
}

const Aviso kFioFino{"Não se fabrica fio com o diâmetro indicado", kTituloAtencao};

struct CasoFalha {
    const char* nome;
    PedidoCalcular p;
    Aviso aviso;
    Campo foco;
    const char* EspCompDepois;
};

class FalhasDoComando : public ::testing::TestWithParam<CasoFalha> {};

TEST_P(FalhasDoComando, OneNoticeFocusAndNoReport) {
    const CasoFalha& c = GetParam();
    const RespostaCalcular r = calcular(c.p);
    EXPECT_EQ(r.avisos, std::vector<Aviso>{c.aviso});
    EXPECT_EQ(r.foco, c.foco);
    EXPECT_FALSE(r.relatorio);
    EXPECT_EQ(r.campos.EspComp, c.EspCompDepois);
    EXPECT_EQ(r.campos.IndNAlt, c.p.campos.IndNAlt);
    EXPECT_EQ(r.campos.Dnucleo, c.p.campos.Dnucleo);
    EXPECT_EQ(r.campos.Dfio, c.p.campos.Dfio);
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, FalhasDoComando,
    ::testing::Values(
        // The fields are tested Dfio, Dnucleo, EspComp, IndNAlt.
        CasoFalha{"TodosVazios", pedido("N1camada", "", "", "", ""), vazio(), Campo::Dfio, ""},
        CasoFalha{"FioSoPonto", pedido("N1camada", "10", "10", ".", "0"), vazio(), Campo::Dfio, "0"},
        CasoFalha{"FioZero", pedido("N1camada", "", "", "0", ""), zero(), Campo::Dfio, ""},
        CasoFalha{"NucleoVirgula", pedido("N1camada", "", ",", "1", ""), vazio(), Campo::Dnucleo, ""},
        CasoFalha{"NucleoZero", pedido("L1camada", "", "0", "1", ""), zero(), Campo::Dnucleo, ""},
        CasoFalha{"EspacoVazio", pedido("N1camada", "", "10", "1", ""), vazio(), Campo::EspComp, ""},
        // A zero width in the multi-layer modes is emptied before its notice.
        CasoFalha{"LarguraZeroNV", pedido("NVcamadas", "10", "10", "1", "0"), zero(), Campo::EspComp, ""},
        CasoFalha{"LarguraZeroLV", pedido("LVcamadas", "", "10", "1", "0"), zero(), Campo::EspComp, ""},
        // In L1camada the zero length keeps its 0.
        CasoFalha{"ComprimentoZero", pedido("L1camada", "10", "10", "1", "0"), zero(), Campo::EspComp, "0"},
        CasoFalha{"IndutanciaVazia", pedido("N1camada", "", "10", "1", "0"), vazio(), Campo::IndNAlt, "0"},
        CasoFalha{"EspirasZero", pedido("L1camada", "0", "10", "1", "20"), zero(), Campo::IndNAlt, "20"},
        // Texts that read as 0 pass the zero test and meet the wire minimum.
        CasoFalha{"FioDuploZero", pedido("N1camada", "10", "10", "00", "0"), kFioFino, Campo::Dfio, "0"},
        CasoFalha{"FioZeroPontoZero", pedido("N1camada", "10", "10", "0.0", "0"), kFioFino, Campo::Dfio, "0"},
        CasoFalha{"FioZeroVirgula", pedido("N1camada", "10", "10", "0,", "0"), kFioFino, Campo::Dfio, "0"},
        CasoFalha{"FioDoisPontos", pedido("N1camada", "10", "10", "..", "0"), kFioFino, Campo::Dfio, "0"},
        CasoFalha{"FioFinoDemais", pedido("N1camada", "10", "10", ".007", "0"), kFioFino, Campo::Dfio, "0"},
        // The empty test of IndNAlt comes before the wire minimum.
        CasoFalha{"FioFinoIndutanciaVazia", pedido("N1camada", "", "10", ".007", "0"), vazio(), Campo::IndNAlt, "0"},
        // A calculation's own notice sends the focus back to IndNAlt.
        CasoFalha{"BobinaCurta", pedido("L1camada", "20", "10", "1", "17"),
                  {"O comprimnto da bobina não pode ser inferior ao número de espiras x diâmetro do fio.", kTituloAtencao},
                  Campo::IndNAlt, "17"}),
    [](const auto& info) { return std::string(info.param.nome); });

}  // namespace

TEST(Calcular, ZeroSpacingPassesInN1camada) {
    const RespostaCalcular r = calcular(pedido("N1camada", "10", "10", "1", "0"));
    EXPECT_TRUE(r.avisos.empty());
    ASSERT_TRUE(r.relatorio);
    EXPECT_EQ(r.foco, Campo::IndNAlt);
    EXPECT_EQ(r.passagens, 10);
    EXPECT_EQ(r.relatorio->Itens[0].Texto, "Nº de espiras = 92");
    EXPECT_NE(r.relatorio->BlocoDados.find("Indutância = 10 \u00B5H\r\n"), std::string::npos);
}

TEST(Calcular, SmallestTypableWirePasses) {
    const RespostaCalcular r = calcular(pedido("N1camada", "10", "10", ".008", "0"));
    EXPECT_TRUE(r.avisos.empty());
    EXPECT_TRUE(r.relatorio);
}

struct CasoUnidade {
    int indice;
    const char* texto;  // the data block's first line
    const char* espiras;
};

class UnidadeDaIndutancia : public ::testing::TestWithParam<CasoUnidade> {};

// The same typed 1 gives a different coil in each unit, and the data block
// keeps the typed text with the unit's own text.
TEST_P(UnidadeDaIndutancia, DividesTheTypedValueDownToHenries) {
    const RespostaCalcular r =
        calcular(pedido("NVcamadas", "1", "20", "0.5", "20", GetParam().indice));
    ASSERT_TRUE(r.relatorio);
    EXPECT_EQ(r.relatorio->BlocoDados.substr(0, r.relatorio->BlocoDados.find('\r')),
              GetParam().texto);
    EXPECT_EQ(r.relatorio->Itens[0].Texto, std::string("Total de espiras = ") + GetParam().espiras);
}

INSTANTIATE_TEST_SUITE_P(Tabela, UnidadeDaIndutancia,
                         ::testing::Values(CasoUnidade{0, "Indutância = 1 H", "4717"},
                                           CasoUnidade{1, "Indutância = 1 mH", "254"},
                                           CasoUnidade{2, "Indutância = 1 \u00B5H", "8.5"},
                                           CasoUnidade{3, "Indutância = 1 nH", "0.5"}),
    nome_caso::nomes([](const CasoUnidade& c) {
        const char* const nomes[] = {"H", "mH", "uH", "nH"};
        return std::string(nomes[c.indice]);
    }));

TEST(Calcular, EitherSeparatorReadsTheSameAndTheTextIsKept) {
    const RespostaCalcular ponto = calcular(pedido("LVcamadas", "2.0", "10", "0.5", "10"));
    const RespostaCalcular virgula = calcular(pedido("LVcamadas", "2,0", "10", "0,5", "10", 2, ','));
    ASSERT_TRUE(ponto.relatorio);
    ASSERT_TRUE(virgula.relatorio);
    EXPECT_EQ(ponto.relatorio->Itens[0].Texto, "Indutância = 51.3 \u00B5H");
    EXPECT_EQ(virgula.relatorio->Itens[0].Texto, "Indutância = 51,3 \u00B5H");
    EXPECT_EQ(virgula.relatorio->BlocoDados.substr(0, 30), "Altura do enrolamento = 2,0 mm");
}

TEST(Calcular, FieldsThatReadAsZeroReachTheCalculation) {
    // Turns typed as 0.0 in L1camada: the too-long warning, then 0 pH.
    const RespostaCalcular r = calcular(pedido("L1camada", "0.0", "10", "1", "20"));
    ASSERT_EQ(r.avisos.size(), 1u);
    ASSERT_TRUE(r.relatorio);
    EXPECT_EQ(r.relatorio->Itens[0].Texto, "Indutância = 0 pH");
    // A length typed as 00 reads 0 although the plain 0 is refused.
    const RespostaCalcular curta = calcular(pedido("L1camada", "20", "10", "1", "00"));
    EXPECT_FALSE(curta.relatorio);
    EXPECT_EQ(curta.foco, Campo::IndNAlt);
    // Height 0.0 in LVcamadas counts as one layer.
    const RespostaCalcular lv = calcular(pedido("LVcamadas", "0.0", "10", "0.5", "10"));
    ASSERT_TRUE(lv.relatorio);
    EXPECT_EQ(lv.relatorio->Itens[1].Texto, "Nº de espiras estimado = 20");
    // 1,2,3 reads as 1.2 turns.
    const RespostaCalcular t = calcular(pedido("L1camada", "1,2,3", "10", "1", "1.2"));
    ASSERT_TRUE(t.relatorio);
    EXPECT_EQ(t.relatorio->BlocoDados.substr(0, 22), "Nº de espiras = 1,2,3");
}

TEST(Calcular, UnknownUnitIndexFallsBackToMicroHenry) {
    // One past each end, and further.
    for (int indice : {kNumUnidades, -1, 7}) {
        const RespostaCalcular r = calcular(pedido("N1camada", "10", "10", "1", "0", indice));
        ASSERT_TRUE(r.relatorio) << indice;
        EXPECT_EQ(r.relatorio->BlocoDados.substr(0, r.relatorio->BlocoDados.find('\r')),
                  "Indutância = 10 \u00B5H")
            << indice;
        EXPECT_EQ(r.relatorio->Itens[0].Texto, "Nº de espiras = 92") << indice;
    }
}

TEST(Calcular, UnitTextsOnlyForTheFourUnits) {
    EXPECT_STREQ(textoUnidade(0), " H");
    EXPECT_STREQ(textoUnidade(kNumUnidades - 1), " nH");
    EXPECT_EQ(textoUnidade(kNumUnidades), nullptr);
    EXPECT_EQ(textoUnidade(-1), nullptr);
}

// Hundreds of nines typed (the tool takes texts of any length) reach the
// calculations' own guards through the command: one notice, no report, and
// an iteration that stops within its cap.
struct CasoForaDeAlcance {
    const char* nome;
    const char* modo;
    int digitos;
    int unidade;
};

class ForaDeAlcance : public ::testing::TestWithParam<CasoForaDeAlcance> {};

TEST_P(ForaDeAlcance, OneNoticeNoReport) {
    const CasoForaDeAlcance& c = GetParam();
    const std::string noves(size_t(c.digitos), '9');
    const RespostaCalcular r =
        calcular(pedido(c.modo, noves.c_str(), "10", "1", "5", c.unidade));
    ASSERT_EQ(r.avisos.size(), 1u);
    EXPECT_NE(r.avisos[0].texto.find("fora do alcance"), std::string::npos) << r.avisos[0].texto;
    EXPECT_FALSE(r.relatorio);
    EXPECT_EQ(r.foco, Campo::IndNAlt);
    EXPECT_LE(r.passagens, std::max(kMaxPassagensN1camada, kMaxPassagensNVcamadas));
}

INSTANTIATE_TEST_SUITE_P(
    Tabela, ForaDeAlcance,
    ::testing::Values(CasoForaDeAlcance{"AlturaDeVariasCamadas", "LVcamadas", 300, 2},
                      CasoForaDeAlcance{"IndutanciaDeVariasCamadas", "NVcamadas", 320, 0},
                      CasoForaDeAlcance{"IndutanciaDeUmaCamada", "N1camada", 300, 0}),
    [](const auto& info) { return std::string(info.param.nome); });

namespace {

// The numbers behind the report travel with it, in henries whatever the unit.
TEST(GrandezasDoComando, AcompanhamORelatorio) {
    const RespostaCalcular r = calcular(pedido("N1camada", "10", "10", "1", "0"));
    ASSERT_TRUE(r.relatorio);
    ASSERT_TRUE(r.grandezas);
    EXPECT_EQ(r.grandezas->espiras, 92);
    EXPECT_DOUBLE_EQ(r.grandezas->indutancia_H, 10e-6);

    const RespostaCalcular mili = calcular(pedido("NVcamadas", "1", "20", "0.5", "20", 1));
    ASSERT_TRUE(mili.grandezas);
    EXPECT_DOUBLE_EQ(mili.grandezas->indutancia_H, 1e-3);

    const RespostaCalcular falha = calcular(pedido("N1camada", "", "10", "1", "0"));
    EXPECT_FALSE(falha.grandezas);
}

}  // namespace
