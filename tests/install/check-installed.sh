#!/bin/sh
# Installs the build into a scratch folder the way the README does and checks what a desktop
# and a distribution read: the program in the games folder, every icon size, the compressed man
# page and changelog, the licence, and the desktop entry and metainfo with the desktop's own
# validators. Exit 77 (skipped) when neither validator is installed.
set -eu
cmake=$1 build=$2 app_id=$3 hardened=$4
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
"$cmake" --install "$build" --prefix "$root" --strip >/dev/null
fail() { echo "$*"; exit 1; }

for size in 16 24 32 48 64 128 256; do
    icon=$root/share/icons/hicolor/${size}x$size/apps/$app_id.png
    file "$icon" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" ||
        fail "icon missing or of the wrong size: $icon"
done

program=$root/games/advent-calendar
[ ! -e "$root/bin" ] || fail "a game belongs in games/, not bin/"
file -L "$program" | grep -q ", stripped" || fail "program missing or not stripped"
if [ "$hardened" = YES ]; then
    # Full RELRO with immediate binding, the stack protector and fortified functions.
    readelf -d "$program" | grep -q "(FLAGS).*BIND_NOW" || fail "program not bound immediately"
    readelf -lW "$program" | grep -q "GNU_RELRO" || fail "program without RELRO"
    symbols=$(readelf -sW --dyn-syms "$program")
    echo "$symbols" | grep -q "__stack_chk_fail" || fail "program without the stack protector"
    echo "$symbols" | grep -q "__[a-z]*_chk@" || fail "program without fortified functions"
fi

for compressed in share/man/man6/advent-calendar.6.gz share/doc/advent-calendar/changelog.gz; do
    gzip -t "$root/$compressed" 2>/dev/null || fail "not gzipped: $compressed"
done
if command -v groff >/dev/null; then
    warnings=$(gzip -dc "$root/share/man/man6/advent-calendar.6.gz" |
        groff -k -man -Tutf8 -ww -z 2>&1)
    [ -z "$warnings" ] || fail "man page: $warnings"
fi
copyright=$root/share/doc/advent-calendar/copyright
grep -q "^License: MIT$" "$copyright" || fail "no MIT licence in $copyright"
metainfo=$root/share/metainfo/$app_id.metainfo.xml
grep -q "<project_license>MIT</project_license>" "$metainfo" || fail "metainfo without licence"
! grep -Eq "[/@.]example\.(org|com|net)" "$metainfo" || fail "metainfo with an example address"

validated=no
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$root/share/applications/$app_id.desktop"
    validated=yes
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net --pedantic "$metainfo"
    validated=yes
fi
[ "$validated" = yes ] || { echo "neither desktop-file-validate nor appstreamcli installed"; exit 77; }
