#!/usr/bin/env bash
# Builds the libFuzzer target over the settings file's loading path with clang (AddressSanitizer
# and UndefinedBehaviorSanitizer) in build-fuzz and runs it for a fixed number of inputs.
# Usage: scripts/fuzz-settings.sh [runs]   (default 100000). Not part of `make test`.
set -euo pipefail
runs=${1:-100000}
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz

bash "$root/scripts/install-deps.sh"
packages=(clang-14 libclang-rt-14-dev)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -ne 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++-14 -DADVENT_FUZZ=ON >/dev/null
cmake --build "$build" --target fuzz_settings_ini

# The checked-in seeds stay untouched; new finds go to the build folder's corpus.
corpus=$build/corpus/settings
mkdir -p "$corpus"
"$build/fuzz_settings_ini" -runs="$runs" -max_len=8192 -timeout=10 "$corpus" "$root/fuzz/corpus"
