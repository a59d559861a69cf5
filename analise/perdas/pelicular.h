#pragma once
// The skin effect in a straight round wire, and Butterworth's proximity
// function, from the exact Bessel-function solution for the current density.
//
// x = √2·(d/2)/δ, with δ = √(ρ/(π f μ0)) the skin depth: x < 1 is DC-like,
// x > 5 has the current in a thin surface layer.

namespace nuvelta::analise {

// The skin depth δ = √(ρ/(π f μ0)) of copper at frequency f (Hz), metres.
double profundidadePelicular_m(double frequencia_Hz);

// x for a copper wire of conductor diameter d (metres) at frequency f (Hz).
double argumentoPelicular(double dFio_m, double frequencia_Hz);

struct Pelicular {
    double F = 1;       // R_ac / R_dc of the straight wire
    double G = 0;       // Butterworth's proximity function: x⁴/64 at low x, (√2x − 1)/8 at high x
    double interna = 1; // internal inductance over its DC value: 1 at DC, towards 0 at RF
    // How much of a transverse field the wire's eddy currents push out, as a
    // fraction of a perfect conductor's: −Re(1/W − 1), W = (u/2)·J0(u)/J1(u),
    // the in-phase part of the 2-D dipole a round wire's currents make in a
    // uniform transverse field (of order x⁴ at DC, towards 1 when the skin
    // effect is developed).
    double reaccao = 0;
};

Pelicular pelicular(double x);

}  // namespace nuvelta::analise
