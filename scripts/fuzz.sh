#!/usr/bin/env bash
# Fuzzes the program with libFuzzer (clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) for a bounded time: fuzz.sh [SECONDS], 60 by
# default, shared among the targets fuzz/CMakeLists.txt lists (the Calculate
# command, the analysis, the batch tables, the texts, the design search, the
# measurement files), as many at once as there are processors. Prints each target's executions,
# executions a second and coverage. A finding stops the run with a non-zero
# status and leaves the input as fuzz-achado-<target>-*; copy it into
# fuzz/corpus/<target>/ once fixed, so that the corpus replay test keeps it as
# a regression test.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
. "$raiz/scripts/cache_compilacao.sh"
segundos=${1:-60}
bash "$raiz/scripts/dependencias.sh" clang libclang-rt-14-dev
pasta="$raiz/build-fuzz"
CC=clang CXX=clang++ cmake -S "$raiz" -B "$pasta" -G Ninja -DNUVELTA_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$pasta" --parallel "$(nproc)"

mapfile -t alvos <"$pasta/fuzz/alvos.txt"
paralelos=$(nproc)
((paralelos > ${#alvos[@]})) && paralelos=${#alvos[@]}
rondas=$(((${#alvos[@]} + paralelos - 1) / paralelos))
cada=$((segundos / rondas))
((cada < 1)) && cada=1
echo "${#alvos[@]} alvos, $paralelos de cada vez, $cada s cada um"

# AddressSanitizer keeps freed memory out of use for a while to catch its
# later use; its default 256 MB of it, and deep allocation stacks, make every
# allocation touch fresh pages and cost most of the time of a small input.
export ASAN_OPTIONS="quarantine_size_mb=16:malloc_context_size=5${ASAN_OPTIONS:+:$ASAN_OPTIONS}"

# Work on copies: the committed corpora stay the small, readable seed sets.
trabalho=$(mktemp -d)
declare -A pid=()
termina() {
    local a
    for a in "${!pid[@]}"; do
        kill "$(cat "$trabalho/$a.pid" 2>/dev/null)" "${pid[$a]}" 2>/dev/null || true
    done
    rm -rf "$trabalho"
}
trap termina EXIT

corre() {  # target
    mkdir -p "$trabalho/$1"
    cp "$raiz/fuzz/corpus/$1/"* "$trabalho/$1/"
    (
        cd "$raiz"
        "$pasta/fuzz/fuzz_$1" -max_total_time="$cada" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
            -print_final_stats=1 -artifact_prefix="$raiz/fuzz-achado-$1-" "$trabalho/$1" \
            2>"$pasta/fuzz-$1.log" &
        echo $! >"$trabalho/$1.pid"
        estado=0
        wait $! || estado=$?
        times >"$pasta/fuzz-$1.tempo"  # the second line: its processor time, user and system
        exit $estado
    ) &
    pid[$1]=$!
}

segundosDe() {  # "1m2.500s" to 62.5
    awk -v t="$1" 'BEGIN { split(t, p, "m"); sub("s", "", p[2]); print p[1] * 60 + p[2] }'
}

# At most $paralelos at once; the first finding stops them all.
seguinte=0
while ((seguinte < ${#alvos[@]})) || ((${#pid[@]} > 0)); do
    while ((seguinte < ${#alvos[@]})) && ((${#pid[@]} < paralelos)); do
        corre "${alvos[seguinte]}"
        seguinte=$((seguinte + 1))
    done
    sleep 1
    for a in "${!pid[@]}"; do
        kill -0 "${pid[$a]}" 2>/dev/null && continue
        estado=0
        wait "${pid[$a]}" || estado=$?
        unset "pid[$a]"
        if ((estado != 0)); then
            echo "fuzz_$a encontrou uma falha (estado $estado):"
            tail -n 40 "$pasta/fuzz-$a.log"
            exit 1
        fi
    done
done

# Executions a second of wall time, and of processor time (what a machine
# shared with other work still measures).
total=0
printf '%-10s %11s %8s %12s %10s\n' alvo execuções exec/s "exec/s CPU" cobertura
for a in "${alvos[@]}"; do
    log="$pasta/fuzz-$a.log"
    execucoes=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    porSegundo=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log")
    cobertura=$(grep -oE 'cov: [0-9]+' "$log" | tail -n 1 | cut -d' ' -f2)
    read -r u s < <(tail -n 1 "$pasta/fuzz-$a.tempo")
    cpu=$(awk -v u="$(segundosDe "$u")" -v s="$(segundosDe "$s")" 'BEGIN { print u + s }')
    porCpu=$(awk -v n="$execucoes" -v c="$cpu" 'BEGIN { printf "%d", (c > 0 ? n / c : 0) }')
    printf '%-10s %11s %8s %12s %10s\n' "$a" "$execucoes" "$porSegundo" "$porCpu" "${cobertura:-?}"
    total=$((total + execucoes))
done
echo "total: $total execuções em ${segundos} s"
