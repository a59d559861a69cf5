#include "indutancia/indutancia_exacta.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "indutancia/filamentos.h"
#include "indutancia/folha_rosa.h"
#include "indutancia/rosa.h"
#include "indutancia/seccao_uniforme.h"
#include "indutancia/soma_espiras.h"
#include "constantes.h"

namespace nuvelta::analise {

namespace {

// Rings: the filament model's own error grows with the wire's share of the
// diameter, as (d/D)².
double incertezaAneis(const Geometria& g) {
    const double q = g.dFio_m / g.D_m;
    return std::max(1e-6, 0.1 * q * q);
}

// A single layer as rings: floor(N) whole turns and the fraction left over.
std::vector<Camada> aneis(const Geometria& g) {
    const double inteiras = std::floor(g.espiras);
    return {Camada{g.D_m / 2, static_cast<int>(inteiras), 0.0, g.espiras - inteiras}};
}

IndutanciaExacta exactaUmaCamada(const Geometria& g) {
    const double razao = g.passo_m / g.D_m;
    if (razao > kPassoSobreDiametroRosa && g.espiras <= kEspirasPorCamadaMax) {
        // Rosa's corrections assume turns close beside each other next to the
        // diameter; this coil is better served turn by turn.
        const SomaEspiras s = somaEspiras(aneis(g), g.passo_m, g.dFio_m);
        IndutanciaExacta r;
        r.baixa_H = s.baixa_H;
        r.rf_H = s.rf_H;
        r.incerteza_rel = incertezaAneis(g);
        return r;
    }
    const IndutanciaFolha folha = indutanciaFolhaRosa(g.D_m, g.passo_m, g.espiras, g.dFio_m);
    IndutanciaExacta r;
    r.baixa_H = folha.baixa_H;
    r.rf_H = folha.rf_H;
    r.incerteza_rel = std::max(1e-5, 0.15 * razao * razao);
    return r;
}

IndutanciaExacta exactaCamadas(const Geometria& g, bool comUniforme) {
    IndutanciaExacta r;
    if (!g.camadas.empty() && custoSomaEspiras(g.camadas) <= kCustoMaximo) {
        const SomaEspiras s = somaEspiras(g.camadas, g.passo_m, g.dFio_m);
        r.baixa_H = s.baixa_H;
        r.rf_H = s.rf_H;
        r.incerteza_rel = incertezaAneis(g);
    } else {
        // Too many turns for the turn-by-turn sum: the same current spread
        // evenly over the cells the turns occupy (d along the axis, 0.866·d
        // radially), whose difference from the sum is local to each turn.
        const double d = g.dFio_m, T = g.espirasPorCamada;
        const double r0 = g.D_m / 2;
        r.somaEspiras = false;
        const double s = kEntreCamadas * d;  // layer to layer
        const auto u = T >= 1 ? indutanciaSeccaoUniforme(r0 - s / 2, T * d, g.espiras / T * kEntreCamadas * d, g.espiras)
                              : std::nullopt;
        if (!u) {
            r.disponivel = false;
            return r;
        }
        r.baixa_H = *u;
        // Σ turns × radius, for the RF difference of each ring's own term.
        const double camadas = g.espiras / T;
        const double somaR = g.espiras * (r0 + s * (camadas - 1) / 2);
        r.rf_H = static_cast<double>(*u - si::kMu0Longo * somaR / 4);
        r.incerteza_rel = std::max(3e-4, incertezaAneis(g));
    }
    if (comUniforme) r.uniforme_H = indutanciaSeccaoUniforme(g.dNucleo_m / 2, g.largura_m, g.altura_m, g.espiras);
    return r;
}

}  // namespace

namespace {

long double lamina(double D_m, double comprimento_m, double espiras) {
    const long double a = D_m / 2, N = espiras;
    return si::kMu0Longo * si::kPiLongo * a * a * N * N * coeficienteNagaoka(D_m / comprimento_m) / comprimento_m;
}

}  // namespace

double indutanciaLamina(double D_m, double comprimento_m, double espiras) {
    return static_cast<double>(lamina(D_m, comprimento_m, espiras));
}

IndutanciaFolha indutanciaFolhaRosa(double D_m, double passo_m, double espiras, double dCondutor_m) {
    const long double a = D_m / 2, N = espiras;
    // Current sheet, l = N·p.
    const long double folha = lamina(D_m, espiras * passo_m, espiras);
    const long double km = kmKnight(espiras);
    IndutanciaFolha r;
    r.baixa_H = static_cast<double>(folha - si::kMu0Longo * a * N * (ksBaixaFrequencia(passo_m, dCondutor_m) + km));
    r.rf_H = static_cast<double>(folha - si::kMu0Longo * a * N * (ksRF(passo_m, dCondutor_m) + km));
    return r;
}

IndutanciaExacta indutanciaExacta(const Geometria& g, bool comUniforme) {
    IndutanciaExacta r;
    if (!(g.espiras > 0) || !(g.dFio_m > 0) || !(g.passo_m > 0) || !std::isfinite(g.espiras)) {
        r.disponivel = false;
        return r;
    }
    r = g.variasCamadas ? exactaCamadas(g, comUniforme) : exactaUmaCamada(g);
    if (!std::isfinite(r.baixa_H) || !std::isfinite(r.rf_H) || !(r.baixa_H > 0) || !(r.rf_H > 0)) {
        r.baixa_H = r.rf_H = 0;
        r.disponivel = false;
    }
    if (r.uniforme_H && !(std::isfinite(*r.uniforme_H) && *r.uniforme_H > 0)) r.uniforme_H.reset();
    return r;
}

}  // namespace nuvelta::analise
