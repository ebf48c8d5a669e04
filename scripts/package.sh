#!/usr/bin/env bash
# Builds the Debian package of the game and checks it:
#
#   bash scripts/package.sh [BUILD_DIR]        (default: build-deb)
#
# 1. a Release build installed under /usr, packed by CPack into
#    BUILD_DIR/quillmar-solitaire_<version>_<arch>.deb;
# 2. lintian on the package: any error fails the script;
# 3. the Depends line against dpkg-shlibdeps' reading of the programs: every library package
#    it names must be in Depends (the rest of Depends are the QML modules, plugins and
#    GStreamer elements that are loaded at run time and that no linker sees).
#
# The clean-system test (install, start from the menu entry, remove) is
# scripts/package-chroot-test.sh; it needs a debootstrap chroot and is not run here.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

build=${1:-build-deb}
jobs=$(nproc 2>/dev/null || echo 2)

# Debian keeps games in /usr/games (on every user's PATH), so the menu entry's Exec line finds it.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_INSTALL_BINDIR=games \
    -DQUILLMAR_BUILD_TESTS=OFF -DQUILLMAR_BUILD_BENCH=OFF >/dev/null
# Both programs that the install rules put in the package: the game and the solver.
cmake --build "$build" -j "$jobs" --target quillmar-solitaire quillmar-solve
rm -f "$build"/quillmar-solitaire_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/quillmar-solitaire_*.deb)
echo "== package: $deb"
dpkg-deb --info "$deb" | sed -n '/Package:/,$p'
dpkg-deb --contents "$deb" | awk '{ print "   ", $6 }'

echo "== lintian"
# Errors fail; warnings and notes are shown, every instance of each.
lintian --tag-display-limit 0 --fail-on error "$deb"

echo "== Depends against dpkg-shlibdeps"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch/root"
mkdir -p "$scratch/debian"
: > "$scratch/debian/control"
needed=$(cd "$scratch" && dpkg-shlibdeps -O root/usr/games/quillmar-solitaire \
        root/usr/games/quillmar-solve 2>/dev/null \
    | sed -n 's/^shlibs:Depends=//p' | tr ',' '\n' | sed 's/^ *//; s/ .*//' | sort -u)
declared=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//' | sort -u)
missing=$(comm -23 <(echo "$needed") <(echo "$declared"))
echo "dpkg-shlibdeps needs: $(echo $needed)"
if [[ -n $missing ]]; then
    echo "FAIL: Depends lacks $(echo $missing)"
    exit 1
fi
echo "runtime-only packages in Depends: $(comm -13 <(echo "$needed") <(echo "$declared") | xargs)"
echo "package OK: $deb"
