#!/usr/bin/env bash
# Fuzzes the Calculate command (libFuzzer, clang, ASan + UBSan) for a bounded
# time: fuzz.sh [SECONDS]. A finding stops it with a non-zero status and
# leaves the input as fuzz-achado-*; copy it into fuzz/corpus/ once fixed, so
# that the corpus replay test keeps it as a regression test.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
segundos=${1:-60}
bash "$raiz/scripts/dependencias.sh" clang libclang-rt-14-dev
pasta="$raiz/build-fuzz"
CC=clang CXX=clang++ cmake -S "$raiz" -B "$pasta" -G Ninja -DNUVELTA_FUZZ=ON \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$pasta" --parallel "$(nproc)"

# Work on a copy: the committed corpus stays the small, readable seed set.
trabalho=$(mktemp -d)
trap 'rm -rf "$trabalho"' EXIT
cp "$raiz/fuzz/corpus/"* "$trabalho/"
cd "$raiz"
"$pasta/fuzz/fuzz_calcular" -max_total_time="$segundos" -max_len=4096 -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$raiz/fuzz-achado-" \
    "$trabalho" 2>"$pasta/fuzz.log" || { tail -n 40 "$pasta/fuzz.log"; exit 1; }
grep -E '^#[0-9]+ +DONE|cov:' "$pasta/fuzz.log" | tail -n 1
grep -E '^stat::(number_of_executed_units|average_exec_per_sec|new_units_added|peak_rss_mb)' "$pasta/fuzz.log"
