#!/usr/bin/env bash
# Installs, on Debian 12, whatever the build and the tests need and is not
# there yet. Safe to run again: it asks apt only for what is missing.
set -euo pipefail

pacotes=(
    cmake ninja-build g++ pkg-config ccache
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-l10n-tools libgl-dev
    qt6-charts-dev libqt6opengl6-dev qt6-translations-l10n
    libgtest-dev libbenchmark-dev libeigen3-dev
    libcsv-dev
    xvfb openbox x11-utils qt6-qpa-plugins libxcb1-dev
    fonts-liberation
    desktop-file-utils appstream dpkg-dev libxml2-utils
    valgrind
    linux-perf
    ngspice
    locales
)
# Extra packages a caller may ask for (e.g. clang for the fuzzer).
pacotes+=("$@")

em_falta=()
for p in "${pacotes[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        em_falta+=("$p")
    fi
done
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)

if [ ${#em_falta[@]} -gt 0 ]; then
    echo "A instalar: ${em_falta[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -qq
    "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${em_falta[@]}"
fi

# The tests run in Portuguese (pt_PT.UTF-8) as well as in C; a fresh system
# has no locale but C. (grep reads the whole list: with pipefail, an early
# exit of grep -q would fail the pipe.)
if ! locale -a 2>/dev/null | grep -ix 'pt_PT\.utf-\{0,1\}8' >/dev/null; then
    echo "A gerar a locale pt_PT.UTF-8"
    "${sudo_cmd[@]}" localedef -i pt_PT -f UTF-8 pt_PT.UTF-8
fi
