#include "perdas/radiacao.h"

#include <cmath>

#include "constantes.h"

namespace nuvelta::analise {

DipolosEnrolamento dipolosEnrolamento(const Geometria& g) {
    DipolosEnrolamento d;
    if (!g.variasCamadas) {
        const double a = g.D_m / 2;
        d.area_m2 = g.espiras * si::kPi * a * a;
        d.comprimento_m = g.comprimento_m;
        return d;
    }
    if (g.camadas.empty()) {
        // Too many layers to list: the turns at the winding's mean radius,
        // and the layers' axial currents cancelling but for one at most.
        const double T = g.espirasPorCamada > 0 ? g.espirasPorCamada : g.espiras;
        const double m = g.espiras / T;
        const double raio = g.D_m / 2 + kEntreCamadas * g.dFio_m * (std::ceil(m) - 1) / 2;
        d.area_m2 = g.espiras * si::kPi * raio * raio;
        d.comprimento_m = std::fmod(std::ceil(m - 1e-9), 2.0) > 0.5 ? T * g.dFio_m : 0.0;
        return d;
    }
    double axial = 0, sinal = 1;
    for (const Camada& c : g.camadas) {
        const double n = c.espiras + c.fraccao;
        d.area_m2 += n * si::kPi * c.raio_m * c.raio_m;
        axial += sinal * n * g.dFio_m;
        sinal = -sinal;
    }
    d.comprimento_m = std::fabs(axial);
    return d;
}

double resistenciaRadiacao(const DipolosEnrolamento& d, double f) {
    const double lambda = si::kVelocidadeLuz / f;
    const double pi2 = si::kPi * si::kPi;
    const double m = d.area_m2 / (lambda * lambda);
    const double e = d.comprimento_m / lambda;
    return 320 * pi2 * pi2 * m * m + 80 * pi2 * e * e;
}

double fioSobreOnda(double fio_m, double f) { return fio_m * f / si::kVelocidadeLuz; }

}  // namespace nuvelta::analise
