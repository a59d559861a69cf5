#!/usr/bin/env bash
# nuvelta --verificar: the window opens (offscreen), computes the coil of
# 10 µH, opens its analysis and the design window from their libraries, says
# what it found and ends with status 0. verificar.sh PROGRAM
set -u
prog=$1
falhas=0
falha() { echo "FALHOU: $*"; falhas=$((falhas + 1)); }
for lingua in C.UTF-8 pt_PT.UTF-8; do
    saida=$(env QT_QPA_PLATFORM=offscreen LC_ALL="$lingua" timeout 60 "$prog" --verificar 2>&1); rc=$?
    [ "$rc" = 0 ] || falha "$lingua: estado $rc: $saida"
    for esperado in 'Nº de espiras = 92' 'Janela de análise: Análise da bobina — 10 µH' \
                    'Janela de projecto: Projecto da bobina' 'Verificação: tudo funciona.'; do
        grep -qF -- "$esperado" <<<"$saida" || falha "$lingua: falta '$esperado' em: $saida"
    done
done
echo "falhas: $falhas"
[ "$falhas" = 0 ]
