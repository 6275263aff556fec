#!/usr/bin/env bash
# Builds the libFuzzer target over the JPEG and GIF decoders with clang (AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz and runs it for a fixed number of inputs, seeded
# with the pictures the art program draws for the calendar.
# Usage: scripts/fuzz-pictures.sh [runs]   (default 100000). Not part of `make test`.
set -euo pipefail
runs=${1:-100000}
source "$(dirname "$0")/fuzz-common.sh"
build_fuzz_target fuzz_pictures

# Seeds: the embedded JPEG and GIF pictures as the build drew them. New finds go to the
# corpus folder beside them.
seeds=$build/corpus/picture-seeds
corpus=$build/corpus/pictures
mkdir -p "$seeds" "$corpus"
cp "$build"/art/*.jpg "$build"/art/*.gif "$seeds"/
# A decoded picture may be 64 megapixels: allow for its memory under AddressSanitizer.
"$build/fuzz_pictures" -runs="$runs" -max_len=131072 -timeout=20 -rss_limit_mb=4096 \
  "$corpus" "$seeds"
