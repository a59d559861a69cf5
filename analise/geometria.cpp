#include "geometria.h"
#include "constantes.h"

#include <cmath>

namespace nuvelta::analise {

namespace {

using si::kPi;

void dispoeUmaCamada(const Grandezas& g, Geometria& geo) {
    const double N = g.espiras;
    geo.D_m = g.dNucleo_m + g.dFio_m;
    if (g.espacamento_m)
        geo.passo_m = g.dFio_m + *g.espacamento_m;  // turns from inductance
    else if (g.comprimento_m && N > 0)
        geo.passo_m = *g.comprimento_m / N;  // inductance from turns
    else
        geo.passo_m = g.dFio_m;
    geo.comprimento_m = N * geo.passo_m;
    geo.fio_m = N * std::hypot(kPi * geo.D_m, geo.passo_m);
}

void dispoeCamadas(const Grandezas& g, Geometria& geo) {
    const double d = g.dFio_m;
    const double T = g.espirasPorCamada.value_or(0);
    const double K = g.camadasCompletas.value_or(0);
    const double R = g.espirasUltimaCamada.value_or(0);
    const double r0 = g.dNucleo_m / 2 + d / 2;
    geo.D_m = 2 * r0;
    geo.passo_m = d;
    geo.espirasPorCamada = T;
    geo.dNucleo_m = g.dNucleo_m;
    geo.largura_m = g.largura_m.value_or(0);
    geo.altura_m = g.altura_m.value_or(0);

    const double passoCamada = kEntreCamadas * d;
    // Wire: every layer's turns on their own circumference, at an axial pitch d.
    auto volta = [&](double j) { return std::hypot(2 * kPi * (r0 + j * passoCamada), d); };
    double fio = 0;
    if (K + 1 <= kCamadasMax && T <= 2e9) {
        const int t = static_cast<int>(T);
        for (int j = 0; j < static_cast<int>(K); ++j) {
            geo.camadas.push_back({r0 + j * passoCamada, t, (j % 2) ? d / 2 : 0.0, 0.0});
            fio += T * volta(j);
        }
        if (R > 0) {
            const double inteiras = std::floor(R);
            const int j = static_cast<int>(K);
            geo.camadas.push_back(
                {r0 + j * passoCamada, static_cast<int>(inteiras), (j % 2) ? d / 2 : 0.0, R - inteiras});
            fio += R * volta(j);
        }
        geo.fio_m = fio;
    } else {
        // Too many layers to list: the same wire, summed in closed form
        // (the pitch's share, (d / 2πr)² / 2 of each turn, is below 10⁻⁴).
        geo.fio_m = 2 * kPi * (T * (K * r0 + passoCamada * K * (K - 1) / 2) + R * (r0 + K * passoCamada));
    }
}

}  // namespace

Fila filaDe(const Camada& c, double passo) { return {c.raio_m, std::llround(2 * c.z0_m / passo), c.espiras, c.fraccao}; }

Geometria geometriaDe(const Grandezas& g) {
    Geometria geo;
    geo.variasCamadas = g.variasCamadas;
    geo.espiras = g.espiras;
    geo.dFio_m = g.dFio_m;
    if (g.variasCamadas)
        dispoeCamadas(g, geo);
    else
        dispoeUmaCamada(g, geo);
    return geo;
}

}  // namespace nuvelta::analise
