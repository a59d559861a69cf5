#include "fluxos_padrao.h"

#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace nuvelta {

namespace {

// The console's code pages as the program found them, put back as it ends:
// cmd.exe and the programs run after this one in the same console keep the
// user's own (a legacy one such as 850 too).
UINT paginaSaidaOriginal = 0;
UINT paginaEntradaOriginal = 0;

void reporPaginas() {
    if (paginaSaidaOriginal != 0) SetConsoleOutputCP(paginaSaidaOriginal);
    if (paginaEntradaOriginal != 0) SetConsoleCP(paginaEntradaOriginal);
}

}  // namespace

void preparaFluxosPadrao() {
    // Binary mode: no LF -> CR LF on output, no CR LF -> LF (nor Ctrl+Z as
    // the end) on input.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // The text is UTF-8. A console window is told so while the program runs,
    // whatever code page it had (µ, ± and ã come out right under 850 or 1252
    // as under 65001), and gets its own back at the end. A pipe or a file is
    // not a console and takes the UTF-8 bytes as they are.
    paginaSaidaOriginal = GetConsoleOutputCP();
    paginaEntradaOriginal = GetConsoleCP();
    if (paginaSaidaOriginal == 0 && paginaEntradaOriginal == 0) return;  // no console
    SetConsoleOutputCP(CP_UTF8);
    SetConsoleCP(CP_UTF8);
    std::atexit(reporPaginas);
}

}  // namespace nuvelta
