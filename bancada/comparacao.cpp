#include "comparacao.h"

#include <cmath>

#include "constantes.h"

namespace nuvelta::bancada {

const char* chaveFiguraMedida(FiguraMedida f) {
    switch (f) {
    case FiguraMedida::L: return "L_H";
    case FiguraMedida::FRessonancia: return "f_ressonancia_Hz";
    case FiguraMedida::Q: return "Q";
    case FiguraMedida::R: return "R_ohm";
    }
    return "";
}

ComparacaoMedicao comparaMedicao(const analise::BaseAnalise& base, const analise::Analise& a, const Impedancias& z) {
    using analise::Figura;
    ComparacaoMedicao c;
    c.frequencia_Hz = a.frequencia_Hz;
    c.pontos = z.Z.size();
    if (!z.frequencias_Hz.empty()) {
        c.de_Hz = z.frequencias_Hz.front();
        c.ate_Hz = z.frequencias_Hz.back();
    }
    c.medidas = figurasMedidas(z, a.frequencia_Hz, a.R_cc_ohm);
    const FigurasMedidas& m = c.medidas;
    const bool analisada = !a.semBobina && a.indutanciaDisponivel;
    auto linha = [&](FiguraMedida f, const std::optional<double>& medido, std::optional<double> analisado,
                     Figura figura) {
        Comparacao l;
        l.figura = f;
        l.medido = medido;
        if (analisada && analisado && *analisado > 0 && std::isfinite(*analisado)) {
            l.analisado = analisado;
            l.incerteza_pct = a.incerteza_pct(figura);
        }
        if (l.medido && l.analisado) {
            l.desvio_pct = 100 * (*l.medido - *l.analisado) / *l.analisado;
            l.dentro = l.incerteza_pct && std::fabs(*l.desvio_pct) <= *l.incerteza_pct;
        }
        c.linhas.push_back(l);
    };
    // The inductance where it was measured: the analysis's at that frequency.
    std::optional<double> L;
    if (m.L_H) {
        const analise::PontoFrequencia p = analise::pontoEm(base, m.L_frequencia_Hz);
        if (p.reactancia_ohm > 0) L = p.reactancia_ohm / (2 * analise::si::kPi * m.L_frequencia_Hz);
    }
    linha(FiguraMedida::L, m.L_H, L ? L : std::optional<double>(a.L_exacta_H),
          a.incerteza_pct(Figura::LFrequencia) ? Figura::LFrequencia : Figura::LExacta);
    linha(FiguraMedida::FRessonancia, m.f_ressonancia_Hz, a.f_ressonancia_Hz, Figura::FRessonancia);
    if (a.Q_aparente) linha(FiguraMedida::Q, m.Q, a.Q_aparente, Figura::QAparente);
    else linha(FiguraMedida::Q, m.Q, a.Q, Figura::Q);
    const analise::PontoFrequencia p = analise::pontoEm(base, a.frequencia_Hz);
    linha(FiguraMedida::R, m.R_ohm,
          p.resistenciaTotal_ohm > 0 ? std::optional<double>(p.resistenciaTotal_ohm) : std::nullopt, Figura::RCA);
    return c;
}

}  // namespace nuvelta::bancada
