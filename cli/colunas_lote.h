#pragma once
// The result columns of a batch table: their names, and the cells of one row
// from the numbers behind its report. SI units, unrounded, written with up to
// 15 significant digits and never an exponent; an empty cell where the mode's
// report has no such figure.

#include <string>
#include <vector>

#include "grandezas.h"

namespace nuvelta {

// espiras, camadas, espiras_por_camada, L_H, comprimento_m, altura_m, fio_m,
// resistencia_ohm, factor_forma, forma_fora.
const std::vector<std::string>& colunasClassicas();

// Appends one cell per classic column. Without a report, every cell is empty.
void acrescentaCelulasClassicas(const Grandezas* g, char separador,
                                std::vector<std::string>& celulas);

// A number as a cell: the report's number text; empty when it is missing or
// not finite.
std::string celulaNumero(const std::optional<double>& valor, char separador);

}  // namespace nuvelta
