#!/usr/bin/env bash
# Batch tables through the real nuvelta-calc: wall time, processor time (user
# + system, what a loaded machine does not stretch) and peak memory of
#   100 000 rows of the four modes (classic columns only),
#    10 000 rows of the same mix (memory must not grow with the rows),
#    10 000 single-layer rows with the coil analysis (--analise), when the
#           program has it,
# each the median of RUNS runs (5 by default), output to /dev/null.
#   lote.sh NUVELTA_CALC MEDIDOR [RUNS]
set -euo pipefail
prog=$1
medidor=$2
corridas=${3:-5}
pasta=$(mktemp -d)
trap 'rm -rf "$pasta"' EXIT

# A fixed mix of everyday coils, the four modes in turn.
tabela() {  # rows [only-single-layer]
    awk -v n="$1" -v so1="${2:-0}" 'BEGIN {
        print "etiqueta,modo,indnalt,dnucleo,dfio,espcomp,unidade"
        for (i = 1; i <= n; i++) {
            m = so1 ? 0 : i % 4
            dn = 5 + i % 50; df = 0.1 + (i % 20) * 0.1
            if (m == 0) printf "c%d,N1camada,%d,%d,%.1f,%.1f,uH\n", i, 1 + i % 100, dn, df, (i % 5) * 0.1
            if (m == 1) { t = 5 + i % 100; printf "c%d,L1camada,%d,%d,%.1f,%.2f,\n", i, t, dn, df, t * df * 1.05 }
            if (m == 2) printf "c%d,NVcamadas,%d,%d,%.2f,%d,uH\n", i, 10 + i % 1000, dn, 0.2 + (i % 10) * 0.05, 10 + i % 40
            if (m == 3) printf "c%d,LVcamadas,%d,%d,%.2f,%d,\n", i, 1 + i % 20, dn, 0.2 + (i % 10) * 0.05, 10 + i % 40
        }
    }'
}

mediana() { sort -n | sed -n "$(((corridas + 1) / 2))p"; }

# Median wall time, processor time and peak resident memory of RUNS runs.
mede() {  # name args...
    local nome=$1; shift
    local tempos=() cpus=() memorias=() linha us kib rc
    for _ in $(seq "$corridas"); do
        linha=$("$medidor" "$prog" "$@")  # microseconds kibibytes status
        read -r us kib rc <<<"$linha"
        [ "$rc" = 0 ] || [ "$rc" = 1 ] || { echo "$nome: saída $rc" >&2; exit 1; }
        tempos+=("$us"); memorias+=("$kib")
        cpus+=("$( { TIMEFORMAT='%3U %3S'; time "$prog" "$@" >/dev/null 2>&1; } 2>&1 |
                   awk '{ printf "%d", ($1 + $2) * 1000 }')")
    done
    printf '%-38s %7d ms real %7d ms cpu %8d KiB\n' "$nome" \
        "$(( $(printf '%s\n' "${tempos[@]}" | mediana) / 1000 ))" \
        "$(printf '%s\n' "${cpus[@]}" | mediana)" "$(printf '%s\n' "${memorias[@]}" | mediana)"
}

tabela 100000 >"$pasta/100k.csv"
tabela 10000 >"$pasta/10k.csv"
tabela 1000 >"$pasta/1k.csv"
tabela 10000 1 >"$pasta/10k_uma.csv"

mede "1 000 linhas, clássico" --lote "$pasta/1k.csv"
mede "10 000 linhas, clássico" --lote "$pasta/10k.csv"
mede "100 000 linhas, clássico" --lote "$pasta/100k.csv"
if "$prog" --help | grep -q -- '--analise'; then
    mede "10 000 linhas de uma camada, análise" --analise --frequencia 7.1M --lote "$pasta/10k_uma.csv"
fi
