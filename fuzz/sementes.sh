#!/usr/bin/env bash
# Writes the fuzzers' seed corpora, a folder each under fuzz/corpus/: the
# worked examples and the awkward cases. (Inputs a fuzzer found failing are
# kept there too, as achado-*, and are not written by this script.)
set -euo pipefail
pasta=$(cd "$(dirname "$0")" && pwd)/corpus
mkdir -p "$pasta"/{calcular,analise,lote,textos,projecto,touchstone}

byte() { printf "\\x$(printf %02x "$1")"; }

# calcular and analise: mode (0 N1camada, 1 L1camada, 2 NVcamadas,
# 3 LVcamadas), construction (0: the mode's own), unit (1 H, 2 mH, 3 µH,
# 4 nH), separator (0 point, 1 comma), then IndNAlt, Dnucleo, Dfio, EspComp
# separated by NUL. The same seeds serve both.
semente() {  # name mode unit sep IndNAlt Dnucleo Dfio EspComp
    for alvo in calcular analise; do
        { byte "$2"; byte 0; byte "$3"; byte "$4"; printf "%s\\0%s\\0%s\\0%s" "$5" "$6" "$7" "$8"; } \
            >"$pasta/$alvo/$1"
    done
}
semente n1-92-espiras          0 3 0 10 10 1 0
semente n1-meia-espira         0 4 0 100 20 1 0.5
semente n1-forma-0.5           0 3 0 2 20 0.5 0.5
semente n1-forma-2             0 3 1 1 10 1,5 0
semente n1-zero                0 3 0 0.0 10 1 0
semente n1-um-picohenry        0 4 0 .001 0.0 0.05 10
semente n1-fuga                0 1 0 1 0.0 .008 100
semente n1-espacadas           0 3 0 0.001 0.5 0.5 10
semente l1-20-espiras          1 3 0 20 10 1 20
semente l1-curta               1 3 0 20 10 1 17
semente l1-longa               1 3 0 20 10 1 30
semente l1-zero-zero           1 3 0 0.0 10 1 0.0
semente l1-00                  1 3 0 20 00 1 00
semente lv-4-camadas           3 3 0 2 10 0.5 10
semente lv-sem-nucleo          3 3 0 10 0.0 0.5 10
semente lv-sem-nucleo-altura   3 3 0 0.0 0.0 0.5 10
semente lv-binario             3 3 0 1.1 10 1.1 3.3
semente lv-uma-espira          3 3 0 0.000001 1 1 1
semente nv-6-camadas           2 2 0 1 20 0.5 20
semente nv-alternancia         2 3 0 1 5 0.5 10
semente nv-sem-nucleo          2 3 0 10 00 1 10
semente nv-extremo             2 1 0 9999 .001 .01 99999
semente nv-largura-zero        2 3 0 10 10 1 0
semente nv-contagens-enormes   2 3 0 100000000000000000000000000000000000000000000000000000000 0.01 0.01 0.5
semente nv-camadas-cheias      2 1 0 0.004922940048596 7 0.05 0.9
semente separador-so           0 3 0 . , . ,
semente virgulas               0 3 1 1,2,3 1.2.3 .. 0,0
semente letras                 1 3 0 12ab 1e3 -5 +5

# lote: options (bit 0 decimal comma, bit 1 --analise, bits 2-3 the unit of
# rows without one: uH, mH, nH, H), then the table.
tabela() {  # name options table
    { byte "$2"; printf "%s" "$3"; } >"$pasta/lote/$1"
}
cab="modo,indnalt,dnucleo,dfio,espcomp"
tabela exemplos       0 "$cab,unidade"$'\n'"N1camada,10,10,1,0,uH"$'\n'"L1camada,20,10,1,20,"$'\n'"NVcamadas,1,20,0.5,20,mH"$'\n'"LVcamadas,2,10,0.5,10,µH"$'\n'
tabela analise        2 "$cab,frequencia,formador,extremo"$'\n'"N1camada,10,10,1,0,7.1M,ptfe,terra"$'\n'"NVcamadas,1,20,0.5,20,,,"$'\n'
tabela analise-recusa 2 "$cab,frequencia"$'\n'"N1camada,10,10,1,0,7.1m"$'\n'
tabela virgulas       1 "$cab;nota"$'\r\n'"N1camada;1,5;10;0,5;0;\"a;b\"\"c\""$'\r\n'
tabela aspas          0 "etiqueta,$cab"$'\n'"\"linha"$'\n'"dois\",N1camada,10,10,1,0"$'\n'
tabela aspa-solta     0 "$cab"$'\n'"N1camada,1\"0,10,1,0"$'\n'
tabela aspa-aberta    0 "$cab"$'\n'"N1camada,\"10,10,1,0"$'\n'
tabela bom-crlf       4 $'\xEF\xBB\xBF'"$cab"$'\r\n\r\n'"N1camada,100,20,1,0.5"$'\r\n'
tabela linhas-brancas 8 $'\n\n'"$cab"$'\n\n\n'"NVcamadas,40,20,1,10"$'\r'"NVcamadas,1,5,0.5,10"
tabela larguras       0 "$cab,x"$'\n'"N1camada,10,10,1,0"$'\n'"N1camada,10,10,1,0,a,b"$'\n'
tabela cabecalho-mau  0 "modo,indnalt,Modo"$'\n'"N1camada,10,10"$'\n'
tabela sem-colunas    0 "modo,indnalt"$'\n'
tabela vazia          0 ""
tabela recusas        0 "$cab,unidade"$'\n'"Solenoide,1,10,1,0,uH"$'\n'"N1camada,1e3,-5,1,0,uH"$'\n'"N1camada,10,10,1,0,kH"$'\n'"N1camada,10,10,.007,0,uH"$'\n'
tabela sep-excel       1 "sep=;"$'\r\n'"etiqueta;$(tr , ';' <<<"$cab")"$'\r\n'"a;n1camada; 2,5 ;10;0,5;0"$'\r\n'";;;;;"$'\r\n\r\n'"b;N1CAMADA;10;10;1;0"$'\r\n'
tabela sep-contra      0 "sep=;"$'\n'"$cab"$'\n'"N1camada,10,10,1,0"$'\n'
tabela ponto-e-virgula 0 "$(tr , ';' <<<"$cab")"$'\n'"N1camada;10;10;1;0"$'\n'
tabela windows-1252    0 "etiqueta,$cab"$'\n'"bobina "$'\xe9'",N1camada,10,10,1,0"$'\n'
tabela cabecalho-acentos 3 $'\xEF\xBB\xBF'" Modo ;IndNAlt;DNúcleo;DFIO;Espcomp;Frequência;Formador "$'\r\n'"N1camada;10;10;1;0;7,1 MHz;PTFE"$'\r\n'
tabela cabecalho-palpite 2 "$cab,frequencia (MHz),dfios"$'\n'"N1camada,10,10,1,0,7.1,1"$'\n'
tabela cabecalho-duas-vezes 2 "$cab,Frequência,frequencia"$'\n'"N1camada,10,10,1,0,7.1M,1M"$'\n'

# textos: the reader (0 --frequencia, 1 formador, 2 extremo, 3 unit, 4 a
# field text, 5 a whole request: mode, four texts and unit between NULs),
# then the text.
texto() {  # name reader text
    { byte "$2"; printf "%s" "$3"; } >"$pasta/textos/$1"
}
texto freq-mega        0 "7.1M"
texto freq-virgula     0 "7,1MHz"
texto freq-quilo       0 "455k"
texto freq-giga        0 "1.5GHz"
texto freq-maxima      0 "100G"
texto freq-acima       0 "100.5G"
texto freq-mili        0 "1m"
texto freq-zero        0 "0"
texto freq-negativa    0 "-5"
texto freq-expoente    0 "1e3"
texto freq-ponto       0 ".5k"
texto formador-ptfe    1 "ptfe"
texto formador-eps     1 "EPS"
texto formador-mau     1 "madeira"
texto extremo-terra    2 "TERRA"
texto extremo-livre    2 "livre"
texto extremo-mau      2 "meio"
texto unidade-micro    3 "µH"
texto unidade-mu       3 "μH"
texto unidade-u        3 "uH"
texto unidade-mau      3 "kH"
texto campo-virgulas   4 "1,,2"
texto campo-ponto      4 ".5"
texto campo-expoente   4 "1e3"
texto campo-negativo   4 "-10"
texto campo-controlo   4 $'1\t2\x01'
texto campo-enorme     4 "1$(printf '0%.0s' $(seq 400))"
# A whole request (reader 5): a mode's name in any case is that mode.
{ byte 5; printf '%s\0%s\0%s\0%s\0%s\0%s' n1CAMADA 10 10 1 0 uH; } >"$pasta/textos/pedido-modo-maiusculas"
printf '\x05N1camada\00010\00010\0001\0000\000uH' >"$pasta/textos/pedido-n1"
printf '\x05Solenoide\0001\00010\0001\0000\000uH' >"$pasta/textos/pedido-modo-mau"
printf '\x05NVcamadas\0001\00020\0000.5\000-20\000mH' >"$pasta/textos/pedido-negativo"

# projecto: the inductance (2 bytes, 1 nH to 1 mH in the logarithm), the
# frequency (10 kHz to 300 MHz), the objective (byte % 3: q, volume, fio) and
# the grade of enamel (byte / 3 % 3), two wires (0.02 to 3 mm), a core (0.5 to
# 200 mm), a pitch (1 + byte / 64 wire diameters), the limit flags (bits 0 to
# 6: outer diameter, length, volume, R_dc, wire, Q, margin) and a byte for
# each limit set.
printf '\x7f\x00\x90\x00\x80\x90\x70\x40\x00' >"$pasta/projecto/q-10uH-7M"
printf '\xc0\x00\x10\x01\x90\xa0\x90\x00\x08\x40' >"$pasta/projecto/fio-rcc"
printf '\x60\x00\xa0\x02\x40\x50\x40\x20\x21\x80\x80' >"$pasta/projecto/volume-caixa"
printf '\x90\x00\x60\x05\x70\x80\x80\x30\x7f\x40\x40\x40\x40\x40\x40\x40' >"$pasta/projecto/todos-os-limites"
printf '\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff' >"$pasta/projecto/tudo-ff"
: >"$pasta/projecto/vazio"

# touchstone: [ports (byte % 3, 0 from the first data line) and connection
# (byte / 3 % 3: reflexao, serie, paralelo)], then the file as an analyser
# saves it.
medida() {  # name options-byte text
    { byte "$2"; printf '%s' "$3"; } >"$pasta/touchstone/$1"
}
medida s1p-ri       1 $'! analisador de bolso\n# Hz S RI R 50\n1000000 -0.98 0.12\n2000000 -0.95 0.25\n3000000 -0.9 0.4\n4000000 -0.8 0.55\n'
medida s1p-crlf-ma  1 $'# MHz S MA R 75\r\n1 0.99 170\r\n  2\t0.98 160 ! c\r\n3 0.97 150\r\n'
medida s1p-db-z     0 $'# kHz Z DB\n100 -20 89\n200 -14 89.5\n'
medida s1p-y        1 $'# GHz Y RI R 50\n0.001 0.01 -2\n0.002 0.01 -1\n'
medida s2p-serie    5 $'# Hz S RI R 50\n1e6 0.1 0.3 0.9 -0.3 0.9 -0.3 0.1 0.3\n2e6 0.2 0.4 0.8 -0.4 0.8 -0.4 0.2 0.4\n'
medida s2p-paralelo 8 $'# Hz S MA R 50\n1e6 0.5 170 0.5 10 0.5 10 0.5 170\n'
medida s2p-como-s1p 1 $'# Hz S RI R 50\n1e6 0.1 0.3 0.9 -0.3 0.9 -0.3 0.1 0.3\n'
medida sem-opcoes   1 $'1e6 0 0\n'
medida opcao-ma     1 $'# Hz Q RI\n1 0 0\n'
medida nan          1 $'# Hz S RI\n1 nan 0\n'
medida desce        1 $'# Hz S RI\n2 0 0\n1 0 0\n'
medida virgula      1 $'# Hz S RI\n1 0,5 0\n'
medida sem-fim      2 $'# Hz S RI R 50\n1 0 0\n2 0 0'
