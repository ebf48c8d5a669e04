#!/usr/bin/env bash
# Installs the game into a scratch prefix and checks the tree as a Linux desktop sees it:
#
#   check_install.sh BUILD_DIR VERSION
#
# - the executable in bin/, started the way the menu entry's Exec line starts it (with the
#   build folder out of reach), reaches its first frame;
# - the desktop entry and the AppStream metainfo pass desktop-file-validate and
#   appstreamcli validate --no-net, and point at each other, the executable and the icon;
# - the icon is in the hicolor theme as SVG and as PNGs of 48 to 512 pixels, each PNG really
#   the size of its folder;
# - every program in bin/ has a manual page in section 6 that man formats without a warning
#   (the check lintian makes) and that names the program;
# - the metainfo's newest release is the project's version; Debian's copyright and changelog
#   are in the documentation folder.
set -euo pipefail

build=$(cd "$1" && pwd)
version=$2
app_id=io.github.quillmar.Solitaire

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
prefix=$scratch/usr
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1 \
    || { cat "$scratch/install.log"; echo "FAIL: cmake --install"; exit 1; }

share=$prefix/share
desktop=$share/applications/$app_id.desktop
metainfo=$share/metainfo/$app_id.metainfo.xml
exe=$prefix/bin/quillmar-solitaire

[[ -x $exe ]] || fail "bin/quillmar-solitaire is missing or not executable"
for f in "$desktop" "$metainfo" "$share/doc/quillmar-solitaire/copyright" \
         "$share/doc/quillmar-solitaire/changelog.gz"; do
    [[ -f $f ]] || fail "${f#"$prefix"/} is missing"
done

# Nothing but what a package should hold: no headers, static libraries or test programs.
unexpected=$(cd "$prefix" && find . -type f \
    ! -path './bin/quillmar-solitaire' ! -path './bin/quillmar-solve' \
    ! -path "./share/applications/$app_id.desktop" ! -path "./share/metainfo/$app_id.metainfo.xml" \
    ! -path "./share/icons/hicolor/*/apps/$app_id.*" ! -path './share/doc/quillmar-solitaire/*' \
    ! -path './share/man/man6/quillmar-solitaire.6.gz' ! -path './share/man/man6/quillmar-solve.6.gz')
[[ -z $unexpected ]] || fail "unexpected files installed: $unexpected"

if [[ -f $desktop ]]; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate reports problems"
    entry() { sed -n "s/^$1=//p" "$desktop" | head -n1; }
    exec_line=$(entry Exec)
    [[ $(entry Icon) == "$app_id" ]] || fail "desktop entry's Icon is '$(entry Icon)', not $app_id"
    [[ $(entry GenericName) == "Patience game" ]] || fail "GenericName is '$(entry GenericName)'"
    [[ ";$(entry Categories)" == *";Game;"* && ";$(entry Categories)" == *";CardGame;"* ]] \
        || fail "Categories '$(entry Categories)' lack Game or CardGame"
    [[ -n $(entry Keywords) ]] || fail "desktop entry has no Keywords"
    program=${exec_line%% *}
    [[ $program == quillmar-solitaire ]] || fail "Exec starts '$program', not quillmar-solitaire"

    # Start it as the menu would: found on PATH from the prefix, the build folder out of sight,
    # a fresh settings folder. It prints one line at its first frame and ends.
    if [[ -x $exe ]]; then
        out=$(cd "$scratch" && env -i PATH="$prefix/bin:/usr/bin:/bin" HOME="$scratch" \
              XDG_CONFIG_HOME="$scratch/config" QT_QPA_PLATFORM=offscreen \
              QUILLMAR_EXIT_AFTER_FIRST_FRAME=1 timeout 60 $exec_line 2>"$scratch/run.err") || true
        [[ $out == first-frame-ms=* ]] \
            || { cat "$scratch/run.err"; fail "the installed game did not reach its first frame"; }
    fi
fi

if [[ -f $metainfo ]]; then
    appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate reports problems"
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
        || fail "metainfo does not launch $app_id.desktop"
    grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo id is not $app_id"
    newest=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n1 | cut -d'"' -f2)
    [[ $newest == "$version" ]] || fail "metainfo's newest release is '$newest', the project is $version"
    grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "metainfo has no content rating"
    grep -q '<screenshot type="default">' "$metainfo" || fail "metainfo has no default screenshot"
fi

# Manual pages: one per program, formatted the way lintian formats them; any warning of groff's
# (an unknown macro, a line it cannot fit) fails.
for program in "$prefix"/bin/*; do
    name=$(basename "$program")
    page=$share/man/man6/$name.6.gz
    if [[ ! -f $page ]]; then
        fail "share/man/man6/$name.6.gz is missing"
        continue
    fi
    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 \
        man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null) || fail "man cannot format $name.6"
    [[ -z $warnings ]] || fail "man warns about $name.6: $warnings"
    zcat "$page" | grep -A1 '^\.SH NAME' | grep -q "^$name " || fail "$name.6 does not name $name"
done

icons=$share/icons/hicolor
[[ -f $icons/scalable/apps/$app_id.svg ]] || fail "scalable SVG icon is missing"
for size in 48 64 128 256 512; do
    png=$icons/${size}x${size}/apps/$app_id.png
    if [[ ! -f $png ]]; then
        fail "${size}x${size} icon is missing"
        continue
    fi
    # Width and height are the big-endian words at bytes 16 and 20 of a PNG's header.
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" \
        | awk '{ print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8 }')
    [[ $w == "$size" && $h == "$size" ]] || fail "${size}x${size} icon is ${w}x${h}"
done

if ((failures)); then
    echo "$failures problem(s) in the installed tree"
    exit 1
fi
echo "installed tree is complete and valid"
