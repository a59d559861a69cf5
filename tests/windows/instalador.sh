#!/usr/bin/env bash
# The installer under wine, both ways: for this user alone (/CurrentUser) and
# for all users (/AllUsers), silently (/S). Each time: the files, the
# Start-menu entry and the uninstall entry are in place; the installed
# nuvelta-calc.exe and nuvelta.exe run from the installed folder alone (no
# WINEPATH, no QT_PLUGIN_PATH: everything they load is beside them):
# `nuvelta.exe --verificar` types the coil of 10 µH into its window, presses
# Calcular, reads the report back and opens the analysis and design windows
# from their DLLs, on a real X display (wine's own display driver, on Xvfb,
# when there is one) and on Qt's offscreen platform; the uninstaller leaves
# nothing behind.
#   instalador.sh Nuvelta-<versão>-instalar.exe
# scripts/windows.sh runs it with its wine prefix (WINEPREFIX).
set -uo pipefail
instalador=$(realpath "$1")
temp=$(mktemp -d)
trap 'rm -rf "$temp"' EXIT
cd "$temp"

passou=0
falhou=0
ok() { passou=$((passou + 1)); echo "ok: $*"; }
falha() { falhou=$((falhou + 1)); echo "FALHOU: $*"; }
# Only the prefix: nothing found through the build's search paths.
limpo() { env -u DISPLAY -u WAYLAND_DISPLAY -u WINEPATH -u QT_PLUGIN_PATH LC_ALL=C.UTF-8 "$@"; }
# Unix path of a Windows one, from a variable of Windows' own.
pasta_windows() { limpo wine cmd /c "echo $1" 2>/dev/null | tr -d '\r'; }
unix() { limpo winepath -u "$1" 2>/dev/null; }

# The installed nuvelta.exe checks itself (--verificar): the report of the
# coil typed in, and the analysis and design windows opened from their DLLs.
verifica_janela() {  # mode, installation folder (Unix), platform ("offscreen" or the display)
    local modo=$1 pasta=$2 plataforma=$3 saida rc
    if [ "$plataforma" = offscreen ]; then
        # On the command line: wine passes no QT_ variable to the program.
        saida=$(timeout 120 env -u DISPLAY -u WINEPATH -u QT_PLUGIN_PATH \
            LC_ALL=pt_PT.UTF-8 wine "$pasta/bin/nuvelta.exe" -platform offscreen --verificar 2>&1); rc=$?
    else
        saida=$(timeout 120 env -u QT_QPA_PLATFORM -u WINEPATH -u QT_PLUGIN_PATH \
            LC_ALL=pt_PT.UTF-8 wine "$pasta/bin/nuvelta.exe" --verificar 2>&1); rc=$?
    fi
    limpo wineserver -w
    saida=$(tr -d '\r' <<<"$saida")
    local esperado em_falta=""
    for esperado in 'Nº de espiras = 92' 'Janela de análise: Análise da bobina — 10 µH' \
                    'Janela de projecto: Projecto da bobina' 'Verificação: tudo funciona.'; do
        grep -qF -- "$esperado" <<<"$saida" || em_falta+=" '$esperado'"
    done
    if [ "$rc" = 0 ] && [ -z "$em_falta" ]; then
        ok "$modo: nuvelta.exe instalado ($plataforma) calcula a bobina e abre as janelas de análise e de projecto"
    else
        echo "$saida" | head -n 40
        falha "$modo: nuvelta.exe instalado ($plataforma): estado $rc, falta$em_falta"
    fi
}

verifica() {  # mode, installation folder (Windows), Start-menu folder (Windows), registry root
    local modo=$1 pasta_w=$2 menu_w=$3 raiz_reg=$4
    local pasta menu
    pasta=$(unix "$pasta_w")
    menu=$(unix "$menu_w")
    limpo wine "$instalador" /S "/$modo"
    limpo wineserver -w
    # (Qt Concurrent's few templates the design window uses are compiled into
    # it: no Qt6Concurrent.dll.)
    for f in bin/nuvelta.exe bin/nuvelta-calc.exe bin/platforms/qwindows.dll bin/platforms/qoffscreen.dll \
             bin/imageformats/qsvg.dll bin/Qt6Charts.dll \
             lib/nuvelta/libnuvelta_janela_analise.dll lib/nuvelta/libnuvelta_janela_projecto.dll \
             Desinstalar.exe nuvelta.ico LICENCA.txt licencas/GPL-3.txt licencas/LGPL-3.txt; do
        [ -e "$pasta/$f" ] || falha "$modo: falta $pasta_w\\$f"
    done
    grep -q 'GPL-3' "$pasta/LICENCA.txt" 2>/dev/null || falha "$modo: LICENCA.txt não diz que o Qt Charts é GPL-3"
    if [ -f "$menu/Nuvelta.lnk" ]; then ok "$modo: atalho em $menu_w"
    else falha "$modo: sem atalho em $menu_w"; fi
    if limpo wine reg query "$raiz_reg\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Nuvelta" \
            /v UninstallString 2>/dev/null | grep -q 'Desinstalar.exe'; then
        ok "$modo: entrada nos programas instalados ($raiz_reg)"
    else
        falha "$modo: sem entrada nos programas instalados ($raiz_reg)"
    fi

    local relatorio
    relatorio=$(limpo wine "$pasta/bin/nuvelta-calc.exe" N1camada 10 10 1 0 2>&1)
    if grep -qx 'Nº de espiras = 92' <<<"$relatorio"; then ok "$modo: nuvelta-calc.exe instalado corre"
    else falha "$modo: nuvelta-calc.exe instalado: $relatorio"; fi
    verifica_janela "$modo" "$pasta" offscreen
    if [ -n "${DISPLAY:-}" ]; then verifica_janela "$modo" "$pasta" "ecrã $DISPLAY"; fi

    limpo wine "$pasta/Desinstalar.exe" /S "/$modo"
    limpo wineserver -w
    if [ -e "$pasta" ]; then
        falha "$modo: a desinstalação deixou $(find "$pasta" | head -n 5)"
    else
        ok "$modo: desinstalado, sem restos em $pasta_w"
    fi
    [ -e "$menu/Nuvelta.lnk" ] && falha "$modo: a desinstalação deixou o atalho"
    if limpo wine reg query "$raiz_reg\\Software\\Nuvelta" >/dev/null 2>&1; then
        falha "$modo: a desinstalação deixou $raiz_reg\\Software\\Nuvelta"
    fi
}

locais=$(pasta_windows '%LOCALAPPDATA%')
verifica CurrentUser "$locais\\Programs\\Nuvelta" \
    "$(pasta_windows '%APPDATA%')\\Microsoft\\Windows\\Start Menu\\Programs" HKCU
verifica AllUsers "$(pasta_windows '%ProgramW6432%')\\Nuvelta" \
    "$(pasta_windows '%ProgramData%')\\Microsoft\\Windows\\Start Menu\\Programs" HKLM

echo "$passou passed, $falhou failed"
[ "$falhou" = 0 ]
