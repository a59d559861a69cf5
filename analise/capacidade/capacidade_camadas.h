#pragma once
// Self-capacitance of a layer winding: layers wound back and forth, turn
// beside turn, each layer in the hollows of the one below (the winding
// geometria.h describes).
//
// Between layers. Each turn touches two turns of the next layer, so a turn
// position of the pair (j, j+1) holds twice the turn-to-turn capacitance per
// metre (capacidade/capacidade_espiras.h) over the mean turn length π(r_j + r_{j+1}):
//   c_j = 2·C′·π·(r_j + r_{j+1}).
// Stored energy (W. T. Duerdoth, "Equivalent capacitances of transformer
// windings", Wireless Engineer 23, 1946; L. Dalessandro, F. da Silveira
// Cavalcante, J. W. Kolar, "Self-capacitance of high-voltage transformers",
// IEEE Trans. Power Electronics 22(5), 2007): with the voltage falling
// evenly along the wire, v = V/N a turn, a layer wound back over the one
// below starts where that one ended, so at k turn positions from the fold
// the two layers differ by 2k·v. Over the n positions they share,
//   W = ½·c_j·Σ (2k·v)² → ½·c_j·(4/3)·n³·v²,
// and the winding's self-capacitance C = 2W/V² is
//   C_layers = (4/(3N²))·Σ_j c_j·n_j³,   n_j = min(turns of j, turns of j+1).
// For m equal layers of T turns this is the published (4/(3m²))·Σ_j C_ll,j
// with C_ll,j = c_j·T the capacitance between the two layers: two equal
// layers give a third of their layer-to-layer capacitance. (Layers all
// started at the same end would give (1/m²)·Σ C_ll,j instead; the turn-to-turn
// capacitance along a layer adds about C′·πD/N and is left out.)
//
// Outside. The field outside the winding ends on its outermost layer, a
// single-layer solenoid whose ends differ by that layer's share of the
// voltage, n_out/N: Knight's external self-capacitance of that solenoid
// (capacidade/ressonancia.h) times (n_out/N)². For one layer this is
// Knight's C_L of the single-layer coil, and nothing else.
//
// The winding style matters more than any of these formulas: a scramble
// (random) winding, a sectioned one or a honeycomb (universal) winding has a
// self-capacitance up to ten times smaller, with a large scatter. The
// analysis says so (CodigoAviso::EstiloEnrolamento).

#include <vector>

#include "geometria.h"

namespace nuvelta::analise {

struct CapacidadeCamadas {
    double entreCamadas_F = 0;  // the layers' stored energy
    double exterior_F = 0;      // the outer field, on the outermost layer
    double total_F() const { return entreCamadas_F + exterior_F; }
};

// The winding's layers (innermost first, as geometriaDe lists them), their
// axial pitch, the turn-to-turn capacitance per metre C′, and the relative
// permittivity inside the outermost layer's solenoid for its outer field (the
// former's for a single layer).
CapacidadeCamadas capacidadePropriaCamadas(const std::vector<Camada>& camadas, double passoAxial_m,
                                           double capacidadeEspiraPorMetro, double permitividadeInterior);

// The same for m equal full layers of T turns, the innermost at radius r0
// and each a radial step s further out: closed form, for windings too large
// to list (geometria.h keeps no layers beyond kCamadasMax).
CapacidadeCamadas capacidadePropriaCamadasIguais(double raio0_m, double passoRadial_m, double espirasPorCamada,
                                                 double camadas, double passoAxial_m,
                                                 double capacidadeEspiraPorMetro, double permitividadeInterior);

}  // namespace nuvelta::analise
