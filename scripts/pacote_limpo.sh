#!/usr/bin/env bash
# Installs the .deb on a clean, minimal Debian 12 made for the purpose
# (debootstrap, in a scratch folder, removed afterwards) and starts both
# programs there: pacote_limpo.sh [PACOTE.deb]   (as root; needs the network)
# Without an argument it builds the package first with pacote.sh.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
[ "$(id -u)" -eq 0 ] || { echo "pacote_limpo.sh: corra como root" >&2; exit 1; }
deb=${1:-$(bash "$raiz/scripts/pacote.sh" | tail -n 1)}
[ -f "$deb" ] || { echo "pacote_limpo.sh: não há $deb" >&2; exit 1; }
bash "$raiz/scripts/dependencias.sh" debootstrap

sistema=$(mktemp -d)
limpa() {
    umount "$sistema/proc" 2>/dev/null || true
    rm -rf "$sistema"
}
trap limpa EXIT

echo "== Debian 12 mínimo em $sistema"
debootstrap --variant=minbase bookworm "$sistema" http://deb.debian.org/debian >/dev/null
mount -t proc proc "$sistema/proc"
cp "$deb" "$sistema/tmp/"
dentro() { chroot "$sistema" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    DEBIAN_FRONTEND=noninteractive "$@"; }

echo "== apt-get install $(basename "$deb") (sem pacotes recomendados)"
if ! registo=$(dentro apt-get update -qq 2>&1 &&
        dentro apt-get install -y -qq --no-install-recommends "/tmp/$(basename "$deb")" 2>&1); then
    echo "$registo"
    exit 1
fi

echo "== nuvelta-calc"
dentro nuvelta-calc N1camada 10 10 1 0 | grep -x 'Nº de espiras = 92'

echo "== nuvelta (offscreen, 3 s)"
estado=0
dentro QT_QPA_PLATFORM=offscreen timeout 3 nuvelta 2>/dev/null || estado=$?
[ "$estado" -eq 124 ] || { echo "nuvelta terminou com $estado em vez de correr até ao fim do tempo"; exit 1; }
echo "ok: $(basename "$deb") instala-se e corre num Debian 12 limpo"
