// The Touchstone reader on a large file: a million points of a one-port
// reflection, as a network analyser's long sweep saves them, read from a
// stream.

#include <benchmark/benchmark.h>

#include <sstream>
#include <string>

#include "touchstone.h"

namespace {

std::string ficheiro(int pontos) {
    std::string t = "! varrimento longo\r\n# Hz S RI R 50\r\n";
    t.reserve(static_cast<std::size_t>(pontos) * 40);
    for (int i = 1; i <= pontos; ++i) {
        t += std::to_string(1000000 + i * 100) + " 0.9812345678 -0.1234567890\r\n";
    }
    return t;
}

void BM_LeTouchstone(benchmark::State& estado) {
    const std::string texto = ficheiro(static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        std::istringstream s(texto);
        const nuvelta::bancada::LeituraTouchstone r = nuvelta::bancada::leTouchstone(s, 1);
        benchmark::DoNotOptimize(r.dados.valores.data());
        if (r.falha) estado.SkipWithError("recusado");
    }
    estado.SetBytesProcessed(static_cast<int64_t>(estado.iterations()) * static_cast<int64_t>(texto.size()));
}
BENCHMARK(BM_LeTouchstone)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
