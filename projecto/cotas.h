#pragma once
// Bounds on a request before any coil is solved: what no coil of the
// inductance within the user's limits can do, from physics and from the
// shapes the search can wind.
//
// - The self-resonance: where the objective needs Q aparente, a coil needs a
//   self-resonance the analysis states, above the frequency times the margin.
//   A single layer with free ends resonates where its wire is half a wave
//   long at Knight's velocity factor, which is below the sheath helix's,
//   √(I0K0/I1K1) at x = πD/(2ℓ) (1 for a short coil, more for a long one,
//   whose wave runs along the axis), so its wire can be no longer than that
//   times c/(2·k·f); the analysis states the lumped resonance of a
//   winding in layers only while its wire is within an eighth of a wave, so
//   there no longer than c/(8·k·f).
// - The least wire, copper, length, volume and R_dc the inductance needs on
//   each wire and core, and the most Q a wire can give (Avaliador::qMaximo),
//   from Wheeler's estimates taken low by a safety margin (the tests hold them
//   against a dense brute force).
//
// A request no estimated shape can meet is answered from the bounds alone,
// naming the limit that binds; otherwise the wire lengths above prune the
// search's geometries before they are solved.

#include <optional>

#include "construcao.h"
#include "projecto.h"

namespace nuvelta::projecto {

struct Cotas {
    double ondaUma_m = 0;           // c/(2·k·f): a single layer's at a velocity factor of 1
                                    // (infinite: no bound)
    double ressonanciaMinimaUma_Hz = 0;  // k·f for a single layer in air with free ends (0: none)
    double fioMaximoCamadas_m = 0;  // the same in layers
    // No coil can meet the request: the limit that binds and the bound.
    std::optional<Impedimento> impossivel;
};

// The resonance's wire lengths alone (cheap): what the search's geometries
// are pruned by.
Cotas cotasDeRessonancia(const Pedido& pedido);

// The highest velocity factor (over c) Knight's method can give a single
// layer of this length over diameter.
double velocidadeMaxima(double comprimentoSobreDiametro);

// velocidadeMaxima or a little more (at most 1 %), from a table: for the
// tests of every geometry, where its Bessel functions took a tenth of the
// search's time. A bound all the same (the function grows with the length).
double velocidadeMaximaTabelada(double comprimentoSobreDiametro);

// The longest wire a single layer of this length and diameter (mm, any
// measure no longer, and no narrower, than the analysis's) may have (from
// the tabled velocity: a bound, a little above the least one).
double fioMaximoUmaCamada(const Contexto& ctx, double comprimento_mm, double diametro_mm);

// The self-resonance the analysis states for a single layer in air with free
// ends (Knight's half wave, the very formula), before the analysis.
double ressonanciaEmAr(const Grandezas& g);

// The context pruned by these bounds.
void aplica(const Cotas& cotas, Contexto& ctx);

// Every bound, and whether the request can be met at all.
Cotas cotas(const Contexto& ctx);

}  // namespace nuvelta::projecto
