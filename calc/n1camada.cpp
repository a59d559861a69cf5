// Single-layer coil: the turns for a wanted inductance, found by iterating
// on the turns and the winding length they take.

#include <cmath>

#include "arredonda.h"
#include "bloco_dados.h"
#include "bobinas.h"
#include "constantes.h"
#include "formula_uma_camada.h"
#include "texto_numero.h"
#include "unidades.h"

namespace nuvelta {

Resultado N1camada(double L, double Df, double Dnuc, double Esp, const std::string& IndTexto,
                   const TextosCampos& campos, char separador) {
    Resultado res;

    Df = Df / 1000;
    Dnuc = Dnuc / 1000;
    Esp = Esp / 1000;

    const double R = Dnuc / 2 + Df / 2;
    double Comp = R;
    double anterior = 0;
    double N = 0;
    double mudanca = 0;
    do {
        if (res.passagens == kMaxPassagensN1camada) {
            // The coil the iteration heads for is far too long for its radius:
            // the estimates run away instead of settling.
            res.avisos.push_back(avisoForaDeAlcance());
            return res;
        }
        ++res.passagens;
        const double F = R / Comp;
        const double K = termoForma(F);
        N = std::sqrt(L / ((kMu0Classico * R) * K));
        mudanca = std::fabs(N - anterior);
        Comp = 1.05 * (N * (Df + Esp));
        anterior = N;
        if (!std::isfinite(N) || !std::isfinite(Comp)) {
            res.avisos.push_back(avisoForaDeAlcance());
            return res;
        }
    } while (!(mudanca < 0.2));

    double forma = Comp / (2 * R);
    const double formaCalculada = forma;
    arredonda(forma);
    arredondaN(N);
    if (!(N < kContagemMaxima)) {
        res.avisos.push_back(avisoForaDeAlcance());
        return res;
    }
    const double inteiras = (N == std::floor(N)) ? N : std::floor(N) + 1;
    const double compEnrolamento = inteiras * (Df + Esp);
    const double compFio = N * (2 * PI * R);
    const double r = (Df / 2) * 1000;
    const double resistencia = (compFio * kResistividadeClassica) / (PI * (r * r));
    if (!std::isfinite(forma) || !std::isfinite(compFio) || !std::isfinite(resistencia)) {
        res.avisos.push_back(avisoForaDeAlcance());
        return res;
    }

    std::string itemForma = "Factor de forma = " + textoNumero(forma, separador);
    std::string itemComprimentos =
        "Comp.do enrolamento = " + preparametros(compEnrolamento, separador) + "\r\n" +
        "Comprimento do fio = " + preparametros(compFio, separador) + "\r\n" +
        "Resistência do fio = " + preparaohms(resistencia, separador);
    if (N == 0) {
        itemForma.clear();
        itemComprimentos.clear();
        forma = 1;
    }
    const bool foraDoIntervalo = forma < 0.5 || forma > 2;

    Relatorio rel;
    rel.BlocoDados = blocoDados({"Indutância = " + IndTexto,
                                 "Diâmetro do núcleo = " + campos.Dnucleo + " mm",
                                 "Diâmetro do fio = " + campos.Dfio + " mm",
                                 "Espaço entre espiras = " + campos.EspComp + " mm"});
    rel.Itens.push_back({"Nº de espiras = " + textoNumero(N, separador), false});
    rel.Itens.push_back({itemForma, foraDoIntervalo});
    rel.Itens.push_back({itemComprimentos, false});
    rel.AvisoForma = foraDoIntervalo;
    res.relatorio = std::move(rel);

    Grandezas g;
    g.espiras = N;
    g.indutancia_H = L;
    g.dNucleo_m = Dnuc;
    g.dFio_m = Df;
    g.espacamento_m = Esp;
    if (N != 0) {
        g.comprimento_m = compEnrolamento;
        g.factorForma = formaCalculada;
        g.fio_m = compFio;
        g.resistencia_ohm = resistencia;
    }
    g.formaFora = foraDoIntervalo;
    res.grandezas = g;
    return res;
}

}  // namespace nuvelta
