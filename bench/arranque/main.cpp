// Our side of the start-up comparison: the main window, built and shown by
// the same code as the program's main(), ending at its first completed paint.

#include <QApplication>

#include "aplicacao.h"
#include "form1.h"
#include "notificador.h"
#include "primeira_pintura.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    nuvelta::bench::SaidaNaPrimeiraPintura saida;
    nuvelta::ui::configuraAplicacao(app);

    nuvelta::ui::NotificadorQt notificador;
    nuvelta::ui::Form1 janela(notificador);
    janela.carrega();
    return app.exec();
}
