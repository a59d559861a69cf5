#include "calcular.h"

#include "bobinas.h"
#include "leitura.h"
#include "unidades.h"

namespace nuvelta {

namespace {

struct Unidade {
    const char* texto;
    double divisor;
};

constexpr Unidade kUnidades[kNumUnidades] = {
    {" H", 1},
    {" mH", 1000},
    {kMicroHenry, 1000000},
    {" nH", 1000000000},
};

std::string& textoDe(TextosCampos& campos, Campo c) {
    switch (c) {
        case Campo::IndNAlt: return campos.IndNAlt;
        case Campo::Dnucleo: return campos.Dnucleo;
        case Campo::Dfio: return campos.Dfio;
        case Campo::EspComp: break;
    }
    return campos.EspComp;
}

// Ends the command with a notice, the focus on the field concerned.
RespostaCalcular pararCom(RespostaCalcular r, const Aviso& aviso, Campo foco) {
    r.avisos.push_back(aviso);
    r.foco = foco;
    return r;
}

}  // namespace

const char* textoUnidade(int indice) {
    if (indice < 0 || indice >= kNumUnidades) return nullptr;
    return kUnidades[indice].texto;
}

const char* nomeCampo(Campo c) {
    switch (c) {
        case Campo::IndNAlt: return "IndNAlt";
        case Campo::Dnucleo: return "Dnucleo";
        case Campo::Dfio: return "Dfio";
        case Campo::EspComp: break;
    }
    return "EspComp";
}

Aviso vazio() { return {"Um ou mais campos estão vazios", kTituloAtencao}; }

Aviso zero() { return {"TO valor deste campo não pode ser zero", kTituloAtencao}; }

RespostaCalcular calcular(const PedidoCalcular& pedido) {
    RespostaCalcular resposta;
    resposta.campos = pedido.campos;
    const TextosCampos& t = pedido.campos;

    // The fields are tested in this order, not in their order on screen.
    for (Campo c : {Campo::Dfio, Campo::Dnucleo, Campo::EspComp, Campo::IndNAlt}) {
        const std::string& texto = textoDe(resposta.campos, c);
        if (textoVazio(texto)) return pararCom(std::move(resposta), vazio(), c);
        if (!textoZero(texto)) continue;
        if (c != Campo::EspComp) return pararCom(std::move(resposta), zero(), c);
        if (pedido.Camadas == kCamadasVarias) {
            // A zero width is taken out of the field before the notice.
            resposta.campos.EspComp.clear();
            return pararCom(std::move(resposta), zero(), c);
        }
        if (pedido.Modo == kModoL1camada) return pararCom(std::move(resposta), zero(), c);
        // A spacing of 0 between turns is a close-wound coil: accepted.
    }

    const double Df = valorCampo(t.Dfio);
    if (Df < 0.008) {
        return pararCom(std::move(resposta),
                        {"Não se fabrica fio com o diâmetro indicado", kTituloAtencao}, Campo::Dfio);
    }
    const double Dnuc = valorCampo(t.Dnucleo);

    // The inductance unit: the typed text with the unit's text, and the value
    // divided down to henries.
    const int unidade =
        pedido.unidade >= 0 && pedido.unidade < kNumUnidades ? pedido.unidade : kUnidadeMicroHenry;
    const std::string IndTexto = t.IndNAlt + kUnidades[unidade].texto;
    const double L = valorCampo(t.IndNAlt) / kUnidades[unidade].divisor;

    Resultado r;
    const char sep = pedido.separador;
    if (pedido.Modo == kModoN1camada) {
        r = N1camada(L, Df, Dnuc, valorCampo(t.EspComp), IndTexto, t, sep);
    } else if (pedido.Modo == kModoL1camada) {
        r = L1camada(valorCampo(t.IndNAlt), valorCampo(t.EspComp), Dnuc, Df, t, sep);
    } else if (pedido.Modo == kModoNVcamadas) {
        r = NVcamadas(L, Df, Dnuc, valorCampo(t.EspComp), IndTexto, t, sep);
    } else if (pedido.Modo == kModoLVcamadas) {
        r = LVcamadas(valorCampo(t.IndNAlt), Df, Dnuc, valorCampo(t.EspComp), t, sep);
    }
    resposta.avisos = std::move(r.avisos);
    resposta.relatorio = std::move(r.relatorio);
    resposta.grandezas = std::move(r.grandezas);
    resposta.passagens = r.passagens;
    resposta.foco = Campo::IndNAlt;
    return resposta;
}

}  // namespace nuvelta
