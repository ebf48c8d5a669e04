#!/usr/bin/env bash
# Proves the Windows build under Wine, through the real window: in a private WINEPREFIX under
# Xvfb it installs the game silently, starts it, and checks that
#   - the main menu appears (screenshot),
#   - "New Game" deals 52 cards and a move made with the mouse is shown,
#   - closing stores the game under HKCU\Software\Quillmar\Quillmar Solitaire,
#   - the next start offers "Resume Game" and resumes the same position,
#   - the uninstaller removes the program's files and its Start-menu entry;
# then it runs the core, app and Qt Quick tests built for Windows (offscreen platform).
#
#   bash scripts/windows/check.sh        (after scripts/windows/build.sh)
#
# Screenshots and logs go to build-windows/check/. QUILLMAR_WINE_KEEP=1 keeps the Wine prefix;
# QUILLMAR_WINE_STARTS=N starts the game N more times after the resume and prints the median
# time to its first frame.
set -euo pipefail
cd "$(dirname "$0")/../.."
ROOT=$PWD
OUT=$ROOT/build-windows
CHECK=$OUT/check
installer=$(ls "$OUT"/quillmar-solitaire-*-win64.exe 2>/dev/null | head -1)
[ -n "$installer" ] || { echo "no installer in $OUT: run scripts/windows/build.sh first" >&2; exit 1; }

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
need=()
# Everything it runs is 64-bit (the game, its tests, the installer and the uninstaller): Wine's
# 64-bit half is enough.
for pkg in wine wine64 xvfb xauth xdotool imagemagick; do
    dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed" || need+=("$pkg")
done
if [ ${#need[@]} -gt 0 ]; then
    echo "check: installing ${need[*]}"
    export DEBIAN_FRONTEND=noninteractive
    $SUDO apt-get update -qq
    $SUDO apt-get install -y -qq "${need[@]}"
fi

rm -rf "$CHECK"
mkdir -p "$CHECK"
# Debian's `wine` starts every program through the 32-bit loader once wine32 is installed. On a
# machine that has wine32 but whose kernel runs no 32-bit programs (seen: "Exec format error"
# for every program), the 64-bit loader is called directly.
WINE=wine
if [ -x /usr/lib/wine/wine ] && ! /usr/lib/wine/wine --version > /dev/null 2>&1; then
    WINE=/usr/lib/wine/wine64
    export WINELOADER=$WINE
    wine() { "$WINE" "$@"; }
    wineboot() { "$WINE" wineboot.exe "$@"; }
    winepath() { "$WINE" winepath.exe "$@"; }
    echo "check: this machine runs no 32-bit programs: Wine's 64-bit loader is used directly"
fi
# The game gets the real Windows platform; the tests get offscreen at their own step.
unset QT_QPA_PLATFORM QT_QUICK_BACKEND QSG_RHI_BACKEND
# Wine's Direct3D 11 (wined3d over Xvfb's GLX, no graphics card) opens the window but never shows
# a frame; its OpenGL does. A player's Windows keeps Direct3D 11.
export QSG_RHI_BACKEND=opengl
# The render loop is the game's own choice (chooseRenderLoop: the basic one, for MinGW builds):
# a process that closes its window but never ends fails the check.
unset QSG_RENDER_LOOP
export WINEPREFIX=$CHECK/prefix WINEARCH=win64 WINEDEBUG=-all
# No Mono or Gecko installer prompts: the game needs neither.
export WINEDLLOVERRIDES="mscoree,mshtml="

fail() {
    echo "check: FAILED: $*" >&2
    exit 1
}
step() { echo "== $*"; }

# A display of our own, with no window manager: Wine places the window itself.
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp > "$CHECK/xvfb.log" 2>&1 &
xvfb_pid=$!
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    wineserver -k 2>/dev/null || true
    kill "$xvfb_pid" 2>/dev/null || true
    [ "${QUILLMAR_WINE_KEEP:-0}" = 1 ] || rm -rf "$WINEPREFIX"
}
trap cleanup EXIT
export DISPLAY=$display
for _ in $(seq 100); do xdpyinfo > /dev/null 2>&1 && break; sleep 0.1; done

step "Wine prefix"
t=$(date +%s)
wineboot -i > "$CHECK/wineboot.log" 2>&1
wineserver -w
echo "prefix made in $(( $(date +%s) - t )) s"

program_dir="$WINEPREFIX/drive_c/Program Files/Quillmar Solitaire"
step "silent install"
wine "$installer" /S > "$CHECK/install.log" 2>&1
wineserver -w
[ -f "$program_dir/bin/quillmar-solitaire.exe" ] || fail "the installer put no game in $program_dir"
[ -f "$program_dir/Uninstall.exe" ] || fail "no uninstaller in $program_dir"
shortcut=$(find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name 'Quillmar Solitaire.lnk' | head -1)
[ -n "$shortcut" ] || fail "no Start-menu entry \"Quillmar Solitaire\""
echo "installed: $(du -sh "$program_dir" | cut -f1); Start menu: ${shortcut#"$WINEPREFIX"/}"

# The registry key where the game keeps its store, read as text.
registry_value() {
    local name=$1 file=$CHECK/store.reg
    rm -f "$file"
    wine reg export 'HKCU\Software\Quillmar\Quillmar Solitaire' "$(winepath -w "$file")" /y \
        > /dev/null 2>&1 || return 0
    python3 - "$file" "$name" <<'EOF'
import sys
text = open(sys.argv[1], 'rb').read().decode('utf-16')
name = '"%s"=' % sys.argv[2]
for line in text.splitlines():
    if line.startswith(name):
        value = line[len(name):]
        if value.startswith('"'):
            # REG_SZ: quoted, with backslashes and quotes escaped
            out, i = [], 1
            while i < len(value) - 1:
                c = value[i]
                if c == '\\':
                    i += 1
                    c = value[i]
                out.append(c)
                i += 1
            print(''.join(out))
EOF
}

# The window of the running game, once it has drawn something other than one flat colour.
window=""
wait_for_window() {
    window=""
    for _ in $(seq 600); do
        window=$(xdotool search --onlyvisible --name '^Quillmar Solitaire$' 2>/dev/null | head -1 || true)
        if [ -n "$window" ]; then
            eval "$(xdotool getwindowgeometry --shell "$window")"
            local spread
            spread=$(import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" \
                -format '%[fx:standard_deviation]' info: 2>/dev/null || echo 0)
            if python3 -c "import sys; sys.exit(0 if float('$spread') > 0.05 else 1)"; then
                return 0
            fi
        fi
        sleep 0.2
    done
    fail "the game's window did not appear"
}

# Points of the window as fractions of its size: the layout is the same at every start.
click_at() {
    local fx=$1 fy=$2
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove "$(python3 -c "print(round($X + $WIDTH * $fx))")" \
        "$(python3 -c "print(round($Y + $HEIGHT * $fy))")" click 1
}

shot() { import -window root "$CHECK/$1.png"; }

# How different two screenshots are: the number of pixels that changed.
changed() {
    local n
    n=$(compare -metric AE -fuzz 5% "$CHECK/$1.png" "$CHECK/$2.png" null: 2>&1 | cut -d' ' -f1)
    [[ "$n" =~ ^[0-9]+$ ]] && echo "$n" || echo 0
}

# The screen once it has stopped moving (slides and fades over): two pictures in a row that
# differ in fewer than 800 pixels, within a minute however busy the machine is. A sliding card
# changes thousands; the play clock in the header, which ticks on, about 300 a second (on a busy
# machine two pictures are often a second apart).
settled_shot() {
    local name=$1
    shot "$name"
    for _ in $(seq 200); do
        sleep 0.3
        shot "$name.next"
        if [ "$(changed "$name" "$name.next")" -lt 800 ]; then
            rm -f "$CHECK/$name.next.png"
            return 0
        fi
        mv "$CHECK/$name.next.png" "$CHECK/$name.png"
    done
    rm -f "$CHECK/$name.next.png"
}

# Waits until the screen differs from an earlier picture in more than MIN pixels, then keeps
# the settled screen as NAME; fails after a minute.
wait_for_change() {
    local earlier=$1 name=$2 min=$3
    for _ in $(seq 200); do
        shot "$name"
        if [ "$(changed "$earlier" "$name")" -gt "$min" ]; then
            # Still different once the screen is still: not a frame of a passing animation.
            settled_shot "$name"
            [ "$(changed "$earlier" "$name")" -gt "$min" ] && return 0
        fi
        sleep 0.3
    done
    return 1
}

start_game() {
    local t0
    t0=$(date +%s%N)
    wine "$program_dir/bin/quillmar-solitaire.exe" > "$CHECK/game-$1.log" 2>&1 &
    game_pid=$!
    wait_for_window
    first_frame_ms=$(( ($(date +%s%N) - t0) / 1000000 ))
    echo "first frame after $first_frame_ms ms"
}

close_game() {
    # Typed through XTEST: Wine gives its newest window the keyboard itself, with no window
    # manager. (Keys sent to a window with XSendEvent, xdotool key --window, never reach it.)
    xdotool key ctrl+q
    for _ in $(seq 600); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$game_pid" 2>/dev/null; then
        if xdotool search --onlyvisible --name '^Quillmar Solitaire$' > /dev/null 2>&1; then
            fail "the game did not quit on Ctrl+Q"
        fi
        fail "the game closed its window on Ctrl+Q but its process did not end"
    fi
    wait "$game_pid" || true
    game_pid=""
    wineserver -w
}

# The position of a stored game: its columns and foundations, without ids or times.
position_of() {
    python3 -c '
import json, sys
state = json.loads(sys.stdin.read())
cards = lambda pile: [(c["suit"], c["rank"]) for c in pile]
print(json.dumps({"tableau": [cards(p) for p in state["tableau"]],
                  "foundations": [cards(p) for p in state["foundations"]],
                  "moveCount": state["moveCount"]}))'
}

step "first start: the main menu"
start_game first
settled_shot main-menu
[ -z "$(registry_value game_state)" ] || fail "a fresh prefix already has a saved game"

step "New Game deals the table"
# "New Game" is the first button of the menu when there is no game to resume.
click_at 0.5 0.497
wait_for_change main-menu table-dealt 100000 || fail "New Game did not open the table"

step "a move with the mouse"
# The top card of each column, as fractions of the default window (1100 x 860): seven columns
# in the upper row and six in the lower, four cards each after the deal (measured on Linux). Tapping one top card
# after another makes the legal move between them, or selects the next one. The deal is random,
# so the taps go round the columns with every stride from 1 to 12: thirteen is prime, so round k
# tries every column onto the one k places on, and the rounds together try every ordered pair.
columns=(0.257:0.48 0.337:0.48 0.418:0.48 0.499:0.48 0.58:0.48 0.661:0.48 0.742:0.48
         0.297:0.847 0.378:0.847 0.459:0.847 0.54:0.847 0.621:0.847 0.702:0.847)
moved=0
for stride in $(seq 12); do
    for i in $(seq 0 12); do
        c=${columns[$(( i * stride % 13 ))]}
        click_at "${c%%:*}" "${c##*:}"
        # Apart by more than a double tap, so that each click is a tap of its own.
        sleep 0.6
    done
    settled_shot after-taps
    if [ "$(changed table-dealt after-taps)" -gt 2000 ]; then
        moved=1
        break
    fi
done
[ "$moved" = 1 ] || fail "no move was shown after tapping every column"
# Leave no card selected.
xdotool key Escape
settled_shot table-moved
# With no card selected Escape leaves the table for the menu: back to the table, as it was left.
if [ "$(changed after-taps table-moved)" -gt 100000 ]; then
    click_at 0.5 0.45
    wait_for_change table-moved table-back 100000 || fail "Resume Game did not bring the table back"
    mv "$CHECK/table-back.png" "$CHECK/table-moved.png"
fi

step "closing stores the game"
close_game
saved=$(registry_value game_state)
[ -n "$saved" ] || fail "no game_state in HKCU\\Software\\Quillmar\\Quillmar Solitaire after closing"
python3 -c '
import json, sys
s = json.loads(sys.argv[1])
n = sum(len(p) for p in s["tableau"]) + sum(len(p) for p in s["foundations"])
assert n == 52, "the stored game holds %d cards" % n
assert len(s["tableau"]) == 13 and len(s["foundations"]) == 4, "wrong number of piles"
assert s["moveCount"] >= 1, "the stored game has no move"
print("stored: 52 cards, %d move(s)" % s["moveCount"])' "$saved" || fail "the stored game is wrong"
first_position=$(position_of <<<"$saved")

step "second start: Resume Game"
start_game second
wait_for_change main-menu main-menu-resume 500 || fail "no \"Resume Game\" on the second start"
# "Resume Game" is the first button now.
click_at 0.5 0.45
wait_for_change main-menu-resume table-resumed 100000 || fail "Resume Game did not open the table"
[ "$(changed table-moved table-resumed)" -lt 3000 ] || fail "the resumed table differs from the one left"
eval "$(xdotool getwindowgeometry --shell "$window")"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$CHECK/windows-resumed.png"
close_game
second_position=$(position_of <<<"$(registry_value game_state)")
[ "$first_position" = "$second_position" ] || fail "the resumed game is not the one that was left"
echo "resumed the same position"

step "at 150 % (144 dots an inch)"
# The display scale a player sets in Windows' settings; Wine reads it when a program starts.
# On this 1280 x 1024 screen the game's default window (1100 x 860 units) would need 1650 x 1290
# pixels at 150 %, so it takes the screen's available size instead: more than 1100 pixels wide
# shows that the scale is applied, and at most the screen that the window still fits it.
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f > /dev/null
wineserver -w
start_game dpi150
settled_shot dpi150
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window at 150 %: ${WIDTH} x ${HEIGHT} pixels"
[ "$WIDTH" -gt 1100 ] || fail "the window is not scaled at 150 % (${WIDTH} pixels wide)"
[ "$WIDTH" -le 1280 ] && [ "$HEIGHT" -le 1024 ] || fail "the window at 150 % is larger than the screen"
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$CHECK/windows-150-percent.png"
close_game
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 96 /f > /dev/null
wineserver -w

starts=${QUILLMAR_WINE_STARTS:-0}
if [ "$starts" -gt 0 ]; then
    step "$starts more starts: time to the first frame"
    times=()
    for i in $(seq "$starts"); do
        start_game "timing-$i"
        times+=("$first_frame_ms")
        close_game
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {
        m = (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2
        printf "first frame: median %d ms of %d starts (%d to %d ms)\n", m, NR, a[1], a[NR]}'
fi

step "uninstall"
wine "$program_dir/Uninstall.exe" /S > "$CHECK/uninstall.log" 2>&1
wineserver -w
# The uninstaller copies itself away and finishes in the background.
for _ in $(seq 100); do [ -e "$program_dir/bin" ] || break; sleep 0.2; done
[ ! -e "$program_dir/bin/quillmar-solitaire.exe" ] || fail "the uninstaller left the game behind"
[ ! -e "$shortcut" ] || fail "the uninstaller left the Start-menu entry behind"
echo "uninstalled"

step "the core and app tests, built for Windows, under Wine"
# The test executables are built in the build's top folder, like the game.
tests_dir=$OUT/game
# They take Qt (QtTest included) from the Qt that the game was built with, which finds its own
# plugins (the offscreen platform among them) beside it; the MinGW runtime comes from the game
# folder.
qt_dir=$(cat "$OUT/qt-prefix")
export WINEPATH
WINEPATH="$(winepath -w "$qt_dir/bin");$(winepath -w "$OUT/dist/bin")"
# Qt's own translations, as the game folder has them (the Qt prefix has none).
cat > "$tests_dir/qt.conf" <<EOF
[Paths]
Prefix = $(winepath -w "$qt_dir" | tr '\\' /)
Translations = $(winepath -w "$OUT/dist/translations" | tr '\\' /)
EOF
# Wine hands no QT_* variable of this environment to a Windows program (`wine cmd /c set` shows
# them missing), so the offscreen platform and the style are set in the prefix's own user
# environment, which every program started in it reads. The renderer is left to the tests.
unset QSG_RHI_BACKEND QSG_RENDER_LOOP
wine reg add 'HKCU\Environment' /v QT_QPA_PLATFORM /t REG_SZ /d offscreen /f > /dev/null
wine reg add 'HKCU\Environment' /v QT_QUICK_CONTROLS_STYLE /t REG_SZ /d Material /f > /dev/null
# Under Wine on a busy machine the longest test functions (five hundred random games a row) can
# outlast Qt Test's five-minute limit for one function; a verdict must not depend on the load.
wine reg add 'HKCU\Environment' /v QTEST_FUNCTION_TIMEOUT /t REG_SZ /d 3600000 /f > /dev/null
# Runs one test under Wine, its results in build-windows/check/NAME.log (Qt Test's own file: its
# output to a pipe is lost under Wine), Wine's messages in NAME.wine and its verdict in
# NAME.verdict. Tests run QUILLMAR_WINE_JOBS at a time (two by default, as ctest runs them on
# Linux): each keeps its store in a folder of its own.
run_test() {
    local name=$1
    shift
    # An hour is far beyond any test's need: a test that hangs fails instead of holding the check.
    if timeout -k 30 3600 "$WINE" "$@" -o "$(winepath -w "$CHECK/$name.log"),txt" \
            > "$CHECK/$name.wine" 2>&1; then
        echo "PASS $name" | tee "$CHECK/$name.verdict"
    else
        echo "FAIL $name (build-windows/check/$name.log)" | tee "$CHECK/$name.verdict"
    fi
}
test_jobs=${QUILLMAR_WINE_JOBS:-2}
test_pids=()
start_test() {
    run_test "$@" &
    test_pids+=($!)
    # Waits while as many tests run as may (the display server is a child too: only the tests
    # are counted).
    while [ "$(jobs -rp | grep -cvx "$xvfb_pid")" -ge "$test_jobs" ]; do
        sleep 0.5
    done
}
t=$(date +%s)
for exe in "$tests_dir"/tst_*.exe; do
    name=$(basename "$exe" .exe)
    case "$name" in
        tst_soak) continue ;;  # the random-input run of the whole window, Linux only
        # Fonts as the game's window has them: the offscreen platform on Windows sees only Qt's
        # own font folder (no fallback font with the suit symbols the card faces draw), and the
        # game draws text through DirectWrite (chooseFontEngine), whose weights are checked here.
        # Their windows draw as the game's does under Wine: with OpenGL (Wine's Direct3D cannot
        # compile Qt's HLSL shaders) and the basic render loop (with the threaded one the test
        # finishes but its process never ends, like the game's).
        tst_card_face | tst_app_setup)
            export QSG_RHI_BACKEND=opengl QSG_RENDER_LOOP=basic
            start_test "$name" "$exe" -platform windows:fontengine=directwrite
            unset QSG_RHI_BACKEND QSG_RENDER_LOOP
            continue ;;
    esac
    start_test "$name" "$exe"
done
# The Qt Quick tests: one run of the runner for each test file, as on Linux.
for qml in "$ROOT"/tests/qml/tst_*.qml; do
    start_test "$(basename "$qml" .qml)" "$tests_dir/quillmar_qml_tests.exe" -platform offscreen \
        -input "$(winepath -w "$qml")"
done
for pid in "${test_pids[@]}"; do wait "$pid" || true; done
echo "tests under Wine: $(( $(date +%s) - t )) s"
failed=()
for verdict in "$CHECK"/*.verdict; do
    read -r word name _ < "$verdict"
    [ "$word" = PASS ] || failed+=("$name")
done
[ ${#failed[@]} -eq 0 ] || fail "${#failed[@]} test run(s) failed under Wine: ${failed[*]}"
echo "check: all passed"
