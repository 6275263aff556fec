#!/usr/bin/env bash
# Renders the calendar and every door's window offscreen into docs/ and writes the gallery
# table between the gallery marks of README.md. Run it again when a door is added.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target door-gallery
table=$(mktemp)
trap 'rm -f "$table"' EXIT
QT_QPA_PLATFORM=offscreen "$build/door-gallery" docs docs/ >"$table"
# The program icon as a desktop shows it, large and small.
for size in 128 48 16; do cp "$build/art/icon-$size.png" docs/; done
# Everything between the two marks is replaced by the new table.
awk -v table="$table" '
  /^<!-- gallery -->$/ { print; while ((getline line < table) > 0) print line; skip = 1; next }
  /^<!-- \/gallery -->$/ { skip = 0 }
  !skip { print }' README.md >README.md.new
mv README.md.new README.md
