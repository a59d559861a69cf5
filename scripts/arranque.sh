#!/usr/bin/env bash
# Start-up comparison: Nuvelta's main window against the floor, the cheapest
# Qt Widgets window with the same controls. Both programs end at their first
# completed paint; they run alternately, after a warm-up, headless
# (offscreen) and, where Xvfb is installed, under X. For each platform the
# script prints every pair, the medians of the wall time and of the peak
# resident memory, and the ratios of ours to the floor taken pair by pair.
#   arranque.sh [-n RUNS] [-p PLATFORMS]     e.g. -n 31 -p "offscreen xcb"
# Exit status 0 when every platform is within the targets below.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
pasta=${NUVELTA_PASTA_BENCH:-"$raiz/build-bench"}

corridas=21
plataformas="offscreen xcb"
while getopts "n:p:" opcao; do
    case $opcao in
        n) corridas=$OPTARG ;;
        p) plataformas=$OPTARG ;;
        *) echo "uso: $0 [-n CORRIDAS] [-p PLATAFORMAS]" >&2; exit 2 ;;
    esac
done
aquecimento=3
alvo_tempo=1.15
alvo_memoria=1.10

bash "$raiz/scripts/dependencias.sh"
cmake -S "$raiz" -B "$pasta" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUVELTA_BENCH=ON >/dev/null
cmake --build "$pasta" --parallel 2 --target medidor arranque_piso arranque_nuvelta >/dev/null

medidor="$pasta/bench/medidor"
piso="$pasta/bench/arranque_piso"
nosso="$pasta/bench/arranque_nuvelta"

unset DISPLAY WAYLAND_DISPLAY
xvfb_pid=""
termina_xvfb() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null; xvfb_pid=""; }
trap termina_xvfb EXIT

# A private X server; -noreset keeps it from starting over (and making the
# next client wait) each time the last client leaves.
inicia_xvfb() {
    local n
    for n in $(seq 90 140); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 50); do
            [ -e "/tmp/.X11-unix/X$n" ] && { export DISPLAY=":$n"; return 0; }
            sleep 0.1
        done
        termina_xvfb
    done
    return 1
}

mede() {  # program -> "wall_us rss_kb"
    local us kib estado
    read -r us kib estado < <("$medidor" "$1")
    if [ "$estado" != 0 ]; then
        echo "ERRO: $1 terminou com o estado $estado" >&2
        exit 1
    fi
    echo "$us $kib"
}

echo "Máquina: $(nproc) núcleos, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')"
echo "Carga no início: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "Corridas: $aquecimento de aquecimento e $corridas medidas de cada programa, alternadas"

dentro=1
for plataforma in $plataformas; do
    if [ "$plataforma" = xcb ]; then
        if ! command -v Xvfb >/dev/null || ! inicia_xvfb; then
            echo; echo "== xcb: Xvfb indisponível, ignorado"; continue
        fi
    fi
    export QT_QPA_PLATFORM=$plataforma
    echo
    echo "== $plataforma${DISPLAY:+ (DISPLAY=$DISPLAY)}"
    for _ in $(seq "$aquecimento"); do mede "$piso" >/dev/null; mede "$nosso" >/dev/null; done

    tabela=$(mktemp)
    for i in $(seq "$corridas"); do
        # Take turns at going first, so that neither always follows the other.
        if [ $((i % 2)) = 1 ]; then
            p=$(mede "$piso"); n=$(mede "$nosso")
        else
            n=$(mede "$nosso"); p=$(mede "$piso")
        fi
        echo "$i $p $n" >>"$tabela"
    done

    awk -v at="$alvo_tempo" -v am="$alvo_memoria" '
        function mediana(v, n,   i, j, t) {
            for (i = 2; i <= n; i++) { t = v[i]; for (j = i - 1; j >= 1 && v[j] > t; j--) v[j + 1] = v[j]; v[j + 1] = t }
            return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
        }
        BEGIN { printf "%4s %12s %12s %7s %12s %12s %7s\n", "par", "piso ms", "nosso ms", "razão", "piso KiB", "nosso KiB", "razão" }
        {
            n++
            pt[n] = $2 / 1000; pm[n] = $3; nt[n] = $4 / 1000; nm[n] = $5
            rt[n] = nt[n] / pt[n]; rm[n] = nm[n] / pm[n]
            printf "%4d %12.1f %12.1f %7.3f %12d %12d %7.3f\n", $1, pt[n], nt[n], rt[n], pm[n], nm[n], rm[n]
        }
        END {
            mpt = mediana(pt, n); mnt = mediana(nt, n); mpm = mediana(pm, n); mnm = mediana(nm, n)
            mrt = mediana(rt, n); mrm = mediana(rm, n)
            printf "mediana  piso: %.1f ms %d KiB   nosso: %.1f ms %d KiB\n", mpt, mpm, mnt, mnm
            printf "razão nosso/piso (mediana das %d razões par a par): tempo %.3f (alvo <= %s), memória %.3f (alvo <= %s)\n", n, mrt, at, mrm, am
            printf "razão das medianas: tempo %.3f, memória %.3f\n", mnt / mpt, mnm / mpm
            ok = (mrt <= at && mrm <= am)
            print ok ? "DENTRO DOS ALVOS" : "FORA DOS ALVOS"
            exit ok ? 0 : 1
        }' "$tabela" || dentro=0
    rm -f "$tabela"
    [ "$plataforma" = xcb ] && termina_xvfb
done

echo
echo "Carga no fim: $(cut -d' ' -f1-3 /proc/loadavg)"
[ "$dentro" = 1 ]
