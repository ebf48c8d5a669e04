#!/usr/bin/env bash
# Start-up benchmark: launch to the first frame of the main menu, and resident memory at that
# moment, for the game and for the floor (a bare Qt Quick window with one Material button).
#
#   bench/startup/run.sh [BUILD_DIR] [RUNS]      (defaults: build, 15)
#
# Each program is started RUNS times, alternating, after two warm-up runs each, with
# QUILLMAR_EXIT_AFTER_FIRST_FRAME=1: it prints the milliseconds from the start of main to its
# first frame and its resident memory, then ends at once. "launch" is the wall time from the
# exec to that exit, measured here. Without a DISPLAY the script runs itself under xvfb-run
# (where OpenGL is llvmpipe, so the game draws with the software renderer, and so does the floor).
set -euo pipefail

build=${1:-build}
runs=${2:-15}
game=$build/src/quillmar-solitaire
floor=$build/bench/startup/quillmar_startup_floor

if [[ -z "${DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$build" "$runs"
fi
for exe in "$game" "$floor"; do
    [[ -x $exe ]] || { echo "missing $exe: build it first" >&2; exit 1; }
done

# The game's store goes to a throw-away folder, fresh for every run.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

once() { # exe -> "launch_ms main_ms rss_kib"
    rm -rf "$scratch/config"
    local start end line
    start=$(date +%s%N)
    line=$(XDG_CONFIG_HOME=$scratch/config QUILLMAR_EXIT_AFTER_FIRST_FRAME=1 "$1" 2>/dev/null \
           | grep first-frame-ms)
    end=$(date +%s%N)
    local main=${line#first-frame-ms=}; main=${main%% *}
    local rss=${line##*rss-kib=}; rss=${rss%% *}
    echo "$(( (end - start) / 1000000 )) $main $rss"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# The floor draws as the game does: with Qt Quick's software renderer where the game chose it
# (no graphics card), so that both pay for the same renderer.
if [[ -z "${QT_QUICK_BACKEND:-}${QSG_RHI_BACKEND:-}" ]] \
    && XDG_CONFIG_HOME=$scratch/config QUILLMAR_EXIT_AFTER_FIRST_FRAME=1 "$game" 2>/dev/null \
       | grep -q 'renderer=software'; then
    export QT_QUICK_BACKEND=software
fi
for _ in 1 2; do once "$game" >/dev/null; once "$floor" >/dev/null; done
: > "$scratch/game"; : > "$scratch/floor"
for _ in $(seq "$runs"); do
    once "$game" >> "$scratch/game"
    once "$floor" >> "$scratch/floor"
done

report() { # name file
    printf '%-6s launch %5s ms   main->frame %5s ms   rss %6s KiB\n' "$1" \
        "$(cut -d' ' -f1 "$2" | median)" "$(cut -d' ' -f2 "$2" | median)" \
        "$(cut -d' ' -f3 "$2" | median)"
}
echo "medians of $runs runs ($(nproc) cores, QSG backend ${QT_QUICK_BACKEND:-default}):"
report game "$scratch/game"
report floor "$scratch/floor"
