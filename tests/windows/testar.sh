#!/usr/bin/env bash
# The Windows build, tested under wine:
#   testar.sh BUILD_FOLDER LINUX_NUVELTA_CALC
# - the GoogleTest programs (calculations, command, analysis, batch tables,
#   locale, the tool in process), whole, each in one run;
# - the decimal separator from the user's regional settings (the registry);
# - the real nuvelta-calc.exe: its exit codes and its batch tables (the
#   checks of tests/cli, with wine as the wrapper), and byte for byte the
#   output of the Linux build on the table of cases in casos_calc.txt, with
#   the files under a folder with blanks and accented letters, given with
#   backslashes (figures printed to their last bits may differ there: see
#   numeros_proximos below);
# - with the window built: nuvelta.exe starts (offscreen platform) and the
#   window tests that do not need X11 pass.
# scripts/windows.sh runs it with wine set up (WINEPREFIX, WINEPATH with the
# folders of the Qt DLLs, the MinGW runtime and libcsv, QT_PLUGIN_PATH).
set -uo pipefail
aqui=$(cd "$(dirname "$0")" && pwd)
raiz=$(cd "$aqui/../.." && pwd)
obra=$(realpath "$1")
linux=$(realpath "$2")
temp=$(mktemp -d)
trap 'rm -rf "$temp"' EXIT
# Programs given Linux paths resolve them on wine's Z: drive, the folder
# they start in.
cd "$temp"

passou=0
falhou=0
ok() { passou=$((passou + 1)); echo "ok: $*"; }
falha() { falhou=$((falhou + 1)); echo "FALHOU: $*"; }
# Nothing of the Linux session reaches the programs: not the display, not
# the language. Qt's platform is chosen on the command line (-platform
# offscreen): wine passes no variable whose name starts with QT_ to the
# programs it runs.
corre_wine() { env -u DISPLAY -u WAYLAND_DISPLAY LC_ALL=C.UTF-8 wine "$@"; }

# --- GoogleTest programs -----------------------------------------------------------

echo "== Programas de testes GoogleTest"
for t in calc/tst_calc comando/tst_comando analise/tst_analise analise/tst_circuito \
         fuzz/tst_corpus sistema/tst_separador sistema/tst_fluxos cli/tst_ferramenta \
         cli/tst_ferramenta_analise cli/tst_lote; do
    exe="$obra/tests/$t.exe"
    nome=$(basename "$t")
    if [ ! -f "$exe" ]; then
        falha "$nome: $exe não foi construído"
        continue
    fi
    if corre_wine "$exe" --gtest_brief=1 >"$temp/$nome.log" 2>&1; then
        ok "$nome ($(grep -o '[0-9]* tests\? from [0-9]* test suites\? ran' "$temp/$nome.log" | head -n1))"
    else
        tail -n 40 "$temp/$nome.log"
        falha "$nome"
    fi
done

# --- Regional settings -------------------------------------------------------------

# The user's own choice of separators in the regional settings (the values
# the control panel writes) wins over the language's: a comma where
# English would have a point, and the other way round.
echo "== Separador decimal das definições regionais"
regiao() {  # decimal, grouping ("-": the language's own), expected, Linux locale
    # wine's language follows the Linux locale, and wine puts the language's
    # own values back when the language changes: set them in the same one.
    local no_local=(env -u DISPLAY LC_ALL="$4")
    "${no_local[@]}" wine reg query 'HKCU\Control Panel\International' >/dev/null 2>&1
    if [ "$1" != - ]; then
        "${no_local[@]}" wine reg add 'HKCU\Control Panel\International' /v sDecimal /t REG_SZ /d "$1" /f >/dev/null 2>&1
        "${no_local[@]}" wine reg add 'HKCU\Control Panel\International' /v sThousand /t REG_SZ /d "$2" /f >/dev/null 2>&1
    else
        "${no_local[@]}" wine reg delete 'HKCU\Control Panel\International' /v sDecimal /f >/dev/null 2>&1
        "${no_local[@]}" wine reg delete 'HKCU\Control Panel\International' /v sThousand /f >/dev/null 2>&1
    fi
    if "${no_local[@]}" NUVELTA_SEPARADOR_ESPERADO="$3" \
            wine "$obra/tests/windows/tst_regiao.exe" >"$temp/regiao.log" 2>&1; then
        ok "sDecimal '$1', sThousand '$2' em $4: $3"
    else
        cat "$temp/regiao.log"
        falha "sDecimal '$1', sThousand '$2' em $4: esperado $3"
    fi
}
# Each language as it comes, then against its own separators.
regiao - - ponto C.UTF-8
regiao - - virgula pt_PT.UTF-8
regiao , . virgula C.UTF-8
regiao . , ponto pt_PT.UTF-8
regiao , ' ' virgula C.UTF-8
# Back to the language's own (the next language change does it).
env -u DISPLAY LC_ALL=C.UTF-8 wine reg delete 'HKCU\Control Panel\International' /v sDecimal /f >/dev/null 2>&1
env -u DISPLAY LC_ALL=C.UTF-8 wine reg delete 'HKCU\Control Panel\International' /v sThousand /f >/dev/null 2>&1

# --- nuvelta-calc.exe ----------------------------------------------------------------

calc="$obra/cli/nuvelta-calc.exe"
echo "== nuvelta-calc.exe: códigos de saída e tabelas (os testes de tests/cli)"
for verificacao in processo lote; do
    if bash "$raiz/tests/cli/$verificacao.sh" "$calc" env -u DISPLAY LC_ALL=C.UTF-8 wine \
            >"$temp/$verificacao.log" 2>&1; then
        ok "$verificacao.sh"
    else
        cat "$temp/$verificacao.log"
        falha "$verificacao.sh"
    fi
done

echo "== nuvelta-calc.exe contra nuvelta-calc de Linux, byte a byte"
# The files, on Windows, in a user's folder whose name is not ASCII.
unidade_c=$(cd "$WINEPREFIX/drive_c" && pwd)
pasta_win_unix="$unidade_c/users/João Conceição/Os meus documentos/bobinas de ação"
pasta_win='C:\users\João Conceição\Os meus documentos\bobinas de ação'
rm -rf "$unidade_c/users/João Conceição"
mkdir -p "$pasta_win_unix" "$temp/linux"
cp "$aqui"/dados/* "$pasta_win_unix/"
cp "$aqui"/dados/* "$temp/linux/"

# Arguments with @nome made into paths; the same path in the output is
# written @nome again, and the program's own name in --help's usage line is
# written nuvelta-calc, so that the two outputs can be compared.
argumentos() {  # folder, separator, words...
    local pasta=$1 sep=$2
    shift 2
    local a
    for a in "$@"; do
        if [ "${a:0:1}" = @ ]; then printf '%s\0' "$pasta$sep${a:1}"; else printf '%s\0' "$a"; fi
    done
}
normaliza() {  # file, folder, separator
    local pasta=$2 sep=$3
    PASTA="$pasta$sep" perl -0777 -pi -e '
        s/\Q$ENV{PASTA}\E/@/g;
        s/^(Uso: )\S*nuvelta-calc(?:\.exe)?( )/$1nuvelta-calc$2/mg;' "$1"
}
corre_caso() {  # system, out_prefix, words...
    local sistema=$1 saida=$2
    shift 2
    local args=() rc
    if [ "$sistema" = linux ]; then
        mapfile -d '' args < <(argumentos "$temp/linux" / "$@")
        (cd "$temp/linux" && env LC_ALL=C.UTF-8 "$linux" "${args[@]}" \
            <"$aqui/dados/fios.csv" >"$saida.out" 2>"$saida.err")
        rc=$?
        normaliza "$saida.out" "$temp/linux" /
        normaliza "$saida.err" "$temp/linux" /
    else
        mapfile -d '' args < <(argumentos "$pasta_win" '\' "$@")
        (cd "$pasta_win_unix" && corre_wine "$calc" "${args[@]}" \
            <"$aqui/dados/fios.csv" >"$saida.out" 2>"$saida.err")
        rc=$?
        normaliza "$saida.out" "$pasta_win" '\'
        normaliza "$saida.err" "$pasta_win" '\'
    fi
    echo "$rc" >"$saida.rc"
}
# Figures printed to the last bit (--json: up to 17 significant digits) or
# nearly (--lote: 15) come out of elementary functions (hypot, sin, log1p,
# the Bessel functions) that MinGW's C library computes to within an ulp of
# glibc's but not always to the same bit; a difference of nearly equal
# numbers (the deviation in per cent) makes such an ulp a few units in the
# 13th digit. So a figure printed with 15 or more digits on either side may
# differ by a relative 1e-12; every other byte must be the same. Prints how
# many figures differed that way; fails on any other difference.
numeros_proximos() {  # linux file, windows file
    perl -e '
        local $/; open(my $a, "<", $ARGV[0]) or exit 2; open(my $b, "<", $ARGV[1]) or exit 2;
        my ($x, $y) = (<$a>, <$b>);
        # A decimal point, or a decimal comma (--separador virgula).
        for my $sep (".", ",") {
            my $n = proximos($x, $y, $sep);
            if (defined $n) { print $n; exit 0; }
        }
        exit 1;
        sub proximos {
        my ($x, $y, $sep) = @_;
        my $num = qr/-?[0-9]+(?:\Q$sep\E[0-9]+)?(?:[eE][-+]?[0-9]+)?/;
        my @px = split /($num)/, $x; my @py = split /($num)/, $y;
        return undef if @px != @py;
        my $proximos = 0;
        for my $i (0 .. $#px) {
            next if $px[$i] eq $py[$i];
            return undef if $i % 2 == 0;  # text between figures
            (my $u = $px[$i]) =~ tr/,/./; (my $v = $py[$i]) =~ tr/,/./;
            my $digitos = 0;
            for my $n ($u, $v) {
                (my $d = $n) =~ s/[eE].*//; $d =~ s/[^0-9]//g; $d =~ s/^0+//;
                $digitos = length($d) if length($d) > $digitos;
            }
            return undef if $digitos < 15 || abs($u - $v) > 1e-12 * abs($u);
            $proximos++;
        }
        return $proximos;
        }' "$1" "$2"
}
notas=""
compara() {  # case, what, linux file, windows file
    if [ ! -e "$3" ] && [ ! -e "$4" ]; then return 0; fi
    if cmp -s "$3" "$4"; then return 0; fi
    local n
    if n=$(numeros_proximos "$3" "$4"); then
        notas+=" $2: $n números diferem nos últimos algarismos;"
        return 0
    fi
    if [ -e "$3" ] && [ -e "$4" ] && cmp -s <(tr -d '\r' <"$3") <(tr -d '\r' <"$4"); then
        echo "   $1: $2 difere só nos fins de linha"
    else
        echo "   $1: $2 difere:"
        diff <(cat -A "$3" 2>/dev/null) <(cat -A "$4" 2>/dev/null) | head -n 20 | sed 's/^/     /'
    fi
    return 1
}
casos=0
while read -r nome resto; do
    case "$nome" in ''|'#'*) continue ;; esac
    eval "palavras=($resto)"
    casos=$((casos + 1))
    rm -f "$temp/linux/resultado.csv" "$pasta_win_unix/resultado.csv"
    corre_caso linux "$temp/l" "${palavras[@]}"
    corre_caso windows "$temp/w" "${palavras[@]}"
    iguais=1
    notas=""
    compara "$nome" "o estado de saída" "$temp/l.rc" "$temp/w.rc" || iguais=0
    compara "$nome" "a saída padrão" "$temp/l.out" "$temp/w.out" || iguais=0
    compara "$nome" "a saída de erros" "$temp/l.err" "$temp/w.err" || iguais=0
    compara "$nome" "a tabela escrita" "$temp/linux/resultado.csv" "$pasta_win_unix/resultado.csv" || iguais=0
    if [ "$iguais" = 1 ]; then
        ok "$nome (estado $(cat "$temp/l.rc"), $(wc -c <"$temp/l.out") + $(wc -c <"$temp/l.err") bytes${notas:+;$notas})"
    else
        falha "$nome: $resto"
    fi
done <"$aqui/casos_calc.txt"
[ "$casos" -gt 0 ] || falha "nenhum caso em casos_calc.txt"

echo "== nuvelta-calc.exe numa consola (páginas de código)"
if bash "$aqui/consola.sh" "$calc" >"$temp/consola.log" 2>&1; then
    ok "consola.sh ($(tail -n 1 "$temp/consola.log"))"
else
    cat "$temp/consola.log"
    falha "consola.sh"
fi

# --- The window ----------------------------------------------------------------------

if [ -f "$obra/app/nuvelta.exe" ]; then
    echo "== nuvelta.exe"
    # It keeps running (the window open) until the time is up.
    timeout 15 env -u DISPLAY LC_ALL=C.UTF-8 wine "$obra/app/nuvelta.exe" -platform offscreen \
        >"$temp/nuvelta.log" 2>&1
    rc=$?
    if [ "$rc" = 124 ]; then ok "nuvelta.exe abre a janela (offscreen) e fica aberta"
    else cat "$temp/nuvelta.log"; falha "nuvelta.exe terminou com $rc"; fi
    wineserver -w 2>/dev/null

    # The window checks itself: the coil typed in, Calcular, the report read
    # back, the analysis and design windows opened from their DLLs.
    saida=$(timeout 180 env -u DISPLAY LC_ALL=pt_PT.UTF-8 \
        wine "$obra/app/nuvelta.exe" -platform offscreen --verificar 2>&1 | tr -d '\r'); rc=$?
    if [ "$rc" = 0 ] && grep -qF 'Janela de análise: Análise da bobina' <<<"$saida" &&
       grep -qF 'Janela de projecto: Projecto da bobina' <<<"$saida" &&
       grep -qF 'Nº de espiras = 92' <<<"$saida"; then
        ok "nuvelta.exe --verificar: relatório, janela de análise e janela de projecto"
    else
        echo "$saida" | head -n 40
        falha "nuvelta.exe --verificar (estado $rc)"
    fi
    wineserver -w 2>/dev/null

    versao=$(corre_wine "$obra/app/nuvelta.exe" --version 2>&1 | tr -d '\r')
    if [ "$versao" = "nuvelta $(sed -n 's/^project(Nuvelta VERSION \([0-9.]*\).*/\1/p' "$raiz/CMakeLists.txt")" ]; then
        ok "nuvelta.exe --version: $versao"
    else
        falha "nuvelta.exe --version: $versao"
    fi

    echo "== Testes da janela (offscreen)"
    # The tests link the windows' DLLs from the build; the offscreen platform
    # lays the window out in the fonts the package ships (Debian's Liberation
    # faces, which the installed program registers from its fontes/ folder),
    # found through QT_QPA_FONTDIR: set in the prefix's own environment, as
    # wine passes no QT_ variable from the Linux side.
    WINEPATH="Z:${obra//\//\\}\\ui;$WINEPATH"
    fontes_win="Z:\\usr\\share\\fonts\\truetype\\liberation"
    env -u DISPLAY wine reg add 'HKCU\Environment' /v QT_QPA_FONTDIR /t REG_SZ /d "$fontes_win" /f >/dev/null 2>&1
    wineserver -w 2>/dev/null
    for t in ui/tst_filtro_tecla ui/tst_campo_janela ui/tst_form1 ui/tst_calcular_janela \
             ui/tst_paineis ui/tst_ajuste ui/tst_notificador ui/tst_notas ui/tst_copiar \
             ui/tst_recursos ui/tst_janela_analise ui/tst_janela_projecto \
             windows/tst_plataforma_janela; do
        exe="$obra/tests/$t.exe"
        nome=$(basename "$t")
        if [ ! -f "$exe" ]; then falha "$nome: não foi construído"; continue; fi
        # The results to a file (-o): a window test's standard output does
        # not reach a redirection under wine.
        if QTEST_FUNCTION_TIMEOUT=120000 timeout 600 env -u DISPLAY LC_ALL=C.UTF-8 \
                wine "$exe" -platform offscreen -o "$nome.log,txt" >"$temp/$nome.saida" 2>&1; then
            ok "$nome ($(grep -o 'Totals: .*' "$temp/$nome.log" | tr -d '\r'))"
        else
            grep -aE 'FAIL|Totals' "$temp/$nome.log" 2>/dev/null | head -n 30 || tail -n 20 "$temp/$nome.saida"
            falha "$nome"
        fi
    done
fi

echo "$passou passed, $falhou failed"
[ "$falhou" = 0 ]
