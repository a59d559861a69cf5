#include "validacao.h"

#include "frequencia.h"

namespace nuvelta::projecto {

bool indutanciaNaGama(double L) { return L >= kIndutanciaMinima_H && L <= kIndutanciaMaxima_H; }

bool cobreNaGama(double mm) { return mm >= kCobreMinimo_mm && mm <= kCobreMaximo_mm; }

std::optional<FalhaPedido> valida(const Pedido& p) {
    if (!indutanciaNaGama(p.indutancia_H)) return FalhaPedido{CampoPedido::Indutancia, MotivoPedido::ForaDaGama, p.indutancia_H};
    const double f = p.condicoes.frequencia_Hz;
    if (!(f >= kFrequenciaMinima_Hz && f <= kFrequenciaMaxima_Hz))
        return FalhaPedido{CampoPedido::Frequencia, MotivoPedido::ForaDaGama, f};
    if (p.objectivo == Objectivo::Volume && !p.limites.qMinimo)
        return FalhaPedido{CampoPedido::QMinimo, MotivoPedido::VolumeSemQMinimo, 0};
    return std::nullopt;
}

}  // namespace nuvelta::projecto
