#pragma once
// Display texts with a scaled unit: inductance, length and resistance.

#include <string>

namespace nuvelta {

inline constexpr const char* kMicroHenry = " \u00B5H";

// Henries to e.g. "3.35 µH"; the millihenry case always shows one decimal.
std::string preparaL(double L, char separador);

// Metres to e.g. "9.2 cm"; exactly 0 gives "0" with no unit.
std::string preparametros(double yy, char separador);

// Ohms to e.g. "68.8 miliOhms"; exactly 0 gives "0 Ohms".
std::string preparaohms(double zz, char separador);

}  // namespace nuvelta
