#include "principal/verificacao_instalacao.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <string>

#include "principal/form1.h"
#include "principal/painel_resultados.h"

namespace nuvelta::ui {

namespace {

void escreve(std::FILE* saida, const QString& texto) {
    const QByteArray b = texto.toUtf8() + '\n';
    std::fwrite(b.constData(), 1, static_cast<std::size_t>(b.size()), saida);
    std::fflush(saida);
}

// Lets the windows open and paint, for up to `ms` or until `pronto` holds.
template <typename Condicao>
bool espera(Condicao pronto, int ms = 10000) {
    QElapsedTimer relogio;
    relogio.start();
    while (!pronto() && relogio.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 50);
    return pronto();
}

// The pane that shows the newest report: the one offering its analysis.
PainelResultados* painelComRelatorio(const ControlosForm1& c) {
    for (PainelResultados* p : {c.Resulta1, c.Resulta2, c.Resulta3})
        if (p->bobina()) return p;
    return nullptr;
}

}  // namespace

void NotificadorTexto::aviso(const nuvelta::Aviso& aviso) {
    ++avisos_;
    escreve(saida_, QStringLiteral("Aviso: ") + QString::fromStdString(aviso.texto).trimmed());
}

void NotificadorTexto::beep() { escreve(saida_, QStringLiteral("(sinal sonoro)")); }

int verificaInstalacao(Form1& janela, const NotificadorTexto& notificador, std::FILE* saida) {
    bool ok = true;
    auto falha = [&](const QString& texto) {
        escreve(saida, QStringLiteral("FALHOU: ") + texto);
        ok = false;
    };
    espera([&] { return janela.isVisible(); });

    // The coil typed as a user types it, and Calcular pressed.
    janela.usaEntradas(QStringLiteral("N1camada"), {"10", "10", "1", "0"});
    janela.controlos().Command1->click();
    PainelResultados* painel = nullptr;
    espera([&] { return (painel = painelComRelatorio(janela.controlos())) != nullptr; });
    if (!painel) {
        falha(QStringLiteral("Calcular não mostrou nenhum relatório"));
        return 1;
    }
    escreve(saida, QStringLiteral("Relatório:"));
    escreve(saida, painel->textoVisivel().trimmed());

    // The analysis window, from its library.
    painel->accaoAnalise()->trigger();
    const std::uint64_t numero = painel->bobina()->numero;
    if (espera([&] {
            const QWidget* w = janela.analises().janela(numero);
            return w && w->isVisible();
        }))
        escreve(saida, QStringLiteral("Janela de análise: ") + janela.analises().janela(numero)->windowTitle());
    else
        falha(QStringLiteral("a janela de análise não abriu"));

    // The design window, from its library, as Ctrl+Shift+P opens it.
    janela.abreProjecto();
    if (espera([&] {
            const QWidget* w = janela.projecto().janela();
            return w && w->isVisible();
        }))
        escreve(saida, QStringLiteral("Janela de projecto: ") + janela.projecto().janela()->windowTitle());
    else
        falha(QStringLiteral("a janela de projecto não abriu"));

    if (notificador.avisos() > 0) falha(QStringLiteral("houve avisos"));
    escreve(saida, ok ? QStringLiteral("Verificação: tudo funciona.")
                      : QStringLiteral("Verificação: falhou."));
    return ok ? 0 : 1;
}

}  // namespace nuvelta::ui
