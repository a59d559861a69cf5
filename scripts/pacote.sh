#!/usr/bin/env bash
# Builds the Debian package of Nuvelta (installing what is missing) and
# prints its path: pacote.sh [FOLDER]   (default build-pacote/)
# Install it with: sudo apt-get install ./build-pacote/nuvelta_*.deb
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
pasta=${1:-"$raiz/build-pacote"}
bash "$raiz/scripts/dependencias.sh"
bash "$raiz/scripts/compilar.sh" "$pasta" -DCMAKE_BUILD_TYPE=Release
rm -f "$pasta"/nuvelta_*.deb
if ! registo=$(cd "$pasta" && cpack -G DEB -B "$pasta" 2>&1); then
    echo "$registo" >&2
    exit 1
fi
ls "$pasta"/nuvelta_*.deb
