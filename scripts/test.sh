#!/usr/bin/env bash
# Installs what is missing, checks the formatting of the C++ sources, builds everything, lints
# the QML and runs every test: the whole suite once, then the rules core again under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen

echo "== format"
# Every C++ source and header of ours must be as clang-format writes it with .clang-format.
find src tests bench tools \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run -Werror

echo "== build"
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$jobs"

echo "== qmllint"
# qmllint reports its findings without failing the build: any finding fails here.
lint=$(cmake --build build --target all_qmllint 2>&1) || { echo "$lint"; exit 1; }
if grep -E "^(Warning|Info|Error|Critical)|: (warning|info|error)" <<<"$lint"; then
    echo "qmllint: the QML above needs attention"
    exit 1
fi

echo "== sanitizer build of the core"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUILLMAR_CORE_ONLY=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
    >/dev/null
cmake --build build-asan -j "$jobs"

echo "== tests"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== core tests under sanitizers"
ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:abort_on_error=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir build-asan --output-on-failure -j "$jobs"
