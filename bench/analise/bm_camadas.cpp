// The multi-layer analysis at a frequency, for a coil of 10 000 turns in 100
// layers of 0.5 mm wire on a 20 mm core (LVcamadas 43.4 20 0.5 50) and for
// the worked example (96 turns in 4 layers, LVcamadas 2.2 20 0.55 13.75):
// the whole preparation once per coil (inductance, the other turns' field
// and the shape factor, the capacitances, the resonance), a new frequency on
// the prepared coil, and the 200 points of a plot. Then the methods alone:
// the capacitances and the resonance, and what each new frequency costs
// (skin effect, Dowell's layers, the combination, Q), with the field sum's
// result one number.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "analise.h"
#include "calcular.h"
#include "constantes.h"
#include "capacidade/capacidade_camadas.h"
#include "capacidade/capacidade_espiras.h"
#include "capacidade/ressonancia_camadas.h"
#include "geometria.h"
#include "perdas/dowell.h"
#include "perdas/pelicular.h"
#include "perdas/proximidade_camadas.h"

namespace {

using namespace nuvelta::analise;

nuvelta::Grandezas camadasDe(nuvelta::TextosCampos campos) {
    nuvelta::PedidoCalcular p;
    p.Modo = nuvelta::kModoLVcamadas;
    p.Camadas = nuvelta::kCamadasVarias;
    p.campos = std::move(campos);
    return nuvelta::calcular(p).grandezas.value_or(nuvelta::Grandezas{});
}
nuvelta::Grandezas dezMil() { return camadasDe({"43.4", "20", "0.5", "50"}); }
nuvelta::Grandezas exemplo() { return camadasDe({"2.2", "20", "0.55", "13.75"}); }

// Everything that does not depend on the frequency, once per coil.
void prepara(benchmark::State& state, const nuvelta::Grandezas& g) {
    for (auto _ : state) benchmark::DoNotOptimize(preparaAnalise(g, {}));
}
BENCHMARK_CAPTURE(prepara, dez_mil_espiras, dezMil())->Name("camadas/prepara/dez_mil_espiras")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(prepara, exemplo, exemplo())->Name("camadas/prepara/exemplo")->Unit(benchmark::kMicrosecond);

// A new frequency on the prepared coil, a different one each time (1 kHz to
// 10 kHz, below the 10 000 turns' resonance of 10.8 kHz; 10 kHz to 1 MHz for
// the example).
void frequenciaNova(benchmark::State& state, const nuvelta::Grandezas& g, double f0, double f1) {
    const BaseAnalise base = preparaAnalise(g, {});
    double f = f0;
    for (auto _ : state) {
        f = f < f1 ? f * 1.01 : f0;
        benchmark::DoNotOptimize(analisaEm(base, f));
    }
}
BENCHMARK_CAPTURE(frequenciaNova, dez_mil_espiras, dezMil(), 1e3, 1e4)
    ->Name("camadas/nova_frequencia/dez_mil_espiras")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(frequenciaNova, exemplo, exemplo(), 1e4, 1e6)
    ->Name("camadas/nova_frequencia/exemplo")
    ->Unit(benchmark::kMicrosecond);

// The 200 points of a plot on the prepared coil, a decade below to twice the
// resonance, as the window spreads them.
void graficoBobina(benchmark::State& state, const nuvelta::Grandezas& g) {
    const BaseAnalise base = preparaAnalise(g, {});
    const double a = std::log(base.fixa.f_ressonancia_Hz.value_or(1e6) / 100);
    const double b = std::log(2 * base.fixa.f_ressonancia_Hz.value_or(1e6));
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i) benchmark::DoNotOptimize(pontoEm(base, std::exp(a + (b - a) * i / 199)));
    }
}
BENCHMARK_CAPTURE(graficoBobina, dez_mil_espiras, dezMil())
    ->Name("camadas/grafico_200_pontos/dez_mil_espiras")
    ->Unit(benchmark::kMicrosecond);

constexpr double kCobre = 0.5e-3, kTotal = 0.55e-3, kCamadas = 100;

std::vector<Camada> camadas() {
    std::vector<Camada> c;
    for (int j = 0; j < 100; ++j) {
        c.push_back({10e-3 + kTotal / 2 + j * nuvelta::kEntreCamadas * kTotal, 100, (j % 2) ? kTotal / 2 : 0.0, 0});
    }
    return c;
}

// What the frequency changes, given the coil's fixed figures.
struct Fixo {
    double L_H = 0.2;            // about what 10 000 turns on 20 mm make
    double R_cc_ohm = 50;
    double h2Coeficiente = 2.0;  // the field sum's 4π²d²⟨h²⟩, once per coil
    double C_F = 0;
    double srf_Hz = 0;
};

Fixo fixo() {
    Fixo f;
    const double cEspira = capacidadeEspirasEsmaltadas(kCobre, kTotal, kPermitividadeEsmalte);
    f.C_F = capacidadePropriaCamadas(camadas(), kTotal, cEspira, 1).total_F();
    f.srf_Hz = ressonanciaConcentrada(f.L_H, f.C_F);
    return f;
}

struct Ponto {
    double R_ca_ohm, Q, Q_aparente;
};

Ponto em(const Fixo& fx, double f) {
    const Pelicular p = pelicular(argumentoPelicular(kCobre, f));
    const double fr = factorResistenciaCamadas(p, fx.h2Coeficiente * p.G, deltaDowell(kCobre, kTotal, f), kCamadas,
                                               kCobre / kTotal);
    const double r = fx.R_cc_ohm * fr;
    const double q = 2 * nuvelta::si::kPi * f * fx.L_H / r;
    const double razao = f / fx.srf_Hz;
    return {r, q, q * (1 - razao * razao)};
}

// Once per coil: the capacitances and the resonance.
void porBobina(benchmark::State& state) {
    const std::vector<Camada> c = camadas();
    for (auto _ : state) {
        const double cEspira = capacidadeEspirasEsmaltadas(kCobre, kTotal, kPermitividadeEsmalte);
        const double cs = capacidadePropriaCamadas(c, kTotal, cEspira, 1).total_F();
        benchmark::DoNotOptimize(ressonanciaConcentrada(0.2, cs));
    }
}
BENCHMARK(porBobina)->Name("camadas/capacidade_10000_espiras")->Unit(benchmark::kMicrosecond);

// A new frequency: a different one each time, 10 kHz to 10 MHz.
void novaFrequencia(benchmark::State& state) {
    const Fixo fx = fixo();
    double f = 1e4;
    for (auto _ : state) {
        f = f < 1e7 ? f * 1.01 : 1e4;
        benchmark::DoNotOptimize(em(fx, f));
    }
}
BENCHMARK(novaFrequencia)->Name("camadas/nova_frequencia")->Unit(benchmark::kMicrosecond);

// The 200 points of a plot, a decade below 10 kHz to twice the resonance.
void grafico(benchmark::State& state) {
    const Fixo fx = fixo();
    const double a = std::log(1e3), b = std::log(2 * fx.srf_Hz);
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i) benchmark::DoNotOptimize(em(fx, std::exp(a + (b - a) * i / 199)));
    }
}
BENCHMARK(grafico)->Name("camadas/grafico_200_pontos")->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
