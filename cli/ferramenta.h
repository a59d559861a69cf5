#pragma once
// nuvelta-calc: the Calculate command from the command line, for scripting
// and batch design. The four texts go through the same tests, reading and
// calculation as the window's "Calcular".

#include <QStringList>
#include <iosfwd>
#include <string>

namespace nuvelta {

struct SaidaFerramenta {
    int codigo = 0;       // 0 report, 1 stopped with a notice, 2 usage error
    std::string saida;    // standard output
    std::string erros;    // standard error
};

// Where a batch (--lote) reads and streams: standard input for "--lote -",
// standard output for its rows, and a terminal's standard error for its
// progress line. Left empty, a batch reads std::cin and its rows are collected
// in SaidaFerramenta::saida, without progress.
struct FluxosFerramenta {
    std::istream* entrada = nullptr;
    std::ostream* saida = nullptr;
    std::ostream* progresso = nullptr;
};

// `argumentos` as QCoreApplication::arguments() gives them (program name first).
SaidaFerramenta executaFerramenta(const QStringList& argumentos,
                                  const FluxosFerramenta& fluxos = {});

}  // namespace nuvelta
