#pragma once
// The start of a batch table, read before its rows: a UTF-8 byte-order mark,
// the "sep=;" line that Excel writes to name its column delimiter, and the
// header line, from which the delimiter is found when nothing names it
// (spreadsheets in Portugal write semicolons, scripts commas).

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nuvelta {

struct InicioTabela {
    bool completo = false;          // the header line has been read whole (or the input ended)
    std::size_t antesDosRegistos = 0;  // bytes before what goes to the CSV reader: the
                                       // byte-order mark and the sep= line
    std::optional<char> declarado;  // the character of a "sep=" first line
    std::string cabecalho;          // the first line that is not blank, without its line end
};

// Reads the start of `texto`, the table's first bytes. Not complete while the
// header line may still go on, unless `fimDaEntrada`.
InicioTabela leInicioTabela(std::string_view texto, bool fimDaEntrada);

// A column's name as names are compared (UTF-8 in and out): without the
// blanks around it, case folded, without accents ("Frequência " is
// "frequencia").
std::string nomeNormal(std::string_view nome);

// The header line split at `delimitador` (quotes dropped), each name as
// nomeNormal() gives it.
std::vector<std::string> nomesDoCabecalho(std::string_view cabecalho, char delimitador);

// How many of `procurados` the header names when split at `delimitador`.
int nomesEncontrados(std::string_view cabecalho, char delimitador,
                     const std::vector<std::string>& procurados);

// The delimiter of a header, ',' or ';': the one that splits it into more of
// the column names sought (',' when neither does better).
char delimitadorDoCabecalho(std::string_view cabecalho, const std::vector<std::string>& procurados);

}  // namespace nuvelta
