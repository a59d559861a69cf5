#pragma once
// nuvelta-calc: the Calculate command from the command line, for scripting
// and batch design. The four texts go through the same tests, reading and
// calculation as the window's "Calcular".

#include <QStringList>
#include <string>

namespace nuvelta {

struct SaidaFerramenta {
    int codigo = 0;       // 0 report, 1 stopped with a notice, 2 usage error
    std::string saida;    // standard output
    std::string erros;    // standard error
};

// `argumentos` as QCoreApplication::arguments() gives them (program name first).
SaidaFerramenta executaFerramenta(const QStringList& argumentos);

}  // namespace nuvelta
