#include "matematica/bessel_complexo.h"
#include "constantes.h"

#include <cmath>

namespace nuvelta::analise {

namespace {

using si::kPi;

// Σ_k ν!·q^k / (k!·(k + ν)!) with q = −u²/4: J0(u) for ν = 0, J1(u)/(u/2)
// for ν = 1. Summed until a term no longer changes the sum: while the terms
// still grow each one changes it, and past their peak they only shrink. They
// grow to about e^|u| before they fall, so below |u| = 35 at most 4 or 5 of
// the 16 digits go to cancellation.
Complexo serie(Complexo u, int nu) {
    const Complexo q = -u * u / 4.0;
    Complexo termo = 1.0, soma = 1.0;
    for (int k = 1; k < 400; ++k) {
        termo *= q / (double(k) * (k + nu));
        const Complexo seguinte = soma + termo;
        if (seguinte == soma) break;
        soma = seguinte;
    }
    return soma;
}

// Hankel's P(ν, z) and Q(ν, z), summed until the terms stop falling.
struct PQ {
    Complexo p;
    Complexo q;
};

PQ hankel(int nu, Complexo z) {
    const double mu = 4.0 * nu * nu;
    Complexo termo = 1.0;
    PQ r{1.0, 0.0};
    double anterior = 1.0;
    for (int k = 1; k < 200; ++k) {
        const double impar = 2.0 * k - 1;
        termo *= (mu - impar * impar) / (8.0 * k * z);
        const double modulo = std::abs(termo);
        if (modulo > anterior) break;  // the asymptotic series starts to diverge
        anterior = modulo;
        // Term k carries the sign (−1)^(k/2) in P (k even), (−1)^((k−1)/2) in Q (k odd).
        const double sinal = ((k / 2) % 2 == 0) ? 1.0 : -1.0;
        if (k % 2 == 0) {
            r.p += sinal * termo;
        } else {
            r.q += sinal * termo;
        }
        if (modulo < 1e-17) break;
    }
    return r;
}

// tan z, finite however large Im z grows: beyond |Im z| = 300 it is ±j to
// the last bit (its real part, 2 sin 2x e^(−2|y|), is below 1e−260). Not
// every C library's complex tan is: MinGW's divides two overflowed hyperbolic
// cosines there and returns NaN.
Complexo tangente(Complexo z) {
    const double y = z.imag();
    if (std::abs(y) <= 300) return std::tan(z);
    return {2 * std::sin(2 * z.real()) * std::exp(-2 * std::abs(y)), std::copysign(1.0, y)};
}

}  // namespace

BesselJ01 besselJ01(Complexo u) {
    if (std::abs(u) <= kLimiteSerieBessel) {
        return {serie(u, 0), serie(u, 1) * u / 2.0};
    }
    // J_ν(z) = √(2/(πz)) (P cos ω − Q sin ω), ω = z − νπ/2 − π/4.
    const Complexo raiz = std::sqrt(2.0 / (kPi * u));
    const PQ a = hankel(0, u);
    const PQ b = hankel(1, u);
    const Complexo w0 = u - kPi / 4;
    const Complexo w1 = u - 3 * kPi / 4;
    return {raiz * (a.p * std::cos(w0) - a.q * std::sin(w0)),
            raiz * (b.p * std::cos(w1) - b.q * std::sin(w1))};
}

Complexo meioUJ0SobreJ1(Complexo u) {
    if (std::abs(u) <= kLimiteSerieBessel) {
        return serie(u, 0) / serie(u, 1);
    }
    // With ω1 = ω0 − π/2, J0/J1 = (P0 − Q0 t)/(P1 t + Q1), t = tan ω0: the
    // exponentially large cosines cancel, and tan ω0 tends to ±j without
    // overflow however large Im u grows.
    const PQ a = hankel(0, u);
    const PQ b = hankel(1, u);
    const Complexo t = tangente(u - kPi / 4);
    return u / 2.0 * (a.p - a.q * t) / (b.p * t + b.q);
}

}  // namespace nuvelta::analise
