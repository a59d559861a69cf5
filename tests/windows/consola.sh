#!/usr/bin/env bash
# nuvelta-calc.exe in a console window: µ, ± and ã come out as letters under
# the console's UTF-8 code page (65001) and under the legacy ones of a
# Portuguese Windows (850, 1252), and the console keeps its own code page
# after the program ends. wine runs cmd.exe in a console on a terminal
# (tmux): what the console shows is read off the terminal's screen.
#   consola.sh NUVELTA_CALC_EXE
# scripts/windows.sh runs it (through tests/windows/testar.sh) with wine set
# up (WINEPREFIX, WINEPATH).
set -uo pipefail
calc=$(realpath "$1")
command -v tmux >/dev/null || { echo "consola.sh: falta o tmux"; exit 1; }
temp=$(mktemp -d)
sessao="nuvelta-consola-$$"
trap 'tmux kill-session -t "$sessao" 2>/dev/null; rm -rf "$temp"' EXIT

passou=0
falhou=0
ok() { passou=$((passou + 1)); echo "ok: $*"; }
falha() { falhou=$((falhou + 1)); echo "FALHOU: $*"; }

# The Windows path of the program, for cmd.exe.
calc_w=$(env -u DISPLAY winepath -w "$calc" 2>/dev/null)

for pagina in 65001 850 1252; do
    # cmd sets the code page, runs the program, then says which page it has.
    printf '%s\r\n' "@chcp $pagina >nul" \
        "@\"$calc_w\" --analise --frequencia 1G N1camada 10 10 1 0" \
        "@chcp" "@echo FIM" >"$temp/caso.bat"
    bat_w=$(env -u DISPLAY winepath -w "$temp/caso.bat" 2>/dev/null)
    tmux kill-session -t "$sessao" 2>/dev/null
    tmux -u new-session -d -s "$sessao" -x 200 -y 100 \
        env -u DISPLAY LANG=C.UTF-8 LC_ALL=C.UTF-8 WINEPREFIX="$WINEPREFIX" WINEPATH="${WINEPATH:-}" \
        WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=" \
        bash -c "wine cmd /c '$bat_w'; echo TERMINOU; sleep 600"
    for _ in $(seq 120); do
        tmux capture-pane -p -t "$sessao" -S - >"$temp/ecra.txt" 2>/dev/null
        grep -q TERMINOU "$temp/ecra.txt" && break
        sleep 0.5
    done
    tmux capture-pane -p -t "$sessao" -S - -E - >"$temp/ecra.txt"
    em_falta=""
    for esperado in "Nº de espiras = 92" "Indutância = 10 µH" "(± 1 %)" "Q a 1 GHz = não disponível" FIM; do
        grep -qF -- "$esperado" "$temp/ecra.txt" || em_falta+=" '$esperado'"
    done
    # The code page cmd reports after the program: the one it set itself.
    grep -E '[:] *[0-9]+' "$temp/ecra.txt" | grep -qE "[^0-9]$pagina\$" || em_falta+=" (a página $pagina depois)"
    if [ -z "$em_falta" ]; then
        ok "consola na página $pagina: µ, ± e ã como letras, e a página de volta"
    else
        sed 's/^/   | /' "$temp/ecra.txt" | head -n 60
        falha "consola na página $pagina: falta$em_falta"
    fi
done
echo "$passou passed, $falhou failed"
[ "$falhou" = 0 ]
