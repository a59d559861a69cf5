#!/usr/bin/env bash
# Writes the fuzzer's seed corpus: the worked examples and the awkward cases.
# Layout of a seed: mode (0 N1camada, 1 L1camada, 2 NVcamadas, 3 LVcamadas),
# construction (0: the mode's own), unit (1 H, 2 mH, 3 µH, 4 nH), separator
# (0 point, 1 comma), then IndNAlt, Dnucleo, Dfio, EspComp separated by NUL.
set -euo pipefail
pasta=$(cd "$(dirname "$0")" && pwd)/corpus
mkdir -p "$pasta"
semente() {  # name mode unit sep IndNAlt Dnucleo Dfio EspComp
    printf "\\x$(printf %02x "$2")\\x00\\x$(printf %02x "$3")\\x$(printf %02x "$4")%s\\0%s\\0%s\\0%s" \
        "$5" "$6" "$7" "$8" >"$pasta/$1"
}
semente n1-92-espiras          0 3 0 10 10 1 0
semente n1-meia-espira         0 4 0 100 20 1 0.5
semente n1-forma-0.5           0 3 0 2 20 0.5 0.5
semente n1-forma-2             0 3 1 1 10 1,5 0
semente n1-zero                0 3 0 0.0 10 1 0
semente n1-um-picohenry        0 4 0 .001 0.0 0.05 10
semente n1-fuga                0 1 0 1 0.0 .008 100
semente l1-20-espiras          1 3 0 20 10 1 20
semente l1-curta               1 3 0 20 10 1 17
semente l1-longa               1 3 0 20 10 1 30
semente l1-zero-zero           1 3 0 0.0 10 1 0.0
semente l1-00                  1 3 0 20 00 1 00
semente lv-4-camadas           3 3 0 2 10 0.5 10
semente lv-sem-nucleo          3 3 0 10 0.0 0.5 10
semente lv-sem-nucleo-altura   3 3 0 0.0 0.0 0.5 10
semente lv-binario             3 3 0 1.1 10 1.1 3.3
semente nv-6-camadas           2 2 0 1 20 0.5 20
semente nv-alternancia         2 3 0 1 5 0.5 10
semente nv-sem-nucleo          2 3 0 10 00 1 10
semente nv-extremo             2 1 0 9999 .001 .01 99999
semente nv-largura-zero        2 3 0 10 10 1 0
semente separador-so           0 3 0 . , . ,
semente virgulas               0 3 1 1,2,3 1.2.3 .. 0,0
semente letras                 1 3 0 12ab 1e3 -5 +5
