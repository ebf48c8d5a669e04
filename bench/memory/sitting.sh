#!/usr/bin/env bash
# Memory in a long sitting: the seeded random-input run of the real main window
# (tests/soak/tst_soak.cpp: taps, drags, keys, resizes, moves between two screens of different
# density, menus, dialogs, legal moves that play games to their end), with the memory it uses
# printed every INTERVAL seconds.
#
#   bench/memory/sitting.sh [BUILD_DIR] [SECONDS] [INTERVAL] [SEED]
#                                   (defaults: build, 1800, 60, 12345)
#
# Prints each "soak-memory" line (resident memory, and glibc's heap in use, kept free and mapped
# on its own), then the resident memory at the second minute, the highest after it, and whether
# that stays within 40 MiB of the second minute. Offscreen, with the run's own two screens and a
# fresh store; sound is a silent stand-in (the effects are decoded once, see "Memory in play").
set -euo pipefail

build=${1:-build}
seconds=${2:-1800}
interval=${3:-60}
seed=${4:-12345}
exe=$build/tests/tst_soak
[[ -x $exe ]] || { echo "missing $exe: build the target tst_soak first" >&2; exit 1; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# Qt Test's watchdog ends a test function after 5 minutes unless told otherwise.
HOME=$scratch XDG_CONFIG_HOME=$scratch/config QT_QPA_PLATFORM=offscreen \
    QT_QUICK_CONTROLS_STYLE=Material QUILLMAR_SOAK_SECONDS=$seconds \
    QUILLMAR_SOAK_MEMORY=$interval QUILLMAR_SOAK_SEED=$seed \
    QTEST_FUNCTION_TIMEOUT=$(((seconds + 600) * 1000)) \
    "$exe" > "$scratch/run.txt" 2>&1 || { grep -E '^soak' "$scratch/run.txt"; tail -n 40 "$scratch/run.txt"; exit 1; }

grep -E '^soak' "$scratch/run.txt"
awk -v limit=$((40 * 1024)) '
    /^soak-memory/ {
        split($2, t, "="); split($3, r, "=")
        if (t[2] >= 120 && base == "") base = r[2]
        else if (base != "" && r[2] > high) high = r[2]
    }
    END {
        if (base == "") { print "the run was shorter than two minutes"; exit 1 }
        printf "second minute: %.1f MiB; highest after it: %.1f MiB (%+.1f MiB): %s\n",
            base / 1024, high / 1024, (high - base) / 1024,
            (high - base <= limit) ? "within 40 MiB" : "MORE than 40 MiB"
    }' "$scratch/run.txt"
