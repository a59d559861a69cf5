#include <QCoreApplication>
#include <cstdio>

#include "ferramenta.h"
#include "traducao.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    nuvelta::instalaTraducaoQt(app);
    const nuvelta::SaidaFerramenta s = nuvelta::executaFerramenta(QCoreApplication::arguments());
    std::fwrite(s.erros.data(), 1, s.erros.size(), stderr);
    std::fwrite(s.saida.data(), 1, s.saida.size(), stdout);
    return s.codigo;
}
