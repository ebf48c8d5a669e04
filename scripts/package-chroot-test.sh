#!/usr/bin/env bash
# Installs the Debian package into a clean Debian 12 system, starts the game the way the menu
# entry does, and removes the package again. Run as root (debootstrap and chroot need it):
#
#   bash scripts/package-chroot-test.sh build-deb/quillmar-solitaire_1.0.0_amd64.deb [CHROOT]
#
# The chroot (default /var/tmp/quillmar-bookworm) is made once with `debootstrap --variant=minbase`
# and reused; apt-get resolves the package's Depends in it, so a missing runtime package shows
# up as a game that cannot start. It downloads a few hundred MB and takes minutes: it is not
# part of CI.
set -euo pipefail

deb=$(realpath "$1")
root=${2:-/var/tmp/quillmar-bookworm}
mirror=${DEBIAN_MIRROR:-http://deb.debian.org/debian}
app_id=io.github.quillmar.Solitaire

if [[ ! -x $root/usr/bin/apt-get ]]; then
    echo "== debootstrap bookworm into $root"
    debootstrap --variant=minbase bookworm "$root" "$mirror" >/dev/null
fi

mounted=()
cleanup() {
    for m in "${mounted[@]}"; do umount "$m" 2>/dev/null || true; done
}
trap cleanup EXIT
for fs in proc dev/shm; do
    mkdir -p "$root/$fs"
    if [[ $fs == proc ]]; then mount -t proc proc "$root/proc"; else mount -t tmpfs tmpfs "$root/$fs"; fi
    mounted+=("$root/$fs")
done

# The PATH of a Debian user's session (/etc/profile), which includes /usr/games.
in_root() {
    chroot "$root" env -i PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games:/usr/sbin:/sbin \
        DEBIAN_FRONTEND=noninteractive "$@"
}

cp "$deb" "$root/tmp/"
name=$(basename "$deb")
echo "== apt-get install ./$name"
in_root apt-get update -qq
in_root apt-get install -y -qq "/tmp/$name" >/dev/null
in_root dpkg -s quillmar-solitaire | grep -E '^(Status|Version)'

desktop=/usr/share/applications/$app_id.desktop
for f in /usr/games/quillmar-solitaire "$desktop" "/usr/share/metainfo/$app_id.metainfo.xml" \
         "/usr/share/icons/hicolor/scalable/apps/$app_id.svg" \
         "/usr/share/icons/hicolor/48x48/apps/$app_id.png"; do
    [[ -e $root$f ]] || { echo "FAIL: $f is missing after install"; exit 1; }
done

echo "== start from the menu entry"
exec_line=$(sed -n 's/^Exec=//p' "$root$desktop")
out=$(in_root HOME=/tmp XDG_CONFIG_HOME=/tmp/quillmar-config QT_QPA_PLATFORM=offscreen \
      QUILLMAR_EXIT_AFTER_FIRST_FRAME=1 timeout 120 $exec_line 2>/tmp/quillmar-chroot.err) || true
if [[ $out != first-frame-ms=* ]]; then
    cat /tmp/quillmar-chroot.err
    echo "FAIL: '$exec_line' did not reach its first frame in the clean system"
    exit 1
fi
echo "started: $out"

echo "== apt-get purge"
in_root apt-get purge -y -qq quillmar-solitaire >/dev/null
left=$(cd "$root" && ls -d usr/games/quillmar-solitaire "${desktop#/}" usr/share/doc/quillmar-solitaire \
       "usr/share/metainfo/$app_id.metainfo.xml" usr/share/icons/hicolor/*/apps/$app_id.* 2>/dev/null || true)
if [[ -n $left ]]; then
    echo "FAIL: left behind after purge: $left"
    exit 1
fi
echo "chroot test passed: installed, started from its menu entry, removed cleanly"
