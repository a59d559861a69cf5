#pragma once
// What a winding loses by radiating: its radiation resistance while it is
// small against the wavelength, a magnetic dipole (the turns' area) and an
// electric one (the current's travel along the axis), with a uniform current
// (Kraus, "Antennas", 2nd ed. 1988: the small loop and the helix in its
// normal mode; Balanis, "Antenna Theory", 3rd ed. 2005, the small loop):
//
//   R_rad = 320π⁴·(Σ A / λ²)² + 80π²·(ℓ / λ)²   Ω   (η0 = 120π Ω)
//
// Σ A the turns' areas added up (N·πa² for one layer), ℓ the axial length
// the current travels from one end to the other: the winding's length for
// one layer; for layers wound back and forth, the odd layer's (the others'
// axial currents cancel in pairs). For an 11 mm loop of 1 mm wire at 1 GHz
// the magnetic term is 34.9 mΩ, against 90 mΩ of copper.

#include "geometria.h"

namespace nuvelta::analise {

// The magnetic and electric dipoles' moments per ampere of a winding.
struct DipolosEnrolamento {
    double area_m2 = 0;         // Σ A
    double comprimento_m = 0;   // ℓ
};
DipolosEnrolamento dipolosEnrolamento(const Geometria& g);

// R_rad at the frequency.
double resistenciaRadiacao(const DipolosEnrolamento& d, double frequencia_Hz);

// The wire's length over the wavelength in free space.
double fioSobreOnda(double fio_m, double frequencia_Hz);

}  // namespace nuvelta::analise
