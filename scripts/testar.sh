#!/usr/bin/env bash
# Builds Nuvelta (installing what is missing) and runs every test.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
bash "$raiz/scripts/dependencias.sh"
bash "$raiz/scripts/compilar.sh" "$raiz/build"
cd "$raiz/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 300 -j "$(nproc)"
