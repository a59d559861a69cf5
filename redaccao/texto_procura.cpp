#include "texto_procura.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "criterios.h"
#include "texto_analise.h"

namespace nuvelta::redaccao {

namespace pj = projecto;

namespace {

// A figure near a limit, with the digits that tell it from the limit.
std::string perto(double v, double limite, char sep) {
    int n = 3;
    while (n < 7 && v != limite && textoAlgarismos(v, n, sep) == textoAlgarismos(limite, n, sep)) ++n;
    return textoAlgarismos(v, n, sep);
}

// How far a figure is from its limit: "12 % acima do limite".
std::string distancia(double v, double limite, char sep) {
    if (v / limite > 10 || limite / v > 10)
        return textoAlgarismos(std::max(v / limite, limite / v), 3, sep) + " vezes " +
               (v > limite ? "o limite" : "menos do que o limite");
    return textoAlgarismos(100 * std::fabs(v / limite - 1), 2, sep) + " % " + (v > limite ? "acima" : "abaixo") +
           " do limite";
}

std::string frase(const pj::Impedimento& im, const pj::Pedido& p, const VozProcura& voz, char sep) {
    const std::string L = textoIndutancia(p.indutancia_H, sep);
    switch (im.causa) {
        case pj::Causa::QVariasCamadas:
            return std::string("a análise não dá o Q aparente de bobinas de várias camadas, e ") +
                   (p.objectivo == pj::Objectivo::Fio ? "o Q aparente mínimo" : "o objectivo escolhido") +
                   " precisa dele: procure bobinas de uma camada" + voz.dicaUmaCamada + ".";
        case pj::Causa::SemQAparente:
            return "as bobinas que atingem a indutância dentro dos limites não têm Q aparente: a análise não o dá "
                   "onde a sua incerteza passaria de 100 % (fio grosso em camadas, ou perto da ressonância própria); "
                   "procure com fio mais fino, a uma frequência mais baixa, ou " +
                   voz.pedeUmaCamada + ".";
        case pj::Causa::Nenhuma:
            return "nenhuma bobina do espaço de procura atinge a indutância pedida dentro destes limites, nem "
                   "aliviando um deles de cada vez.";
        case pj::Causa::Ressonancia: {
            const bool caixa = im.outrosLimites && (p.limites.diametroExterior_mm || p.limites.comprimento_mm ||
                                                    p.limites.volume_cm3 || p.limites.rcc_ohm || p.limites.fio_m ||
                                                    p.limites.qMinimo);
            const double k = std::max(1.0, p.limites.margemRessonancia);
            std::string s = "qualquer bobina de " + L + (caixa ? " que caiba nos limites" : "") + " ressoa abaixo de " +
                            textoFrequencia(im.ressonanciaMaxima_Hz.value_or(0), sep) +
                            ": o fio que a indutância pede é longo demais para o comprimento de onda";
            if (k > 1) {
                s += ", e " + voz.margem() + " pede a ressonância própria acima de " +
                     textoFrequencia(im.ressonanciaPedida_Hz, sep);
                if (voz.contaDaMargem)
                    s += " (" + textoFrequencia(p.condicoes.frequencia_Hz, sep, 4) + " vezes " +
                         textoAlgarismos(k, 3, sep) + ")";
                return s + ".";
            }
            return s + ", e o Q aparente pede-a acima de " + textoFrequencia(p.condicoes.frequencia_Hz, sep, 4) + ".";
        }
        case pj::Causa::Limite: break;
    }
    if (!im.limite || !im.melhor) return "nenhuma bobina cumpre o alvo e os limites.";
    const pj::Limite l = *im.limite;
    const double valor = pj::valorDoLimite(p.limites, l), m = *im.melhor;
    std::string s = "nenhuma bobina de " + L + " cumpre " + voz.limite(l);
    if (im.cota) {
        if (l == pj::Limite::QMinimo)
            return s + ": dentro dos outros limites, a resistência do fio que a indutância pede não deixa nenhuma "
                       "passar de Q " + textoAlgarismos(m, 3, sep) + " a esta frequência.";
        return s + (im.outrosLimites ? ": qualquer uma que cumpra os outros limites tem pelo menos "
                                     : ": qualquer uma tem pelo menos ") +
               textoAlgarismos(m, 3, sep) + unidadeDoLimite(l) + " (" + distancia(m, valor, sep) + ").";
    }
    s += ": cumprindo os outros limites, ";
    if (l == pj::Limite::MargemRessonancia)
        return s + "a de ressonância própria mais alta ressoa a " + perto(m, valor, sep) + " vezes a frequência" +
               (voz.margemPedida ? ", abaixo das " + textoAlgarismos(valor, 3, sep) + " pedidas." : std::string("."));
    if (l == pj::Limite::QMinimo)
        return s + "a de Q aparente mais alto tem " + perto(m, valor, sep) + " (" + distancia(m, valor, sep) + ").";
    const char* menor = l == pj::Limite::DiametroExterior ? "a de menor diâmetro exterior"
                        : l == pj::Limite::Comprimento   ? "a de enrolamento mais curto"
                        : l == pj::Limite::Volume        ? "a de menor volume"
                        : l == pj::Limite::Rcc           ? "a de menor resistência em contínua"
                                                         : "a de fio mais curto";
    return s + menor + " tem " + perto(m, valor, sep) + unidadeDoLimite(l) + " (" + distancia(m, valor, sep) + ").";
}

}  // namespace

const char* unidadeDoLimite(pj::Limite l) {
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

std::string textoImpedimento(const pj::Impedimento& im, const pj::Pedido& p, const VozProcura& voz, char sep) {
    std::string s = frase(im, p, voz, sep);
    if (voz.maiuscula) s[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(s[0])));
    return s;
}

}  // namespace nuvelta::redaccao
