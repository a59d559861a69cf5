#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <unistd.h>

#include "ferramenta.h"
#include "fluxos_padrao.h"
#include "traducao.h"

int main(int argc, char* argv[]) {
    nuvelta::preparaFluxosPadrao();
    QCoreApplication app(argc, argv);
    nuvelta::instalaTraducaoQt(app);
    nuvelta::FluxosFerramenta fluxos;
    fluxos.entrada = &std::cin;
    fluxos.saida = &std::cout;
    // A batch's progress line is for a person watching, not for a log file.
    if (isatty(STDERR_FILENO)) fluxos.progresso = &std::cerr;
    const nuvelta::SaidaFerramenta s =
        nuvelta::executaFerramenta(QCoreApplication::arguments(), fluxos);
    std::cout.flush();
    nuvelta::escreveFluxo(stderr, s.erros);
    nuvelta::escreveFluxo(stdout, s.saida);
    return s.codigo;
}
