#!/usr/bin/env bash
# Builds the game for Windows x86-64 with Debian's MinGW-w64 against Qt for Windows, lays out a
# self-contained game folder and makes the NSIS installer.
#
#   QUILLMAR_QT_WINDOWS=/path/to/qt-6.4.2-mingw-w64[.tar.xz] bash scripts/windows/build.sh
#
# QUILLMAR_QT_WINDOWS is the prefix that scripts/windows/build-qt.sh installed, or the tarball it
# packed. Everything goes to build-windows/:
#   game/     the CMake build (the game, quillmar-solve and the test executables)
#   dist/     the game folder: bin/ (executables, Qt and MinGW runtime DLLs, qt.conf),
#             plugins/ and qml/, and nothing else
#   quillmar-solitaire-<version>-win64.exe   the installer
set -euo pipefail
cd "$(dirname "$0")/../.."
ROOT=$PWD
OUT=$ROOT/build-windows
mkdir -p "$OUT"

QT=${QUILLMAR_QT_WINDOWS:?set QUILLMAR_QT_WINDOWS to Qt for Windows (prefix or tarball)}
if [ -f "$QT" ]; then
    # A tarball: unpacked once into build-windows/qt, again only when it changes.
    sum=$(sha256sum "$QT" | cut -d' ' -f1)
    if [ "$(cat "$OUT/qt/.tarball-sha256" 2>/dev/null)" != "$sum" ]; then
        echo "build: unpacking $QT"
        rm -rf "$OUT/qt"
        mkdir -p "$OUT/qt"
        tar -C "$OUT/qt" -xf "$QT"
        echo "$sum" > "$OUT/qt/.tarball-sha256"
    fi
    QT=$OUT/qt
fi
QT=$(cd "$QT" && pwd)
[ -f "$QT/lib/cmake/Qt6/Qt6Config.cmake" ] || { echo "no Qt for Windows in $QT" >&2; exit 1; }
echo "$QT" > "$OUT/qt-prefix"

# What the build needs beyond the Linux build's packages: the cross compiler, NSIS, Debian's
# host Qt tools of the same version.
bash scripts/setup.sh
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
need=()
for pkg in g++-mingw-w64-x86-64-posix mingw-w64-tools nsis qt6-translations-l10n qt6-base-dev-tools \
           qt6-declarative-dev-tools qt6-shadertools-dev; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || need+=("$pkg")
done
if [ ${#need[@]} -gt 0 ]; then
    echo "build: installing ${need[*]}"
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -qq
    $SUDO apt-get install -y -qq "${need[@]}"
fi

HOST_CMAKE_DIR=$(dirname "$(dirname "$(dpkg -L qt6-base-dev | grep -m1 '/cmake/Qt6HostInfo/')")")

# nlohmann-json is header-only: Debian's headers and CMake package, copied into a folder of
# their own so that no other host header can reach the Windows build.
DEPS=$OUT/deps
if [ ! -f "$DEPS/include/nlohmann/json.hpp" ]; then
    rm -rf "$DEPS"
    mkdir -p "$DEPS/include" "$DEPS/share/cmake"
    cp -r /usr/include/nlohmann "$DEPS/include/"
    cp -r /usr/share/cmake/nlohmann_json "$DEPS/share/cmake/"
fi

t0=$(date +%s)
echo "== configure"
# libsndfile stays off: without it every sound effect has a media player of its own.
cmake -S . -B "$OUT/game" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$ROOT/scripts/windows/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$QT;$DEPS" \
    -DCMAKE_FIND_ROOT_PATH="$QT;$DEPS" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="$HOST_CMAKE_DIR" \
    -DCMAKE_DISABLE_FIND_PACKAGE_PkgConfig=ON \
    -DQUILLMAR_BUILD_BENCH=OFF \
    ${CMAKE_CXX_COMPILER_LAUNCHER:+-DCMAKE_CXX_COMPILER_LAUNCHER=$CMAKE_CXX_COMPILER_LAUNCHER} \
    > "$OUT/configure.log" || { cat "$OUT/configure.log"; exit 1; }

echo "== build"
cmake --build "$OUT/game" -j "$(nproc)"

echo "== game folder"
DIST=$OUT/dist
rm -rf "$DIST"
cmake --install "$OUT/game" --prefix "$DIST" > /dev/null
objdump=x86_64-w64-mingw32-objdump
gcc_dir=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-libgcc-file-name)")
runtime_dirs=("$QT/bin" "$gcc_dir" /usr/x86_64-w64-mingw32/lib)

# Qt finds its plugins and QML modules through qt.conf, beside the executable.
cat > "$DIST/bin/qt.conf" <<'EOF'
[Paths]
Prefix = ..
Plugins = plugins
QmlImports = qml
Translations = translations
EOF

# Qt's own texts (key names such as "Strg+Z", the words of its controls) in each language the
# game speaks. The compiled translations of Debian's qt6-translations-l10n are the same files on
# every platform.
mkdir -p "$DIST/translations"
for ts in "$ROOT"/i18n/quillmar_*.ts; do
    language=$(basename "$ts" .ts)
    language=${language#quillmar_}
    qm=/usr/share/qt6/translations/qtbase_$language.qm
    [ ! -f "$qm" ] || cp "$qm" "$DIST/translations/"
done

# Plugins: the Windows platform, SVG and WebP pictures, Media Foundation sound.
copy_plugin() {
    local rel=$1
    [ -f "$QT/plugins/$rel" ] || { echo "missing plugin $rel in $QT" >&2; exit 1; }
    mkdir -p "$DIST/plugins/$(dirname "$rel")"
    cp "$QT/plugins/$rel" "$DIST/plugins/$rel"
}
copy_plugin platforms/qwindows.dll
copy_plugin imageformats/qsvg.dll
copy_plugin imageformats/qwebp.dll
for plugin in "$QT"/plugins/multimedia/*.dll; do
    copy_plugin "multimedia/$(basename "$plugin")"
done

# QML modules: the ones the screens import, and what those import in turn, as Qt's own import
# scanner finds them.
scanner=""
for candidate in /usr/lib/qt6/libexec/qmlimportscanner /usr/lib/qt6/bin/qmlimportscanner; do
    [ -x "$candidate" ] && { scanner=$candidate; break; }
done
[ -n "$scanner" ] || { echo "no qmlimportscanner (qt6-declarative-dev-tools)" >&2; exit 1; }
"$scanner" -rootPath "$ROOT/src" -importPath "$QT/qml" > "$OUT/qml-imports.json"
python3 - "$OUT/qml-imports.json" "$QT/qml" "$DIST/qml" <<'EOF'
import json, os, shutil, sys
imports, source, target = sys.argv[1], os.path.realpath(sys.argv[2]), sys.argv[3]
for entry in json.load(open(imports)):
    path = entry.get("path")
    if entry.get("type") != "module" or not path:
        continue
    path = os.path.realpath(path)
    if not path.startswith(source + os.sep):
        continue  # the game's own module, built into the executable
    dest = os.path.join(target, os.path.relpath(path, source))
    os.makedirs(dest, exist_ok=True)
    # The module's own folder only: qmldir, plugin DLL, type files. Nested modules are listed
    # separately by the scanner when they are imported.
    for name in os.listdir(path):
        full = os.path.join(path, name)
        if os.path.isfile(full) and not name.endswith((".debug", ".a", ".prl")):
            shutil.copy2(full, dest)
    for sub in ("impl",):  # private helpers imported by the module's own QML files
        if os.path.isdir(os.path.join(path, sub)) and not os.path.exists(os.path.join(dest, sub)):
            shutil.copytree(os.path.join(path, sub), os.path.join(dest, sub))
EOF

# The DLLs that everything in the folder needs, found by reading each file's import table,
# from Qt's bin folder and the MinGW-w64 runtime (libstdc++, libgcc_s_seh, libwinpthread).
declare -A seen
queue=()
while IFS= read -r -d '' f; do queue+=("$f"); done < <(find "$DIST" -iname '*.exe' -print0 -o -iname '*.dll' -print0)
while [ ${#queue[@]} -gt 0 ]; do
    f=${queue[0]}
    queue=("${queue[@]:1}")
    while read -r dll; do
        key=${dll,,}
        [ -n "${seen[$key]:-}" ] && continue
        seen[$key]=1
        for dir in "${runtime_dirs[@]}"; do
            if [ -f "$dir/$dll" ]; then
                if [ ! -f "$DIST/bin/$dll" ]; then
                    cp "$dir/$dll" "$DIST/bin/$dll"
                    queue+=("$DIST/bin/$dll")
                fi
                break
            fi
        done
    done < <($objdump -p "$f" | sed -n 's/^\s*DLL Name: //p')
done
x86_64-w64-mingw32-strip --strip-unneeded "$DIST"/bin/*.dll "$DIST"/plugins/*/*.dll \
    $(find "$DIST/qml" -name '*.dll') 2>/dev/null || true
echo "game folder: $(du -sh "$DIST" | cut -f1), $(find "$DIST" -type f | wc -l) files"

echo "== installer"
cmake -S . -B "$OUT/game" -DQUILLMAR_WINDOWS_BUNDLE="$DIST" > /dev/null
(cd "$OUT/game" && cpack -G NSIS -B "$OUT/cpack" > "$OUT/cpack.log") \
    || { cat "$OUT/cpack.log"; exit 1; }
installer=$(ls "$OUT"/cpack/quillmar-solitaire-*-win64.exe)
mv "$installer" "$OUT/"
installer=$OUT/$(basename "$installer")
# A 64-bit installer for a 64-bit game (packaging/cpack.cmake says why).
$objdump -f "$installer" | grep -q 'file format pei-x86-64' \
    || { echo "the installer is not a 64-bit program" >&2; exit 1; }
echo "installer: $installer ($(du -h "$installer" | cut -f1))"
echo "build-windows took $(( $(date +%s) - t0 )) s"
