#!/bin/sh
# Builds the Debian package as the README does and has lintian check it: no error and no
# warning. Exit 77 (skipped) without lintian. Information tags are shown but pass; those known:
# binary-has-unneeded-section .comment (the compiler's version string, which CMake's strip
# keeps) and typo-in-manual-page (an English spelling list read over a German page).
set -eu
build=$1
command -v lintian >/dev/null || { echo "lintian not installed"; exit 77; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
(cd "$build" && cpack -G DEB -B "$out" >"$out/cpack.log" 2>&1) || { cat "$out/cpack.log"; exit 1; }
root=
[ "$(id -u)" -ne 0 ] || root=--allow-root
tags=$(lintian $root --display-info "$out"/*.deb 2>&1) || true
echo "$tags"
! echo "$tags" | grep -q "^[EW]: " || { echo "lintian reports errors or warnings"; exit 1; }
