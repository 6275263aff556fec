#!/usr/bin/env bash
# Installs the Debian packages of the named groups (default: build run test):
#   build  compiler, CMake, libraries and the fonts the art program draws with
#   run    what the program loads at run time: Qt's German texts and the board fonts
#   test   the virtual display with a window manager and tools that act as a player's pointer
#          and task bar, a headless Wayland compositor with Qt's plug-in for it,
#          screenshots, the validators of the installed files and lintian for the package
# Does nothing when everything is already there.
set -euo pipefail

declare -A group=(
  [build]="g++ cmake ninja-build make pkg-config ccache
    qt6-base-dev qt6-base-private-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev
    libjpeg-dev libgif-dev zlib1g-dev libsimpleini-dev libfontconfig-dev
    fonts-dejavu-core fonts-liberation2 fonts-noto-color-emoji fonts-noto-core fonts-wqy-microhei
    dpkg-dev file"
  [run]="qt6-qpa-plugins qt6-translations-l10n fonts-dejavu-core fonts-liberation2"
  [test]="xvfb xauth openbox xdotool wmctrl x11-utils weston qt6-wayland imagemagick
    desktop-file-utils appstream file groff-base lintian"
)

names=("$@")
[ ${#names[@]} -eq 0 ] && names=(build run test)
packages=()
for name in "${names[@]}"; do
  if [ -z "${group[$name]+set}" ]; then
    echo "install-deps.sh: unknown group '$name' (build, run, test)" >&2
    exit 2
  fi
  read -r -a members <<<"${group[$name]//$'\n'/ }"
  packages+=("${members[@]}")
done

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if ! command -v apt-get >/dev/null; then
  echo "install-deps.sh: apt-get not found. Please install these packages (Debian names) or" >&2
  echo "their counterparts with your system's package manager, then run make again:" >&2
  echo "  ${missing[*]}" >&2
  exit 1
fi

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
