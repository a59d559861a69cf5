// Multi-layer coil: the inductance, and the turns that fit, from the
// winding's height and width, the core and the wire.

#include <cmath>

#include "arredonda.h"
#include "bloco_dados.h"
#include "bobinas.h"
#include "forma_multicamada.h"
#include "texto_numero.h"
#include "unidades.h"

namespace nuvelta {

Resultado LVcamadas(double Alt, double Df, double Dnuc, double Comp, const TextosCampos& campos,
                    char separador) {
    Resultado res;

    const double A = Alt / 10;
    Df = Df / 10;
    const double D = Dnuc / 10;
    const double C = Comp / 10;

    if (C < Df) {
        res.avisos.push_back(
            {"O diâmetro do fio não pode ser superior à largura do enrolamento", kTituloAtencao});
        return res;
    }

    const double S = D + A;
    if (S == 0) {
        // A coil with neither core nor winding height has no diameter.
        res.avisos.push_back({"O diâmetro do núcleo e a altura do enrolamento não podem ser "
                              "ambos zero.",
                              kTituloAtencao});
        return res;
    }
    const double alfa = C / S;
    const double r = A / S;

    const double T = std::floor(C / Df);
    const double Q = camadasDaAltura(A, Df);
    double N = T * std::floor(Q);

    const double X = coeficienteX(alfa, r);
    const double L = ((X * std::pow(N, 2)) * S) / 1000000;
    if (!std::isfinite(L) || !(N < kContagemMaxima)) {
        res.avisos.push_back(avisoForaDeAlcance());
        return res;
    }
    arredondaN(N);

    Relatorio rel;
    rel.BlocoDados = blocoDados({"Altura do enrolamento = " + campos.IndNAlt + " mm",
                                 "Diâmetro do núcleo = " + campos.Dnucleo + " mm",
                                 "Diâmetro do fio = " + campos.Dfio + " mm",
                                 "Largura do enrolamento =" + campos.EspComp + " mm"});
    rel.Itens.push_back({"Indutância = " + preparaL(L, separador), false});
    rel.Itens.push_back({"Nº de espiras estimado = " + textoNumero(N, separador), false});
    res.relatorio = std::move(rel);

    Grandezas g;
    g.variasCamadas = true;
    g.espiras = N;
    g.indutancia_H = L;
    g.dNucleo_m = D / 100;
    g.dFio_m = Df / 100;
    g.largura_m = C / 100;
    g.altura_m = A / 100;
    g.espirasPorCamada = T;
    g.camadasCompletas = std::floor(Q);
    g.espirasUltimaCamada = 0;
    res.grandezas = g;
    return res;
}

}  // namespace nuvelta
