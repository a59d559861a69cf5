#pragma once
// The single-layer formula on its own, in SI units, so that its accuracy can
// be measured against the exact inductance of a current sheet.

namespace nuvelta {

// The shape term ln(1 + π·F) + 1 / (2.3 + 1.6/F + 0.44/F²) of a coil whose
// mean radius is F times its winding length.
double termoForma(double F);

// Inductance in henries of N turns on mean radius R (metres) over a winding
// length Comp (metres):
//   L = 4·10⁻⁷·π · N² · R · ( ln(1 + π·F) + 1 / (2.3 + 1.6/F + 0.44/F²) ),  F = R / Comp.
// Comp must not be 0 (F would be infinite).
double indutanciaUmaCamada(double N, double R, double Comp);

}  // namespace nuvelta
