#!/usr/bin/env bash
# Installs what is missing, checks the formatting of the C++ sources, builds everything, lints
# the QML and runs every test: the whole suite once, then the whole game again under
# AddressSanitizer and UndefinedBehaviorSanitizer (with the random-input run of the main
# window), then each fuzz target of the stored-text readers for a short bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

jobs=$(nproc 2>/dev/null || echo 2)
export QT_QPA_PLATFORM=offscreen

echo "== format"
# Every C++ source and header of ours must be as clang-format writes it with .clang-format.
find src tests bench tools fuzz \( -name '*.cpp' -o -name '*.h' \) -print0 |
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

# ---- sanitizers, soak and fuzzing: build (begin) ------------------------------------------
echo "== sanitizer build of the whole game"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DQUILLMAR_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer" \
    >/dev/null
cmake --build build-asan -j "$jobs"

echo "== fuzz build (clang, libFuzzer)"
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUILLMAR_CORE_ONLY=ON -DQUILLMAR_BUILD_TESTS=OFF -DQUILLMAR_BUILD_FUZZ=ON \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all" \
    >/dev/null
cmake --build build-fuzz -j "$jobs"
# ---- sanitizers, soak and fuzzing: build (end) --------------------------------------------

echo "== tests"
QUILLMAR_SOAK_SECONDS=10 ctest --test-dir build --output-on-failure -j "$jobs"

# ---- sanitizers, soak and fuzzing: runs (begin) -------------------------------------------
# The process-killing storage test (label "slow") runs in the build above only: under the
# sanitizers it would take minutes and test nothing new.
echo "== the whole game under sanitizers"
# Full stack traces (no fast unwinding): the leak suppressions name the Qt functions that own
# what is kept until exit, and only full traces reach them (see tests/lsan.supp).
sanitizer_env=(
    ASAN_OPTIONS=detect_leaks=1:fast_unwind_on_malloc=0:halt_on_error=1:abort_on_error=1
    LSAN_OPTIONS=suppressions="$PWD/tests/lsan.supp":print_suppressions=0
    UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    # Writing a record of several megabytes through QSettings allocates once a character, and
    # each allocation takes a full stack trace here: more than Qt Test's five minutes a function.
    QTEST_FUNCTION_TIMEOUT=1200000
)
env "${sanitizer_env[@]}" \
    ctest --test-dir build-asan --output-on-failure -j "$jobs" -LE "slow|soak"

echo "== one-minute random-input run of the main window under sanitizers"
env "${sanitizer_env[@]}" QUILLMAR_SOAK_SECONDS=60 \
    ctest --test-dir build-asan --output-on-failure -L soak

echo "== fuzzing the stored-text readers (20 s each)"
for target in saved_game settings statistics date_time; do
    work=$(mktemp -d)
    # New inputs go to a scratch folder; the committed corpus is only read.
    status=0
    ASAN_OPTIONS=halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
        "build-fuzz/fuzz/fuzz_$target" -max_total_time=20 -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 "$work" "fuzz/corpus/$target" >"$work.log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        tail -n 60 "$work.log"
        echo "fuzz_$target failed (exit $status); fuzz/README.md says how to rerun the input"
        exit 1
    fi
    echo "fuzz_$target: $(grep -E '^stat::number_of_executed_units' "$work.log" | tr -s ' ')"
    rm -rf "$work" "$work.log"
done
# ---- sanitizers, soak and fuzzing: runs (end) ---------------------------------------------

# ---- Windows: the cross-built game under Wine (begin) -------------------------------------
# Only where a Qt for Windows is at hand (scripts/windows/build-qt.sh makes one in about two
# hours): QUILLMAR_QT_WINDOWS names its prefix or tarball.
if [ -n "${QUILLMAR_QT_WINDOWS:-}" ]; then
    echo "== Windows build, installer and check under Wine"
    bash scripts/windows/build.sh
    bash scripts/windows/check.sh
else
    echo "== Windows: skipped (QUILLMAR_QT_WINDOWS does not name a Qt for Windows)"
fi
# ---- Windows: the cross-built game under Wine (end) ---------------------------------------
