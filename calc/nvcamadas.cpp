// Multi-layer coil: the turns for a wanted inductance. The formula's
// coefficient depends on the winding height and the height on the layers the
// turns fill, so the turns are iterated until they settle or alternate.

#include <cmath>

#include "arredonda.h"
#include "bloco_dados.h"
#include "bobinas.h"
#include "constantes.h"
#include "forma_multicamada.h"
#include "texto_numero.h"
#include "unidades.h"

namespace nuvelta {

namespace {

std::string espiras(double n, char separador) {
    return textoNumero(n, separador) + (n == 1 ? " espira" : " espiras");
}

}  // namespace

// "(6 camadas de 40 espiras + 14 espiras)" and the like.
std::string descricaoCamadas(double T, double K, double R, char separador) {
    if (K == 0) {
        if (R == 1) return "(1 camada de 1 espira)";
        return "(1 camada de " + textoNumero(R, separador) + " espiras)";
    }
    std::string d = K == 1 ? "(1 camada de " : "(" + textoNumero(K, separador) + " camadas de ";
    d += espiras(T, separador);
    if (R == 0) {
        d += ")";
    } else {
        d += " + " + espiras(R, separador) + ")";
    }
    return d;
}

Resultado NVcamadas(double L, double Df, double Dnuc, double Comp, const std::string& IndTexto,
                    const TextosCampos& campos, char separador) {
    Resultado res;

    L = L * 1000000;
    Df = Df / 10;
    const double D = Dnuc / 10;
    const double C = Comp / 10;

    // Starting height: half the core diameter. Without a core that would be a
    // coil of no diameter at all, so start from one layer of wire instead.
    double A = D / 2;
    if (A == 0) A = Df;

    if (C < Df) {
        res.avisos.push_back(
            {"The wire diameter can not be great than core lenght", kTituloAttention});
        return res;
    }

    double N = 0;
    double N1 = 0;
    double N2 = 0;
    while (true) {
        if (res.passagens == kMaxPassagensNVcamadas) {
            res.avisos.push_back(avisoForaDeAlcance());
            return res;
        }
        ++res.passagens;
        const double S = D + A;
        const double alfa = C / S;
        const double r = A / S;
        const double X = coeficienteX(alfa, r);
        N = std::sqrt(L / (X * S));
        if (!std::isfinite(N)) {
            res.avisos.push_back(avisoForaDeAlcance());
            return res;
        }
        const double T = std::floor(C / Df);
        const double Q = N / T;
        const double F = Q - std::floor(Q);
        A = alturaEnrolamento(Q, F > 0, Df);
        const double delta = std::fabs(N - N1);
        if (N == N2) {
            N = (N + N1) / 2;
            break;
        }
        N2 = N1;
        N1 = N;
        if (delta < 0.2) break;
    }

    arredondaN(N);
    const double T = std::floor(C / Df);
    // Counts a double cannot hold exactly. (A width beyond any number of
    // turns per layer leaves all the turns on the first layer but no way to
    // tell how many are left over: ∞ − 0·∞.)
    if (!(N < kContagemMaxima) || !std::isfinite(T)) {
        res.avisos.push_back(avisoForaDeAlcance());
        return res;
    }
    const double K = std::floor(N / T);
    const double R = N - K * T;
    A = alturaEnrolamento(K, R > 0, Df);
    const double compFio = ((2 * PI) * (D / 2 + A / 2)) * N / 100;
    const double resistencia = (compFio * kResistividadeClassica) / (PI * std::pow((Df / 2) * 10, 2));
    const double altura = A / 100;
    if (!std::isfinite(compFio) || !std::isfinite(resistencia) || !std::isfinite(altura)) {
        res.avisos.push_back(avisoForaDeAlcance());
        return res;
    }

    Relatorio rel;
    rel.BlocoDados = blocoDados({"Indutância = " + IndTexto,
                                 "Diâmetro do núcleo = " + campos.Dnucleo + " mm",
                                 "Diâmetro do fio = " + campos.Dfio + " mm",
                                 "Largura do enrolamento = " + campos.EspComp + " mm"});
    rel.Itens.push_back({"Total de espiras = " + textoNumero(N, separador), false});
    if (N == 0) {
        rel.Itens.push_back({"", false});
        rel.Itens.push_back({"", false});
        rel.Itens.push_back({"", false});
    } else {
        rel.Itens.push_back({descricaoCamadas(T, K, R, separador), false});
        rel.Itens.push_back({"Altura do enrolamento = " + preparametros(altura, separador) +
                                 "\r\nComprimento do fio = " + preparametros(compFio, separador),
                             false});
        rel.Itens.push_back({"Resistência do fio = " + preparaohms(resistencia, separador), false});
    }
    res.relatorio = std::move(rel);

    Grandezas g;
    g.variasCamadas = true;
    g.espiras = N;
    g.indutancia_H = L / 1000000;
    g.dNucleo_m = D / 100;
    g.dFio_m = Df / 100;
    g.largura_m = C / 100;
    if (N != 0) {
        g.espirasPorCamada = T;
        g.camadasCompletas = K;
        g.espirasUltimaCamada = R;
        g.altura_m = altura;
        g.fio_m = compFio;
        g.resistencia_ohm = resistencia;
    }
    res.grandezas = g;
    return res;
}

}  // namespace nuvelta
