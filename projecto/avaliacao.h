#pragma once
// The one place where the search calls the coil analysis. Everything the
// search knows of a coil's physics comes through here: the exact inductance
// at the frequency while it solves a geometry for the target, and the whole
// analysis of the report a candidate's texts produce.
//
// The fast inductance repeats what the analysis computes for the inductance
// at the frequency, without the rest of it (self-resonance, gauges, and for
// layers the uniform-current model); the search always checks the target
// again on the whole analysis, and corrects its aim when the two differ, so a
// change in the analysis's physics costs at most a few more steps here.

#include <optional>

#include "analise.h"
#include "grandezas.h"
#include "projecto.h"

namespace nuvelta::projecto {

// The figures of the whole analysis the search uses.
struct Figuras {
    bool disponivel = false;            // the analysis found a coil with an inductance
    double L_exacta_H = 0;
    std::optional<double> L_frequencia_H;
    std::optional<double> Q;
    std::optional<double> Q_aparente;
    std::optional<double> f_ressonancia_Hz;
    double R_cc_ohm = 0;

    // The inductance the target is met with (as Candidato::indutanciaAlvo_H).
    double indutanciaAlvo_H() const { return L_frequencia_H.value_or(L_exacta_H); }
};

// What the analysis gives for coils in several layers: found by analysing one
// such coil, so that the search takes them into its Q objectives as soon as
// the analysis states their Q and self-resonance.
struct Capacidades {
    bool qVariasCamadas = false;
    bool ressonanciaVariasCamadas = false;
};
const Capacidades& capacidadesDaAnalise();

// The analysis of one wire's coils at the search's conditions.
class Avaliador {
public:
    // `dfio_m`: the field Dfio's diameter (the pitch); the wire's copper goes
    // to the analysis as its conductor.
    Avaliador(const analise::Condicoes& condicoes, const Fio& fio, double dfio_m);

    // The exact inductance at the frequency of the coil behind the numbers
    // (henries; 0 where the analysis has none). Single layer: Rosa's formula
    // at low frequency and RF blended by the wire's internal inductance at
    // the frequency, as the analysis does (it sums the turns instead when the
    // pitch passes a quarter of the diameter); several layers: the
    // turn-by-turn sum (low frequency); both less the field the eddy
    // currents push out of the copper (indutancia/queda_frequencia.h).
    double indutancia(const Grandezas& g) const;

    // The wire's length (m) and DC resistance of the coil behind the numbers,
    // as the analysis lays the wire out.
    double comprimentoFio_m(const Grandezas& g) const;
    double resistenciaCC_ohm(double comprimentoFio_m) const;

    // The whole analysis.
    Figuras figuras(const Grandezas& g) const;

    // A Q no coil of this wire with this DC resistance and inductance can
    // pass at the frequency: the AC resistance is at least the straight
    // wire's, R_dc times the skin effect's F (the neighbouring turns only add
    // loss). Lets the search skip the analysis of coils that could not rank.
    double qMaximo(double resistenciaCC_ohm, double indutancia_H) const;

    const analise::Condicoes& condicoes() const { return condicoes_; }

private:
    analise::Condicoes condicoes_;
    double condutor_m_;   // the conductor the analysis takes for losses and R_dc
    double interna_;      // the wire's internal inductance at the frequency over its DC value
    double reaccao_;      // its eddy currents' in-phase reaction (the field pushed out of the copper)
    double pelicularF_;   // the straight wire's R_ac / R_dc at the frequency
};

}  // namespace nuvelta::projecto
