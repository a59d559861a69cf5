// Why nothing fits, in words: one sentence for the tool and the window, each
// naming what its user set its own way (a voice), numbers with the separator
// asked for. The impediments are built by hand, so that every path is
// reached without a search.

#include <gtest/gtest.h>

#include "texto_procura.h"

using namespace nuvelta;
using namespace nuvelta::redaccao;
namespace pj = nuvelta::projecto;

namespace {

// A voice of each kind, as the tool and the window speak.
VozProcura vozOpcoes() {
    VozProcura v;
    v.limite = [](pj::Limite l) { return l == pj::Limite::QMinimo ? std::string("--q-min 200 (Q aparente mínimo)")
                                                                   : std::string("--diametro-max 12 mm (diâmetro exterior)"); };
    v.margem = [] { return std::string("--margem 2"); };
    v.contaDaMargem = true;
    v.margemPedida = true;
    v.dicaUmaCamada = " (--camadas uma ou ambas)";
    v.pedeUmaCamada = "com --camadas uma";
    return v;
}

VozProcura vozCampos() {
    VozProcura v;
    v.maiuscula = true;
    v.limite = [](pj::Limite) { return std::string("o limite de margem da ressonância (2)"); };
    v.margem = [] { return std::string("a margem da ressonância (2)"); };
    v.pedeUmaCamada = "em bobinas de uma camada";
    return v;
}

pj::Pedido pedido() {
    pj::Pedido p;
    p.indutancia_H = 10e-6;
    p.condicoes.frequencia_Hz = 7.1e6;
    p.limites.margemRessonancia = 2;
    return p;
}

struct Caso {
    const char* nome;
    pj::Impedimento impedimento;
    bool campos;  // the window's voice, else the tool's
    char separador;
    const char* esperado;
};

pj::Impedimento limite(pj::Limite l, double melhor, bool cota) {
    pj::Impedimento im;
    im.causa = pj::Causa::Limite;
    im.limite = l;
    im.melhor = melhor;
    im.cota = cota;
    return im;
}

pj::Impedimento ressonancia(double maxima_Hz) {
    pj::Impedimento im;
    im.causa = pj::Causa::Ressonancia;
    im.ressonanciaMaxima_Hz = maxima_Hz;
    im.ressonanciaPedida_Hz = 14.2e6;
    im.outrosLimites = false;
    return im;
}

class TextoProcura : public testing::TestWithParam<Caso> {};

TEST_P(TextoProcura, Frase) {
    const Caso& c = GetParam();
    pj::Pedido p = pedido();
    p.limites.diametroExterior_mm = 12;
    p.limites.qMinimo = 200;
    EXPECT_EQ(textoImpedimento(c.impedimento, p, c.campos ? vozCampos() : vozOpcoes(), c.separador), c.esperado);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, TextoProcura,
    testing::Values(
        Caso{"DiametroPerto", limite(pj::Limite::DiametroExterior, 12.5, false), false, ',',
             "nenhuma bobina de 10 µH cumpre --diametro-max 12 mm (diâmetro exterior): cumprindo os outros limites, "
             "a de menor diâmetro exterior tem 12,5 mm (4,2 % acima do limite)."},
        Caso{"DiametroCotaMuitoLonge", limite(pj::Limite::DiametroExterior, 130, true), false, '.',
             "nenhuma bobina de 10 µH cumpre --diametro-max 12 mm (diâmetro exterior): qualquer uma que cumpra os "
             "outros limites tem pelo menos 130 mm (10.8 vezes o limite)."},
        Caso{"QCota", limite(pj::Limite::QMinimo, 150, true), false, '.',
             "nenhuma bobina de 10 µH cumpre --q-min 200 (Q aparente mínimo): dentro dos outros limites, a "
             "resistência do fio que a indutância pede não deixa nenhuma passar de Q 150 a esta frequência."},
        // The margin that binds: the tool says the margin asked, the window not.
        Caso{"MargemOpcoes", limite(pj::Limite::MargemRessonancia, 1.9, false), false, ',',
             "nenhuma bobina de 10 µH cumpre --diametro-max 12 mm (diâmetro exterior): cumprindo os outros limites, "
             "a de ressonância própria mais alta ressoa a 1,9 vezes a frequência, abaixo das 2 pedidas."},
        Caso{"MargemCampos", limite(pj::Limite::MargemRessonancia, 1.9, false), true, ',',
             "Nenhuma bobina de 10 µH cumpre o limite de margem da ressonância (2): cumprindo os outros limites, a "
             "de ressonância própria mais alta ressoa a 1,9 vezes a frequência."},
        Caso{"RessonanciaOpcoes", ressonancia(9e6), false, ',',
             "qualquer bobina de 10 µH ressoa abaixo de 9 MHz: o fio que a indutância pede é longo demais para o "
             "comprimento de onda, e --margem 2 pede a ressonância própria acima de 14,2 MHz (7,1 MHz vezes 2)."},
        Caso{"RessonanciaCampos", ressonancia(9e6), true, ',',
             "Qualquer bobina de 10 µH ressoa abaixo de 9 MHz: o fio que a indutância pede é longo demais para o "
             "comprimento de onda, e a margem da ressonância (2) pede a ressonância própria acima de 14,2 MHz."},
        Caso{"VariasCamadasOpcoes", pj::Impedimento{pj::Causa::QVariasCamadas, {}, {}, false, true, {}, 0}, false,
             '.',
             "a análise não dá o Q aparente de bobinas de várias camadas, e o objectivo escolhido precisa dele: "
             "procure bobinas de uma camada (--camadas uma ou ambas)."},
        Caso{"SemQAparenteCampos", pj::Impedimento{pj::Causa::SemQAparente, {}, {}, false, true, {}, 0}, true, '.',
             "As bobinas que atingem a indutância dentro dos limites não têm Q aparente: a análise não o dá onde a "
             "sua incerteza passaria de 100 % (fio grosso em camadas, ou perto da ressonância própria); procure com "
             "fio mais fino, a uma frequência mais baixa, ou em bobinas de uma camada."}),
    [](const testing::TestParamInfo<Caso>& i) { return std::string(i.param.nome); });

}  // namespace
