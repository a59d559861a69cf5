#pragma once
// The coil analysis: what a report's coil does beyond the classic formula,
// from published methods. Its inductance with real round wire (low frequency
// and RF), its self-capacitance and self-resonant frequency, its AC
// resistance and Q at a frequency, the capacitor that tunes it there, and the
// nearest standard wire gauges. Plain C++17, SI units throughout.
//
// The analysis never changes the classic report: it reads the numbers behind
// it (Grandezas) and describes the same coil.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "grandezas.h"

namespace nuvelta::analise {

// How the coil's ends are connected, for its self-resonance.
enum class Extremo {
    Livres,  // both ends open: the first resonance is a half wave
    Terra,   // one end grounded: a quarter wave
};

// The former the coil is wound on: its relative permittivity fills the inside.
struct Formador {
    const char* chave;      // as nuvelta-calc takes it: "ar", "ptfe", "pe", "pvc", "vidro", "EPS"
    const char* nome;       // as the window lists it: "ar", "PTFE", "PE", "PVC", "vidro", "EPS"
    double permitividade;   // relative permittivity
};
const std::vector<Formador>& formadores();       // in list order; "ar" first
const Formador* formadorPorChave(std::string_view chave);  // nullptr when unknown

struct Condicoes {
    double frequencia_Hz = 1e6;
    double permitividade = 1;  // of the former (air = 1)
    Extremo extremo = Extremo::Livres;
};

// A standard wire gauge and its diameter.
struct Calibre {
    std::string numero;   // "18", "4/0"
    double diametro_mm = 0;
};

// Every figure in SI units; an empty one is not available for this coil.
struct Analise {
    double frequencia_Hz = 0;
    double L_exacta_H = 0;        // round wire, uniform current (low frequency)
    double L_exacta_rf_H = 0;     // round wire, surface current (RF)
    double desvio_pct = 0;        // (classic - exact) / exact * 100
    std::optional<double> L_uniforme_H;  // multi-layer: uniform current over the winding section
    std::optional<double> C_propria_F;   // self-capacitance
    std::optional<double> f_ressonancia_Hz;  // self-resonant frequency
    double R_cc_ohm = 0;          // DC resistance of the wire, copper at 20 °C
    std::optional<double> R_ca_ohm;  // AC resistance at the frequency
    std::optional<double> Q;              // empty at or above the self-resonance
    std::optional<double> Q_aparente;
    std::optional<double> C_sintonia_F;  // capacitor that resonates the coil at the frequency
    Calibre awg;
    Calibre swg;
    std::vector<std::string> avisos;  // the analysis's own notices, in Portuguese

    // Beyond the figures above: how they were reached, for the text.
    bool semBobina = false;                  // a report of 0 turns: nothing was analysed
    bool indutanciaDisponivel = true;        // false for dimensions beyond any real coil: only
                                             // the wire's R_dc and gauges are then given
    double incertezaL_pct = 1;               // the stated accuracy of the exact inductances
    Extremo extremo = Extremo::Livres;       // the case the resonance figure is for
    std::optional<double> L_frequencia_H;    // single layer: the exact inductance at the
                                             // frequency, used for Q and the tuning capacitor
};

// The frequencies the analysis takes.
inline constexpr double kFrequenciaMinima_Hz = 1;
inline constexpr double kFrequenciaMaxima_Hz = 100e9;

// A report of 0 turns has no coil to analyse; analisa() then gives zeros and
// this notice alone.
bool temBobina(const Grandezas& bobina);
inline constexpr const char* kSemBobina =
    "O relatório não tem espiras: não há bobina para analisar.";

// The analysis of the coil behind a report, at the given conditions.
Analise analisa(const Grandezas& bobina, const Condicoes& condicoes);

// The same analysis in two steps, for a plot over frequency: what does not
// depend on the frequency (geometry, inductance, resistance at DC, gauges,
// self-capacitance and resonance) once, then any number of frequencies.
struct BaseAnalise {
    Analise fixa;          // the figures that do not depend on the frequency
    bool umaCamada = false;
    double dFio_m = 0;
    double phi = 1;        // Medhurst's proximity factor of the winding
};
BaseAnalise preparaAnalise(const Grandezas& bobina, const Condicoes& condicoes);  // ignores the frequency
Analise analisaEm(const BaseAnalise& base, double frequencia_Hz);

// One point of a plot: single layer only (multi-layer coils give zeros).
struct PontoFrequencia {
    double frequencia_Hz = 0;
    double R_ca_ohm = 0;
    double Q = 0;
    double reactancia_ohm = 0;  // 2πf·L at the frequency
};
PontoFrequencia pontoEm(const BaseAnalise& base, double frequencia_Hz);

}  // namespace nuvelta::analise
