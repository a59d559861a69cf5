// Nuvelta: opens the coil calculator's window.

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "aplicacao.h"
#include "principal/form1.h"
#include "principal/verificacao_instalacao.h"
#include "linha_comandos.h"
#include "comum/notificador.h"
#include "traducao.h"

namespace {

bool definida(const char* nome) {
    const char* valor = std::getenv(nome);
    return valor && *valor;
}

// On X11 and Wayland desktops a window needs a display to open on; without
// one Qt would abort, so say it plainly instead.
bool semEcra() {
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    const char* plataforma = std::getenv("QT_QPA_PLATFORM");
    const bool desktop = !plataforma || !*plataforma || std::string_view(plataforma) == "xcb" ||
                         std::string_view(plataforma).rfind("wayland", 0) == 0;
    return desktop && !definida("DISPLAY") && !definida("WAYLAND_DISPLAY");
#else
    return false;
#endif
}

}  // namespace

int main(int argc, char* argv[]) {
    if (const std::optional<int> estado = nuvelta::respondeLinhaDeComandos(argc, argv)) {
        return *estado;
    }
    if (semEcra()) {
        std::fputs("Nuvelta: não foi possível abrir o ecrã (nenhum DISPLAY ou WAYLAND_DISPLAY "
                   "definido). Inicie o programa numa sessão gráfica.\n",
                   stderr);
        return 1;
    }

    QApplication app(argc, argv);
    nuvelta::instalaTraducaoQt(app);
    if (const std::optional<int> estado = nuvelta::recusaArgumentos(QCoreApplication::arguments())) {
        return *estado;
    }
    if (nuvelta::pedeVerificacao(QCoreApplication::arguments())) {
        nuvelta::ui::NotificadorTexto notificador(stdout);
        const std::unique_ptr<nuvelta::ui::Form1> janela = nuvelta::ui::abreNuvelta(app, notificador);
        return nuvelta::ui::verificaInstalacao(*janela, notificador, stdout);
    }
    nuvelta::ui::NotificadorQt notificador;
    const std::unique_ptr<nuvelta::ui::Form1> janela = nuvelta::ui::abreNuvelta(app, notificador);
    return app.exec();
}
