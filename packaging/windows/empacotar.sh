#!/usr/bin/env bash
# Gathers the Windows programs with everything they load, and makes the
# installer (NSIS, in Portuguese) and a zip of the same files:
#   empacotar.sh BUILD_FOLDER QT_FOLDER THIRD_PARTY_FOLDER OUTPUT_FOLDER
# (scripts/windows.sh runs it with the folders it built). Writes
# OUTPUT_FOLDER/Nuvelta-<versão>-instalar.exe and Nuvelta-<versão>.zip.
#
# The layout, the same in the installed folder and in the zip:
#   bin/        nuvelta.exe, nuvelta-calc.exe, the DLLs they load (Qt, the
#               MinGW C++ runtime, libcsv) and Qt's plugins (platforms/qwindows
#               and qoffscreen, imageformats/qsvg, iconengines/qsvgicon, styles)
#   lib/nuvelta/  the analysis and design windows' DLLs, where nuvelta.exe
#               looks for them (loaded at first use)
#   fontes/     the Liberation fonts the window is laid out in
#   nuvelta.ico, LICENCA.txt (Nuvelta's licence, and what the package's Qt
#               Charts, GPL-3, makes of the whole), licencas/ (the full texts:
#               the GPL-3 and LGPL-3, those of the libraries and fonts)
# Qt's own words in Portuguese are compiled into the programs: no
# translation file is read at run time.
set -euo pipefail
aqui=$(cd "$(dirname "$0")" && pwd)
raiz=$(cd "$aqui/../.." && pwd)
obra=$(realpath "$1")
qt=$(realpath "$2")
terceiros=$(realpath "$3")
saida=$(realpath -m "$4")
mingw=x86_64-w64-mingw32
versao=$(sed -n 's/^project(Nuvelta VERSION \([0-9.]*\).*/\1/p' "$raiz/CMakeLists.txt")
nome="Nuvelta-$versao"
palco="$saida/$nome"

rm -rf "$palco" "$saida/$nome-instalar.exe" "$saida/$nome.zip"
mkdir -p "$palco/bin" "$palco/lib/nuvelta" "$palco/fontes" "$palco/licencas"

# Where the DLLs come from: Qt, libcsv, the MinGW runtime (libstdc++,
# libgcc_s, winpthread). Windows' own DLLs are found in none of them.
runtime=$(dirname "$("$mingw-g++-posix" -print-file-name=libstdc++-6.dll)")
origens=("$qt/bin" "$terceiros/bin" "$runtime" "/usr/$mingw/lib")

# Copies into bin/ every DLL that a file loads, and theirs in turn.
junta_dlls() {  # file
    local dll origem
    for dll in $("$mingw-objdump" -p "$1" | sed -n 's/^\s*DLL Name: //p'); do
        [ -e "$palco/bin/$dll" ] && continue
        for origem in "${origens[@]}"; do
            if [ -f "$origem/$dll" ]; then
                cp "$origem/$dll" "$palco/bin/"
                junta_dlls "$origem/$dll"
                break
            fi
        done
    done
}

cp "$obra/app/nuvelta.exe" "$obra/cli/nuvelta-calc.exe" "$palco/bin/"
for janela in analise projecto; do
    modulo=$(ls "$obra"/ui/*nuvelta_janela_"$janela".dll 2>/dev/null | head -n1)
    [ -n "$modulo" ] || { echo "empacotar.sh: falta a DLL da janela de $janela" >&2; exit 1; }
    cp "$modulo" "$palco/lib/nuvelta/"
done
# qoffscreen: `nuvelta -platform offscreen --verificar` checks an installation
# on a machine with no screen (a server, a build machine).
for plugin in platforms/qwindows.dll platforms/qoffscreen.dll imageformats/qsvg.dll \
              iconengines/qsvgicon.dll styles/qwindowsvistastyle.dll; do
    mkdir -p "$palco/bin/$(dirname "$plugin")"
    cp "$qt/plugins/$plugin" "$palco/bin/$plugin"
done
while IFS= read -r f; do
    junta_dlls "$f"
done < <(find "$palco" \( -name '*.exe' -o -name '*.dll' \))
find "$palco" \( -name '*.exe' -o -name '*.dll' \) -exec "$mingw-strip" --strip-unneeded {} +

# The fonts the window asks for (Debian's fonts-liberation, SIL Open Font
# License): Windows has Arial but seldom Arial Narrow.
for f in /usr/share/fonts/truetype/liberation/LiberationSans{,Narrow}-{Regular,Bold,Italic,BoldItalic}.ttf; do
    cp "$f" "$palco/fontes/"
done
cp "$obra/packaging/windows/nuvelta.ico" "$palco/"
# The licence page of the installer and the zip's LICENCA.txt: Nuvelta's own
# licence, then what Qt's modules make of the package.
{ cat "$raiz/LICENSE"; echo; cat "$aqui/licenca_qt.txt"; } >"$palco/LICENCA.txt"
cp /usr/share/common-licenses/GPL-3 "$palco/licencas/GPL-3.txt"
cp /usr/share/common-licenses/LGPL-3 "$palco/licencas/LGPL-3.txt"
cp /usr/share/doc/fonts-liberation/copyright "$palco/licencas/fontes-liberation.txt"
cp /usr/share/doc/libcsv3/copyright "$palco/licencas/libcsv.txt" 2>/dev/null ||
    cp /usr/share/doc/libcsv-dev/copyright "$palco/licencas/libcsv.txt"
cp /usr/share/doc/libqt6core6/copyright "$palco/licencas/qt.txt"
cp /usr/share/doc/libstdc++6/copyright "$palco/licencas/gcc-runtime.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$palco/licencas/mingw-w64.txt" 2>/dev/null ||
    cp /usr/share/doc/mingw-w64-x86-64-dev/copyright "$palco/licencas/mingw-w64.txt"

# The zip, with the folder Nuvelta-<versão>/ at its top.
(cd "$saida" && rm -f "$nome.zip" && zip -qr -X "$nome.zip" "$nome")

# The installer's file lists: what it puts in place and, in reverse, what
# its uninstaller removes (only those files, never the whole folder).
instalar="$saida/instalar.nsh"
desinstalar="$saida/desinstalar.nsh"
: >"$instalar"
: >"$desinstalar"
while IFS= read -r pasta; do
    relativa=${pasta#"$palco"}
    relativa=${relativa#/}
    janelas=${relativa//\//\\}
    echo "SetOutPath \"\$INSTDIR${janelas:+\\$janelas}\"" >>"$instalar"
    find "$pasta" -mindepth 1 -maxdepth 1 -type f | sort | while IFS= read -r f; do
        echo "File \"$f\"" >>"$instalar"
        echo "Delete \"\$INSTDIR${janelas:+\\$janelas}\\$(basename "$f")\"" >>"$desinstalar"
    done
done < <(find "$palco" -type d | sort)
find "$palco" -mindepth 1 -type d | sort -r | while IFS= read -r pasta; do
    relativa=${pasta#"$palco"/}
    echo "RMDir \"\$INSTDIR\\${relativa//\//\\}\"" >>"$desinstalar"
done

makensis -V2 -INPUTCHARSET UTF8 -DVERSAO="$versao" -DPALCO="$palco" \
    -DINSTALAR="$instalar" -DDESINSTALAR="$desinstalar" \
    -DSAIDA="$saida/$nome-instalar.exe" "$aqui/nuvelta.nsi" >&2
rm -f "$instalar" "$desinstalar"
ls "$saida/$nome-instalar.exe" "$saida/$nome.zip"
