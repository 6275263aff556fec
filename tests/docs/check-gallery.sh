#!/bin/sh
# The README's gallery shows every door of the door table: the table the gallery program prints
# now must be the one between the gallery marks, and every picture it draws must be in docs/.
# When they are not, run scripts/screenshots.sh.
set -eu
gallery=$1 readme=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
QT_QPA_PLATFORM=offscreen "$gallery" "$folder" docs/ >"$folder/table.md"
sed -n '/^<!-- gallery -->$/,/^<!-- \/gallery -->$/p' "$readme" | sed '1d;$d' >"$folder/readme.md"
diff -u "$folder/readme.md" "$folder/table.md" ||
    { echo "README gallery is out of date: run scripts/screenshots.sh"; exit 1; }
for picture in "$folder"/*.png; do
    [ -f "$(dirname "$readme")/docs/$(basename "$picture")" ] ||
        { echo "docs/$(basename "$picture") is missing: run scripts/screenshots.sh"; exit 1; }
done
