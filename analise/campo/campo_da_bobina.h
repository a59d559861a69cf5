#pragma once
// The field solution (solucao_campo.h) of the coil the analysis describes,
// within a time budget: its AC resistance and inductance at a frequency, or
// "not within the budget" with what it would cost.
//
// The rings. The turns lie where the analysis lays them (geometria.h): one
// layer, N rings of radius D/2 at the pitch p from z = 0; several layers, each
// layer's turns at its radius, at an axial pitch of the wire's diameter from
// the layer's first turn (every other layer half a wire along: filaDe). The
// wire's copper diameter is the analysis's (under the enamel); the pitch is the
// overall diameter's. A fraction of a turn has no ring: such a coil is not
// solved (Motivo::EspirasFraccionarias).
//
// The cost. Each mesh costs the filling of the impedance matrix (the kept
// cells × every cell: one mutual inductance each) and its dense complex LU
// (unknowns³), custoMalha_ms(); the refinement takes meshes 2, 3, 4, 6, 9, …
// (each about 1.5 times finer) until two moves in a row fall below the
// tolerance, so the budget is spent on the first meshes' sum: at least three
// of them (the first two moves); the finest level whose sum fits the budget is
// the largest system solved. Fewer than three meshes within the budget: no
// solve at all, the answer is Motivo::ForaDoOrcamento with the three meshes'
// estimated cost (no ring is laid out for it: a coil of 10⁹ turns is refused
// as fast as one of 10). The constants were fitted on bench/analise/bm_campo
// (docs/PERFORMANCE.md: 2 cores, loaded by other builds, an upper envelope of
// the CPU times; an idle machine is about 1.5 times faster).
//
// Measured (bm_campo, CampoDaBobina, a single layer of 0.2 mm wire on a 10 mm
// core at a pitch of 1.2 d; the unknowns are half the turns × cells with the
// mirror symmetry of one layer, all of them for several layers):
//   within 100 ms (kOrcamentoAnalise_ms): one mesh of about 550 unknowns
//     (10 turns × 111 cells, 20 × 48, 40 × 26 in one layer; 5 × 110 in
//     several layers), a converged answer for up to about 20 turns at
//     d/δ = 3 (cells 26 → 48 → 111 needed: 10 turns);
//   within 1 s (kOrcamentoFundo_ms): one mesh of about 1300 unknowns
//     (20 × 111, 40 × 67 in one layer), a converged answer for 10 turns at
//     d/δ = 10, 40 turns at d/δ = 3 to a few per cent.
// The worked multi-layer example (96 turns in 4 layers, 455 kHz) needs 3168
// unknowns at 33 cells a turn: tens of seconds, past either budget.
//
// The uncertainty. The refinement's last move (SolucaoCampo::variacao,
// below the tolerance when it converged, larger when the budget stopped it)
// plus the rings' departure from the helix the coil is: the rings leave out
// the pitch angle and the current's travel along the axis. Measured as the
// low-frequency inductance of each layer taken alone as a helix
// (indutancia/helice.h) against its rings (indutancia/soma_espiras.h), for
// the coil at hand; the largest over the layers, never below kMargemAneisMinima.
// It is applied to R_ac and to L alike (the tilt of a turn, p/πD, is the same
// small angle for both). For 10 turns of 0.2 mm at 1.2 d on a 10 mm core it is
// 0.02 %; 10 turns of 1 mm at 1.2 mm on 10 mm, 0.3 %; 5 turns at 4 d, 1.4 %
// (tests/analise/campo/tst_campo_da_bobina.cpp).

#include <optional>
#include <vector>

#include "campo/solucao_campo.h"
#include "geometria.h"

namespace nuvelta::analise {

// The analysis's own budget (answer inline, within a calculation) and the
// background one (the window computes past the first in a thread).
inline constexpr double kOrcamentoAnalise_ms = 100;
inline constexpr double kOrcamentoFundo_ms = 1000;

// The cost model of one mesh, fitted on bm_campo: a mutual inductance per
// kept cell × cell, and the dense complex LU's unknowns³.
inline constexpr double kCustoMutua_ms = 4.0e-5;
inline constexpr double kCustoLU_ms = 5.5e-7;
// The rings against the helix: the low-frequency difference times this
// (at high frequency the helix's extra, its axial current's field, stays
// while L falls by up to a few per cent), and never below the least.
inline constexpr double kFactorMargemAneis = 1.25;
inline constexpr double kMargemAneisMinima = 1e-4;

// The rings of the coil, as the analysis lays out its turns. Empty where a
// turn is fractional or the layers are not listed (beyond kCamadasMax).
std::vector<AnelCampo> aneisDaBobina(const Geometria& geo);

// One mesh's cost: `incognitas` kept cells against `celulas` cells in all.
double custoMalha_ms(double incognitas, double celulas);

struct CampoDaBobina {
    double R_ohm = 0;          // AC resistance at the frequency (the copper's)
    double L_H = 0;            // inductance at the frequency
    double incertezaR = 0;     // relative: variacaoR + margemAneis
    double incertezaL = 0;     // relative: variacaoL + margemAneis
    double variacaoR = 0;      // the refinement's last moves (SolucaoCampo)
    double variacaoL = 0;
    double margemAneis = 0;    // rings against the helix
    bool convergiu = false;    // R and L moved less than the tolerance within the budget
    int celulasPorEspira = 0;  // of the finest mesh solved
    int incognitas = 0;
    double custoEstimado_ms = 0;  // the meshes solved, by the cost model
};

struct RespostaCampo {
    enum class Motivo {
        Resolvida,
        ForaDoOrcamento,       // the first three meshes cost more than the budget
        EspirasFraccionarias,  // a fraction of a turn: no ring for it
        SemBobina,             // no turns, no wire, no frequency, or layers not listed
    };
    Motivo motivo = Motivo::SemBobina;
    std::optional<CampoDaBobina> campo;  // with Motivo::Resolvida only
    double custoEstimado_ms = 0;         // Resolvida: what it took; ForaDoOrcamento: the
                                         // least it would take (three meshes)
};

// The coil's field at frequencia_Hz, the copper dCobre_m across, refined to
// the tolerance (or as far as the budget goes).
RespostaCampo campoDaBobina(const Geometria& geo, double dCobre_m, double frequencia_Hz,
                            double orcamento_ms = kOrcamentoAnalise_ms, double tolerancia = 0.005);

}  // namespace nuvelta::analise
