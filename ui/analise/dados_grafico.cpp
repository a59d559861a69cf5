#include "analise/dados_grafico.h"

#include <cmath>

#include "texto_numero.h"

namespace nuvelta::ui {

namespace {

std::string celula(const std::optional<double>& v, char separador) {
    if (!v || !std::isfinite(*v)) return {};
    return textoNumero(*v, separador);
}

}  // namespace

std::string tabelaCsv(const std::vector<PontoGrafico>& pontos, char separador) {
    const char d = separador == ',' ? ';' : ',';
    bool medida = false;
    for (const PontoGrafico& p : pontos) medida = medida || p.reactanciaMedida_ohm || p.Q_medido;
    std::string t = std::string("frequencia_Hz") + d + "reactancia_ohm" + d + "Q" + d + "Q_aparente";
    if (medida) t += std::string(1, d) + "reactancia_medida_ohm" + d + "Q_medido";
    t += "\r\n";
    for (const PontoGrafico& p : pontos) {
        t += celula(p.frequencia_Hz, separador) + d + celula(p.reactancia_ohm, separador) + d +
             celula(p.Q, separador) + d + celula(p.Q_aparente, separador);
        if (medida) t += d + celula(p.reactanciaMedida_ohm, separador) + d + celula(p.Q_medido, separador);
        t += "\r\n";
    }
    return t;
}

}  // namespace nuvelta::ui
