#include "campo/campo_da_bobina.h"

#include <algorithm>
#include <cmath>

#include "indutancia/helice.h"
#include "indutancia/soma_espiras.h"
#include "matematica/estado_vectorial.h"

namespace nuvelta::analise {

namespace {

// The layers of the coil as the analysis lists them (one layer: its N turns
// at the pitch, the rings of indutancia_exacta.cpp).
std::vector<Camada> camadasDe(const Geometria& geo) {
    if (geo.variasCamadas) return geo.camadas;
    const double inteiras = std::floor(geo.espiras);
    return {Camada{geo.D_m / 2, static_cast<int>(inteiras), 0.0, geo.espiras - inteiras}};
}

bool temFraccao(const std::vector<Camada>& camadas) {
    return std::any_of(camadas.begin(), camadas.end(), [](const Camada& c) { return c.fraccao > 0; });
}

// The turns, and whether the winding is symmetric about its middle plane
// (the solution then keeps half the cells): every layer with turns centred
// on the same plane (each radius holds one layer, so a ring's mirror must be
// in its own layer). Positions in half pitches, exact.
struct Contagem {
    double espiras = 0;
    bool simetrico = false;
};
Contagem contagem(const Geometria& geo) {
    if (!geo.variasCamadas) return {geo.espiras, true};
    Contagem c;
    c.simetrico = true;
    bool primeira = true;
    long long meio = 0;  // twice the middle, in half pitches
    for (const Camada& k : geo.camadas) {
        c.espiras += k.espiras;
        if (k.espiras < 1) continue;
        const Fila fila = filaDe(k, geo.passo_m);
        const long long m = fila.pos(0) + fila.pos(fila.n - 1);
        if (!primeira && m != meio) c.simetrico = false;
        meio = m;
        primeira = false;
    }
    return c;
}

// The mesh at this level, and its cost.
double custoNivel_ms(double espiras, double d, double f, int nivel, bool simetrico) {
    const double porEspira = incognitasCampo(1, d, f, nivel, false);
    return custoMalha_ms((simetrico ? std::floor((espiras + 1) / 2) : espiras) * porEspira, espiras * porEspira);
}

// Each layer alone as a helix against its rings, at low frequency: the
// largest relative difference.
double margemAneis(const Geometria& geo, double d) {
    double margem = kMargemAneisMinima;
    for (const Camada& c : camadasDe(geo)) {
        if (c.espiras < 1) continue;
        const double aneis = somaEspiras({Camada{c.raio_m, c.espiras, 0.0, 0.0}}, geo.passo_m, d).baixa_H;
        const double helice = indutanciaHelice(c.raio_m, geo.passo_m, c.espiras, d / 2).baixa_H;
        if (aneis > 0 && std::isfinite(helice))
            margem = std::max(margem, kFactorMargemAneis * std::fabs(helice / aneis - 1));
    }
    return margem;
}

}  // namespace

std::vector<AnelCampo> aneisDaBobina(const Geometria& geo) {
    const std::vector<Camada> camadas = camadasDe(geo);
    std::vector<AnelCampo> aneis;
    if (temFraccao(camadas) || !(geo.passo_m > 0)) return aneis;
    for (const Camada& c : camadas) {
        const Fila fila = filaDe(c, geo.passo_m);
        for (long long i = 0; i < fila.n; ++i)
            aneis.push_back({fila.raio, static_cast<double>(fila.pos(i)) * geo.passo_m / 2});
    }
    return aneis;
}

double custoMalha_ms(double incognitas, double celulas) {
    const double n = incognitas;
    return kCustoMutua_ms * n * celulas + kCustoLU_ms * n * n * n;
}

RespostaCampo campoDaBobina(const Geometria& geo, double d, double f, double orcamento_ms, double tolerancia) {
    limpaMetadesAltas();  // whatever the caller ran before (estado_vectorial.h)
    RespostaCampo r;
    const Contagem c = contagem(geo);
    if (!(c.espiras >= 1) || !(d > 0) || !(f > 0) || !(geo.passo_m > 0) ||
        (geo.variasCamadas && geo.camadas.empty()))
        return r;
    if (temFraccao(camadasDe(geo)) || (!geo.variasCamadas && geo.espiras != std::floor(geo.espiras))) {
        r.motivo = RespostaCampo::Motivo::EspirasFraccionarias;
        return r;
    }
    // The budget, before any ring is laid out: the first three meshes must fit.
    r.motivo = RespostaCampo::Motivo::ForaDoOrcamento;
    const double N = c.espiras;
    double soma = 0, incognitasMax = 0;
    int niveis = 0;
    for (int nivel : kNiveisCampo) {
        const double custo = custoNivel_ms(N, d, f, nivel, c.simetrico);
        const double incognitas = (c.simetrico ? std::floor((N + 1) / 2) : N) * incognitasCampo(1, d, f, nivel, false);
        if (niveis >= 3 && (soma + custo > orcamento_ms || incognitas > kIncognitasMaximas)) break;
        soma += custo;
        ++niveis;
        incognitasMax = incognitas;
        if (niveis == 3 && (soma > orcamento_ms || incognitasMax > kIncognitasMaximas)) {
            r.custoEstimado_ms = soma;
            return r;
        }
    }

    const std::vector<AnelCampo> aneis = aneisDaBobina(geo);
    OpcoesCampo o;
    o.tolerancia = tolerancia;
    o.incognitasMax = static_cast<int>(incognitasMax);
    const SolucaoCampo s = solucaoCampo(aneis, d, f, o);
    if (!s.disponivel) {
        r.motivo = RespostaCampo::Motivo::SemBobina;
        return r;
    }
    // What the meshes solved cost, up to the one that answered.
    double tomado = 0;
    for (int nivel : kNiveisCampo) {
        tomado += custoNivel_ms(N, d, f, nivel, c.simetrico);
        if (incognitasCampo(1, d, f, nivel, false) >= s.celulasPorEspira) break;
    }
    CampoDaBobina campo;
    campo.R_ohm = s.R_ohm;
    campo.L_H = s.L_H;
    campo.variacaoR = s.variacaoR;
    campo.variacaoL = s.variacaoL;
    campo.margemAneis = margemAneis(geo, d);
    campo.incertezaR = s.variacaoR + campo.margemAneis;
    campo.incertezaL = s.variacaoL + campo.margemAneis;
    campo.convergiu = s.convergiu;
    campo.celulasPorEspira = s.celulasPorEspira;
    campo.incognitas = s.incognitas;
    campo.custoEstimado_ms = tomado;
    r.motivo = RespostaCampo::Motivo::Resolvida;
    r.campo = campo;
    r.custoEstimado_ms = tomado;
    return r;
}

}  // namespace nuvelta::analise
