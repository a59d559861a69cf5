// The winding's field solution (campo/solucao_campo.h): one mesh of N turns
// of 0.2 mm wire at a pitch of 1.2 d on a 10 mm core, at 1 MHz (d/δ = 3) and
// 10.9 MHz (d/δ = 10), for the turns × cells it solves in 100 ms and in 1 s
// (docs/PERFORMANCE.md). The counters give the unknowns solved (half the
// cells of the winding: it is symmetric about its middle) and the cells of a
// turn. Args: turns, refinement level, d/δ.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "campo/solucao_campo.h"
#include "constantes.h"

namespace {

using namespace nuvelta::analise;

void BM_CampoUmaMalha(benchmark::State& estado) {
    const int N = static_cast<int>(estado.range(0)), nivel = static_cast<int>(estado.range(1));
    const double d = 0.2e-3, dd = static_cast<double>(estado.range(2));
    const double delta = d / dd, f = si::kResistividadeCobre / (si::kPi * si::kMu0 * delta * delta);
    std::vector<AnelCampo> aneis;
    for (int i = 0; i < N; ++i) aneis.push_back({5.1e-3, i * 1.2 * d});
    SolucaoCampo s;
    for (auto _ : estado) {
        s = resolveCampo(aneis, d, f, nivel);
        benchmark::DoNotOptimize(s.R_ohm);
    }
    estado.counters["incognitas"] = s.incognitas;
    estado.counters["celulas_espira"] = s.celulasPorEspira;
}
BENCHMARK(BM_CampoUmaMalha)
    ->ArgsProduct({{10, 20, 40}, {3, 4, 6}, {3, 10}})
    ->Unit(benchmark::kMillisecond);

// Refined to the analysis's tolerance (0.5 %), as the analysis would call it.
void BM_CampoConvergido(benchmark::State& estado) {
    const int N = static_cast<int>(estado.range(0));
    const double d = 0.2e-3, dd = static_cast<double>(estado.range(1));
    const double delta = d / dd, f = si::kResistividadeCobre / (si::kPi * si::kMu0 * delta * delta);
    std::vector<AnelCampo> aneis;
    for (int i = 0; i < N; ++i) aneis.push_back({5.1e-3, i * 1.2 * d});
    SolucaoCampo s;
    for (auto _ : estado) {
        s = solucaoCampo(aneis, d, f);
        benchmark::DoNotOptimize(s.R_ohm);
    }
    estado.counters["incognitas"] = s.incognitas;
    estado.counters["variacao"] = s.variacao;
}
BENCHMARK(BM_CampoConvergido)->ArgsProduct({{2, 5, 10}, {3}})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
