#pragma once
// Number text: how a number is written wherever it joins a text.

#include <string>

namespace nuvelta {

// Shortest decimal form with at most 15 significant digits, `separador` as
// the decimal separator, no grouping and never an exponent.
std::string textoNumero(double valor, char separador);

// The fixed "0.0" pattern: exactly one decimal, at least one integer digit.
std::string textoUmaDecimal(double valor, char separador);

}  // namespace nuvelta
