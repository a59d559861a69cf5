#include "projecto/texto_impedimento.h"

#include <algorithm>

#include "criterios.h"
#include "texto_procura.h"
#include "texto_numero.h"

namespace nuvelta::ui {

namespace {

namespace pj = nuvelta::projecto;

// The limits as the design window's fields name them.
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

}  // namespace

std::string textoImpedimento(const pj::Impedimento& im, const pj::Pedido& p, char sep) {
    redaccao::VozProcura voz;
    voz.maiuscula = true;
    voz.limite = [&](pj::Limite l) {
        return std::string("o limite de ") + nomeDoLimite(l) + " (" + textoNumero(pj::valorDoLimite(p.limites, l), sep) +
               redaccao::unidadeDoLimite(l) + ")";
    };
    voz.margem = [&] {
        return std::string("a ") + nomeDoLimite(pj::Limite::MargemRessonancia) + " (" +
               textoNumero(std::max(1.0, p.limites.margemRessonancia), sep) + ")";
    };
    voz.pedeUmaCamada = "em bobinas de uma camada";
    return redaccao::textoImpedimento(im, p, voz, sep);
}

}  // namespace nuvelta::ui
