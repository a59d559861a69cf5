#pragma once
// The mathematical and physical constants of every layer: the one place they
// are written. SI units.

namespace nuvelta {

// π as the classic formulas (L1camada, N1camada, LVcamadas, NVcamadas) have
// always written it, to 15 digits: their printed figures are made with it.
inline constexpr double PI = 3.14159265358979;
inline constexpr double kMu0Classico = 4e-7 * PI;        // H/m, μ0 with that π
inline constexpr double kResistividadeClassica = 0.017;  // Ω·mm²/m, copper as they take it

namespace si {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr long double kPiLongo = 3.141592653589793238462643383279502884L;
inline constexpr double kMu0 = 4e-7 * kPi;                  // H/m
inline constexpr long double kMu0Longo = 4e-7L * kPiLongo;  // H/m
inline constexpr double kEpsilon0 = 8.8541878128e-12;       // F/m
inline constexpr double kVelocidadeLuz = 299792458.0;       // m/s
inline constexpr double kResistividadeCobre = 1.7241e-8;    // Ω·m, annealed copper at 20 °C (IACS)

}  // namespace si

// The same constants as the analysis's code and what is built on it name
// them (analise::si::kPi): one set, two spellings.
namespace analise {
namespace si = ::nuvelta::si;
}  // namespace analise

}  // namespace nuvelta
