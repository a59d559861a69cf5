#!/usr/bin/env bash
# Builds the Nuvelta program (installing what is missing) and starts the
# window. Only the program is built: the tests and benchmarks are left to
# scripts/testar.sh and scripts/benchmarks.sh.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
pasta="$raiz/build"
bash "$raiz/scripts/dependencias.sh"
cmake -S "$raiz" -B "$pasta" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$pasta" --parallel "$(nproc)" --target nuvelta
exec "$pasta/app/nuvelta" "$@"
