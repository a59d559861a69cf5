#pragma once
// Reading the entry fields' texts: the classes the Calculate command tests
// for, and the number a text stands for.

#include <optional>
#include <string>
#include <string_view>

namespace nuvelta {

// Replaces the first comma (from the left) by a point; later commas stay.
void pontovirg(std::string& NUM);

// The empty text, "." or "," (a lone separator counts as empty).
bool textoVazio(const std::string& texto);

// Exactly "0" (00, 0.0 or .0 are not the zero text).
bool textoZero(const std::string& texto);

// The value of a field: pontovirg on a copy, then the leading number with the
// point as decimal point; 0 when no digit comes first.
double valorCampo(const std::string& texto);

// A decimal number typed whole, with "." or "," as its decimal point
// ("12", "0,5", ".5", "5."): digits and at most one separator, no sign, no
// exponent, no blanks; empty for any other text or a value too large for a
// double. Never through the locale: the tool's options and the design
// window's fields read their numbers here.
std::optional<double> leDecimal(std::string_view texto);

}  // namespace nuvelta
