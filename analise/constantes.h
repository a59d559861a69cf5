#pragma once
// Physical constants of the coil analysis, SI units.

namespace nuvelta::analise::si {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kMu0 = 4e-7 * kPi;               // H/m
inline constexpr double kEpsilon0 = 8.8541878128e-12;    // F/m
inline constexpr double kVelocidadeLuz = 299792458.0;    // m/s
inline constexpr double kResistividadeCobre = 1.7241e-8;  // Ω·m, annealed copper at 20 °C (IACS)

}  // namespace nuvelta::analise::si
