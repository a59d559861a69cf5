#include "pedido.h"

#include <string_view>

#include "validacao_campos.h"

namespace nuvelta {

int indiceUnidade(const QString& u) {
    if (u == QLatin1String("H")) return 0;
    if (u == QLatin1String("mH")) return 1;
    if (u == QLatin1String("uH") || u == QStringLiteral("\u00B5H") || u == QStringLiteral("\u03BCH"))
        return 2;
    if (u == QLatin1String("nH")) return 3;
    return -1;
}

const char* modoConhecido(const QString& modo) {
    // A mode's name in any case ("n1camada", "N1CAMADA").
    for (const char* conhecido : {kModoN1camada, kModoL1camada, kModoNVcamadas, kModoLVcamadas}) {
        if (modo.compare(QLatin1String(conhecido), Qt::CaseInsensitive) == 0) return conhecido;
    }
    return nullptr;
}

PedidoMontado montaPedido(const QString& modo, const QStringList& textos, const QString& unidade) {
    PedidoMontado m;
    PedidoCalcular pedido;
    const char* nome = modoConhecido(modo);
    if (!nome) {
        m.erro = QStringLiteral("modo desconhecido: ") + modo;
        return m;
    }
    const std::string_view escolhido = nome;
    pedido.Camadas = escolhido == kModoN1camada || escolhido == kModoL1camada ? kCamadasUma : kCamadasVarias;
    m.camposRecusados = camposRecusados(textos);
    if (!m.camposRecusados.isEmpty()) {
        m.erro = m.camposRecusados.join(QStringLiteral(" | "));
        return m;
    }
    pedido.Modo = nome;
    pedido.campos = {textos.value(0).toStdString(), textos.value(1).toStdString(),
                     textos.value(2).toStdString(), textos.value(3).toStdString()};
    pedido.unidade = indiceUnidade(unidade);
    if (pedido.unidade < 0) {
        m.erro = QStringLiteral("unidade desconhecida: ") + unidade;
        return m;
    }
    m.pedido = std::move(pedido);
    return m;
}

}  // namespace nuvelta
