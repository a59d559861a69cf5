#pragma once
// The winding's field solved at a frequency: its AC resistance and its
// inductance there, with the current free to crowd inside every wire (skin
// and proximity effect together, however close the turns).
//
// Every turn is a coaxial ring of round copper wire. Its cross-section is cut
// into cells (rings of cells graded towards the surface, where the current
// goes as the skin effect develops), each cell a circular filament carrying
// its own current: resistance ρ·2πr/A, its own inductance from the cell's
// geometric mean distance, μ0·r·(ln(8r/g) − 2), and Maxwell's mutual
// inductance (elliptic integrals, indutancia/mutua_rapida.h) with every other
// cell of every turn. The complex impedance matrix Z = R + jωM is solved at
// the frequency with the turns in series (one current through each turn)
// and the cells of a turn in parallel (one voltage across all of them):
//   Z·i = B·v,  Bᵀ·i = 1  →  Z_coil = 1ᵀ·(Bᵀ·Z⁻¹·B)⁻¹·1,
// B the cells' incidence on the turns. A winding symmetric about its middle
// plane carries symmetric currents: the cells of one half suffice.
//
// The cells are refined until R and L move less than the stated tolerance
// over two refinements in a row (two coarse meshes can agree by chance); the
// figures carry the larger of those two moves as their uncertainty (the
// discretisation error falls about as the square of the cell size, so the
// move from a mesh to one 1.5 times finer bounds what is left).
//
// Against the exact skin effect of a straight wire (Bessel functions,
// perdas/pelicular.h): a lone ring of 1000 wire radii within 1 % for d/δ up to
// 20; at low frequency, the turn-by-turn inductance sum of soma_espiras.h.
// The linear algebra is Eigen's (dense LU with partial pivoting).

#include <vector>

namespace nuvelta::analise {

// One turn: a ring of round wire, its centre at this radius and height.
struct AnelCampo {
    double raio_m = 0;
    double z_m = 0;
};

// The refinement levels tried in turn: each about 1.5 times finer.
inline constexpr int kNiveisCampo[] = {2, 3, 4, 6, 9, 13, 19, 28, 40};

// A cross-section's mesh at refinement level n (n ≥ 1: rings of cells).
struct CelulaSeccao {
    double rho = 0;    // centroid, from the wire's centre
    double theta = 0;  // its angle (0: away from the axis, π/2: along +z)
    double area = 0;
    double gmd = 0;    // the cell's geometric mean distance
};
std::vector<CelulaSeccao> malhaSeccao(double raioFio_m, double profundidade_m, int nivel);

struct SolucaoCampo {
    bool disponivel = false;
    double R_ohm = 0;
    double L_H = 0;
    double variacao = 0;     // the last two refinements' larger relative move (of R and of L)
    double variacaoR = 0;    // the same, of R alone
    double variacaoL = 0;    // of L alone
    bool convergiu = false;  // the move fell below the tolerance
    int celulasPorEspira = 0;
    int incognitas = 0;      // the cells solved (half with symmetry)
};

struct OpcoesCampo {
    double tolerancia = 0.005;  // relative move of R and L between meshes
    int incognitasMax = 2500;   // the largest system solved
};

// One mesh: the coil at this level.
SolucaoCampo resolveCampo(const std::vector<AnelCampo>& aneis, double dCobre_m, double frequencia_Hz, int nivel);

// Refined until it converges (or the largest system is reached).
SolucaoCampo solucaoCampo(const std::vector<AnelCampo>& aneis, double dCobre_m, double frequencia_Hz,
                          const OpcoesCampo& opcoes = {});

// The unknowns a level takes for this coil (for the caller's budget).
int incognitasCampo(int aneis, double dCobre_m, double frequencia_Hz, int nivel, bool simetrico);

}  // namespace nuvelta::analise
