#include "projecto/projecto_aberto.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

#include "analise/analises_abertas.h"
#include "comum/notificador.h"
#include "projecto/modulo_projecto.h"

namespace nuvelta::ui {

namespace {

using Cria = decltype(&nuvelta_cria_janela_projecto);
using Alvo = decltype(&nuvelta_alvo_janela_projecto);

struct Modulo {
    Cria cria = nullptr;
    Alvo alvo = nullptr;
};

// Installed, the library sits beside the analysis window's; in the build
// tree, where the build put it.
QStringList lugaresDoModulo() {
    return {QDir(QCoreApplication::applicationDirPath())
                .absoluteFilePath(QStringLiteral(NUVELTA_MODULO_PROJECTO_INSTALADO)),
            QStringLiteral(NUVELTA_MODULO_PROJECTO_CONSTRUCAO)};
}

// The library's two functions, loaded once; empty (and `erro`) when they cannot be.
Modulo carregaModulo(QString& erro) {
    static Modulo m;
    if (m.cria) return m;
    for (const QString& caminho : lugaresDoModulo()) {
        if (!QFileInfo::exists(caminho)) continue;
        QLibrary modulo(caminho);
        m.cria = reinterpret_cast<Cria>(modulo.resolve("nuvelta_cria_janela_projecto"));
        m.alvo = reinterpret_cast<Alvo>(modulo.resolve("nuvelta_alvo_janela_projecto"));
        if (m.cria && m.alvo) return m;  // the library stays loaded until the program ends
        m = {};
        erro = modulo.errorString();
    }
    if (erro.isEmpty()) erro = QStringLiteral("a biblioteca da janela de projecto não foi encontrada");
    return {};
}

}  // namespace

ProjectoAberto::~ProjectoAberto() { delete janela_.data(); }

void ProjectoAberto::abre(char separador, const nuvelta::Grandezas* relatorio, std::optional<double> f) {
    QString erro;
    const Modulo m = carregaModulo(erro);
    if (!m.cria) {
        notificador_.aviso({("Não foi possível abrir o projecto da bobina: " + erro).toStdString(),
                            nuvelta::kTituloAtencao});
        return;
    }
    if (!janela_) {
        separador_ = separador;
        janela_ = m.cria(*this, separador);
    }
    if (relatorio) m.alvo(janela_, *relatorio, f.value_or(0));
    if (janela_->isMinimized()) janela_->showNormal();
    else janela_->show();
    janela_->raise();
    janela_->activateWindow();
}

void ProjectoAberto::aviso(const nuvelta::Aviso& a) { notificador_.aviso(a); }

void ProjectoAberto::verAnalise(const BobinaRelatorio& bobina, double frequencia_Hz, double cobre_m) {
    analises_.abre(bobina, separador_, frequencia_Hz, cobre_m);
}

void ProjectoAberto::usaNoNuvelta(const QString& Modo, const nuvelta::TextosCampos& entradas) {
    if (usa_) usa_(Modo, entradas);
}

}  // namespace nuvelta::ui
