#!/usr/bin/env bash
# Runs a window test on a real X server with a window manager, where a
# window has a frame and a title bar: its own Xvfb (on a free display
# number) and openbox, stopped again when the test ends.
#
#   com_gestor_janelas.sh PROGRAM [ARGUMENTS...]
#
# The test runs with Qt's xcb platform. Exits with the test's status, or 77
# (a skip for CTest) when Xvfb or openbox is not installed.
set -uo pipefail

for p in Xvfb openbox xprop; do
    if ! command -v "$p" >/dev/null; then
        echo "com_gestor_janelas.sh: $p não está instalado (scripts/dependencias.sh instala-o)" >&2
        exit 77
    fi
done

temp=$(mktemp -d)
pids=()
termina() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null
        wait "${pids[i]}" 2>/dev/null
    done
    rm -rf "$temp"
}
trap termina EXIT

falha() {
    echo "com_gestor_janelas.sh: $*" >&2
    exit 1
}

# Xvfb picks a free display number and writes it to fd 3.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset \
    3>"$temp/ecra" 2>"$temp/xvfb.log" &
pids+=($!)
for _ in $(seq 200); do
    [ -s "$temp/ecra" ] && break
    kill -0 "${pids[0]}" 2>/dev/null || break
    sleep 0.05
done
[ -s "$temp/ecra" ] || falha "o Xvfb não arrancou: $(cat "$temp/xvfb.log")"
DISPLAY=":$(head -n1 "$temp/ecra")"
export DISPLAY
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
# openbox's own settings, not the user's.
export XDG_CONFIG_HOME="$temp/config"

openbox --sm-disable >"$temp/openbox.log" 2>&1 &
pids+=($!)
# The window manager is up when it has claimed the screen.
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    kill -0 "${pids[1]}" 2>/dev/null || break
    sleep 0.05
done
xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' ||
    falha "o openbox não arrancou: $(cat "$temp/openbox.log")"

"$@"
