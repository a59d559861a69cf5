#include "campo/solucao_campo.h"

#include <Eigen/Dense>
#include <algorithm>
#include <cmath>
#include <complex>

#include "constantes.h"
#include "indutancia/mutua_rapida.h"
#include "indutancia/seccao_uniforme.h"

namespace nuvelta::analise {

namespace {

using Complexo = std::complex<double>;
using Matriz = Eigen::Matrix<Complexo, Eigen::Dynamic, Eigen::Dynamic>;

double profundidadePelicular(double f) {
    return std::sqrt(si::kResistividadeCobre / (si::kPi * f * si::kMu0));
}

// Radial boundaries: n rings, the outermost ring's thickness the smaller of
// a/n and 2δ/n, the others growing geometrically inwards.
std::vector<double> fronteiras(double a, double delta, int n) {
    std::vector<double> r(static_cast<std::size_t>(n) + 1);
    const double superficie = std::min(a / n, 2 * delta / n);
    const double p = n > 1 ? std::max(1.0, std::log(a / superficie) / std::log(static_cast<double>(n))) : 1.0;
    for (int k = 0; k <= n; ++k) r[static_cast<std::size_t>(k)] = a * (1 - std::pow(1 - static_cast<double>(k) / n, p));
    r[static_cast<std::size_t>(n)] = a;
    return r;
}

struct Filamento {
    double r = 0, z = 0, R = 0, Lp = 0;  // radius, height, resistance, own inductance
    int espira = 0;
};

// The mirror turn of each turn about the winding's middle plane, or empty.
std::vector<int> espelhos(const std::vector<AnelCampo>& aneis) {
    if (aneis.size() < 2) return {};
    double zmin = aneis[0].z_m, zmax = zmin, escala = 0;
    for (const AnelCampo& a : aneis) {
        zmin = std::min(zmin, a.z_m);
        zmax = std::max(zmax, a.z_m);
        escala = std::max(escala, a.raio_m);
    }
    const double meio = (zmin + zmax) / 2, tol = 1e-9 * escala;
    std::vector<int> e(aneis.size(), -1);
    for (std::size_t i = 0; i < aneis.size(); ++i) {
        for (std::size_t j = 0; j < aneis.size(); ++j) {
            if (std::fabs(aneis[j].raio_m - aneis[i].raio_m) < tol &&
                std::fabs((aneis[j].z_m - meio) + (aneis[i].z_m - meio)) < tol) {
                e[i] = static_cast<int>(j);
                break;
            }
        }
        if (e[i] < 0) return {};
    }
    return e;
}

}  // namespace

std::vector<CelulaSeccao> malhaSeccao(double a, double delta, int n) {
    std::vector<CelulaSeccao> c;
    n = std::max(1, n);
    const std::vector<double> r = fronteiras(a, delta, n);
    // The centre: a disc.
    c.push_back({0, 0, si::kPi * r[1] * r[1], r[1] * std::exp(-0.25)});
    for (int k = 1; k < n; ++k) {
        const double r1 = r[static_cast<std::size_t>(k)], r2 = r[static_cast<std::size_t>(k) + 1];
        const double espessura = r2 - r1, meio = (r1 + r2) / 2;
        const int nt = std::clamp(static_cast<int>(std::lround(2 * si::kPi * meio / espessura)), 6, 8 * n);
        const double dt = 2 * si::kPi / nt;
        const double area = (r2 * r2 - r1 * r1) * dt / 2;
        const double centroide =
            (2.0 / 3.0) * (r2 * r2 * r2 - r1 * r1 * r1) / (r2 * r2 - r1 * r1) * std::sin(dt / 2) / (dt / 2);
        const double gmd = std::exp(lnDmgRectangulo(espessura, meio * dt));
        for (int i = 0; i < nt; ++i) c.push_back({centroide, i * dt, area, gmd});
    }
    return c;
}

int incognitasCampo(int aneis, double d, double f, int nivel, bool simetrico) {
    const int porEspira = static_cast<int>(malhaSeccao(d / 2, profundidadePelicular(f), nivel).size());
    return (simetrico ? (aneis + 1) / 2 : aneis) * porEspira;
}

SolucaoCampo resolveCampo(const std::vector<AnelCampo>& aneis, double d, double f, int nivel) {
    SolucaoCampo s;
    if (aneis.empty() || !(d > 0) || !(f > 0)) return s;
    const double a = d / 2;
    const std::vector<CelulaSeccao> malha = malhaSeccao(a, profundidadePelicular(f), nivel);
    const int nc = static_cast<int>(malha.size());
    const int N = static_cast<int>(aneis.size());
    s.celulasPorEspira = nc;

    // Every cell of every turn.
    std::vector<Filamento> fil;
    fil.reserve(static_cast<std::size_t>(N) * malha.size());
    for (int j = 0; j < N; ++j) {
        for (const CelulaSeccao& c : malha) {
            Filamento x;
            x.r = aneis[static_cast<std::size_t>(j)].raio_m + c.rho * std::cos(c.theta);
            x.z = aneis[static_cast<std::size_t>(j)].z_m + c.rho * std::sin(c.theta);
            x.R = si::kResistividadeCobre * 2 * si::kPi * x.r / c.area;
            x.Lp = si::kMu0 * x.r * (std::log(8 * x.r / c.gmd) - 2);
            x.espira = j;
            fil.push_back(x);
        }
    }
    // With mirror symmetry, cell k of turn j and its mirror (turn e[j],
    // angle −θ) carry the same current: keep one of each pair.
    const std::vector<int> e = espelhos(aneis);
    std::vector<int> guarda;    // the cells kept
    std::vector<int> espelho;   // each cell's mirror
    espelho.resize(fil.size());
    for (int j = 0; j < N; ++j) {
        for (int k = 0; k < nc; ++k) {
            const int i = j * nc + k;
            if (e.empty()) {
                espelho[static_cast<std::size_t>(i)] = i;
                continue;
            }
            // The mirror cell of angle θ is the one at −θ in the same ring.
            int km = k;
            if (k > 0) {
                int primeiro = k, fim = k;
                const double rho = malha[static_cast<std::size_t>(k)].rho;
                while (primeiro > 1 && malha[static_cast<std::size_t>(primeiro) - 1].rho == rho) --primeiro;
                while (fim + 1 < nc && malha[static_cast<std::size_t>(fim) + 1].rho == rho) ++fim;
                const int nt = fim - primeiro + 1, idx = k - primeiro;
                km = primeiro + (nt - idx) % nt;
            }
            espelho[static_cast<std::size_t>(i)] = e[static_cast<std::size_t>(j)] * nc + km;
        }
    }
    std::vector<int> posicao(fil.size(), -1);
    for (int i = 0; i < static_cast<int>(fil.size()); ++i) {
        const int m = espelho[static_cast<std::size_t>(i)];
        if (posicao[static_cast<std::size_t>(m)] >= 0) {
            posicao[static_cast<std::size_t>(i)] = posicao[static_cast<std::size_t>(m)];
        } else {
            posicao[static_cast<std::size_t>(i)] = static_cast<int>(guarda.size());
            guarda.push_back(i);
        }
    }
    const int n = static_cast<int>(guarda.size());
    s.incognitas = n;

    // Z of the kept cells: each row's drop from every cell, a mirror pair's
    // current being one unknown. Turns of the kept cells, for B.
    const double w = 2 * si::kPi * f;
    Matriz Z = Matriz::Zero(n, n);
    for (int p = 0; p < n; ++p) {
        const Filamento& fp = fil[static_cast<std::size_t>(guarda[static_cast<std::size_t>(p)])];
        std::vector<double> linha(static_cast<std::size_t>(n), 0.0);
        for (std::size_t q = 0; q < fil.size(); ++q) {
            const Filamento& fq = fil[q];
            const double m = (static_cast<int>(q) == guarda[static_cast<std::size_t>(p)])
                                 ? fq.Lp
                                 : si::kMu0 * MutuaRapida(fp.r, fq.r)(fp.z - fq.z);
            linha[static_cast<std::size_t>(posicao[q])] += m;
        }
        for (int q = 0; q < n; ++q) Z(p, q) = Complexo(0, w * linha[static_cast<std::size_t>(q)]);
        Z(p, p) += fp.R;
    }
    // Turns among the kept cells (a turn and its mirror are one unknown
    // voltage; the middle turn, if any, is its own mirror).
    std::vector<int> espiraIncognita(static_cast<std::size_t>(N), -1);
    int nv = 0;
    for (int j = 0; j < N; ++j) {
        const int m = e.empty() ? j : e[static_cast<std::size_t>(j)];
        if (m < j) {
            espiraIncognita[static_cast<std::size_t>(j)] = espiraIncognita[static_cast<std::size_t>(m)];
        } else {
            espiraIncognita[static_cast<std::size_t>(j)] = nv++;
        }
    }
    // B: each kept cell's equation sees its turn's voltage. C: a turn's
    // current is the sum over all its cells, each standing for the kept
    // cell it mirrors (the middle turn's paired cells count twice).
    Matriz B = Matriz::Zero(n, nv);
    for (int p = 0; p < n; ++p)
        B(p, espiraIncognita[static_cast<std::size_t>(fil[static_cast<std::size_t>(guarda[static_cast<std::size_t>(p)])].espira)]) = 1;
    Matriz C = Matriz::Zero(n, nv);
    std::vector<bool> contada(static_cast<std::size_t>(nv), false);
    for (int j = 0; j < N; ++j) {
        const int u = espiraIncognita[static_cast<std::size_t>(j)];
        if (contada[static_cast<std::size_t>(u)]) continue;
        contada[static_cast<std::size_t>(u)] = true;
        for (int k = 0; k < nc; ++k) C(posicao[static_cast<std::size_t>(j * nc + k)], u) += 1.0;
    }
    // How many real turns each voltage unknown stands for (1 or 2).
    Eigen::VectorXcd multiplicidade = Eigen::VectorXcd::Zero(nv);
    for (int j = 0; j < N; ++j) multiplicidade(espiraIncognita[static_cast<std::size_t>(j)]) += 1.0;

    const Eigen::PartialPivLU<Matriz> lu(Z);
    const Matriz X = lu.solve(B);
    // Cell currents i = X·v, every turn's current 1: (Cᵀ·X)·v = 1.
    const Matriz Y = C.transpose() * X;
    const Eigen::VectorXcd v = Y.partialPivLu().solve(Eigen::VectorXcd::Ones(nv));
    // The coil's voltage: every turn's, a pair's voltage counted twice.
    const Complexo zc = multiplicidade.dot(v);  // dot conjugates the first: real weights
    s.R_ohm = zc.real();
    s.L_H = zc.imag() / w;
    s.disponivel = std::isfinite(s.R_ohm) && std::isfinite(s.L_H) && s.R_ohm > 0 && s.L_H > 0;
    return s;
}

SolucaoCampo solucaoCampo(const std::vector<AnelCampo>& aneis, double d, double f, const OpcoesCampo& o) {
    SolucaoCampo anterior;
    const bool simetrico = !espelhos(aneis).empty();
    // Two coarse meshes may agree by chance: the move must stay below the
    // tolerance over two refinements in a row (the larger move is stated).
    double moveAnteriorR = 1, moveAnteriorL = 1;
    for (int nivel : kNiveisCampo) {
        if (incognitasCampo(static_cast<int>(aneis.size()), d, f, nivel, simetrico) > o.incognitasMax) break;
        SolucaoCampo s = resolveCampo(aneis, d, f, nivel);
        if (!s.disponivel) return s;
        if (anterior.disponivel) {
            const double moveR = std::fabs(s.R_ohm / anterior.R_ohm - 1), moveL = std::fabs(s.L_H / anterior.L_H - 1);
            s.variacaoR = std::max(moveR, moveAnteriorR);
            s.variacaoL = std::max(moveL, moveAnteriorL);
            s.variacao = std::max(s.variacaoR, s.variacaoL);
            moveAnteriorR = moveR;
            moveAnteriorL = moveL;
            s.convergiu = s.variacao < o.tolerancia;
            if (s.convergiu) return s;
        } else {
            s.variacao = s.variacaoR = s.variacaoL = 1;
        }
        anterior = s;
    }
    return anterior;
}

}  // namespace nuvelta::analise
