#!/bin/sh
# Installs the build into a scratch folder the way the README does and checks what a desktop
# reads: every icon size, the man page, a stripped program, and the desktop entry and metainfo
# with the desktop's own validators. Exit 77 (skipped) when neither validator is installed.
set -eu
cmake=$1 build=$2 app_id=$3
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
"$cmake" --install "$build" --prefix "$root" --strip >/dev/null

for size in 16 24 32 48 64 128 256; do
    icon=$root/share/icons/hicolor/${size}x$size/apps/$app_id.png
    file "$icon" | grep -q "PNG image data, $size x $size, 8-bit/color RGBA" ||
        { echo "icon missing or of the wrong size: $icon"; exit 1; }
done
if command -v groff >/dev/null; then
    warnings=$(groff -k -man -Tutf8 -ww -z "$root/share/man/man6/advent-calendar.6" 2>&1)
    [ -z "$warnings" ] || { echo "man page: $warnings"; exit 1; }
fi
file -L "$root/bin/advent-calendar" | grep -q ", stripped" || { echo "program not stripped"; exit 1; }

validated=no
if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$root/share/applications/$app_id.desktop"
    validated=yes
fi
if command -v appstreamcli >/dev/null; then
    appstreamcli validate --no-net --pedantic "$root/share/metainfo/$app_id.metainfo.xml"
    validated=yes
fi
[ "$validated" = yes ] || { echo "neither desktop-file-validate nor appstreamcli installed"; exit 77; }
