#pragma once
// The root of an increasing or decreasing function between two points where
// it changes sign: bisection, with a false-position step (Illinois) wherever
// that lands inside the bracket and shrinks it faster. Each step keeps the
// root bracketed, so it cannot fail once the bracket is found.

#include <cmath>
#include <optional>

namespace nuvelta::projecto {

// `f(a)` and `f(b)` of opposite signs (or one of them 0); stops when the
// bracket is within `tolRel` of its ends (relative) or after `passosMax`
// steps. Returns the best point found.
template <typename F>
double raizEntre(F&& f, double a, double fa, double b, double fb, double tolRel, int passosMax = 60) {
    if (fa == 0) return a;
    if (fb == 0) return b;
    int lado = 0;  // which end stayed put last time (Illinois halves its value)
    for (int i = 0; i < passosMax; ++i) {
        if (std::fabs(b - a) <= tolRel * std::fmax(std::fabs(a), std::fabs(b))) break;
        double c = (a * fb - b * fa) / (fb - fa);
        const double meio = 0.5 * (a + b);
        // A false-position point outside the bracket (rounding): bisect.
        // (Near an end it is where the root is: Illinois' halving moves the
        // other end in turn.)
        if (!(c > std::fmin(a, b) && c < std::fmax(a, b))) c = meio;
        const double fc = f(c);
        if (fc == 0) return c;
        if ((fc < 0) == (fa < 0)) {
            a = c;
            fa = fc;
            if (lado == -1) fb *= 0.5;
            lado = -1;
        } else {
            b = c;
            fb = fc;
            if (lado == 1) fa *= 0.5;
            lado = 1;
        }
    }
    return std::fabs(fa) < std::fabs(fb) ? a : b;
}

// Widens [x, x·factor] (or [x/factor, x]) geometrically from a first guess
// until `f` changes sign, within [minimo, maximo]; then solves. Empty when the
// sign never changes there.
template <typename F>
std::optional<double> raizAPartirDe(F&& f, double palpite, double minimo, double maximo, double tolRel) {
    double x = std::fmin(std::fmax(palpite, minimo), maximo);
    double fx = f(x);
    if (fx == 0) return x;
    // Which way to go: towards the sign change of an increasing or decreasing f
    // is found by trying one step up.
    double passo = 1.05;
    double y = std::fmin(x * passo, maximo);
    double fy = y == x ? fx : f(y);
    bool subir = true;
    if ((fx < 0) == (fy < 0)) {
        // No change between x and y: keep going the way |f| shrinks.
        subir = std::fabs(fy) < std::fabs(fx);
        if (!subir) {
            y = x;
            fy = fx;
        }
        for (int i = 0; i < 80 && (fx < 0) == (fy < 0); ++i) {
            x = y;
            fx = fy;
            passo *= 1.6;
            const double proximo = subir ? std::fmin(x * passo, maximo) : std::fmax(x / passo, minimo);
            if (proximo == x) return std::nullopt;
            y = proximo;
            fy = f(y);
        }
        if ((fx < 0) == (fy < 0)) return std::nullopt;
    }
    return raizEntre(f, x, fx, y, fy, tolRel);
}

}  // namespace nuvelta::projecto
