#include <QCoreApplication>
#include <cstdio>

#include "ferramenta.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const nuvelta::SaidaFerramenta s = nuvelta::executaFerramenta(QCoreApplication::arguments());
    std::fwrite(s.erros.data(), 1, s.erros.size(), stderr);
    std::fwrite(s.saida.data(), 1, s.saida.size(), stdout);
    return s.codigo;
}
