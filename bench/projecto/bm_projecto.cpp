// The design search: whole searches, from the request to the best coils and
// the front, on every core (the threads the search starts itself). Counters:
// the candidate geometries examined, their rate, the coils that met the
// target and every limit, and the processor time of all the threads together
// (what a machine shared with other work does not stretch: on two idle cores
// the search takes about half of it).

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include "fios.h"
#include "pedidos_exemplo.h"
#include "projecto.h"

namespace {

using namespace nuvelta::projecto;

// The amateur's 10 µH at 7.1 MHz, single layer, no box: cores from 1 to
// 300 mm, every pitch, then the finer passes; the AWG table alone, or the AWG
// and SWG tables (over 10⁵ geometries).
Pedido semCaixa() {
    Pedido p;
    p.indutancia_H = 10e-6;
    p.condicoes.frequencia_Hz = 7.1e6;
    p.fios = fiosAWG(1);
    p.variasCamadas = false;
    return p;
}

Pedido awgESwg() {
    Pedido p = semCaixa();
    const std::vector<Fio> swg = fiosSWG(1);
    p.fios.insert(p.fios.end(), swg.begin(), swg.end());
    return p;
}

// The README's two examples and the tests' table of requests
// (tests/projecto/pedidos_exemplo.h).
using nuvelta::teste::caixa40;
using nuvelta::teste::crossover;
using nuvelta::teste::metricosEmCamadas;
using nuvelta::teste::swgEsmalte3;
using nuvelta::teste::volumeComQMinimo;

// Requests no coil can meet, answered from the bounds (the target: well
// under 0.1 s): 1 mH at 7.1 MHz in the 40 mm box, 4.7 mH at 7.1 MHz with no
// box (both resonate far below the frequency), 10 mH in one cubic millimetre.
Pedido impossivel1mH() {
    Pedido p = caixa40();
    p.indutancia_H = 1e-3;
    return p;
}
Pedido impossivel4_7mH() {
    Pedido p = semCaixa();
    p.indutancia_H = 4.7e-3;
    p.variasCamadas = true;
    return p;
}
Pedido impossivelMilimetroCubico() {
    Pedido p = semCaixa();
    p.indutancia_H = 10e-3;
    p.variasCamadas = true;
    p.limites.volume_cm3 = 0.001;
    return p;
}

// Two requests that find nothing and then look for the limit that binds.
Pedido qMinimoAlem() {
    Pedido p = caixa40();
    p.limites.qMinimo = 900;
    return p;
}
Pedido crossoverEm12mm() {
    Pedido p = crossover();
    p.limites.diametroExterior_mm = 12;
    p.limites.rcc_ohm = 3;
    return p;
}

double processador_s() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

void procuraInteira(benchmark::State& state, Pedido (*pedido)()) {
    const Pedido p = pedido();
    Resultado r;
    const double antes = processador_s();
    for (auto _ : state) {
        r = procura(p);
        benchmark::DoNotOptimize(r.melhores.data());
    }
    state.counters["processador_ms"] = (processador_s() - antes) * 1000 / static_cast<double>(state.iterations());
    state.counters["geometrias"] = static_cast<double>(r.geometrias);
    state.counters["geometrias_por_s"] = benchmark::Counter(static_cast<double>(r.geometrias) * state.iterations(),
                                                            benchmark::Counter::kIsRate);
    state.counters["viaveis"] = static_cast<double>(r.viaveis);
}

BENCHMARK_CAPTURE(procuraInteira, awg_swg_sem_caixa, awgESwg)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(procuraInteira, awg_sem_caixa, semCaixa)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(procuraInteira, caixa_40mm, caixa40)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(procuraInteira, crossover_1mH, crossover)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_CAPTURE(procuraInteira, impossivel_1mH_7MHz_caixa_40mm, impossivel1mH)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(procuraInteira, impossivel_4_7mH_7MHz, impossivel4_7mH)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(procuraInteira, impossivel_10mH_1mm3, impossivelMilimetroCubico)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(procuraInteira, tabela_volume_q_min, volumeComQMinimo)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(procuraInteira, tabela_swg_esmalte_3, swgEsmalte3)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(procuraInteira, tabela_metricos_camadas, metricosEmCamadas)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(procuraInteira, nada_q_min_900, qMinimoAlem)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(procuraInteira, nada_crossover_12mm, crossoverEm12mm)->Unit(benchmark::kMillisecond)->UseRealTime();

// One thread, for the gain of the second.
BENCHMARK_CAPTURE(procuraInteira, awg_swg_sem_caixa_1_tarefa, [] {
    Pedido p = awgESwg();
    p.tarefas = 1;
    return p;
})->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
