#!/usr/bin/env bash
# Builds the libFuzzer target over the settings file's loading path with clang (AddressSanitizer
# and UndefinedBehaviorSanitizer) in build-fuzz and runs it for a fixed number of inputs.
# Usage: scripts/fuzz-settings.sh [runs]   (default 100000). Not part of `make test`.
set -euo pipefail
runs=${1:-100000}
source "$(dirname "$0")/fuzz-common.sh"
build_fuzz_target fuzz_settings_ini

# The checked-in seeds stay untouched; new finds go to the build folder's corpus.
corpus=$build/corpus/settings
mkdir -p "$corpus"
"$build/fuzz_settings_ini" -runs="$runs" -max_len=8192 -timeout=10 "$corpus" "$root/fuzz/corpus"
