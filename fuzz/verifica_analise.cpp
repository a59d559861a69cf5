// The analysis of the coil a Calculate command's report describes, at
// conditions drawn from the same bytes: every figure finite and positive or
// not available, every stated tolerance finite, every line of its text free
// of NaN, infinity and exponents.

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "capacidade/capacidade_camadas.h"
#include "entradas.h"
#include "geometria.h"
#include "indutancia/soma_espiras.h"
#include "texto_analise.h"
#include "verificacao.h"

namespace nuvelta::fuzz {

namespace {

bool positivoFinito(double v) { return std::isfinite(v) && v > 0; }

// Every figure finite (or empty), the text clean.
std::string verificaFiguras(const Grandezas& g, const analise::Condicoes& c, char separador) {
    // Prepared once (the exact inductance of a large winding is the costly
    // part), then the frequency, as the window does.
    const analise::BaseAnalise base = analise::preparaAnalise(g, c);
    const analise::Analise a = analise::analisaEm(base, c.frequencia_Hz);
    if (!analise::temBobina(g) && !a.semBobina) return "análise de uma bobina sem espiras";
    if (a.semBobina) {
        // Why: no turns, or dimensions out of reach.
        const bool porque = a.avisos.size() == 1 && (a.avisos[0].codigo == analise::CodigoAviso::SemBobina ||
                                                     a.avisos[0].codigo == analise::CodigoAviso::ForaDoAlcance);
        if (!porque || a.C_propria_F || a.Q || a.L_exacta_H != 0) {
            return "bobina sem análise com figuras, ou sem exactamente um aviso";
        }
        return {};
    }
    // The notices as the text gives them: the analysis's own and one for each
    // method range the coil is outside of.
    const std::vector<std::string> avisos = redaccao::avisosAnalise(a, separador);
    if (a.indutanciaDisponivel) {
        if (!positivoFinito(a.L_exacta_H) || !positivoFinito(a.L_exacta_rf_H)) return "indutância exacta inválida";
        if (!std::isfinite(a.desvio_pct)) return "desvio inválido";
    } else if (avisos.empty() || a.Q || a.C_propria_F) {
        return "indutância indisponível sem aviso, ou com figuras";
    }
    // Every figure given has a finite uncertainty of at most 100 %.
    const std::optional<double>* figuras[] = {&a.L_frequencia_H, &a.L_uniforme_H, &a.C_propria_F,
                                              &a.f_ressonancia_Hz, &a.R_ca_ohm, &a.Q, &a.Q_aparente, &a.C_sintonia_F};
    const analise::Figura chaves[] = {analise::Figura::LFrequencia,  analise::Figura::LUniforme,
                                      analise::Figura::CPropria,     analise::Figura::FRessonancia,
                                      analise::Figura::RCA,          analise::Figura::Q,
                                      analise::Figura::QAparente,    analise::Figura::CSintonia};
    for (std::size_t i = 0; i < std::size(figuras); ++i) {
        if (!*figuras[i]) continue;
        const std::optional<double> u = a.incerteza_pct(chaves[i]);
        if (!u || !std::isfinite(*u) || *u < 0 || *u > analise::kIncertezaMaxima_pct) {
            return std::string("figura sem incerteza válida: ") + analise::chaveFigura(chaves[i]);
        }
    }
    if (!positivoFinito(a.R_cc_ohm)) return "resistência em contínua inválida";
    for (const std::optional<double>* v : {&a.L_uniforme_H, &a.C_propria_F, &a.f_ressonancia_Hz, &a.R_ca_ohm, &a.Q,
                                           &a.Q_aparente, &a.C_sintonia_F, &a.L_frequencia_H}) {
        if (*v && !positivoFinito(**v)) return "valor da análise inválido";
    }
    // Several layers' self-capacitance rests on the winding style assumed:
    // the notice says so.
    if (g.variasCamadas && a.C_propria_F && camadasTotais(g) > 1 &&
        std::find(a.avisos.begin(), a.avisos.end(), analise::AvisoAnalise{analise::CodigoAviso::EstiloEnrolamento}) ==
            a.avisos.end()) {
        return "capacidade própria de várias camadas sem o aviso do estilo de enrolamento";
    }
    if (!g.variasCamadas && !a.C_propria_F && avisos.empty()) return "uma camada sem capacidade própria nem aviso";
    if (a.awg.numero.empty() || a.swg.numero.empty()) return "calibre vazio";
    for (const std::string& aviso : avisos) {
        if (aviso.empty()) return "aviso da análise vazio";
        if (numeroInvalido(aviso)) return "número inválido num aviso: " + aviso;
    }
    for (const std::string& linha : redaccao::linhasAnalise(a, g.variasCamadas, separador)) {
        if (numeroInvalido(linha)) return "número inválido na análise: " + linha;
    }
    const analise::PontoFrequencia p = analise::pontoEm(base, c.frequencia_Hz);
    if (!std::isfinite(p.R_ca_ohm) || !std::isfinite(p.Q) || !std::isfinite(p.reactancia_ohm)) {
        return "ponto do gráfico inválido";
    }
    return {};
}

}  // namespace

bool dentroDosLimites(const Grandezas& g) {
    if (!(g.espiras <= kEspirasAnalise)) return false;
    return !g.variasCamadas || analise::custoSomaEspiras(analise::geometriaDe(g).camadas) <= kCustoAnalise;
}

std::string verificaAnalise(const std::uint8_t* dados, std::size_t tamanho) {
    const PedidoCalcular p = lePedido(dados, tamanho);
    const RespostaCalcular r = calcular(p);
    if (!r.relatorio || !r.grandezas) return {};
    // The target's bound, not the program's: larger windings keep their own
    // direct tests and benchmarks.
    const Grandezas& g = *r.grandezas;
    if (!dentroDosLimites(g)) return {};
    return verificaFiguras(g, condicoesDe(dados, tamanho), p.separador);
}

}  // namespace nuvelta::fuzz
