// Single-layer coil: inductance from turns, winding length, core and wire.

#include <cmath>

#include "arredonda.h"
#include "bloco_dados.h"
#include "bobinas.h"
#include "formula_uma_camada.h"
#include "unidades.h"

namespace nuvelta {

Resultado L1camada(double N, double Comp, double Dnuc, double Df, const TextosCampos& campos,
                   char separador) {
    Resultado res;

    Comp = Comp / 1000;
    Dnuc = Dnuc / 1000;
    Df = Df / 1000;

    if (Comp < (0.9 * N) * Df) {
        res.avisos.push_back(
            {"O comprimnto da bobina não pode ser inferior ao número de espiras x diâmetro do "
             "fio.",
             kTituloAtencao});
        return res;
    }
    const double R = Dnuc / 2 + Df / 2;
    double L = 0;
    // No turns, no inductance: this also covers a length of 0, where the
    // shape ratio R / Comp of the formula would divide by zero.
    if (N != 0) {
        L = indutanciaUmaCamada(N, R, Comp);
    }
    if (!std::isfinite(L)) {
        // Only the one notice: a warning about the length would be beside
        // the point for a coil that cannot be computed at all.
        res.avisos.push_back(avisoForaDeAlcance());
        return res;
    }

    if (Comp > (1.1 * N) * Df) {
        res.avisos.push_back(
            {"Verique o comprimento da bobina. Parece grande a menos que exista espaçamento "
             "entre espiras.",
             kTituloAtencao});
    }

    Relatorio r;
    r.BlocoDados = blocoDados({"Nº de espiras = " + campos.IndNAlt,
                               "Diâmetro do núcleo = " + campos.Dnucleo + " mm",
                               "Diâmetro do fio = " + campos.Dfio + " mm",
                               "Comp. do enrolamento =" + campos.EspComp + " mm"});
    r.Itens.push_back({"Indutância = " + preparaL(L, separador), false});
    res.relatorio = std::move(r);

    Grandezas g;
    g.espiras = N;
    g.indutancia_H = L;
    g.dNucleo_m = Dnuc;
    g.dFio_m = Df;
    g.comprimento_m = Comp;
    res.grandezas = g;
    return res;
}

}  // namespace nuvelta
