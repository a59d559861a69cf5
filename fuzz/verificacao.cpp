#include "verificacao.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "bobinas.h"
#include "calcular.h"

namespace nuvelta {

namespace {

const char* const kModos[] = {kModoN1camada, kModoL1camada, kModoNVcamadas, kModoLVcamadas};

PedidoCalcular lePedido(const std::uint8_t* dados, std::size_t tamanho) {
    PedidoCalcular p;
    auto byte = [&](std::size_t i) { return i < tamanho ? dados[i] : std::uint8_t{0}; };
    p.Modo = kModos[byte(0) % 4];
    // Mostly the construction that goes with the mode, as the window keeps it;
    // sometimes the other one.
    const bool uma = p.Modo == kModoN1camada || p.Modo == kModoL1camada;
    p.Camadas = (uma != (byte(1) % 8 == 7)) ? kCamadasUma : kCamadasVarias;
    p.unidade = static_cast<int>(byte(2) % 6) - 1;  // -1 and 4 are out of the list
    p.separador = byte(3) % 2 ? ',' : '.';
    std::vector<std::string> textos(4);
    std::size_t campo = 0;
    for (std::size_t i = 4; i < tamanho && campo < 4; ++i) {
        if (dados[i] == 0) {
            ++campo;
        } else {
            textos[campo] += static_cast<char>(dados[i]);
        }
    }
    p.campos = {textos[0], textos[1], textos[2], textos[3]};
    return p;
}

bool eAvisoLonga(const Aviso& a) { return a.texto.rfind("Verique o comprimento", 0) == 0; }

bool digito(char c) { return c >= '0' && c <= '9'; }

// "nan" or "inf" in any case, or an exponent such as 1e+20 or 3E-5.
bool numeroInvalido(std::string texto) {
    std::transform(texto.begin(), texto.end(), texto.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (texto.find("nan") != std::string::npos || texto.find("inf") != std::string::npos) {
        return true;
    }
    for (std::size_t i = 1; i + 1 < texto.size(); ++i) {
        if (texto[i] != 'e' || !digito(texto[i - 1])) continue;
        const std::size_t j = (texto[i + 1] == '+' || texto[i + 1] == '-') ? i + 2 : i + 1;
        if (j < texto.size() && digito(texto[j])) return true;
    }
    return false;
}

}  // namespace

std::string verificaCalcular(const std::uint8_t* dados, std::size_t tamanho) {
    const PedidoCalcular p = lePedido(dados, tamanho);
    const RespostaCalcular r = calcular(p);

    for (const Aviso& a : r.avisos) {
        if (a.texto.empty() || a.titulo.empty()) return "aviso vazio";
    }
    if (r.passagens > kMaxPassagensNVcamadas) return "passagens acima do limite";
    if (p.Modo == kModoN1camada && r.passagens > kMaxPassagensN1camada) {
        return "passagens de N1camada acima do limite";
    }
    if (!r.relatorio) {
        if (r.avisos.size() != 1) return "sem relatório e sem exactamente um aviso";
        return {};
    }
    // A report comes only when no notice stopped the command: the one notice
    // that may go with it is the single-layer too-long warning.
    for (const Aviso& a : r.avisos) {
        if (!(p.Modo == kModoL1camada && eAvisoLonga(a))) return "relatório depois de um aviso";
    }
    if (r.campos.EspComp != p.campos.EspComp) return "EspComp mudou num cálculo com relatório";
    if (r.relatorio->Itens.empty()) return "relatório sem itens";

    // The result lines hold only numbers the calculation wrote: no NaN, no
    // infinity, no exponent.
    for (const Item& item : r.relatorio->Itens) {
        if (numeroInvalido(item.Texto)) return "número inválido: " + item.Texto;
    }
    return {};
}

}  // namespace nuvelta
