#pragma once
// The AC resistance of the layered winding a report describes (geometria.h),
// from three published pieces, each right in its own limit:
//
// 1. Butterworth's principle in Ferreira's orthogonal form: each turn's skin
//    effect as a straight round wire, F(x), plus the loss of a round wire in
//    the field that all the other turns make at it, P_B = k·G(x) with
//    k = 4π²d²⟨h²⟩ (perdas/campo_espiras.h, ⟨h²⟩ the turn-length-weighted
//    mean square field per ampere). Exact at low frequency for any shape; the
//    field is computed once per coil.
// 2. Dowell's layers (perdas/dowell.h): the field exclusion by close-wound
//    neighbours at high frequency, ρ (perdas/proximidade_camadas.h).
// 3. Medhurst's measured single-layer coils (perdas/proximidade.h): the
//    shape factor S. The two methods above leave out what a short
//    close-wound winding loses at high frequency beyond the filaments' field
//    (the neighbours' field gradient across each wire, the current crowding
//    towards the winding's edges): one layer of the same width, diameter and
//    d/p, summed the same way, falls short of Medhurst's table (by up to
//    −61 % for touching turns at ℓ/D = 1, docs/multicamada.md). S is the
//    factor that brings that one layer onto Medhurst's Φ with the skin
//    effect developed. It acts as the field exclusion does, which is what
//    redistributes the field at high frequency: in the measure w of that one
//    layer's exclusion ρ₁ (with a tenth of the wire's own reaction, so that
//    spaced turns, which Dowell's layer leaves unexcluded, still move):
//
//      F_R = F(x) + k·G(x)·ρ·[1 + (S − 1)·w],
//      w   = [(1 − ρ₁(x)) + 0.1·reaccao(x)] / [(1 − ρ₁∞) + 0.1·reaccao∞],
//
//    0 as x⁴ at low frequency, 1 with the skin effect developed (x = 1000).
//    Against the single-layer model (Medhurst's Φ in Butterworth's form,
//    perdas/resistencia.h) one layer then differs by −13 % to +15 % of R_ac
//    on the way (10 to 1000 turns, d/p 0.5 to 1, ℓ/D 0.2 to 5); weighting
//    by the reaction alone would give −30 %.
//
// Limits: low frequency, the per-turn method (exact) for any winding; one
// layer with the skin effect developed, Medhurst's Φ; a long winding,
// Dowell's layers times S, which tends to Medhurst's endless coil over
// Dowell's single layer (0.98 to 1.02 for d/p 0.9 to 1). S for several
// layers is the one-layer value of the same width: untested beyond one layer,
// and the analysis's tolerance brackets the result between the calibrated
// and the uncalibrated rule (metodos.h).
//
// Windings too large to sum turn by turn (more than kCustoCampoMaximo field
// evaluations) are summed over a similar, coarser winding of the same core,
// width and height, whose rings each carry w of the real turns' current:
// ⟨h²⟩ ≈ w²·⟨h²⟩_coarse (the smooth field is the same; what each block of
// w turns holds within it is its variance, a part in 4·m′² of ⟨h²⟩ for m′
// coarse layers).

#include "geometria.h"
#include "perdas/pelicular.h"

namespace nuvelta::analise {

// The field evaluations a winding's turn-by-turn sum may take (a few
// hundredths of a second); beyond it, the coarser similar winding.
inline constexpr double kCustoCampoMaximo = 4e6;

// Turns per layer from which Medhurst's table gives the shape factor (its
// coils had ten turns and more).
inline constexpr double kEspirasPorCamadaMedhurst = 10;

// What does not depend on the frequency.
struct ProximidadeEnrolamento {
    double coeficiente = 0;      // k = 4π²d²⟨h²⟩
    double camadas = 1;          // m = N / T
    double cobreSobrePasso = 1;  // η = d/D, copper over the axial pitch
    double passo_m = 0;          // the axial pitch D
    double dCobre_m = 0;
    double forma = 1;            // S
    double exclusaoUmaCamada = 1;   // ρ₁∞ and reaccao∞, where S was matched
    double reaccaoDesenvolvida = 1;
    bool comForma = false;       // S from Medhurst's table (T ≥ kEspirasPorCamadaMedhurst)
    bool reduzido = false;       // summed over the coarser similar winding
    double larguraSobreDiametro = 0;  // winding width over its mean diameter (Medhurst's ℓ/D)
};

// Once per coil: the field sum and the shape factor, for copper of diameter
// d under the wire's overall diameter (the pitch).
ProximidadeEnrolamento preparaProximidadeEnrolamento(const Geometria& g, double dCobre_m);

// R_ac / R_dc at a frequency.
double factorResistenciaEnrolamento(const ProximidadeEnrolamento& p, const Pelicular& pel, double frequencia_Hz);

// Several layers: the shape factor's excess over one, (S − 1)·w, is divided
// by c·m (m layers), c = kFormaCamadas, fitted to the field solution
// (campo/solucao_campo.h) of 1 to 8 layers of 12 to 48 turns at d/δ = 5.3
// (docs/multicamada.md, section 2): each layer keeps an edge loss in step
// with its own field, so the excess grows as the layers while the per-turn
// term grows as their square. The divisor passes from 1 at one layer (where S
// is Medhurst's measured table) to c·m at two layers, continuously:
// 1 + (c·m − 1)·min(1, m − 1).
inline constexpr double kFormaCamadas = 1.9;
double divisorFormaCamadas(double camadas);

// The shape factor at a frequency, 1 + (S − 1)·w / divisor (1 without S).
double factorForma(const ProximidadeEnrolamento& p, const Pelicular& pel, double frequencia_Hz);

// The field evaluations the turn-by-turn sum of these layers takes.
double custoCampoCamadas(const std::vector<Camada>& camadas);

// ⟨h²⟩ of the winding (per ampere², turn-length weighted), turn by turn
// while its cost allows, else over the coarser similar winding (`reduzido`
// says which). m full layers of T turns at radius r0 + j·passoRadial, the
// turns at an axial pitch `passo`, every other layer half a pitch along.
double campoQuadradoEnrolamento(const Geometria& g, bool* reduzido = nullptr);

// The coarser similar winding's w²·⟨h²⟩: at most `camadasMax` layers, and
// as many turns to a layer as `custoMax` field evaluations allow.
double campoQuadradoReduzido(const Geometria& g, double camadasMax, double custoMax);

}  // namespace nuvelta::analise
