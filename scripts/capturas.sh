#!/usr/bin/env bash
# Screenshots for the README, from a real run of the program on a virtual X
# display (Xvfb, with the openbox window manager so that the title bars
# show): the window with the 10 µH report, the analysis of its coil, the
# design search for 10 µH at 7,1 MHz, and the two notes windows; the
# analysis again with the example measurement over its plot.
#
#   capturas.sh [BUILD_FOLDER]      (default: build/)
#
# Writes docs/capturas/janela.png, analise.png, medicao.png, projecto.png,
# notas_uma_camada.png and notas_varias_camadas.png. The keystrokes and
# clicks go through the X server, as a user's would.
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
pasta=$(realpath -m "${1:-$raiz/build}")
saida="$raiz/docs/capturas"

# The run itself goes on under its own Xvfb and openbox (on a free display
# number), which com_gestor_janelas.sh starts and stops again.
if [ -z "${NUVELTA_CAPTURAS_NO_ECRA:-}" ]; then
    bash "$raiz/scripts/dependencias.sh" xvfb xauth xdotool imagemagick openbox x11-utils
    bash "$raiz/scripts/compilar.sh" "$pasta"
    NUVELTA_CAPTURAS_NO_ECRA=1 exec bash "$raiz/scripts/com_gestor_janelas.sh" \
        bash "$0" "$pasta"
fi
programa="$pasta/app/nuvelta"
mkdir -p "$saida"

temp=$(mktemp -d)
pids=()
termina() {
    local i
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
        kill "${pids[i]}" 2>/dev/null || true
        wait "${pids[i]}" 2>/dev/null || true
    done
    rm -rf "$temp"
}
trap termina EXIT

falha() {
    echo "capturas.sh: $*" >&2
    exit 1
}

# --- Helpers -------------------------------------------------------------------

# xdotool matches titles byte by byte against the title as X keeps it,
# where an accented letter need not be UTF-8: any bytes stand in for it.
padrao() {
    printf '^%s$' "$1" | LC_ALL=C sed 's/[^ -~]\{1,\}/.*/g'
}

# The id of the visible window whose title is exactly $1, waiting up to 20 s.
janela() {
    local id
    id=$(timeout 20 xdotool search --sync --onlyvisible --name "$(padrao "$1")" 2>/dev/null |
        head -n1) || true
    if [ -z "$id" ]; then
        echo "Janelas visíveis:" >&2
        xdotool search --onlyvisible --name '.' getwindowname %@ >&2 || true
        falha "a janela \"$1\" não apareceu"
    fi
    echo "$id"
}

# Waits until no visible window has the title $1.
fechada() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "$(padrao "$1")" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    falha "a janela \"$1\" não fechou"
}

# Clicks at x, y inside the window (pixels from its top-left corner).
clica() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Captures the window with its frame, without dates in the file.
captura() {
    sleep 1  # the last paint
    import -silent -frame -window "$1" "png:$temp/captura.png"
    convert "$temp/captura.png" -strip -define png:exclude-chunks=date,time "$saida/$2"
    echo "$saida/$2"
}

# --- The run -------------------------------------------------------------------

# A Portuguese user: the whole run in pt_PT.UTF-8 (the decimal comma in the
# report and the analysis; the C library's locale too, which no figure may
# depend on).
locale -a | grep -ix 'pt_PT\.utf-\{0,1\}8' >/dev/null || falha "falta a locale pt_PT.UTF-8 (scripts/dependencias.sh gera-a)"
env -u LC_ALL -u LC_NUMERIC -u LANGUAGE LANG=pt_PT.UTF-8 "$programa" >"$temp/nuvelta.log" 2>&1 &
pids+=($!)
principal=$(janela "  Nuvelta")
xdotool windowactivate --sync "$principal"
sleep 0.5

# The start-up mode (turns of a single-layer coil) with the focus in the
# inductance field; Tab goes on through the unit list to the three diameters
# and the spacing. Enter presses Calcular.
xdotool type --delay 60 '10'
xdotool key --delay 60 Tab Tab
xdotool type --delay 60 '10'
xdotool key Tab
xdotool type --delay 60 '1'
xdotool key Tab
xdotool type --delay 60 '0'
xdotool key Return
# The pointer away from the controls, so that it highlights none.
xdotool mousemove --window "$principal" 640 5
captura "$principal" janela.png

# The report's pane (Resulta1, 0, 273 and 206 x 161 pixels): a right click,
# then "Análise da bobina…", the second entry of its menu. The frequency
# field has the focus: 7,1 MHz.
xdotool mousemove --window "$principal" 60 330 click 3
sleep 0.5
xdotool key --delay 100 Down Down Return
titulo_analise="Análise da bobina — 10 µH, 92 espiras de 1 mm em 10 mm — 1 MHz"
analise=$(janela "$titulo_analise")
xdotool windowactivate --sync "$analise"
xdotool key ctrl+a
xdotool type --delay 60 '7,1'
xdotool key Return
# The title follows the frequency.
titulo_analise="Análise da bobina — 10 µH, 92 espiras de 1 mm em 10 mm — 7,1 MHz"
analise=$(janela "$titulo_analise")
xdotool mousemove --window "$analise" 5 5
captura "$analise" analise.png

# "Comparar com medição…" (Alt+D) reads the README's example measurement,
# typed into the file dialog: its Q and |X| over the plot, its figures
# beside the analysis's.
xdotool key alt+d
dialogo=$(janela "Comparar com medição")
xdotool windowactivate --sync "$dialogo"
sleep 0.5
xdotool type --delay 20 "$raiz/docs/medicao_exemplo.s1p"
xdotool key Return
fechada "Comparar com medição"
xdotool windowactivate --sync "$analise"
xdotool mousemove --window "$analise" 5 5
captura "$analise" medicao.png

# "Procurar bobinas melhores…" (Alt+R) opens the design search at that coil's
# inductance and frequency. The README's example: 10 µH at 7,1 MHz in a
# 40 mm box. The focus is in the inductance field; Alt+E and Alt+P reach the
# outer diameter and the length; Enter searches.
xdotool key alt+r
projecto=$(janela "Projecto da bobina")
xdotool windowactivate --sync "$projecto"
sleep 0.5
xdotool key ctrl+a
xdotool type --delay 60 '10'
xdotool key alt+e ctrl+a
xdotool type --delay 60 '40'
xdotool key alt+p ctrl+a
xdotool type --delay 60 '40'
xdotool key Return
sleep 6  # the search, on a shared machine
xdotool mousemove --window "$projecto" 5 5
captura "$projecto" projecto.png
xdotool key Escape
fechada "Projecto da bobina"
xdotool windowactivate --sync "$analise"
xdotool key Escape
fechada "$titulo_analise"
xdotool windowactivate --sync "$principal"

# "Considerações I" (Command2, 256, 440 and 145 x 17 pixels).
clica "$principal" 328 448
notas1=$(janela "  Bobinas de uma camada")
xdotool mousemove --window "$notas1" 420 5
captura "$notas1" notas_uma_camada.png
# Its OK button (144, 336 and 129 x 33 pixels) closes it.
clica "$notas1" 208 352
fechada "  Bobinas de uma camada"

# " Várias camadas" (Option4, 488, 48), then "Considerações II".
xdotool windowactivate --sync "$principal"
clica "$principal" 500 56
sleep 0.5
clica "$principal" 328 448
notas2=$(janela " Bobinas de várias camadas")
xdotool mousemove --window "$notas2" 420 5
captura "$notas2" notas_varias_camadas.png

[ -z "$(grep -v '^QStandardPaths' "$temp/nuvelta.log" || true)" ] ||
    { echo "O programa escreveu:" >&2; cat "$temp/nuvelta.log" >&2; }
