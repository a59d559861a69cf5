#include "relatorio.h"

namespace nuvelta {

std::string textoPlano(const Relatorio& r) {
    std::string texto = kCabecalhoDados;
    texto += kCRLF;
    texto += r.BlocoDados;
    texto += kCRLF;
    texto += kCabecalhoResultado;
    for (const Item& item : r.Itens) {
        texto += kCRLF;
        texto += item.Texto;
    }
    return texto;
}

bool operator==(const Item& a, const Item& b) {
    return a.Texto == b.Texto && a.Vermelho == b.Vermelho;
}

bool operator==(const Relatorio& a, const Relatorio& b) {
    return a.BlocoDados == b.BlocoDados && a.Itens == b.Itens && a.AvisoForma == b.AvisoForma;
}

}  // namespace nuvelta
