#pragma once
// The exact inductance of a single-layer coil taken as a current sheet (a thin
// cylinder carrying the current evenly along its length): Lorenz's formula,
// written with Nagaoka's coefficient. The program's single-layer formula is an
// approximation of it; this is the yardstick its accuracy is measured against.

namespace nuvelta {

// Nagaoka's coefficient K for a coil of diameter over length x = 2R / Comp
// (x >= 0): 1 for an endless coil (x = 0), falling towards 0 as the coil
// shortens to a ring. Good to about 10⁻⁹ from x = 0.001 to x = 1000; beyond
// that the differences of nearly equal elliptic integrals lose digits.
double coeficienteNagaoka(double x);

// Inductance in henries of N turns spread evenly over a length Comp (metres)
// on radius R (metres): L = μ0·π·R²·N² / Comp · K(2R / Comp), μ0 = 4π·10⁻⁷ H/m.
double indutanciaLaminaCorrente(double N, double R, double Comp);

}  // namespace nuvelta
