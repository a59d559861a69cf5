// The coil analysis at a frequency: the whole single-layer analysis, a new
// frequency on a prepared coil (what the window does when the frequency
// changes), and the 200 points of one redraw of the window's plot.

#include <benchmark/benchmark.h>

#include <cmath>

#include "analise.h"
#include "calcular.h"
#include "texto_analise.h"

namespace {

using namespace nuvelta;

Grandezas coil(const char* modo, TextosCampos campos) {
    PedidoCalcular p;
    p.Modo = modo;
    p.Camadas = kCamadasUma;
    p.campos = std::move(campos);
    return calcular(p).grandezas.value_or(Grandezas{});
}

// The first example (92 turns), a long coil of 2000 turns of thin wire, and
// 2000 turns of wire on no core, whose pitch is a large part of its
// diameter: its inductance is summed turn by turn instead of Rosa's formula.
Grandezas exemplo() { return coil(kModoN1camada, {"10", "10", "1", "0"}); }
Grandezas longa() { return coil(kModoL1camada, {"2000", "30", "0.2", "450"}); }
Grandezas passoLargo() { return coil(kModoL1camada, {"2000", "0.0", "0.1", "400"}); }
// A thousand turns of thin wire on a wide core (the helix's sharpest peaks,
// many turns close beside each other), and a few spaced turns (the losses
// from the other turns' field).
Grandezas milEspiras() { return coil(kModoL1camada, {"1000", "100", "0.1", "100"}); }
Grandezas poucasEspacadas() { return coil(kModoL1camada, {"5", "20", "1.5", "15"}); }
Grandezas passoTresD() { return coil(kModoL1camada, {"10", "9", "1", "300"}); }

void analiseCompleta(benchmark::State& state, const Grandezas& g) {
    analise::Condicoes c;
    c.frequencia_Hz = 7.1e6;
    for (auto _ : state) benchmark::DoNotOptimize(analise::analisa(g, c));
}

void analiseComTexto(benchmark::State& state, const Grandezas& g) {
    analise::Condicoes c;
    c.frequencia_Hz = 7.1e6;
    for (auto _ : state) {
        benchmark::DoNotOptimize(redaccao::linhasAnalise(analise::analisa(g, c), false, ','));
    }
}

// A new frequency on the prepared coil: a different one each time.
void novaFrequencia(benchmark::State& state, const Grandezas& g) {
    const analise::BaseAnalise base = analise::preparaAnalise(g, {});
    double f = 1e5;
    for (auto _ : state) {
        f = f < 5e7 ? f * 1.01 : 1e5;
        benchmark::DoNotOptimize(analise::analisaEm(base, f));
    }
}

// One redraw of a plot: 200 frequencies spread evenly in their logarithm over
// 10 kHz … 100 MHz.
void grafico200(benchmark::State& state, const Grandezas& g) {
    const analise::BaseAnalise base = analise::preparaAnalise(g, {});
    for (auto _ : state) {
        for (int i = 0; i < 200; ++i) {
            benchmark::DoNotOptimize(analise::pontoEm(base, std::pow(10.0, 4 + 4.0 * i / 199)));
        }
    }
}

BENCHMARK_CAPTURE(analiseCompleta, exemplo, exemplo())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(analiseCompleta, longa, longa())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(analiseCompleta, passo_largo, passoLargo())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(analiseCompleta, mil_espiras, milEspiras())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(analiseCompleta, poucas_espacadas, poucasEspacadas())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(analiseCompleta, passo_tres_diametros, passoTresD())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(analiseComTexto, exemplo, exemplo())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(novaFrequencia, exemplo, exemplo())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(novaFrequencia, longa, longa())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(novaFrequencia, poucas_espacadas, poucasEspacadas())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(grafico200, exemplo, exemplo())->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
