#!/usr/bin/env bash
# Installs whatever this machine still lacks to build, run and test the game on Debian 12:
# the Debian packages, then the npm fonts and icons pinned by package-lock.json.
# Safe to run again: it installs nothing that is already there.
set -euo pipefail
cd "$(dirname "$0")/.."

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi

PACKAGES=(
    # build
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-declarative-dev qt6-multimedia-dev qt6-svg-dev libqt6svg6
    qt6-image-formats-plugins nlohmann-json3-dev libbenchmark-dev libsndfile1-dev libxcb1-dev
    # translations: lupdate and lrelease, and Qt's own texts (key names, standard buttons)
    qt6-l10n-tools qt6-tools-dev qt6-translations-l10n
    # run time: every QML module is its own package
    qml6-module-qtqml qml6-module-qtqml-models qml6-module-qtqml-workerscript
    qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtquick-templates
    qml6-module-qtquick-controls qml6-module-qtquick-layouts qml6-module-qttest
    qml6-module-qtmultimedia gstreamer1.0-plugins-base gstreamer1.0-plugins-good
    libgl1-mesa-dri libglx-mesa0 libegl-mesa0 fonts-dejavu-core
    # Japanese, Chinese and Korean letters, which the game's own fonts lack
    fonts-noto-cjk
    # tests, screenshots and benchmarks
    xvfb xauth imagemagick xdotool hyperfine clang-format
    # fuzzing the stored-text readers: clang with libFuzzer and its sanitizer runtimes
    clang libclang-rt-14-dev
    # the installed tree and the package: validators, lintian, a clean-system install test,
    # and the icon renderer of tools/make_app_icons.py
    desktop-file-utils appstream lintian debootstrap librsvg2-bin
)

missing=()
for pkg in "${PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$pkg")
    fi
done
if ! command -v npm >/dev/null 2>&1; then
    # Debian's nodejs comes without npm; a packaged nodejs that bundles npm conflicts with it.
    if dpkg-query -W -f='${Status}' nodejs 2>/dev/null | grep -q "install ok installed"; then
        missing+=(npm)
    else
        missing+=(nodejs npm)
    fi
fi

if [ ${#missing[@]} -gt 0 ]; then
    echo "setup: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -qq
    $SUDO apt-get install -y -qq "${missing[@]}"
fi

# Fonts (Poppins, Righteous) and Material icons, exactly the versions in package-lock.json.
stamp=node_modules/.quillmar-lock
if [ ! -f "$stamp" ] || ! cmp -s package-lock.json "$stamp"; then
    echo "setup: installing npm packages"
    npm ci --no-audit --no-fund --loglevel=error
    cp package-lock.json "$stamp"
fi
