#include "projecto/texto_impedimento.h"

#include <algorithm>
#include <cmath>

#include "criterios.h"
#include "texto_analise.h"
#include "texto_numero.h"

namespace nuvelta::ui {

namespace {

namespace pj = nuvelta::projecto;
using redaccao::textoAlgarismos;

const char* nomeDoLimite(pj::Limite l) {
    switch (l) {
        case pj::Limite::DiametroExterior: return "diâmetro exterior máximo";
        case pj::Limite::Comprimento: return "comprimento máximo";
        case pj::Limite::Volume: return "volume máximo";
        case pj::Limite::Rcc: return "R em contínua máxima";
        case pj::Limite::Fio: return "comprimento do fio máximo";
        case pj::Limite::QMinimo: return "Q aparente mínimo";
        case pj::Limite::MargemRessonancia: break;
    }
    return "margem da ressonância";
}

const char* unidade(pj::Limite l) {
    switch (l) {
        case pj::Limite::DiametroExterior:
        case pj::Limite::Comprimento: return " mm";
        case pj::Limite::Volume: return " cm³";
        case pj::Limite::Rcc: return " Ω";
        case pj::Limite::Fio: return " m";
        case pj::Limite::QMinimo:
        case pj::Limite::MargemRessonancia: break;
    }
    return "";
}

// A figure near a limit, with the digits that tell it from the limit.
std::string perto(double v, double limite, char sep) {
    int n = 3;
    while (n < 7 && v != limite && textoAlgarismos(v, n, sep) == textoAlgarismos(limite, n, sep)) ++n;
    return textoAlgarismos(v, n, sep);
}

std::string distancia(double v, double limite, char sep) {
    if (v / limite > 10 || limite / v > 10)
        return textoAlgarismos(std::max(v / limite, limite / v), 3, sep) + " vezes " +
               (v > limite ? "o limite" : "menos do que o limite");
    return textoAlgarismos(100 * std::fabs(v / limite - 1), 2, sep) + " % " + (v > limite ? "acima" : "abaixo") +
           " do limite";
}

}  // namespace

std::string textoImpedimento(const pj::Impedimento& im, const pj::Pedido& p, char sep) {
    const std::string L = redaccao::textoIndutancia(p.indutancia_H, sep);
    switch (im.causa) {
        case pj::Causa::QVariasCamadas:
            return std::string("A análise não dá o Q aparente de bobinas de várias camadas, e ") +
                   (p.objectivo == pj::Objectivo::Fio ? "o Q aparente mínimo" : "o objectivo escolhido") +
                   " precisa dele: procure bobinas de uma camada.";
        case pj::Causa::SemQAparente:
            return "As bobinas que atingem a indutância dentro dos limites não têm Q aparente: a análise não o dá "
                   "onde a sua incerteza passaria de 100 % (fio grosso em camadas, ou perto da ressonância própria); "
                   "procure com fio mais fino, a uma frequência mais baixa, ou em bobinas de uma camada.";
        case pj::Causa::Nenhuma:
            return "Nenhuma bobina do espaço de procura atinge a indutância pedida dentro destes limites, nem "
                   "aliviando um deles de cada vez.";
        case pj::Causa::Ressonancia: {
            const bool caixa = im.outrosLimites && (p.limites.diametroExterior_mm || p.limites.comprimento_mm ||
                                                    p.limites.volume_cm3 || p.limites.rcc_ohm || p.limites.fio_m ||
                                                    p.limites.qMinimo);
            const double k = std::max(1.0, p.limites.margemRessonancia);
            std::string s = "Qualquer bobina de " + L + (caixa ? " que caiba nos limites" : "") + " ressoa abaixo de " +
                            redaccao::textoFrequencia(im.ressonanciaMaxima_Hz.value_or(0), sep) +
                            ": o fio que a indutância pede é longo demais para o comprimento de onda";
            if (k > 1)
                return s + ", e a margem da ressonância (" + textoNumero(k, sep) + ") pede a ressonância própria acima de " +
                       redaccao::textoFrequencia(im.ressonanciaPedida_Hz, sep) + ".";
            return s + ", e o Q aparente pede-a acima de " + redaccao::textoFrequencia(p.condicoes.frequencia_Hz, sep, 4) + ".";
        }
        case pj::Causa::Limite: break;
    }
    if (!im.limite || !im.melhor) return "Nenhuma bobina cumpre o alvo e os limites.";
    const pj::Limite l = *im.limite;
    const double valor = pj::valorDoLimite(p.limites, l), m = *im.melhor;
    std::string s = "Nenhuma bobina de " + L + " cumpre o limite de " + nomeDoLimite(l) + " (" + textoNumero(valor, sep) +
                    unidade(l) + ")";
    if (im.cota) {
        if (l == pj::Limite::QMinimo)
            return s + ": dentro dos outros limites, a resistência do fio que a indutância pede não deixa nenhuma "
                       "passar de Q " + textoAlgarismos(m, 3, sep) + " a esta frequência.";
        return s + (im.outrosLimites ? ": qualquer uma que cumpra os outros limites tem pelo menos "
                                     : ": qualquer uma tem pelo menos ") +
               textoAlgarismos(m, 3, sep) + unidade(l) + " (" + distancia(m, valor, sep) + ").";
    }
    s += ": cumprindo os outros limites, ";
    if (l == pj::Limite::MargemRessonancia)
        return s + "a de ressonância própria mais alta ressoa a " + perto(m, valor, sep) + " vezes a frequência.";
    if (l == pj::Limite::QMinimo)
        return s + "a de Q aparente mais alto tem " + perto(m, valor, sep) + " (" + distancia(m, valor, sep) + ").";
    const char* menor = l == pj::Limite::DiametroExterior ? "a de menor diâmetro exterior"
                        : l == pj::Limite::Comprimento   ? "a de enrolamento mais curto"
                        : l == pj::Limite::Volume        ? "a de menor volume"
                        : l == pj::Limite::Rcc           ? "a de menor resistência em contínua"
                                                         : "a de fio mais curto";
    return s + menor + " tem " + perto(m, valor, sep) + unidade(l) + " (" + distancia(m, valor, sep) + ").";
}

}  // namespace nuvelta::ui
