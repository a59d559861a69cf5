#pragma once
// The winding's inductance at a frequency falls, beyond the wire's own
// internal inductance (which the skin effect removes), by the field its
// wires' eddy currents push out of the copper. Across a winding of radial
// thickness t the field falls linearly from its inside value to nothing
// (Ampère), so the winding holds (2/3)·t/r of a long coil's energy (r the
// winding's mean radius); the copper, a fraction φ of the winding's section,
// excludes the transverse field from itself as its eddy currents' in-phase
// reaction grows (perdas/pelicular.h). A turn's own share of the field, 1/N,
// is its skin effect's (already in the internal inductance). So
//   L(f) = L_int(f)·(1 − ε·reaccao(x)),  ε = (2/3)·(t/r)·φ·(1 − 1/N).
// Against the field solution (campo/solucao_campo.h), 1 mm wire on 10 mm at
// a pitch of 1.2 mm, 100 MHz: beyond the internal inductance 0.5 %, 4.4 %,
// 5.7 %, 7.4 % for 1, 2, 3, 10 turns (ε: 0, 4.0, 5.3, 7.1 %; 10 turns 599 nH
// against 592 nH); 0.2 mm at 1.2 d, 10.9 MHz: within 1 %; the README's four
// layers at 455 kHz: 162.5 µH against 159.1 µH (−2.0 %). docs/multicamada.md,
// section 10.

#include "geometria.h"

namespace nuvelta::analise {

// ε from the winding's thickness, mean radius, copper fraction and turns
// (clamped to [0, 0.5]).
double quedaIndutanciaDesenvolvida(double espessura_m, double raioMedio_m, double fraccaoCobre, double espiras);

// ε of the winding a report describes, with copper of diameter d: one layer
// t = d at the turns' radius, φ = (π/4)·d/p; layers t = d + (m − 1)·0.866·D
// at their mean radius, φ = (π/4)·d²/(0.866·D²).
double quedaIndutancia(const Geometria& g, double dCobre_m);

}  // namespace nuvelta::analise
