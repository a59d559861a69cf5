#include "perdas/pelicular.h"

#include <algorithm>
#include <cmath>

#include "matematica/bessel_complexo.h"
#include "constantes.h"

namespace nuvelta::analise {

double profundidadePelicular_m(double frequencia_Hz) {
    return std::sqrt(si::kResistividadeCobre / (si::kPi * frequencia_Hz * si::kMu0));
}

double argumentoPelicular(double dFio_m, double frequencia_Hz) {
    return std::sqrt(2.0) * (dFio_m / 2) / profundidadePelicular_m(frequencia_Hz);
}

// With u = x·e^(−jπ/4) and w = (u/2)·J0(u)/J1(u), the wire's internal
// impedance over R_dc is w: its real part is the resistance ratio F and its
// imaginary part ωL_int/R_dc, which is x²/8 at DC. Butterworth's
// G = ¼·Im[u·conj(J1(u)/J0(u))] is, in terms of w, (x²/8)·Im(w)/|w|².
Pelicular pelicular(double x) {
    if (!(x > 0)) return {};
    const Complexo u = x * Complexo(std::sqrt(0.5), -std::sqrt(0.5));
    const Complexo w = meioUJ0SobreJ1(u);
    // Written so that nothing overflows however thick the wire: x/|w| stays
    // near 2√2 and Im(w) near x/(2√2).
    const double xSobreW = x / std::abs(w);
    Pelicular p;
    p.F = w.real();
    p.G = xSobreW * xSobreW / 8 * w.imag();
    p.interna = 8 * (w.imag() / x) / x;
    // A round wire in a transverse field: the reflected dipole over a perfect
    // conductor's is 2·I1(kρ)/(kρ·I0(kρ)) − 1 = 1/W − 1 with kρ = j·u.
    // Its in-phase part pushes the field out: −Re(1/W − 1), of order x⁴ at
    // low frequency (as the proximity loss itself), 1 at high frequency.
    p.reaccao = std::clamp(1.0 - (1.0 / w).real(), 0.0, 1.0);
    return p;
}

}  // namespace nuvelta::analise
