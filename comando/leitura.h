#pragma once
// Reading the entry fields' texts: the classes the Calculate command tests
// for, and the number a text stands for.

#include <string>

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

}  // namespace nuvelta
