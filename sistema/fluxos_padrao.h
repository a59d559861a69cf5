#pragma once
// The standard streams as the programs use them: the bytes written are the
// bytes that come out. Reports and tables are UTF-8 with the line ends the
// program writes itself (LF for the report, CR LF for a CSV table).

#include <cstddef>
#include <cstdio>
#include <string_view>

namespace nuvelta {

// Called once, first thing in main(). Where the C library translates line
// ends on the standard streams (Windows' text mode), it is switched off, so a
// table's CR LF does not become CR CR LF and a table read from standard input
// comes in as written. Where standard output or error is a Windows console,
// std::cout and std::cerr write to it as Unicode (below). Elsewhere there is
// nothing to do.
void preparaFluxosPadrao();

// Writes UTF-8 text to standard output or error: to a Windows console as
// Unicode (WriteConsoleW), whatever its code page — µ, ± and ã read right
// under 850 or 1252 as under 65001, and the console's code page is left as
// the user had it; to a pipe or a file, and everywhere else, as the bytes
// they are.
void escreveFluxo(std::FILE* fluxo, std::string_view texto);

// How many bytes from the start of `texto` end on a whole UTF-8 sequence:
// the text less a sequence cut short at its end (which the next write
// completes). Bytes that are not UTF-8 count as whole.
std::size_t prefixoUtf8Inteiro(std::string_view texto);

}  // namespace nuvelta
