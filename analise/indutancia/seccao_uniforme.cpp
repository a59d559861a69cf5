#include "indutancia/seccao_uniforme.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "indutancia/filamentos.h"
#include "indutancia/indutancia_exacta.h"
#include "indutancia/mutua_rapida.h"
#include "constantes.h"
#include "indutancia/folha_rosa.h"

namespace nuvelta::analise {

double lnDmgRectangulo(double b, double c) {
    // Symmetric in b and c: take b ≥ c, t = c/b ≤ 1.
    if (c > b) std::swap(b, c);
    const double t = c / b;
    if (t < 1e-9) return std::log(b) - 1.5;  // a line; the terms below tend to it
    const double t2 = t * t;
    // ln g − ln b = ½ ln(1 + t²) − ln(1 + t²)/(12 t²) − (t²/12) ln(1 + 1/t²)
    //               + (2/(3t)) atan t + (2t/3) atan(1/t) − 25/12
    const double r = 0.5 * std::log1p(t2) - std::log1p(t2) / (12 * t2) -
                     t2 / 12 * std::log1p(1 / t2) + 2 / (3 * t) * std::atan(t) +
                     2 * t / 3 * std::atan(1 / t) - 25.0 / 12;
    return std::log(b) + r;
}

namespace {

constexpr int kNiveis = 6;  // splits, each halving the cells
// Mutual inductances in one split. The fuzz build lowers it, so that each of
// its inputs stays fast: the same refinements, fewer of them.
#ifdef NUVELTA_CUSTO_CELULAS
constexpr double kCustoMaximoCelulas = NUVELTA_CUSTO_CELULAS;
#else
constexpr double kCustoMaximoCelulas = 2e6;
#endif

// L / μ0 of the section split into nb × nc cells, for one ampere-turn a cell.
long double celulas(double rIn, double b, double c, int nb, int nc) {
    const double hb = b / nb, hc = c / nc;
    const double lnG = lnDmgRectangulo(hb, hc);
    // Axial distances between cells of two rows and their counts (both
    // orders), farthest first; distance 0 only between different rows.
    std::vector<double> z, w;
    for (int s = nb - 1; s >= 1; --s) {
        z.push_back(s * hb);
        w.push_back(2.0 * (nb - s));
    }
    long double total = 0;
    for (int i = 0; i < nc; ++i) {
        const double ri = rIn + (i + 0.5) * hc;
        // Own terms of the row's cells, and its cells among themselves. A
        // cell's own term is r (ln(8r/g) − 2); its constant part, ln 8 − 2,
        // is the same for every cell and so adds a multiple of the cells'
        // area, h², to the whole: the extrapolation below removes it exactly,
        // and it is left out.
        total += nb * static_cast<long double>(ri) * (std::log(ri) - lnG);
        total += MutuaRapida(ri, ri).somaPesada(z.data(), w.data(), z.size());
        for (int j = i + 1; j < nc; ++j) {
            const double rj = rIn + (j + 0.5) * hc;
            const MutuaRapida Mij(ri, rj);
            total += 2 * (Mij.somaPesada(z.data(), w.data(), z.size()) + nb * Mij(0));
        }
    }
    return total / (static_cast<long double>(nb) * nb * nc * nc);
}

}  // namespace

std::optional<double> indutanciaSeccaoUniforme(double rInterior, double b, double c, double N) {
    if (!(b > 0 && c >= 0 && rInterior >= 0 && rInterior + c > 0)) return std::nullopt;
    if (!std::isfinite(b) || !std::isfinite(c) || !std::isfinite(rInterior) || !std::isfinite(N))
        return std::nullopt;
    if (c == 0) {
        // No height: a current sheet, Lorenz's formula with Nagaoka's coefficient.
        return indutanciaLamina(2 * rInterior, b, N);
    }
    // The first split: square cells, four across the shorter side (one when
    // the section is more than 16 times longer than it is thick), and never
    // longer than half the radius of the innermost row: a ring's own term
    // wants its section small beside its radius. Each refinement halves both
    // sides.
    const double curto = std::min(b, c), longo = std::max(b, c);
    const double h0 = longo <= 16 * curto ? curto / 4 : curto;
    const double nc0 = std::max(1.0, std::round(c / h0));
    const double nb0 = std::max({1.0, std::round(b / h0), std::ceil(2 * b / (rInterior + c / nc0 / 2))});
    const auto custo = [&](int nivel) {
        const double f = std::ldexp(1.0, nivel);
        return nc0 * f * nc0 * f * nb0 * f;
    };
    // Without one refinement there is nothing to extrapolate: then not even
    // the first split is worked out.
    if (custo(1) > kCustoMaximoCelulas) return std::nullopt;
    long double anterior = celulas(rInterior, b, c, static_cast<int>(nb0), static_cast<int>(nc0));
    long double melhor = 0, extrapAnterior = 0;
    for (int nivel = 1; nivel < kNiveis && custo(nivel) <= kCustoMaximoCelulas; ++nivel) {
        const double f = std::ldexp(1.0, nivel);
        const long double v = celulas(rInterior, b, c, static_cast<int>(nb0 * f), static_cast<int>(nc0 * f));
        melhor = (4 * v - anterior) / 3;
        if (nivel > 1 && std::fabs(melhor - extrapAnterior) <= 1e-7L * std::fabs(melhor)) break;
        extrapAnterior = melhor;
        anterior = v;
    }
    return static_cast<double>(si::kMu0Longo * melhor * static_cast<long double>(N) * N);
}

}  // namespace nuvelta::analise
