#!/usr/bin/env bash
# Nuvelta for Windows, built and tested on Debian 12 (installing what is
# missing): the MinGW-w64 cross compiler builds nuvelta.exe, nuvelta-calc.exe
# and the analysis window's DLL against a Qt cross-built for Windows from
# Debian's own sources, wine runs the tests, NSIS makes the installer.
#
#   windows.sh              everything: Qt (once), Nuvelta, tests, installer, zip
#   windows.sh --qt         only what the cache holds: Qt, libcsv and GoogleTest
#   windows.sh --se-em-cache  everything but Qt, and only when Qt (at least
#                           Qt Core) is already in the cache; otherwise says so
#                           in one line and ends with status 0 (what CI runs)
#   windows.sh --cache      prints the cache folder of this recipe and ends
#
# The cross-built Qt (qtbase, qtsvg and qtcharts 6.4.2, shared libraries, only
# the modules and features Nuvelta uses) and the cross-built libcsv and
# GoogleTest go to a cache folder outside the work tree, so that every clone
# on the machine (CI's fresh one too) finds them:
# /var/cache/nuvelta-windows when run as root, ~/.cache/nuvelta-windows
# otherwise, or $NUVELTA_CACHE_WINDOWS. Its subfolder is named after the Qt
# version and a digest of the recipe below and of the toolchain file, so a
# changed recipe builds a new one. Nuvelta itself goes to build-windows/ (the installer and the zip to
# build-windows/pacote/).
set -euo pipefail
raiz=$(cd "$(dirname "$0")/.." && pwd)
. "$raiz/scripts/cache_compilacao.sh"
pasta=${NUVELTA_PASTA_WINDOWS:-"$raiz/build-windows"}
if [ -n "${NUVELTA_CACHE_WINDOWS:-}" ]; then
    cache_base=$NUVELTA_CACHE_WINDOWS
elif [ "$(id -u)" -eq 0 ]; then
    cache_base=/var/cache/nuvelta-windows
else
    cache_base=${XDG_CACHE_HOME:-$HOME/.cache}/nuvelta-windows
fi
nucleos=$(nproc)
[ "$nucleos" -gt 2 ] && nucleos=2
toolchain="$raiz/cmake/mingw-w64.cmake"
mingw=x86_64-w64-mingw32
versao=$(sed -n 's/^project(Nuvelta VERSION \([0-9.]*\).*/\1/p' "$raiz/CMakeLists.txt")

# --- The recipe ------------------------------------------------------------------

# The Qt of the machine's own Linux build: its tools (moc, rcc, uic, lrelease)
# build the Windows one, which must be of the very same version.
qt_versao=6.4.2
# Shared libraries: the analysis window is a DLL of its own that the program
# loads at first use, and it must share the program's Qt (one QApplication,
# one set of widgets) while Qt Charts stays out of the start-up; a static Qt
# would put a second Qt in the DLL. Users can also replace Qt's DLLs.
opcoes_qtbase=(
    -DBUILD_SHARED_LIBS=ON
    -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    # Debian's source leaves out the Wintab tablet header.
    -DFEATURE_tabletevent=OFF
    # The Windows platform plugin uses the OpenGL context unguarded, and
    # Qt Charts links the OpenGL module: MinGW's opengl32, desktop OpenGL.
    -DINPUT_opengl=desktop
    # What Nuvelta does not use (it does use Qt Concurrent: the design
    # window searches off the interface thread).
    -DFEATURE_network=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF
    -DFEATURE_printsupport=OFF -DFEATURE_xml=OFF
    -DFEATURE_vulkan=OFF
    # The bundled third-party code (zlib, libpng, PCRE2, HarfBuzz, FreeType).
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_doubleconversion=OFF
)
opcoes_modulos=(-DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF)

chave=$( { echo "$qt_versao"; printf '%s\n' "${opcoes_qtbase[@]}" "${opcoes_modulos[@]}";
           cat "$toolchain"; } | sha256sum | cut -c1-12)
cache="$cache_base/qt-$qt_versao-$chave"
qt="$cache/qt"            # Qt for Windows (qtbase, qtsvg, qtcharts)
terceiros="$cache/terceiros"  # libcsv and GoogleTest for Windows

# --- Helpers ---------------------------------------------------------------------

passo() { echo "== $*"; }
falha() { echo "windows.sh: $*" >&2; exit 1; }

# Runs a long command with its output in a log file; on failure, the log's tail.
registado() {  # log command...
    local registo=$1
    shift
    if ! "$@" >"$registo" 2>&1; then
        tail -n 60 "$registo" >&2
        falha "falhou (registo completo: $registo): $*"
    fi
}

instala_dependencias() {
    bash "$raiz/scripts/dependencias.sh" \
        g++-mingw-w64-x86-64-posix wine wine64 nsis zip unzip dpkg-dev \
        xvfb xauth imagemagick openbox x11-utils xdotool tmux
}

# A deb-src line for each archive the machine takes Debian's packages from
# (the same addresses and suites), so that apt-get source can fetch them.
fontes_apt() {
    local lista=/etc/apt/sources.list.d/nuvelta-fontes.sources
    if apt-get indextargets 'Identifier: Sources' | grep -q .; then
        return 0
    fi
    passo "Fontes dos pacotes Debian (deb-src) em $lista"
    local pares
    pares=$(apt-get indextargets --format '$(REPO_URI) $(RELEASE)' 'Identifier: Packages' | sort -u)
    [ -n "$pares" ] || falha "não encontrei o arquivo Debian deste sistema"
    local sudo_cmd=()
    [ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
    echo "$pares" | awk '{ printf "%sTypes: deb-src\nURIs: %s\nSuites: %s\nComponents: main\nSigned-By: /usr/share/keyrings/debian-archive-keyring.gpg\n", (NR > 1 ? "\n" : ""), $1, $2 }' |
        "${sudo_cmd[@]}" tee "$lista" >/dev/null
    "${sudo_cmd[@]}" apt-get update -qq
}

# Fetches and unpacks a Debian source package (Debian's patches applied) into
# $cache/fontes, at the version of the machine's own binary package.
fonte_debian() {  # source package, binary package of the same version
    local fonte=$1 binario=$2 versao pasta_fonte
    versao=$(dpkg-query -W -f='${Version}' "$binario" 2>/dev/null || true)
    mkdir -p "$cache/fontes/$fonte"
    pasta_fonte=$(find "$cache/fontes/$fonte" -mindepth 1 -maxdepth 1 -type d | head -n1)
    if [ -z "$pasta_fonte" ]; then
        (cd "$cache/fontes/$fonte" &&
            { apt-get source -qq "$fonte${versao:+=$versao}" 2>/dev/null ||
              apt-get source -qq "$fonte"; } >/dev/null) ||
            falha "apt-get source $fonte falhou"
        pasta_fonte=$(find "$cache/fontes/$fonte" -mindepth 1 -maxdepth 1 -type d | head -n1)
    fi
    echo "$pasta_fonte"
}

# The release archives of Qt's modules, where Debian's archive serves the
# source package's description but not its tarballs (qtsvg and qtcharts on
# some mirrors): ../shared/qt-fontes beside the clone, or $NUVELTA_QT_FONTES.
qt_fontes=${NUVELTA_QT_FONTES:-"$raiz/../shared/qt-fontes"}

# Unpacks a module's release archive into $cache/fontes/<module>-arquivo, once,
# and only if it holds the one folder expected (with its CMakeLists.txt): a
# missing or damaged archive stops the build with one line, before anything
# is configured.
fonte_arquivo() {  # module
    local modulo=$1 nome arquivo destino temporario conteudo
    nome="$modulo-everywhere-src-$qt_versao"
    arquivo="$qt_fontes/$nome.tar.xz"
    destino="$cache/fontes/$modulo-arquivo"
    if [ -f "$destino/$nome/CMakeLists.txt" ]; then
        echo "$destino/$nome"
        return 0
    fi
    [ -f "$arquivo" ] || falha "sem as fontes de $modulo: $arquivo não existe"
    temporario=$(mktemp -d "$cache/fontes/.$modulo.XXXXXX")
    if ! tar -xJf "$arquivo" -C "$temporario" 2>/dev/null; then
        rm -rf "$temporario"
        falha "$arquivo está danificado (o tar não o desfaz)"
    fi
    conteudo=$(ls -A "$temporario")
    if [ "$conteudo" != "$nome" ] || [ ! -f "$temporario/$nome/CMakeLists.txt" ]; then
        rm -rf "$temporario"
        falha "$arquivo não contém só a pasta $nome com o seu CMakeLists.txt"
    fi
    rm -rf "$destino"
    mv "$temporario" "$destino"
    echo "$destino/$nome"
}

# A module's source: Debian's source package, or its release archive.
fonte_modulo() {  # module
    local modulo=$1 fonte
    if fonte=$(fonte_debian "qt6-${modulo#qt}" "qt6-${modulo#qt}-dev" 2>/dev/null) &&
       [ -f "$fonte/CMakeLists.txt" ]; then
        echo "$fonte"
    else
        fonte_arquivo "$modulo"
    fi
}

# --- Qt, libcsv and GoogleTest for Windows (the cache) ---------------------------

# Each module is marked done once installed. Qt Core alone, which
# nuvelta-calc.exe and the test programs need, is installed (and marked) as
# soon as it is built, before the rest of qtbase: a run stopped half-way
# through the long build (a session's end, CI's time) leaves it usable, and
# the next run goes on from where the build stopped.
modulo_em_cache() { [ -f "$qt/.$1" ]; }
qt_em_cache() { modulo_em_cache qtcore; }
janela_possivel() { modulo_em_cache qtbase && modulo_em_cache qtsvg && modulo_em_cache qtcharts; }

configura_modulo() {  # module, source folder, cmake options...
    local modulo=$1 fonte=$2
    shift 2
    [ -f "$cache/construcao/$modulo/build.ninja" ] ||
        registado "$cache/construcao/$modulo-configurar.log" \
            cmake -S "$fonte" -B "$cache/construcao/$modulo" -G Ninja -DCMAKE_INSTALL_PREFIX="$qt" \
            -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake "$@"
}

# The build is niced: the machine is shared.
constroi_modulo() {  # module [target]
    local obra="$cache/construcao/$1"
    passo "$1${2:+ ($2)}: compilar (registo em $cache/construcao/$1.log)"
    registado "$cache/construcao/$1.log" \
        nice -n 10 cmake --build "$obra" --parallel "$nucleos" ${2:+--target "$2"}
}

instala_modulo() {  # module
    local obra="$cache/construcao/$1"
    registado "$cache/construcao/$1-instalar.log" cmake --install "$obra"
    touch "$qt/.$1"
    # The build folder is large and no longer needed; the sources stay.
    rm -rf "$obra"
}

# Qt Core's own part of qtbase's installation: the top folder's files (the
# Qt6 package, mkspecs) and those of Core, its entry point and the bundled
# libraries it links.
instala_nucleo() {
    local obra="$cache/construcao/qtbase" d
    (cd "$obra" &&
        cmake -DCMAKE_INSTALL_LOCAL_ONLY=ON -P cmake_install.cmake &&
        cmake -DCMAKE_INSTALL_LOCAL_ONLY=ON -P src/cmake_install.cmake &&
        for d in src/corelib src/entrypoint src/3rdparty/pcre2 src/3rdparty/zlib \
                 src/3rdparty/double-conversion; do
            [ ! -f "$d/cmake_install.cmake" ] || cmake -P "$d/cmake_install.cmake" || exit 1
        done) >"$cache/construcao/qtcore-instalar.log" 2>&1 ||
        falha "a instalação do Qt Core falhou ($cache/construcao/qtcore-instalar.log)"
    touch "$qt/.qtcore"
}

compila_qt() {
    local inicio=$SECONDS
    mkdir -p "$cache/construcao"
    if ! modulo_em_cache qtbase; then
        passo "Qt $qt_versao para Windows (uma só vez) em $qt"
        fontes_apt
        local base
        base=$(fonte_debian qt6-base qt6-base-dev)
        configura_modulo qtbase "$base" -DCMAKE_TOOLCHAIN_FILE="$toolchain" "${opcoes_qtbase[@]}"
        if ! modulo_em_cache qtcore; then
            # Core's installation also installs the entry point's static
            # library, which the Core target does not build.
            constroi_modulo qtbase Core
            constroi_modulo qtbase lib/libQt6EntryPoint.a
            instala_nucleo
        fi
        constroi_modulo qtbase
        instala_modulo qtbase
    fi
    local modulo fonte
    for modulo in qtsvg qtcharts; do
        modulo_em_cache "$modulo" && continue
        fonte=$(fonte_modulo "$modulo") || exit 1
        configura_modulo "$modulo" "$fonte" \
            -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" "${opcoes_modulos[@]}"
        constroi_modulo "$modulo"
        instala_modulo "$modulo"
    done
    [ $((SECONDS - inicio)) -gt 60 ] && passo "Qt para Windows: $(( (SECONDS - inicio) / 60 )) min"
    return 0
}

# libcsv (Debian's source, one C file) as a DLL, as Debian ships it (LGPL: a
# user can replace it), and GoogleTest (Debian's source, with its own CMake).
compila_terceiros() {
    [ -f "$terceiros/.completo" ] && return 0
    passo "libcsv e GoogleTest para Windows em $terceiros"
    fontes_apt
    local csv gtest
    csv=$(fonte_debian libcsv libcsv-dev)
    gtest=$(fonte_debian googletest googletest)
    mkdir -p "$terceiros/include" "$terceiros/lib" "$terceiros/bin"
    "$mingw-gcc-posix" -O2 -shared -o "$terceiros/bin/libcsv.dll" "$csv/libcsv.c" -I"$csv" \
        -Wl,--out-implib,"$terceiros/lib/libcsv.dll.a"
    cp "$csv/csv.h" "$terceiros/include/"
    registado "$cache/construcao/googletest.log" \
        cmake -S "$gtest" -B "$cache/construcao/googletest" -G Ninja \
        -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_INSTALL_PREFIX="$terceiros" -DBUILD_GMOCK=OFF -DINSTALL_GTEST=ON
    registado "$cache/construcao/googletest.log" cmake --build "$cache/construcao/googletest" --parallel "$nucleos"
    registado "$cache/construcao/googletest.log" cmake --install "$cache/construcao/googletest"
    rm -rf "$cache/construcao/googletest"
    touch "$terceiros/.completo"
}

# --- Nuvelta ---------------------------------------------------------------------

# The programs run through wine in a prefix of the build's own; the Qt DLLs,
# the MinGW runtime and libcsv are found on WINEPATH (the package puts them
# beside the programs instead).
ambiente_wine() {
    # The build folder, the wine prefix's parent, on a fresh clone too.
    mkdir -p "$pasta"
    export WINEPREFIX="$pasta/wine"
    export WINEDEBUG=-all
    # No offer to install Mono or Gecko, which nothing here needs.
    export WINEDLLOVERRIDES="mscoree,mshtml="
    local runtime
    runtime=$(dirname "$("$mingw-g++-posix" -print-file-name=libstdc++-6.dll)")
    local p caminhos=()
    for p in "$qt/bin" "$terceiros/bin" "$runtime" "/usr/$mingw/lib"; do
        caminhos+=("Z:${p//\//\\}")
    done
    WINEPATH=$(IFS=';'; echo "${caminhos[*]}")
    export WINEPATH
    export QT_PLUGIN_PATH="Z:${qt//\//\\}\\plugins"
    if [ ! -f "$WINEPREFIX/system.reg" ]; then
        passo "Prefixo do wine em $WINEPREFIX"
        env -u DISPLAY wineboot --init >/dev/null 2>&1 || true
        wineserver -w
    fi
}

compila_nuvelta() {
    local preset=windows
    janela_possivel || preset=windows-sem-janela
    passo "Nuvelta para Windows ($preset) em $pasta/nuvelta"
    export NUVELTA_QT_WINDOWS="$qt" NUVELTA_TERCEIROS_WINDOWS="$terceiros"
    registado "$pasta/configurar.log" cmake --preset "$preset" -S "$raiz" -B "$pasta/nuvelta"
    registado "$pasta/compilar.log" cmake --build --preset "$preset" --parallel "$nucleos"
    passo "nuvelta-calc de Linux, a referência dos testes, em $pasta/linux"
    registado "$pasta/linux.log" cmake -S "$raiz" -B "$pasta/linux" -G Ninja \
        -DCMAKE_BUILD_TYPE=RelWithDebInfo -DNUVELTA_BUILD_UI=OFF
    registado "$pasta/linux.log" cmake --build "$pasta/linux" --parallel "$nucleos" --target nuvelta-calc
}

testa_nuvelta() {
    passo "Testes no wine"
    bash "$raiz/tests/windows/testar.sh" "$pasta/nuvelta" "$pasta/linux/cli/nuvelta-calc"
}

empacota() {
    passo "Instalador e zip em $pasta/pacote"
    bash "$raiz/packaging/windows/empacotar.sh" "$pasta/nuvelta" "$qt" "$terceiros" "$pasta/pacote"
    passo "O instalador no wine (num ecrã virtual, com gestor de janelas)"
    bash "$raiz/scripts/com_gestor_janelas.sh" \
        bash "$raiz/tests/windows/instalador.sh" "$pasta/pacote/Nuvelta-$versao-instalar.exe"
}

principal() {
    local inicio=$SECONDS
    case "${1:-}" in
        --cache) echo "$cache"; return 0 ;;
        --qt) instala_dependencias; compila_qt; compila_terceiros; return 0 ;;
        --se-em-cache)
            if ! qt_em_cache; then
                echo "Windows: ignorado (o Qt para Windows não está em $cache; bash scripts/windows.sh constrói-o, uma só vez)"
                return 0
            fi ;;
        "") ;;
        *) echo "uso: $0 [--qt|--se-em-cache|--cache]" >&2; return 2 ;;
    esac
    instala_dependencias
    [ -z "${1:-}" ] && compila_qt
    compila_terceiros
    ambiente_wine
    compila_nuvelta
    testa_nuvelta
    local estado=0
    if janela_possivel; then
        empacota
    elif [ -z "${1:-}" ]; then
        echo "windows.sh: sem Qt Svg e Qt Charts para Windows não há nuvelta.exe: nem instalador nem zip" >&2
        estado=1
    else
        echo "Windows: janela, instalador e zip ignorados (Qt Svg e Qt Charts não estão em $qt)"
    fi
    # Waits for wine to save its registry (ending it at once would lose it).
    wineserver -w 2>/dev/null || true
    passo "windows.sh: $(( (SECONDS - inicio) / 60 )) min $(( (SECONDS - inicio) % 60 )) s"
    return "$estado"
}

# The whole file is read before anything runs, so editing it during a long
# build does not disturb the build.
principal "$@"
exit $?
