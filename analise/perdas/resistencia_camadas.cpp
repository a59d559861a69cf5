#include "perdas/resistencia_camadas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "constantes.h"
#include "perdas/campo_espiras.h"
#include "perdas/dowell.h"
#include "perdas/proximidade.h"
#include "perdas/proximidade_camadas.h"

namespace nuvelta::analise {

namespace {

// The skin-effect argument at which the shape factor is matched to
// Medhurst's Φ: the skin effect fully developed (reaccao 0.999).
constexpr double kArgumentoDesenvolvido = 1000;

// The wire's own reaction's share in the shape factor's weight.
constexpr double kPesoReaccao = 0.1;

// Dowell's Δ of copper over pitch η at the skin-effect argument x (d/δ = √2·x).
double deltaDeX(double x, double eta) { return std::pow(si::kPi / 4, 0.75) * std::sqrt(2.0) * x * std::sqrt(eta); }

// The most turns the single layer of the shape factor is summed with; a
// longer layer over a coarser similar one.
constexpr double kEspirasCamadaForma = 20000;

// The coarse winding's most layers.
constexpr double kCamadasReduzidas = 64;

// m′ layers of T′ turns standing for the winding: radii spread over the
// same span, pitch stretched to the same width, every turn weighted
// N/(m′·T′) (returned in `peso`).
std::vector<Camada> enrolamentoReduzido(const Geometria& g, double camadasMax, double custoMax, double& peso,
                                        double& passo) {
    const double T = std::max(1.0, std::floor(g.espirasPorCamada));
    const double m = std::max(1.0, g.espiras / T);
    const double camadasInteiras = std::ceil(m - 1e-9);
    const double mR = std::clamp(std::floor(camadasMax), 1.0, camadasInteiras);
    const double TR = std::clamp(std::floor(custoMax / (2 * mR * mR)), 1.0, T);
    const double r0 = g.D_m / 2, s = kEntreCamadas * g.dFio_m;
    passo = g.dFio_m * T / TR;
    peso = g.espiras / (mR * TR);
    std::vector<Camada> c;
    for (int j = 0; j < static_cast<int>(mR); ++j) {
        const double meio = (j + 0.5) * camadasInteiras / mR - 0.5;
        // The half-pitch shift of alternate layers where the pitch is the wire's.
        const double z0 = (TR == T && (j % 2)) ? passo / 2 : 0.0;
        c.push_back({r0 + s * meio, static_cast<int>(TR), z0, 0.0});
    }
    return c;
}

// ⟨h²⟩ of one layer of T turns at pitch p and radius r.
double campoUmaCamada(double raio, double T, double passo) {
    double peso = 1;
    double n = std::floor(T);
    if (n > kEspirasCamadaForma) {
        peso = n / kEspirasCamadaForma;
        passo *= peso;
        n = kEspirasCamadaForma;
    }
    return peso * peso * campoQuadradoMedio({Camada{raio, static_cast<int>(n), 0.0, 0.0}}, passo);
}

}  // namespace

double custoCampoCamadas(const std::vector<Camada>& camadas) {
    // Every ordered pair of layers tabulates about the turns of both.
    double total = 0;
    for (const Camada& c : camadas) total += c.espiras + 1.0;
    return 2 * static_cast<double>(camadas.size()) * total;
}

double campoQuadradoEnrolamento(const Geometria& g, bool* reduzido) {
    if (!g.camadas.empty() && custoCampoCamadas(g.camadas) <= kCustoCampoMaximo) {
        if (reduzido) *reduzido = false;
        return campoQuadradoMedio(g.camadas, g.dFio_m);
    }
    if (reduzido) *reduzido = true;
    return campoQuadradoReduzido(g, kCamadasReduzidas, kCustoCampoMaximo);
}

double campoQuadradoReduzido(const Geometria& g, double camadasMax, double custoMax) {
    double peso = 1, passo = g.dFio_m;
    const std::vector<Camada> c = enrolamentoReduzido(g, camadasMax, custoMax, peso, passo);
    return peso * peso * campoQuadradoMedio(c, passo);
}

ProximidadeEnrolamento preparaProximidadeEnrolamento(const Geometria& g, double dCobre_m) {
    ProximidadeEnrolamento p;
    const double D = g.dFio_m;
    p.passo_m = D;
    p.dCobre_m = dCobre_m;
    p.cobreSobrePasso = dCobre_m / D;
    const double T = g.espirasPorCamada;
    p.camadas = T > 0 ? std::max(1.0, g.espiras / T) : 1.0;
    const double h2 = campoQuadradoEnrolamento(g, &p.reduzido);
    p.coeficiente = 4 * si::kPi * si::kPi * dCobre_m * dCobre_m * h2;

    // The shape factor from one layer of the same width at the winding's
    // mean diameter.
    const double camadasInteiras = std::ceil(p.camadas - 1e-9);
    const double raioMedio = g.D_m / 2 + kEntreCamadas * D * (camadasInteiras - 1) / 2;
    p.larguraSobreDiametro = std::floor(T) * D / (2 * raioMedio);
    if (!(T >= kEspirasPorCamadaMedhurst)) return p;
    const double k1 = 4 * si::kPi * si::kPi * dCobre_m * dCobre_m * campoUmaCamada(raioMedio, T, D);
    const double x = kArgumentoDesenvolvido;
    const Pelicular pel = pelicular(x);
    const double rho1 = exclusaoCamadas(pel, deltaDeX(x, p.cobreSobrePasso), 1, p.cobreSobrePasso);
    const double phi = factorProximidade(p.larguraSobreDiametro, p.cobreSobrePasso);
    // There the weight is 1: F + k₁·G·ρ₁·S = F + 2(Φ − 1)·G.
    const double base = k1 * pel.G * rho1;
    const double alvo = 2 * (phi - 1) * pel.G;
    if (!(base > 0) || !(alvo > 0) || !std::isfinite(base) || !std::isfinite(alvo)) return p;
    const double s = alvo / base;
    if (!(std::isfinite(s) && s > 0)) return p;
    p.forma = s;
    p.exclusaoUmaCamada = rho1;
    p.reaccaoDesenvolvida = pel.reaccao;
    p.comForma = true;
    return p;
}

double pesoForma(const ProximidadeEnrolamento& p, const Pelicular& pel, double f) {
    if (!p.comForma) return 0;
    const double delta = deltaDowell(p.dCobre_m, p.passo_m, f);
    const double rho1 = exclusaoCamadas(pel, delta, 1, p.cobreSobrePasso);
    const double w = ((1 - rho1) + kPesoReaccao * pel.reaccao) /
                     ((1 - p.exclusaoUmaCamada) + kPesoReaccao * p.reaccaoDesenvolvida);
    // Squared, as the single layer's weight (perdas/resistencia.h): fitted
    // to the field solution on the way to a developed skin effect.
    const double v = std::isfinite(w) ? std::clamp(w, 0.0, 1.0) : 0;
    return v * v;
}

double divisorFormaCamadas(double m) {
    if (!(m > 1)) return 1;
    return 1 + (kFormaCamadas * m - 1) * std::min(1.0, m - 1);
}

double factorForma(const ProximidadeEnrolamento& p, const Pelicular& pel, double f) {
    return 1 + (p.forma - 1) * pesoForma(p, pel, f) / divisorFormaCamadas(p.camadas);
}

double factorResistenciaEnrolamento(const ProximidadeEnrolamento& p, const Pelicular& pel, double f) {
    const double delta = deltaDowell(p.dCobre_m, p.passo_m, f);
    const double rho = exclusaoCamadas(pel, delta, p.camadas, p.cobreSobrePasso);
    return pel.F + p.coeficiente * pel.G * rho * factorForma(p, pel, f);
}

}  // namespace nuvelta::analise
