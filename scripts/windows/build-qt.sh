#!/usr/bin/env bash
# Cross-builds the Qt 6.4.2 modules the game uses for Windows x86-64 with Debian's MinGW-w64,
# against Debian's own Qt 6.4.2 as the host Qt (moc, rcc, qsb, qmlcachegen and friends).
#
#   bash scripts/windows/build-qt.sh SOURCES PREFIX [--pack]
#
# SOURCES holds the module archives and their SHA256SUMS; PREFIX is where Qt for Windows is
# installed. The build folder is "PREFIX.build" (or QUILLMAR_QT_BUILD_DIR), outside the repo.
# Run again after a cut-off and it carries on: a module already installed is skipped, a module
# half built resumes where ninja stopped. Each module's start and end go to the log
# (BUILD/build-qt.log) and to standard output.
# --pack writes PREFIX's contents into qt-6.4.2-mingw-w64.tar.xz next to PREFIX.
#
# Takes about two hours on two cores; start it with nohup and let it run in the background.
set -euo pipefail

usage() { echo "usage: $0 SOURCES PREFIX [--pack]" >&2; exit 2; }
[ $# -ge 2 ] || usage
SOURCES=$(cd "$1" && pwd)
mkdir -p "$2"
PREFIX=$(cd "$2" && pwd)
PACK=0
[ "${3:-}" = "--pack" ] && PACK=1

QT_VERSION=6.4.2
BUILD=${QUILLMAR_QT_BUILD_DIR:-$PREFIX.build}
JOBS=${QUILLMAR_JOBS:-$(nproc)}
mkdir -p "$BUILD"
LOG=$BUILD/build-qt.log

log() { echo "[$(date -u '+%Y-%m-%d %H:%M:%S')] $*" | tee -a "$LOG"; }

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
need=()
for pkg in g++-mingw-w64-x86-64-posix mingw-w64-tools cmake ninja-build perl xz-utils \
           qt6-base-dev qt6-base-dev-tools qt6-declarative-dev qt6-declarative-dev-tools \
           qt6-shadertools-dev qt6-svg-dev qt6-multimedia-dev; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || need+=("$pkg")
done
if [ ${#need[@]} -gt 0 ]; then
    log "installing ${need[*]}"
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -qq
    $SUDO apt-get install -y -qq "${need[@]}"
fi

log "checking the archives in $SOURCES"
(cd "$SOURCES" && sha256sum --quiet -c SHA256SUMS)

HOST_CMAKE_DIR=$(dirname "$(dirname "$(dpkg -L qt6-base-dev | grep -m1 '/cmake/Qt6HostInfo/')")")
[ -d "$HOST_CMAKE_DIR/Qt6HostInfo" ] || { echo "Qt6HostInfo not found" >&2; exit 1; }

# The MinGW-w64 toolchain, the threads flavour whose std::thread and std::mutex work.
TOOLCHAIN=$BUILD/mingw-w64-x86_64.cmake
cat > "$TOOLCHAIN" <<'EOF'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR AMD64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF

COMMON=(
    -G Ninja
    -DCMAKE_BUILD_TYPE=Release
    -DCMAKE_INSTALL_PREFIX="$PREFIX"
    -DQT_HOST_PATH=/usr
    -DQT_HOST_PATH_CMAKE_DIR="$HOST_CMAKE_DIR"
    -DQT_BUILD_EXAMPLES=OFF
    -DQT_BUILD_TESTS=OFF
    -DQT_BUILD_BENCHMARKS=OFF
    -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF
    -DBUILD_WITH_PCH=ON
)

# What each module leaves out: what the game does not use. QtTest stays, for the test
# executables run under Wine. Tablet input is off because Debian's qtbase source lacks the
# Wintab header the Windows plugin includes.
declare -A EXTRA
EXTRA[qtbase]="-DCMAKE_TOOLCHAIN_FILE=$TOOLCHAIN -DFEATURE_sql=OFF -DFEATURE_dbus=OFF
    -DFEATURE_widgets=OFF -DFEATURE_printsupport=OFF -DFEATURE_tabletevent=OFF
    -DFEATURE_icu=OFF -DFEATURE_openssl=OFF -DINPUT_openssl=no -DFEATURE_pkg_config=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
    -DFEATURE_system_doubleconversion=OFF -DFEATURE_sql_sqlite=OFF"
EXTRA[qtshadertools]=""
EXTRA[qtsvg]=""
EXTRA[qtimageformats]="-DFEATURE_system_webp=OFF -DFEATURE_tiff=OFF -DFEATURE_mng=OFF
    -DFEATURE_jasper=OFF"
EXTRA[qtdeclarative]="-DFEATURE_quickcontrols2_fusion=OFF -DFEATURE_quickcontrols2_imagine=OFF
    -DFEATURE_quickcontrols2_universal=OFF -DFEATURE_quickcontrols2_windows=OFF
    -DFEATURE_quick_particles=OFF -DFEATURE_qml_xmllistmodel=OFF -DFEATURE_qml_preview=OFF
    -DFEATURE_qml_profiler=OFF -DFEATURE_qml_debug=OFF -DFEATURE_quick_designer=OFF"
# Qt's search for the Media Foundation libraries asks for Mf, Mfplat, Mfuuid, Mfcore and Propsys
# as spelt in the Windows SDK; MinGW-w64 names its import libraries in lower case, which a
# case-sensitive file system does not find by the SDK's names.
# Its sources also include seven SDK headers by their SDK spelling, and Qt's own qurl.h as
# "QUrl.h": a folder of links by those names, searched first, lets them be found.
MINGW_LIB=/usr/x86_64-w64-mingw32/lib
SDK_CASE=$BUILD/sdk-case-headers
mkdir -p "$SDK_CASE"
for header in Dbt.h Functiondiscoverykeys_devpkey.h InitGuid.h Mferror.h Mfidl.h Mfreadwrite.h \
              Wmcodecdsp.h; do
    ln -sfn "/usr/x86_64-w64-mingw32/include/${header,,}" "$SDK_CASE/$header"
done
ln -sfn "$PREFIX/include/QtCore/qurl.h" "$SDK_CASE/QUrl.h"
EXTRA[qtmultimedia]="-DFEATURE_wmf=ON -DFEATURE_ffmpeg=OFF -DCMAKE_CXX_FLAGS=-I$SDK_CASE
    -DWMF_MF_LIBRARY=$MINGW_LIB/libmf.a -DWMF_MFPLAT_LIBRARY=$MINGW_LIB/libmfplat.a
    -DWMF_MFUUID_LIBRARY=$MINGW_LIB/libmfuuid.a -DWMF_MFCORE_LIBRARY=$MINGW_LIB/libmfcore.a
    -DWMF_PROPSYS_LIBRARY=$MINGW_LIB/libpropsys.a"

MODULES=(qtbase qtshadertools qtsvg qtimageformats qtdeclarative qtmultimedia)

START=$(date +%s)
log "building Qt $QT_VERSION for Windows into $PREFIX (build folder $BUILD, $JOBS jobs)"
for module in "${MODULES[@]}"; do
    stamp=$PREFIX/.quillmar-installed-$module
    if [ -f "$stamp" ]; then
        log "$module: already installed, skipped"
        continue
    fi
    t0=$(date +%s)
    log "$module: start"
    archive=$(ls "$SOURCES"/$module-everywhere-src-$QT_VERSION*.tar.xz)
    src=$BUILD/src/$module-everywhere-src-$QT_VERSION
    if [ ! -f "$src/.unpacked" ]; then
        rm -rf "$src"
        mkdir -p "$BUILD/src"
        tar -C "$BUILD/src" -xf "$archive"
        touch "$src/.unpacked"
    fi
    bdir=$BUILD/$module
    if [ ! -f "$bdir/build.ninja" ]; then
        toolchain=()
        if [ "$module" != qtbase ]; then
            toolchain=(-DCMAKE_TOOLCHAIN_FILE="$PREFIX/lib/cmake/Qt6/qt.toolchain.cmake")
        fi
        # shellcheck disable=SC2086
        cmake -S "$src" -B "$bdir" "${COMMON[@]}" "${toolchain[@]}" ${EXTRA[$module]} \
            >> "$LOG" 2>&1 || { log "$module: configure failed (see $LOG)"; exit 1; }
    fi
    cmake --build "$bdir" --parallel "$JOBS" >> "$LOG" 2>&1 \
        || { log "$module: build failed (see $LOG)"; exit 1; }
    cmake --install "$bdir" >> "$LOG" 2>&1 \
        || { log "$module: install failed (see $LOG)"; exit 1; }
    touch "$stamp"
    log "$module: end ($(( ($(date +%s) - t0) / 60 )) min)"
done
log "all modules installed ($(( ($(date +%s) - START) / 60 )) min this run)"

if [ $PACK -eq 1 ]; then
    tarball=$(dirname "$PREFIX")/qt-$QT_VERSION-mingw-w64.tar.xz
    log "packing $PREFIX into $tarball"
    tar -C "$PREFIX" -cf - . | xz -T0 -6 > "$tarball.part"
    mv "$tarball.part" "$tarball"
    log "packed: $(du -h "$tarball" | cut -f1)"
fi
