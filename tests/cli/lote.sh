#!/usr/bin/env bash
# The real nuvelta-calc with a batch table on standard input and in files:
# lote.sh PROGRAM [WRAPPER...] (a valgrind command line, as in processo.sh).
set -u
prog=$1
shift
wrapper=("$@")
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT
falhas=0
falha() { echo "FALHOU: $*"; falhas=$((falhas + 1)); }

# A header and one row with 92 turns.
printf 'modo,indnalt,dnucleo,dfio,espcomp\nN1camada,10,10,1,0\n' |
    "${wrapper[@]}" "$prog" --lote - >"$pasta/out" 2>"$pasta/err"
rc=$?
[ "$rc" = 0 ] || falha "exemplo: código $rc: $(cat "$pasta/err")"
[ "$(wc -l <"$pasta/out")" = 2 ] || falha "exemplo: $(cat "$pasta/out")"
head -1 "$pasta/out" | grep -q '^modo,indnalt,dnucleo,dfio,espcomp,estado,avisos,espiras,' ||
    falha "exemplo: cabeçalho $(head -1 "$pasta/out")"
sed -n 2p "$pasta/out" | grep -q '^N1camada,10,10,1,0,relatorio,,92,' ||
    falha "exemplo: linha $(sed -n 2p "$pasta/out")"
[ -s "$pasta/err" ] && falha "exemplo: erros $(cat "$pasta/err")"

# From a file to a file, semicolons and decimal commas; a bad row is an "erro".
printf 'etiqueta;modo;indnalt;dnucleo;dfio;espcomp\na;N1camada;2,5;10;0,5;0\nb;X;1;1;1;1\n' >"$pasta/in.csv"
"${wrapper[@]}" "$prog" --separador virgula --lote "$pasta/in.csv" --saida "$pasta/res.csv" \
    >"$pasta/out" 2>"$pasta/err"
rc=$?
[ "$rc" = 1 ] || falha "ficheiros: código $rc: $(cat "$pasta/err")"
[ -s "$pasta/out" ] && falha "ficheiros: saída padrão $(cat "$pasta/out")"
grep -q '^a;N1camada;2,5;10;0,5;0;relatorio;;' "$pasta/res.csv" || falha "ficheiros: $(cat "$pasta/res.csv")"
grep -q '^b;X;1;1;1;1;erro;"linha 3, coluna modo: modo desconhecido: ""X"" (N1camada, L1camada, NVcamadas ou LVcamadas)";' "$pasta/res.csv" || falha "ficheiros: $(cat "$pasta/res.csv")"

# An unclosed quote: exit 2 naming the line, after the rows before it.
printf 'modo,indnalt,dnucleo,dfio,espcomp\nN1camada,10,10,1,0\nN1camada,"10,10,1,0\n' |
    "${wrapper[@]}" "$prog" --lote - >"$pasta/out" 2>"$pasta/err"
rc=$?
[ "$rc" = 2 ] || falha "aspas: código $rc"
grep -q 'linha 3: aspas abertas' "$pasta/err" || falha "aspas: $(cat "$pasta/err")"
[ "$(wc -l <"$pasta/out")" = 2 ] || falha "aspas: $(cat "$pasta/out")"

# Standard error is no terminal here: no progress line, however long the table
# (not under a wrapper, which would make the long table slow).
if [ ${#wrapper[@]} = 0 ]; then
    { echo 'modo,indnalt,dnucleo,dfio,espcomp'; yes 'L1camada,20,10,1,20' | head -n 6000; } |
        "$prog" --lote - >"$pasta/out" 2>"$pasta/err"
    rc=$?
    [ "$rc" = 0 ] || falha "longa: código $rc"
    [ "$(wc -l <"$pasta/out")" = 6001 ] || falha "longa: $(wc -l <"$pasta/out") linhas"
    [ -s "$pasta/err" ] && falha "longa: erros $(head -c 200 "$pasta/err")"
fi

echo "falhas: $falhas"
[ "$falhas" = 0 ]
