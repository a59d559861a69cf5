// Core benchmarks: each coil calculation called directly with the numbers
// it is given, and the whole Calculate command from the four field texts to
// the report. Every benchmark reports the passes of its iteration and
// whether it ended with a report or a notice.

#include <benchmark/benchmark.h>

#include <string>

#include "bobinas.h"
#include "calcular.h"
#include "casos.h"
#include "leitura.h"

namespace {

using nuvelta::bench::Caso;

constexpr double kDivisores[nuvelta::kNumUnidades] = {1, 1e3, 1e6, 1e9};

void marca(benchmark::State& state, int passagens, bool relatorio, std::size_t avisos) {
    state.counters["passagens"] = passagens;
    state.counters["relatorio"] = relatorio ? 1 : 0;
    state.counters["avisos"] = static_cast<double>(avisos);
}

// The calculation of the case's mode, on the numbers the command reads from
// the fields (read once, outside the timed loop).
void calculo(benchmark::State& state, const Caso& c) {
    const nuvelta::PedidoCalcular p = nuvelta::bench::pedido(c);
    const nuvelta::TextosCampos& t = p.campos;
    const double ind = nuvelta::valorCampo(t.IndNAlt);
    const double L = ind / kDivisores[c.unidade];
    const double Dnuc = nuvelta::valorCampo(t.Dnucleo);
    const double Df = nuvelta::valorCampo(t.Dfio);
    const double esp = nuvelta::valorCampo(t.EspComp);
    const std::string IndTexto = t.IndNAlt + nuvelta::textoUnidade(c.unidade);
    const std::string modo = c.Modo;

    nuvelta::Resultado r;
    for (auto _ : state) {
        if (modo == nuvelta::kModoN1camada)
            r = nuvelta::N1camada(L, Df, Dnuc, esp, IndTexto, t, p.separador);
        else if (modo == nuvelta::kModoL1camada)
            r = nuvelta::L1camada(ind, esp, Dnuc, Df, t, p.separador);
        else if (modo == nuvelta::kModoNVcamadas)
            r = nuvelta::NVcamadas(L, Df, Dnuc, esp, IndTexto, t, p.separador);
        else
            r = nuvelta::LVcamadas(ind, Df, Dnuc, esp, t, p.separador);
        benchmark::DoNotOptimize(r);
        benchmark::ClobberMemory();
    }
    marca(state, r.passagens, r.relatorio.has_value(), r.avisos.size());
}

// The whole command: tests of the texts, reading, unit, calculation, report.
void comando(benchmark::State& state, const Caso& c) {
    const nuvelta::PedidoCalcular p = nuvelta::bench::pedido(c);
    nuvelta::RespostaCalcular r;
    for (auto _ : state) {
        r = nuvelta::calcular(p);
        benchmark::DoNotOptimize(r);
        benchmark::ClobberMemory();
    }
    marca(state, r.passagens, r.relatorio.has_value(), r.avisos.size());
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    for (const Caso& c : nuvelta::bench::kCasos)
        benchmark::RegisterBenchmark((std::string("calculo/") + c.nome).c_str(), calculo, c);
    for (const Caso& c : nuvelta::bench::kCasos)
        benchmark::RegisterBenchmark((std::string("comando/") + c.nome).c_str(), comando, c);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
