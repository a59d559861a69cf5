// The winding's field solution (campo/solucao_campo.h): one mesh of N turns
// of 0.2 mm wire at a pitch of 1.2 d on a 10 mm core, at 1 MHz (d/δ = 3) and
// 10.9 MHz (d/δ = 10), for the turns × cells it solves in 100 ms and in 1 s
// (docs/PERFORMANCE.md). The counters give the unknowns solved (half the
// cells of the winding: it is symmetric about its middle) and the cells of a
// turn. Args: turns, refinement level, d/δ.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "analise.h"
#include "calcular.h"
#include "campo/campo_da_bobina.h"
#include "campo/solucao_campo.h"
#include "constantes.h"
#include "geometria.h"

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

// The same without the mirror symmetry: two layers of N/2 turns, the second
// 0.866 d out and half a wire along (a multi-layer winding): every cell is an
// unknown. With the single layer, the points the cost model of
// campo/campo_da_bobina.h is fitted on.
void BM_CampoUmaMalhaDuasCamadas(benchmark::State& estado) {
    const int N = static_cast<int>(estado.range(0)), nivel = static_cast<int>(estado.range(1));
    const double d = 0.2e-3, dd = static_cast<double>(estado.range(2));
    const double delta = d / dd, f = si::kResistividadeCobre / (si::kPi * si::kMu0 * delta * delta);
    std::vector<AnelCampo> aneis;
    for (int i = 0; i < N / 2; ++i) aneis.push_back({5.1e-3, i * d});
    for (int i = 0; i < N / 2; ++i) aneis.push_back({5.1e-3 + 0.866 * d, (i + 0.5) * d});
    SolucaoCampo s;
    for (auto _ : estado) {
        s = resolveCampo(aneis, d, f, nivel);
        benchmark::DoNotOptimize(s.incognitas);
    }
    estado.counters["incognitas"] = s.incognitas;
    estado.counters["celulas_espira"] = s.celulasPorEspira;
}
BENCHMARK(BM_CampoUmaMalhaDuasCamadas)
    ->ArgsProduct({{10, 20}, {3, 4, 6}, {3}})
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

// The coil-level function (campo/campo_da_bobina.h) on the analysis's own
// geometry: a single layer of N turns of 0.2 mm on a 10 mm core at a pitch
// of 1.2 d (L1camada N 10 0.2 0.24·N), at d/δ as given, within a budget (ms).
// Counters: the unknowns of the finest mesh, the move, the cost model's
// estimate of the meshes solved (against the measured time) and whether it
// answered (1) or was refused (0). Args: turns, d/δ, budget.
nuvelta::Grandezas relatorio(const char* modo, const char* camadas, nuvelta::TextosCampos campos) {
    nuvelta::PedidoCalcular p;
    p.Modo = modo;
    p.Camadas = camadas;
    p.campos = std::move(campos);
    return nuvelta::calcular(p).grandezas.value_or(nuvelta::Grandezas{});
}

void conta(benchmark::State& estado, const RespostaCampo& r) {
    estado.counters["respondeu"] = r.campo ? 1 : 0;
    estado.counters["estimativa_ms"] = r.custoEstimado_ms;
    if (r.campo) {
        estado.counters["incognitas"] = r.campo->incognitas;
        estado.counters["variacaoR"] = r.campo->variacaoR;
        estado.counters["variacaoL"] = r.campo->variacaoL;
    }
}

void BM_CampoDaBobina(benchmark::State& estado) {
    const int N = static_cast<int>(estado.range(0));
    const double d = 0.2e-3, dd = static_cast<double>(estado.range(1));
    const double delta = d / dd, f = si::kResistividadeCobre / (si::kPi * si::kMu0 * delta * delta);
    const Geometria g = geometriaDe(relatorio(nuvelta::kModoL1camada, nuvelta::kCamadasUma,
                                              {std::to_string(N), "10", "0.2", std::to_string(N * 0.24)}));
    RespostaCampo r;
    for (auto _ : estado) {
        r = campoDaBobina(g, d, f, static_cast<double>(estado.range(2)));
        benchmark::DoNotOptimize(r.motivo);
    }
    conta(estado, r);
}
BENCHMARK(BM_CampoDaBobina)
    ->Args({10, 3, 100})
    ->Args({10, 3, 1000})
    ->Args({10, 10, 100})
    ->Args({10, 10, 1000})
    ->Args({40, 3, 100})
    ->Args({40, 3, 1000})
    ->Args({40, 10, 1000})
    ->Unit(benchmark::kMillisecond);

// The worked example (LVcamadas 2.2 20 0.55 13.75, 96 turns in 4 layers) at
// 455 kHz: within the background budget, refused on the estimate with no
// solve; within five minutes (an explicit request), solved once, with
// R_ac/R_dc and L (µH) as counters.
void BM_CampoDaBobinaExemplo(benchmark::State& estado) {
    const nuvelta::Grandezas gr =
        relatorio(nuvelta::kModoLVcamadas, nuvelta::kCamadasVarias, {"2.2", "20", "0.55", "13.75"});
    const Geometria g = geometriaDe(gr);
    const BaseAnalise base = preparaAnalise(gr, {});
    RespostaCampo r;
    for (auto _ : estado) {
        r = campoDaBobina(g, base.fixa.dCobre_m, 455e3, static_cast<double>(estado.range(0)));
        benchmark::DoNotOptimize(r.motivo);
    }
    conta(estado, r);
    if (r.campo) {
        estado.counters["R_sobre_Rcc"] = r.campo->R_ohm / base.fixa.R_cc_ohm;
        estado.counters["L_uH"] = r.campo->L_H * 1e6;
    }
}
BENCHMARK(BM_CampoDaBobinaExemplo)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CampoDaBobinaExemplo)->Arg(300000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
