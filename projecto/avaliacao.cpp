#include "avaliacao.h"

#include <algorithm>
#include <cmath>

#include "calcular.h"
#include "constantes.h"
#include "geometria.h"
#include "indutancia/indutancia_exacta.h"
#include "indutancia/queda_frequencia.h"
#include "indutancia/soma_espiras.h"
#include "perdas/pelicular.h"
#include "perdas/resistencia.h"

namespace nuvelta::projecto {

namespace {

// Ten layers of ten turns of 0.5 mm wire on a 20 mm core in air, well below
// its self-resonance: what does the analysis give for it?
Capacidades sonda() {
    PedidoCalcular p;
    p.Modo = kModoLVcamadas;
    p.Camadas = kCamadasVarias;
    p.campos = {"4.5", "20", "0.5", "5.25"};
    const RespostaCalcular r = calcular(p);
    Capacidades c;
    if (!r.grandezas) return c;
    analise::Condicoes baixa;
    baixa.frequencia_Hz = 10e3;
    const analise::Analise a = analise::analisa(*r.grandezas, baixa);
    c.qVariasCamadas = a.Q_aparente.has_value();
    c.ressonanciaVariasCamadas = a.f_ressonancia_Hz.has_value();
    return c;
}

}  // namespace

analise::Condicoes condicoesDoCandidato(const Candidato& c, const analise::Condicoes& pedidas) {
    analise::Condicoes r = pedidas;
    r.cobre_m = std::min(c.cobre_mm, c.dfio_mm) / 1000;
    r.esmalte = 0;
    return r;
}

const Capacidades& capacidadesDaAnalise() {
    // What the analysis can do does not change while the program runs.
    static const Capacidades c = sonda();
    return c;
}

Avaliador::Avaliador(const analise::Condicoes& condicoes, const Fio& fio, double dfio_m)
    : condicoes_(condicoes), condutor_m_(std::min(fio.cobre_mm / 1000, dfio_m)) {
    // The pitch is the field Dfio, the wire's overall diameter; the losses,
    // R_dc and the inductance's wire radius take the copper under the
    // enamel, which the analysis is given as it is.
    condicoes_.cobre_m = condutor_m_;
    condicoes_.esmalte = 0;
    condicoes_.indutanciaUniforme = false;
    const analise::Pelicular p = analise::pelicular(analise::argumentoPelicular(condutor_m_, condicoes_.frequencia_Hz));
    interna_ = p.interna;
    reaccao_ = p.reaccao;
    pelicularF_ = p.F;
}

double Avaliador::indutancia(const Grandezas& g) const {
    const analise::Geometria geo = analise::geometriaDe(g);
    // The field the eddy currents push out of the copper, as the analysis.
    const double queda = 1 - analise::quedaIndutancia(geo, condutor_m_) * reaccao_;
    if (geo.variasCamadas) {
        if (!geo.camadas.empty() && analise::custoSomaEspiras(geo.camadas) <= analise::kCustoMaximo)
            return analise::somaEspiras(geo.camadas, geo.passo_m, geo.dFio_m).baixa_H * queda;
        return analise::indutanciaExacta(geo).baixa_H * queda;
    }
    // Lorenz's sheet with Nagaoka's coefficient and Rosa's round-wire terms,
    // at any pitch (where the analysis sums the turns instead, this differs
    // from it by its stated 1 % at most, and the search's check on the whole
    // analysis corrects the aim).
    if (!(geo.espiras > 0) || !(geo.passo_m > 0) || !(geo.comprimento_m > 0)) return 0;
    const analise::IndutanciaFolha l = analise::indutanciaFolhaRosa(geo.D_m, geo.passo_m, geo.espiras, condutor_m_);
    const double L = (l.rf_H + (l.baixa_H - l.rf_H) * interna_) * queda;
    return std::isfinite(L) && L > 0 ? L : 0;
}

double Avaliador::comprimentoFio_m(const Grandezas& g) const { return analise::geometriaDe(g).fio_m; }

double Avaliador::resistenciaCC_ohm(double comprimentoFio_m) const {
    return analise::resistenciaCC(comprimentoFio_m, condutor_m_);
}

double Avaliador::qMaximo(double rcc, double L) const {
    const double q = 2 * si::kPi * condicoes_.frequencia_Hz * L / (rcc * pelicularF_);
    return std::isfinite(q) ? q : INFINITY;
}

Figuras Avaliador::figuras(const Grandezas& g) const {
    const analise::Analise a = analise::analisa(g, condicoes_);
    Figuras f;
    f.disponivel = !a.semBobina && a.indutanciaDisponivel && a.L_exacta_H > 0;
    if (!f.disponivel) return f;
    f.L_exacta_H = a.L_exacta_H;
    f.L_frequencia_H = a.L_frequencia_H;
    f.Q = a.Q;
    f.Q_aparente = a.Q_aparente;
    f.f_ressonancia_Hz = a.f_ressonancia_Hz;
    f.R_cc_ohm = a.R_cc_ohm;
    return f;
}

}  // namespace nuvelta::projecto
