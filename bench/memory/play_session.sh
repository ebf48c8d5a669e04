#!/usr/bin/env bash
# Resident memory of the game in play, with sound on: a scripted session under Xvfb.
#
#   bench/memory/play_session.sh [GAME_EXE]     (default: build/src/quillmar-solitaire)
#
# Starts the game with a fresh store (sound on, music off: the defaults) in a 1280x800 Xvfb
# screen, and prints VmRSS from /proc at four moments: the main menu, after "New Game" has dealt,
# after the first sound (a tap on one column's top card, then on another's: a move or a refused
# move, both make a sound), and after eleven more such pairs. Clicks go to fixed places of the
# 1100x800 window, so the script needs that screen size.
#
# The sound must reach a sound server for the media pipeline to be built as it is on a desktop.
# Without one (CI, containers) the script starts a private PulseAudio with a null sink
# (apt-get install pulseaudio), which it stops at the end.
set -euo pipefail

exe=${1:-build/src/quillmar-solitaire}
[[ -x $exe ]] || { echo "missing $exe" >&2; exit 1; }
exe=$(cd "$(dirname "$exe")" && pwd)/$(basename "$exe")

if [[ -z "${DISPLAY:-}" ]]; then
    exec xvfb-run -a -s "-screen 0 1280x800x24" "$0" "$exe"
fi

scratch=$(mktemp -d)
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    rm -rf "$scratch"
}
trap cleanup EXIT

if ! pactl info >/dev/null 2>&1; then
    command -v pulseaudio >/dev/null || { echo "no sound server and no pulseaudio" >&2; exit 1; }
    export XDG_RUNTIME_DIR=$scratch/run HOME=$scratch/home
    mkdir -p "$XDG_RUNTIME_DIR" "$HOME" && chmod 700 "$XDG_RUNTIME_DIR"
    pulseaudio --daemonize=no --exit-idle-time=-1 -n -L module-null-sink \
        -L module-native-protocol-unix >/dev/null 2>&1 &
    pids+=($!)
    for _ in $(seq 50); do pactl info >/dev/null 2>&1 && break; sleep 0.1; done
fi

XDG_CONFIG_HOME=$scratch/config "$exe" >"${QUILLMAR_GAME_LOG:-/dev/null}" 2>&1 &
game=$!
pids+=("$game")

rss() { awk '/^VmRSS/ { printf "%.1f MiB (%d KiB)", $2 / 1024, $2 }' "/proc/$game/status"; }
settle() { sleep "${1:-2}"; }

settle 4
echo "menu:               $(rss)"
xdotool mousemove 550 397 click 1 # New Game
settle 3
echo "dealt:              $(rss)"

tap_pair() { # x1 x2: the top cards of two columns in the first row of columns
    xdotool mousemove "$1" 420 click 1
    sleep 0.4
    xdotool mousemove "$2" 420 click 1
    sleep 0.6
}
tap_pair 282 371
settle 2
echo "after first sound:  $(rss)"
for pair in "460 549" "638 727" "816 282" "371 460" "549 638" "727 816" "282 460" \
            "371 549" "460 638" "549 727" "638 816"; do
    tap_pair $pair
done
settle 2
echo "after 12 taps:      $(rss)"
