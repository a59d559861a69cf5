#include "capacidade/ressonancia.h"

#include <cmath>

#include "constantes.h"
#include "indutancia/indutancia_exacta.h"

namespace nuvelta::analise {

namespace {

// I_ν(x)·K_ν(x) for ν = 0, 1. Past x = 300 the functions themselves overflow
// or underflow, and the product's asymptotic series
// (1/2x)·[1 − ½(μ−1)/(2x)² + (3/8)(μ−1)(μ−9)/(2x)⁴], μ = 4ν², is exact to
// double precision there.
double produtoIK(int nu, double x) {
    if (x < 300) return std::cyl_bessel_i(nu, x) * std::cyl_bessel_k(nu, x);
    const double mu = 4.0 * nu * nu;
    const double y = 1 / (4 * x * x);
    return (1 - 0.5 * (mu - 1) * y + 0.375 * (mu - 1) * (mu - 9) * y * y) / (2 * x);
}

}  // namespace

double capacidadePropria(const Helice& h) {
    const double epsX = 1;  // air outside
    const double dl = h.D_m / h.comprimento_m;
    const double kc = 0.717439 * dl + 0.933048 * std::pow(dl, 1.5) + 0.106 * dl * dl;
    // cos²ψ of the pitch angle, sin ψ = p / turn length. For the close-wound
    // coils of the method's data this is p/(πD) to a few parts in 10⁴; unlike
    // p/(πD) it stays below 1 for a steep helix.
    const double voltaPlana = si::kPi * h.D_m;
    const double cos2psi = voltaPlana * voltaPlana / (voltaPlana * voltaPlana + h.passo_m * h.passo_m);
    return (4 * si::kEpsilon0 * epsX * h.comprimento_m / si::kPi) * (1 + kc * (1 + h.permitividade / epsX) / 2) /
           cos2psi;
}

namespace {

double factorVelocidadeKnight(const Helice& h) {
    const double epsX = 1;
    const double epsI = h.permitividade;
    const double lD = h.comprimento_m / h.D_m;
    const double x = si::kPi * h.D_m / (2 * h.comprimento_m) + 0.117 * std::exp(-22 * std::exp(-0.75 * lD));
    const double kN = coeficienteNagaoka(h.D_m / h.comprimento_m);
    const double epsRad = (epsX / 2) * (1 + kN + (epsI / epsX) * (1 - kN));
    const double vf0 = 1 / std::sqrt(epsRad);
    const double ik0 = produtoIK(0, x);
    const double ik1 = produtoIK(1, x);
    const double vfH = vf0 * std::sqrt(ik0 / ik1);
    const double r0 = vf0 * 59.9585 * std::sqrt(2 * ik0 * ik1);
    const double cff = 2 * si::kEpsilon0 * epsRad / (1 + std::log(1 + lD));
    const double caf = si::kEpsilon0 * (epsI + epsX) / std::acosh(1.015 + lD * lD);
    const double b = lD / (si::kPi * si::kVelocidadeLuz * (cff + caf) * r0);

    // (π/(2 VF_h))·z − atan(b/z) rises from −π/2 at z → 0 to a positive value
    // at z = VF_h: one root, found to full precision by Newton's steps (its
    // slope is a + b/(z² + b²)) kept within a bracket that bisects whenever a
    // step would leave it.
    const double a = si::kPi / (2 * vfH);
    double baixo = 0, alto = vfH;
    double z = vfH / 2;
    for (int i = 0; i < 200 && alto - baixo > 1e-15 * vfH; ++i) {
        const double phi = a * z - std::atan(b / z);
        if (phi < 0) {
            baixo = z;
        } else {
            alto = z;
        }
        const double passo = phi / (a + b / (z * z + b * b));
        double proximo = z - passo;
        if (!(proximo > baixo && proximo < alto)) proximo = (baixo + alto) / 2;
        if (std::fabs(proximo - z) <= 1e-15 * vfH) return proximo;
        z = proximo;
    }
    return (baixo + alto) / 2;
}

}  // namespace

double factorVelocidade(const Helice& h) {
    // The design search asks for one helix twice in a row (its check before
    // the analysis, then the analysis itself): the last answer of each
    // thread is kept for the same diameter, length and former.
    thread_local Helice ultima;
    thread_local double ultimo = -1;
    if (ultimo >= 0 && h.D_m == ultima.D_m && h.comprimento_m == ultima.comprimento_m &&
        h.permitividade == ultima.permitividade)
        return ultimo;
    ultimo = factorVelocidadeKnight(h);
    ultima = h;
    return ultimo;
}

double frequenciaRessonancia(double vf, double comprimentoFio_m, bool extremoATerra) {
    const double ondas = extremoATerra ? 4 : 2;  // wire length = λ/4 or λ/2
    return vf * si::kVelocidadeLuz / (ondas * comprimentoFio_m);
}

}  // namespace nuvelta::analise
