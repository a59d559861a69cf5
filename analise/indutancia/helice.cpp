#include "indutancia/helice.h"

#include <algorithm>
#include <cmath>

#include "matematica/gauss_legendre.h"
#include "constantes.h"

namespace nuvelta::analise {

namespace {

using si::kMu0;
using si::kPi;
constexpr int kPontosMeio = 16;     // Gauss points on each half period, in s
constexpr int kPontosPeriodo = 16;  // on a whole period where the peak is wide
constexpr double kLarguraLarga = 4;  // peak width (in t) from which a period is "wide"
constexpr long kPeriodosDirectos = 32;

// The integrand (Φ − u)(a² cos t + c²)/√(4a² sin²(t/2) + c²u² + g²) around
// the period centred at 2πκ, u = 2πκ + t. For whole κ, cos t and sin(t/2)² are
// those of u; for any real κ it is the smooth function of κ that
// Euler–Maclaurin sums.
// The mean radius g enters the distance only within the turn itself
// (|u| < π): between different turns the centre lines' distance is the
// distance of the round wires (the geometric mean distance of two circles is
// that of their centres), and g² there would move every pair of turns apart.
struct Integrando {
    double a2, c2, g2, Phi;
    double operator()(double u, double cosT, double sen2, double g2Aqui) const {
        return (Phi - u) * (a2 * cosT + c2) / std::sqrt(4 * a2 * sen2 + c2 * u * u + g2Aqui);
    }
};

class Helice {
public:
    Helice(double a, double p, double N, double g, bool periodoAPeriodo = false)
        : c_(p / (2 * kPi)), f_{a * a, c_ * c_, g * g, 2 * kPi * N}, a2c2_(a * a + c_ * c_),
          periodoAPeriodo_(periodoAPeriodo) {
        const ReglaGauss& r = gaussLegendre(kPontosPeriodo);
        for (int i = 0; i < kPontosPeriodo; ++i) {
            const double t = kPi * r.x[i];
            tPlano_[i] = t;
            wPlano_[i] = kPi * r.w[i];
            cosPlano_[i] = std::cos(t);
            const double s = std::sin(t / 2);
            sen2Plano_[i] = s * s;
        }
    }

    // The self period (|u| < π) alone, the only part where g enters.
    double propria() const { return periodo(0); }

    // Every other period: the same for any g.
    double mutuas() const {
        const double Phi = f_.Phi;
        // Period k covers [2πk − π, 2πk + π] ∩ [0, Φ]; the whole ones end by Φ.
        const long ultimo = static_cast<long>(std::ceil((Phi + kPi) / (2 * kPi))) - 1;
        const long inteiros = std::max(0L, static_cast<long>(std::floor((Phi - kPi) / (2 * kPi))));
        double soma = 0;
        const bool euler = !periodoAPeriodo_ && inteiros >= kPeriodosDirectos + 16;
        for (long k = 1; k <= ultimo; ++k) {
            if (euler && k == kPeriodosDirectos) {
                soma += eulerMaclaurin(static_cast<double>(kPeriodosDirectos), static_cast<double>(inteiros));
                k = inteiros;
                continue;
            }
            soma += periodo(static_cast<double>(k));
        }
        return soma;
    }

private:
    // Width in t of the peak at 2πκ: where a²t² grows to the squared distance
    // of the turns κ apart.
    double largura(double kappa) const {
        const double uc = 2 * kPi * kappa;
        return std::sqrt((f_.c2 * uc * uc + (kappa == 0 ? f_.g2 : 0)) / a2c2_);
    }

    // ∫ over t from t0 to t1 (0 ≤ t0 < t1) on one side of the centre (lado ±1),
    // in s with t = w sinh s.
    double meio(double kappa, double lado, double t0, double t1, double w) const {
        const ReglaGauss& r = gaussLegendre(kPontosMeio);
        const double s0 = std::asinh(t0 / w), s1 = std::asinh(t1 / w);
        const double h = (s1 - s0) / 2, m = (s1 + s0) / 2;
        const double uc = 2 * kPi * kappa;
        const double g2 = kappa == 0 ? f_.g2 : 0;
        double soma = 0;
        for (int i = 0; i < kPontosMeio; ++i) {
            const double s = m + h * r.x[i];
            // sinh and cosh from one exponential (s ≥ 0), cos t from sin(t/2).
            const double e = std::exp(s), ie = 1 / e;
            const double t = w * (e - ie) / 2;
            const double sn = std::sin(t / 2), sn2 = sn * sn;
            soma += r.w[i] * w * (e + ie) / 2 * f_(uc + lado * t, 1 - 2 * sn2, sn2, g2);
        }
        return h * soma;
    }

    // Both sides of the centre over whole half periods (t from 0 to π): the
    // same points in s for both, so that each exponential and sine serves
    // two; meio's sums. The points are symmetric about the middle of
    // [0, s1], so the exponentials come in pairs whose product is e^s1
    // (= π/w + √(1 + (π/w)²)): one exponential for two points.
    double meiosInteiros(double kappa, double w) const {
        const ReglaGauss& r = gaussLegendre(kPontosMeio);
        const double y = kPi / w;
        const double s1 = std::asinh(y), E = y + std::sqrt(1 + y * y);
        const double h = s1 / 2, m = s1 / 2;
        const double uc = 2 * kPi * kappa;
        const double g2 = kappa == 0 ? f_.g2 : 0;
        double direita = 0, esquerda = 0;
        const auto ponto = [&](double e, double peso) {
            const double ie = 1 / e;
            const double t = w * (e - ie) / 2;
            const double sn = std::sin(t / 2), sn2 = sn * sn;
            const double p = peso * w * (e + ie) / 2;
            direita += p * f_(uc + t, 1 - 2 * sn2, sn2, g2);
            esquerda += p * f_(uc - t, 1 - 2 * sn2, sn2, g2);
        };
        static_assert(kPontosMeio % 2 == 0);
        for (int i = 0; i < kPontosMeio / 2; ++i) {
            const double e = std::exp(m + h * r.x[static_cast<std::size_t>(i)]);
            ponto(e, r.w[static_cast<std::size_t>(i)]);
            ponto(E / e, r.w[static_cast<std::size_t>(kPontosMeio - 1 - i)]);
        }
        return h * direita + h * esquerda;
    }

    // The period centred at 2πκ, cut to [0, Φ].
    double periodo(double kappa) const {
        const double uc = 2 * kPi * kappa;
        const double Phi = f_.Phi;
        const double w = largura(kappa);
        const bool inteiro = uc - kPi >= 0 && uc + kPi <= Phi;
        if (inteiro && w >= kLarguraLarga) {
            double soma = 0;
            for (int i = 0; i < kPontosPeriodo; ++i)
                soma += wPlano_[i] * f_(uc + tPlano_[i], cosPlano_[i], sen2Plano_[i], 0);
            return soma;
        }
        if (inteiro) return meiosInteiros(kappa, w);
        double soma = 0;
        // Right of the centre: u from uc to min(uc + π, Φ).
        if (uc < Phi) soma += meio(kappa, +1, 0, std::min(kPi, Phi - uc), w);
        // Left: u from max(uc − π, 0) to min(uc, Φ).
        if (uc > 0) {
            const double t0 = std::max(0.0, uc - Phi);
            const double t1 = std::min(kPi, uc);
            if (t1 > t0) soma += meio(kappa, -1, t0, t1, w);
        }
        return soma;
    }

    // Σ_{k=A}^{B} periodo(k) for whole periods far from the ends: the integral
    // over κ, on panels that double in length, plus (g(A) + g(B))/2 and
    // (g'(B) − g'(A))/12.
    double eulerMaclaurin(double A, double B) const {
        const ReglaGauss& r = gaussLegendre(6);
        double integral = 0;
        for (double x0 = A; x0 < B;) {
            const double x1 = std::min(2 * x0, B);
            const double h = (x1 - x0) / 2, m = (x1 + x0) / 2;
            double s = 0;
            for (int i = 0; i < 6; ++i) s += r.w[i] * periodoSuave(m + h * r.x[i]);
            integral += h * s;
            x0 = x1;
        }
        const double gA = periodoSuave(A), gB = periodoSuave(B);
        const double dA = (periodoSuave(A + 1) - periodoSuave(A - 1)) / 2;
        const double dB = (periodoSuave(B + 1) - periodoSuave(B - 1)) / 2;
        return integral + (gA + gB) / 2 + (dB - dA) / 12;
    }

    // A whole period at any real κ (its cos t and sin²(t/2) those of t).
    double periodoSuave(double kappa) const {
        const double w = largura(kappa);
        const double uc = 2 * kPi * kappa;
        if (w >= kLarguraLarga) {
            double soma = 0;
            for (int i = 0; i < kPontosPeriodo; ++i)
                soma += wPlano_[i] * f_(uc + tPlano_[i], cosPlano_[i], sen2Plano_[i], 0);
            return soma;
        }
        return meiosInteiros(kappa, w);
    }

    double c_;
    Integrando f_;
    double a2c2_;
    bool periodoAPeriodo_;
    double tPlano_[kPontosPeriodo], wPlano_[kPontosPeriodo], cosPlano_[kPontosPeriodo],
        sen2Plano_[kPontosPeriodo];
};

}  // namespace

double integralHelice(double raio, double passo, double espiras, double g) {
    const Helice h(raio, passo, espiras, g);
    return kMu0 / (2 * kPi) * (h.propria() + h.mutuas());
}

double integralHelicePeriodoAPeriodo(double raio, double passo, double espiras, double g) {
    const Helice h(raio, passo, espiras, g, true);
    return kMu0 / (2 * kPi) * (h.propria() + h.mutuas());
}

IndutanciaHelice indutanciaHelice(double a, double p, double N, double rho) {
    // The ring's terms in (ρ/a)² per turn, scaled by the curvature's cos²ψ.
    const double q = rho * rho / (a * a);
    const double volta = 2 * kPi * a;
    const double cos2psi = volta * volta / (volta * volta + p * p);
    const double curvatura = N * kMu0 * a * (q / 8 * std::log(8 * a / rho) + q / 24) * cos2psi;
    const Helice baixa(a, p, N, rho * std::exp(-0.25));
    const Helice rf(a, p, N, rho);
    const double mutuas = baixa.mutuas();  // between turns g does not enter
    IndutanciaHelice r;
    r.baixa_H = kMu0 / (2 * kPi) * (baixa.propria() + mutuas) + curvatura;
    r.rf_H = kMu0 / (2 * kPi) * (rf.propria() + mutuas) + curvatura;
    return r;
}

}  // namespace nuvelta::analise
