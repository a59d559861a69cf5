#pragma once
// The fuzzers' checks. Each takes arbitrary bytes, runs one part of the
// program on what they spell and returns what broke: empty when every check
// holds. The libFuzzer targets (alvo.cpp) and the corpus replay test share
// them, so every seed and every past finding stays a regression test.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "grandezas.h"

namespace nuvelta::fuzz {

using Verificacao = std::string (*)(const std::uint8_t* dados, std::size_t tamanho);

struct Alvo {
    const char* nome;  // fuzz_<nome>, its seeds in fuzz/corpus/<nome>/
    Verificacao verifica;
};

// Every target, in the order scripts/fuzz.sh runs them.
const std::vector<Alvo>& alvos();

// The Calculate command on arbitrary field texts, modes, units and
// separators, without the analysis. Bytes: [mode] [construction] [unit]
// [separator], then the texts IndNAlt, Dnucleo, Dfio, EspComp separated by
// NUL bytes.
std::string verificaCalcular(const std::uint8_t* dados, std::size_t tamanho);

// The analysis of the coil the same bytes describe (as verificaCalcular
// reads them), at a frequency, former and end drawn from them. Coils of more
// than kEspirasAnalise turns, or whose turn-by-turn sum would take more than
// kCustoAnalise mutual inductances, are left to the analysis's own tests and
// benchmarks, so that each input stays fast.
std::string verificaAnalise(const std::uint8_t* dados, std::size_t tamanho);
inline constexpr double kEspirasAnalise = 1000;
inline constexpr double kCustoAnalise = 4096;
bool dentroDosLimites(const Grandezas& bobina);

// A batch table: [options], then the table's bytes as they come. Options:
// bit 0 the decimal comma (';' between columns), bit 1 --analise (only on
// tables whose coils are within the analysis's bounds), bits 2 and 3 the
// unit of rows without one.
std::string verificaLote(const std::uint8_t* dados, std::size_t tamanho);

// The texts nuvelta-calc reads besides the field texts: [reader], then the
// text (UTF-8). Readers: the numbers with a unit (--frequencia), the former
// and end (--formador, --extremo), the unit name, and a whole request (mode,
// four field texts and unit, separated by NUL bytes).
std::string verificaTextos(const std::uint8_t* dados, std::size_t tamanho);

// One design search, kept small (two wires, one core, one pitch, single
// layer, no finer passes, one thread; layers are left out, their exact sums
// take milliseconds): every coil handed back fits the fields, reproduces
// through the Calculate command and the analysis, meets the target within
// 0.5 % and every limit; with no coil, the reason is told. Bytes:
// [inductance, 2 bytes] [frequency] [objective and enamel] [wire 1] [wire 2]
// [core] [pitch] [limit flags] [limit values, 1 byte each, in the order of
// the flags]; missing bytes read as 0.
std::string verificaProjecto(const std::uint8_t* dados, std::size_t tamanho);

// A measurement file (Touchstone): [ports and connection: ports = byte % 3
// (0 from the first data line), connection = byte / 3 % 3], then the file's
// bytes as they come.
std::string verificaTouchstone(const std::uint8_t* dados, std::size_t tamanho);

}  // namespace nuvelta::fuzz
