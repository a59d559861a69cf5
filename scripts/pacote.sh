#!/usr/bin/env bash
# Builds the Debian package of Nuvelta (installing what is missing) and
# prints its path: pacote.sh [FOLDER]   (default build-pacote/)
# Install it with: sudo apt-get install ./build-pacote/nuvelta_*.deb
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
pasta=${1:-"$raiz/build-pacote"}
bash "$raiz/scripts/dependencias.sh"
# Only what the package holds is built (not the tests or the benchmarks);
# without the "all" dependency, CPack's install step builds nothing more.
cmake -S "$raiz" -B "$pasta" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_SKIP_INSTALL_ALL_DEPENDENCY=ON >/dev/null
cmake --build "$pasta" --parallel "$(nproc)" --target instalaveis
rm -f "$pasta"/nuvelta_*.deb
if ! registo=$(cd "$pasta" && cpack -G DEB -B "$pasta" 2>&1); then
    echo "$registo" >&2
    exit 1
fi
ls "$pasta"/nuvelta_*.deb
