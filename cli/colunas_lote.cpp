#include "colunas_lote.h"

#include <cmath>

#include "texto_numero.h"

namespace nuvelta {

const std::vector<std::string>& colunasClassicas() {
    static const std::vector<std::string> nomes{
        "espiras", "camadas", "espiras_por_camada", "L_H", "comprimento_m",
        "altura_m", "fio_m", "resistencia_ohm", "factor_forma", "forma_fora"};
    return nomes;
}

std::string celulaNumero(const std::optional<double>& valor, char separador) {
    if (!valor || !std::isfinite(*valor)) return {};
    return textoNumero(*valor, separador);
}

void acrescentaCelulasClassicas(const Grandezas* g, char separador,
                                std::vector<std::string>& celulas) {
    if (!g) {
        celulas.resize(celulas.size() + colunasClassicas().size());
        return;
    }
    std::optional<double> camadas;
    if (g->camadasCompletas) camadas = camadasTotais(*g);
    // The winding's length along the axis: a multi-layer coil's is its width.
    const std::optional<double> comprimento = g->variasCamadas ? g->largura_m : g->comprimento_m;
    // In or out of range only where the report states a form factor.
    std::string formaFora;
    if (g->factorForma) formaFora = g->formaFora ? "1" : "0";

    celulas.push_back(celulaNumero(g->espiras, separador));
    celulas.push_back(celulaNumero(camadas, separador));
    celulas.push_back(celulaNumero(g->espirasPorCamada, separador));
    celulas.push_back(celulaNumero(g->indutancia_H, separador));
    celulas.push_back(celulaNumero(comprimento, separador));
    celulas.push_back(celulaNumero(g->altura_m, separador));
    celulas.push_back(celulaNumero(g->fio_m, separador));
    celulas.push_back(celulaNumero(g->resistencia_ohm, separador));
    celulas.push_back(celulaNumero(g->factorForma, separador));
    celulas.push_back(std::move(formaFora));
}

}  // namespace nuvelta
