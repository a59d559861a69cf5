#include "fluxos_padrao.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <iostream>
#include <streambuf>
#include <string>

namespace nuvelta {

namespace {

// The console behind a standard stream, or nullptr when it is a pipe or a
// file.
HANDLE consolaDe(std::FILE* fluxo) {
    const auto h = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(fluxo)));
    DWORD modo = 0;
    return h != INVALID_HANDLE_VALUE && GetConsoleMode(h, &modo) ? h : nullptr;
}

// UTF-8 to the console as UTF-16, which it shows whatever its code page. The
// C library writes an unbuffered console a byte or two at a time, and a
// console on a legacy code page (or one that decodes each write alone)
// would show each byte of a letter such as "ã" as a letter of its own.
void escreveConsola(HANDLE consola, std::string_view texto) {
    if (texto.empty()) return;
    const int n = MultiByteToWideChar(CP_UTF8, 0, texto.data(), static_cast<int>(texto.size()), nullptr, 0);
    std::wstring largo(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, texto.data(), static_cast<int>(texto.size()), largo.data(), n);
    DWORD escritos = 0;
    WriteConsoleW(consola, largo.data(), static_cast<DWORD>(largo.size()), &escritos, nullptr);
}

// std::cout and std::cerr on a console: whole UTF-8 sequences go out as they
// come; a sequence cut between two writes waits for its end.
class BufferConsola : public std::streambuf {
public:
    explicit BufferConsola(HANDLE consola) : consola_(consola) {}

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
        const char ch = traits_type::to_char_type(c);
        xsputn(&ch, 1);
        return c;
    }
    std::streamsize xsputn(const char* s, std::streamsize n) override {
        pendente_.append(s, static_cast<std::size_t>(n));
        const std::size_t inteiro = prefixoUtf8Inteiro(pendente_);
        escreveConsola(consola_, std::string_view(pendente_).substr(0, inteiro));
        pendente_.erase(0, inteiro);
        return n;
    }
    int sync() override { return 0; }

private:
    HANDLE consola_;
    std::string pendente_;
};

}  // namespace

void preparaFluxosPadrao() {
    // Binary mode: no LF -> CR LF on output, no CR LF -> LF (nor Ctrl+Z as
    // the end) on input.
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    // The console's code page is not touched: the text reaches a console as
    // Unicode, and a pipe or a file as UTF-8.
    static BufferConsola* saida = nullptr;
    static BufferConsola* erros = nullptr;
    if (HANDLE h = consolaDe(stdout)) std::cout.rdbuf(saida = new BufferConsola(h));
    if (HANDLE h = consolaDe(stderr)) std::cerr.rdbuf(erros = new BufferConsola(h));
}

void escreveFluxo(std::FILE* fluxo, std::string_view texto) {
    if (HANDLE consola = consolaDe(fluxo)) {
        std::fflush(fluxo);
        escreveConsola(consola, texto);
    } else {
        std::fwrite(texto.data(), 1, texto.size(), fluxo);
    }
}

}  // namespace nuvelta
