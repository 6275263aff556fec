#!/usr/bin/env bash
# Builds the libFuzzer target over the settings file's loading and saving path with clang
# (AddressSanitizer and UndefinedBehaviorSanitizer) in build-fuzz and runs it for a fixed number
# of inputs.
# Usage: scripts/fuzz-settings.sh [runs]   (default 100000). Not part of `make test`.
set -euo pipefail
runs=${1:-100000}
source "$(dirname "$0")/fuzz-common.sh"
build_fuzz_target fuzz_settings_ini

# The checked-in seeds stay untouched; new finds go to the build folder's corpus.
corpus=$build/corpus/settings
mkdir -p "$corpus"
# Inputs may reach one byte past the settings file's 64 KiB limit, and grow there from the
# start rather than after a long run of short ones.
"$build/fuzz_settings_ini" -runs="$runs" -max_len=65537 -len_control=0 -timeout=10 \
  "$corpus" "$root/fuzz/corpus"
