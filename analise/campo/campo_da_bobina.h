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
// (unknowns³): custoMalha_ms(). The refinement takes meshes 2, 3, 4, 6, 9, …
// (each about 1.5 times finer) until two moves in a row fall below the
// tolerance, so the budget is spent on the first meshes' sum: at least three
// of them (the first two moves); the finest level whose sum fits the budget is
// the largest system solved. Fewer than three meshes within the budget: no
// solve at all, the answer is Motivo::ForaDoOrcamento with the three meshes'
// estimated cost (no ring is laid out for it: 10 000 turns are refused in a
// few microseconds). The constants are CPU time on the project's machine
// (2 cores, 2.6 GHz, shared with other builds), fitted on bench/analise/
// bm_campo's single meshes with and without the mirror symmetry (130 to 2220
// unknowns) and set a quarter above the least-squares fit: the model gives
// 0.86 to 1.54 times the measured time (at most 14 % short, never more).
//
// What fits (bm_campo, docs/PERFORMANCE.md). One mesh: in 100 ms about 520
// unknowns with the mirror symmetry of one layer (1040 turns × cells: 10 ×
// 104, 20 × 48, 40 × 26) and 540 without (several layers: 10 × 48, 20 × 26);
// in 1 s about 1170 (2340 turns × cells: 20 × 111, 40 × 48) and 1200 (10 ×
// 111, 20 × 48, 40 × 26). Cells a turn: 26, 48, 111 at levels 3, 4, 6 for
// d/δ = 3; 38, 67, 150 for d/δ = 10. The whole answer, a single layer of
// 0.2 mm wire on a 10 mm core at a pitch of 1.2 d (CPU time, median of 3):
//   10 turns, d/δ = 3:  100 ms → 11 ms, 48 cells, R moves 2.7 %, L 0.08 %;
//                       1 s → 103 ms, 111 cells, R 0.93 %, L 0.02 %;
//   10 turns, d/δ = 10: 100 ms → 25 ms, 67 cells, R 12 %, L 0.23 %;
//                       1 s → 245 ms, 150 cells, R 1.5 %, L 0.04 %;
//   40 turns, d/δ = 3:  refused at 100 ms (estimate 0.67 s); 1 s → 0.69 s,
//                       48 cells, R 2.5 %, L 0.06 %;
//   40 turns, d/δ = 10: refused at 1 s (estimate 1.8 s).
// The worked multi-layer example (96 turns in 4 layers, 455 kHz, no
// symmetry): refused at 1 s, its three meshes estimated at 120 s; given five
// minutes, 91 s (59 cells, 5664 unknowns; R_ac/R_dc 31.10, L 159.11 µH).
// Where the wire is a hundred skin depths and more (1 mm at 100 MHz) L
// settles within 1 % in the budget but R moves 70–90 %: its band says so.
//
// The uncertainty. The refinement's last moves, of R and of L apart
// (SolucaoCampo::variacaoR, variacaoL: below the tolerance when it converged,
// larger when the budget stopped it), plus the rings' departure from the
// helix the coil is: the rings leave out the pitch angle and the current's
// travel along the axis. Measured as the low-frequency inductance of each
// layer taken alone as a helix (indutancia/helice.h) against its rings
// (indutancia/soma_espiras.h), for the coil at hand; the largest over the
// layers, never below kMargemAneisMinima. It is applied to R_ac and to L
// alike (the tilt of a turn, p/πD, is the same small angle for both), times
// kFactorMargemAneis. The helix against its rings at low frequency: 10 turns
// of 0.2 mm at 1.2 d on a 10 mm core −0.009 %, 40 turns +0.011 %; 10 turns of
// 1 mm at 1.2 mm on 10 mm +0.32 %, 2 turns −0.11 %; 3 turns of 1 mm close
// wound on 5 mm +0.52 %; 5 turns of 1 mm at 4 mm on 10 mm +3.5 %; 24 and 100
// turns of 0.55 mm close wound on 20 mm +0.010 % and +0.027 %
// (tests/analise/campo/tst_campo_da_bobina.cpp holds
// the 5 turns' helix within the band).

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
// The largest system solved whatever the budget: its complex matrix alone
// takes 16·n² bytes (1 GB at 8000 unknowns; the worked example's finest
// mesh, 5664).
inline constexpr double kIncognitasMaximas = 8000;
// The rings against the helix: the low-frequency difference times this
// (at high frequency the helix's extra, its axial current's field, stays
// while L falls by up to a few per cent), and never below the least.
inline constexpr double kFactorMargemAneis = 1.25;
inline constexpr double kMargemAneisMinima = 1e-4;

// The rings of the coil, as the analysis lays out its turns (one for each:
// the caller weighs the budget first). Empty where a turn is fractional or
// the layers are not listed (beyond kCamadasMax).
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
                               // (or pass kIncognitasMaximas)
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
