#include "analise/analises_abertas.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QLibrary>
#include <QScreen>
#include <algorithm>

#include "analise/modulo_analise.h"
#include "comum/lugar_janela.h"
#include "comum/moldura_janela.h"
#include "comum/notificador.h"
#include "comum/tamanho_janela.h"

namespace nuvelta::ui {

namespace {

using Cria = decltype(&nuvelta_cria_janela_analise);

// Installed, the library sits in a folder of its own beside the programs'
// libraries; in the build tree, where the build put it.
QStringList lugaresDoModulo() {
    return {QDir(QCoreApplication::applicationDirPath())
                .absoluteFilePath(QStringLiteral(NUVELTA_MODULO_ANALISE_INSTALADO)),
            QStringLiteral(NUVELTA_MODULO_ANALISE_CONSTRUCAO)};
}

// The library's factory, loaded once; nullptr (and `erro`) when it cannot be.
Cria carregaModulo(QString& erro) {
    static Cria cria = nullptr;
    if (cria) return cria;
    for (const QString& caminho : lugaresDoModulo()) {
        if (!QFileInfo::exists(caminho)) continue;
        QLibrary modulo(caminho);
        cria = reinterpret_cast<Cria>(modulo.resolve("nuvelta_cria_janela_analise"));
        if (cria) return cria;  // the library stays loaded until the program ends
        erro = modulo.errorString();
    }
    if (erro.isEmpty()) erro = QStringLiteral("a biblioteca da janela de análise não foi encontrada");
    return nullptr;
}

// Keeps an analysis window where it was put, frame included, through the
// window manager's answers (comum/tamanho_janela.h); it goes with the window.
class LugarDaJanela : public QObject {
public:
    explicit LugarDaJanela(QWidget* janela) : QObject(janela), tamanho_(janela) {
        janela->installEventFilter(this);
    }
    TamanhoJanela& tamanho() { return tamanho_; }

    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Move || e->type() == QEvent::Resize) tamanho_.verifica();
        return false;
    }

private:
    TamanhoJanela tamanho_;
};

}  // namespace

AnalisesAbertas::~AnalisesAbertas() {
    for (auto& [numero, janela] : janelas_) delete janela.data();
}

void AnalisesAbertas::abre(const BobinaRelatorio& bobina, char separador, double frequencia_Hz,
                           std::optional<double> cobre_m) {
    QPointer<QWidget>& janela = janelas_[bobina.numero];
    if (!janela) {
        QString erro;
        const Cria cria = carregaModulo(erro);
        if (!cria) {
            janelas_.erase(bobina.numero);
            notificador_.aviso({("Não foi possível abrir a análise da bobina: " + erro).toStdString(),
                                nuvelta::kTituloAtencao});
            return;
        }
        OpcoesJanelaAnalise opcoes;
        opcoes.frequencia_Hz = frequencia_Hz;
        opcoes.cobre_m = cobre_m;
        opcoes.procurar = [this](const nuvelta::Grandezas& g, double f) {
            if (procurar_) procurar_(g, f);
        };
        janela = cria(bobina, separador, opcoes);
        janela->show();
        coloca(janela);
    } else if (janela->isMinimized()) {
        janela->showNormal();
    }
    janela->raise();
    janela->activateWindow();
}

void AnalisesAbertas::coloca(QWidget* janela) const {
    if (!principal_) return;
    // Until the window has a frame of its own, it is placed as if it had one
    // like the main window's; a frame's height down and to the right for each
    // analysis already open.
    const QMargins m = margensMoldura(principal_);
    const QRect principal = principal_->geometry().marginsAdded(m);
    const QRect disponivel = principal_->screen()->availableGeometry();
    const int ordem = (abertas() - 1) % 8;
    const int passo = std::max(m.top(), 24);
    const QRect lugar = lugarEmCascata(principal, janela->size().grownBy(m), disponivel, ordem, passo);
    (new LugarDaJanela(janela))->tamanho().colocaComMoldura(lugar, m);
}

QWidget* AnalisesAbertas::janela(std::uint64_t numero) const {
    const auto i = janelas_.find(numero);
    return i == janelas_.end() ? nullptr : i->second.data();
}

int AnalisesAbertas::abertas() const {
    int n = 0;
    for (const auto& [numero, janela] : janelas_) n += janela ? 1 : 0;
    return n;
}

}  // namespace nuvelta::ui
