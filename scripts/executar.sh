#!/usr/bin/env bash
# Builds Nuvelta (installing what is missing) and starts the window.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
bash "$raiz/scripts/dependencias.sh"
bash "$raiz/scripts/compilar.sh" "$raiz/build"
exec "$raiz/build/app/nuvelta" "$@"
