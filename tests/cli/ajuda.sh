#!/usr/bin/env bash
# --help and --version of a program, run for real, without a display: both
# print and end with status 0, and the help is Portuguese from top to bottom.
#   ajuda.sh PROGRAM NAME VERSION [ARGUMENTS AFTER "[opções]" IN THE USAGE LINE]
set -u
prog=$1 nome=$2 versao=$3
falhas=0
falha() { echo "FALHOU: $*"; falhas=$((falhas + 1)); }
corre() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM LC_ALL=C.UTF-8 timeout 20 "$prog" "$@"; }

for opcao in --help -h --ajuda; do
    ajuda=$(corre "$opcao" 2>&1); rc=$?
    [ "$rc" = 0 ] || falha "$opcao terminou com $rc"
    [ "$(head -n1 <<<"$ajuda")" = "Uso: $prog [opções]${4:-}" ] || falha "$opcao, primeira linha: $(head -n1 <<<"$ajuda")"
    grep -qx 'Opções:' <<<"$ajuda" || falha "$opcao sem 'Opções:'"
    # Qt's own words, in English, must not be left.
    if grep -E 'Usage|Options|Arguments|Displays|\[options\]' <<<"$ajuda"; then
        falha "$opcao com palavras em inglês"
    fi
done
for opcao in --version -v --versao; do
    saida=$(corre "$opcao" 2>&1); rc=$?
    [ "$rc" = 0 ] || falha "$opcao terminou com $rc"
    [ "$saida" = "$nome $versao" ] || falha "$opcao: $saida"
done
[ "$falhas" = 0 ] && echo "ok"
[ "$falhas" = 0 ]
