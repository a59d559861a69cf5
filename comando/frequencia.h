#pragma once
// A frequency as people type it, in nuvelta-calc's --frequencia, a batch
// table's frequencia cell and the analysis window's field alike: a number
// with the point or the comma as its decimal separator, then, if wanted, its
// unit, with or without a space: "7.1M", "7,1 MHz", "455k", "1.5GHz", "100 Hz".
// One reader for all of them, so that they take and refuse the same texts.

#include <optional>
#include <string>
#include <string_view>

namespace nuvelta {

// The frequencies the analysis (and the design search) take.
inline constexpr double kFrequenciaMinima_Hz = 1;
inline constexpr double kFrequenciaMaxima_Hz = 100e9;

enum class ErroFrequencia {
    Nenhum,
    Vazia,     // nothing but blanks
    Forma,     // not a number followed by a unit
    Expoente,  // "1e3": a number with an exponent
    Mili,      // "7.1m": m would be milli
    Unidade,   // a number, then a unit that is not Hz, kHz, MHz, GHz (or k, K, M, G, g)
    Zero,
    Negativa,
    Alta,      // above kFrequenciaMaxima_Hz
    Baixa,     // below kFrequenciaMinima_Hz
};

struct LeituraFrequencia {
    std::optional<double> hertz;  // empty when the text is refused
    ErroFrequencia erro = ErroFrequencia::Nenhum;
    bool comUnidade = false;      // the text names its unit (then `semUnidade_Hz` was not used)
    std::string unidade;          // the unit as typed ("MHz", "k"; the unknown one with Unidade)
};

// Reads `texto` (UTF-8; blanks around it ignored). A number without a unit is
// in units of `semUnidade_Hz` hertz (1: hertz, as the command line reads it;
// 1e6: the window's MHz). The multipliers: k or K, M, G or g, each optionally
// followed by "Hz"; "Hz" alone. Digits are read by <charconv>, never through
// a locale.
LeituraFrequencia leFrequencia(std::string_view texto, double semUnidade_Hz = 1);

// Why `texto` was refused, in Portuguese, without a final full stop:
// "a frequência não pode ser zero", "unidade desconhecida: \"Mhz\" (...)".
std::string motivoFrequencia(const LeituraFrequencia& leitura, std::string_view texto);

}  // namespace nuvelta
