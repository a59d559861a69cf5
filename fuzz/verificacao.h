#pragma once
// One run of the Calculate command on arbitrary bytes, then the coil analysis
// of its report at conditions drawn from the same bytes, with the checks that
// must hold for any input. Shared by the fuzzer and the corpus replay test.
//
// Byte layout: [mode] [construction] [unit] [separator] then the four field
// texts IndNAlt, Dnucleo, Dfio, EspComp separated by NUL bytes.

#include <cstddef>
#include <cstdint>
#include <string>

namespace nuvelta {

// Empty when every check holds; otherwise what broke.
std::string verificaCalcular(const std::uint8_t* dados, std::size_t tamanho);

}  // namespace nuvelta
