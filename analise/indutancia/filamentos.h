#pragma once
// Turns as circular filaments: Maxwell's mutual inductance of two coaxial
// circles and the own inductance of one ring of round wire. SI units.

namespace nuvelta::analise {

// Mutual inductance in henries of two coaxial circles of radii r1, r2 (> 0)
// whose planes are z apart (Maxwell):
//   M = μ0 √(r1 r2) [(2/k − k) K − (2/k) E],  k² = 4 r1 r2 / ((r1 + r2)² + z²),
// written as M = μ0 √(r1 r2) (2/k) K Σ_{n≥1} 2^{n−1} c_n², a sum of positive
// terms: no cancellation however close (k → 1) or far apart (k → 0) the
// circles are. k' comes from ((r1 − r2)² + z²) / ((r1 + r2)² + z²) directly.
// Good to a few units in the last place of long double; the circles must not
// coincide (infinite).
long double mutuaCirculos(long double r1, long double r2, long double z);

// Own inductance in henries of one ring of radius a (to the wire's centre)
// made of round wire of radius rho (< a, or equal for a wire wound on nothing):
//   μ0 a [(1 + ρ²/(8a²)) ln(8a/ρ) − 7/4 + ρ²/(24a²)]   current spread evenly
//                                                       over the section,
//   with −2 in place of −7/4 for the current on the wire's surface (RF).
// The ρ²/a² terms make it good to order (ρ/a)⁴ ln(a/ρ).
long double indutanciaAnel(long double a, long double rho, bool rf);

}  // namespace nuvelta::analise
