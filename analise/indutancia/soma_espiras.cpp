#include "indutancia/soma_espiras.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "indutancia/filamentos.h"
#include "indutancia/mutua_rapida.h"
#include "constantes.h"

namespace nuvelta::analise {

namespace {

std::vector<Fila> filas(const std::vector<Camada>& camadas, double passo) {
    std::vector<Fila> v;
    v.reserve(camadas.size());
    for (const Camada& c : camadas)
        v.push_back(filaDe(c, passo));
    return v;
}

}  // namespace

double custoSomaEspiras(const std::vector<Camada>& camadas) {
    // Pair (A, B), A ≤ B, evaluates at most nA + nB + 2 distances; the sum
    // over B ≥ A of nA + nB is done with a running total. A layer of more than
    // kEspirasPorCamadaMax turns would need too much memory for its weights.
    double custo = 0, resto = 0;
    for (auto it = camadas.rbegin(); it != camadas.rend(); ++it) {
        if (it->espiras > kEspirasPorCamadaMax) return INFINITY;
        const double n = it->espiras + 1.0;
        resto += n;
        const double pares = static_cast<double>(it - camadas.rbegin()) + 1;
        custo += n * pares + resto;
    }
    return custo;
}

SomaEspiras somaEspiras(const std::vector<Camada>& camadas, double passo, double dFio) {
    const std::vector<Fila> f = filas(camadas, passo);
    const double meio = passo / 2;
    const long double rho = dFio / 2;

    long double proprias = 0, proprias_r = 0;  // Σ w·L_ring, Σ w·r
    long long maxN = 0, maxO = 0;
    for (const Fila& a : f) {
        const double w = static_cast<double>(a.n) + a.f;
        proprias += w * indutanciaAnel(a.raio, rho, false);
        proprias_r += w * static_cast<long double>(a.raio);
        maxN = std::max(maxN, a.n);
        maxO = std::max(maxO, std::llabs(a.o));
    }

    // Weights of the ordered pairs of turns, by axial distance in half pitches.
    std::vector<double> peso(static_cast<std::size_t>(2 * maxN + 2 * maxO + 4), 0.0);
    auto junta = [&](long long h, double w) { peso[static_cast<std::size_t>(std::llabs(h))] += w; };

    long double mutuas = 0;
    std::vector<double> zs, ws;
    zs.reserve(peso.size());
    ws.reserve(peso.size());
    for (std::size_t ia = 0; ia < f.size(); ++ia) {
        for (std::size_t ib = ia; ib < f.size(); ++ib) {
            const Fila& A = f[ia];
            const Fila& B = f[ib];
            const long long d0 = B.o - A.o;
            long long hMax = 0;
            auto marca = [&](long long h, double w) {
                junta(h, w);
                hMax = std::max(hMax, std::llabs(h));
            };
            if (ia == ib) {
                // Turns m ≠ n of one layer, both orders.
                for (long long s = 1; s < A.n; ++s) marca(2 * s, 2.0 * static_cast<double>(A.n - s));
                if (A.f > 0)
                    for (long long k = 0; k < A.n; ++k) marca(2 * (A.n - k), 2 * A.f);
            } else {
                // Whole turns m of A, n of B, n − m = s.
                for (long long s = -(A.n - 1); s <= B.n - 1; ++s) {
                    const long long cont = std::min(A.n, B.n - s) - std::max(0LL, -s);
                    if (cont > 0) marca(d0 + 2 * s, 2.0 * static_cast<double>(cont));
                }
                if (A.f > 0)
                    for (long long k = 0; k < B.n; ++k) marca(d0 + 2 * k - 2 * A.n, 2 * A.f);
                if (B.f > 0)
                    for (long long k = 0; k < A.n; ++k) marca(d0 + 2 * B.n - 2 * k, 2 * B.f);
                if (A.f > 0 && B.f > 0) marca(d0 + 2 * B.n - 2 * A.n, 2 * A.f * B.f);
            }
            // The distances that occur, farthest (smallest terms) first.
            zs.clear();
            ws.clear();
            for (long long h = hMax; h >= 0; --h) {
                double& w = peso[static_cast<std::size_t>(h)];
                if (w != 0) {
                    zs.push_back(static_cast<double>(h) * meio);
                    ws.push_back(w);
                    w = 0;
                }
            }
            mutuas += MutuaRapida(A.raio, B.raio).somaPesada(zs.data(), ws.data(), zs.size());
        }
    }

    SomaEspiras r;
    const long double baixa = proprias + si::kMu0Longo * mutuas;
    r.baixa_H = static_cast<double>(baixa);
    // Surface current: each ring's own term −2 in place of −7/4.
    r.rf_H = static_cast<double>(baixa - si::kMu0Longo * proprias_r / 4);
    return r;
}

}  // namespace nuvelta::analise
