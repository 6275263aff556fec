#!/usr/bin/env bash
# Installs the Debian packages the calendar needs to build, run and test.
# Does nothing when everything is already there.
set -euo pipefail

packages=(
  g++ cmake ninja-build make pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libqt6opengl6-dev
  libjpeg-dev libgif-dev zlib1g-dev libsimpleini-dev libgl-dev libfontconfig-dev
  fonts-dejavu-core fonts-liberation2 fonts-noto-color-emoji fonts-noto-core fonts-wqy-microhei
  xvfb xauth imagemagick ccache
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
