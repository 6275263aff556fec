#!/usr/bin/env bash
# Long random play: builds the sanitizer build (AddressSanitizer + UndefinedBehaviorSanitizer)
# in build-asan and plays every door's window with many random events, then measures memory over
# many open/close cycles of every door in the normal build.
# Usage: scripts/random-play.sh [events per window] [seed] [cycles]
#        (defaults 100000, 1224, 100). Not part of `make test`; CI runs the short play.
set -euo pipefail
events=${1:-100000}
seed=${2:-1224}
cycles=${3:-100}
root=$(cd "$(dirname "$0")/.." && pwd)

bash "$root/scripts/install-deps.sh"

cmake -S "$root" -B "$root/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DADVENT_SANITIZE=ON >/dev/null
cmake --build "$root/build-asan" --target tst_random_play
# The tests' options in CMakeLists.txt, plus the stack check too slow for CI; a door's long play
# outlasts Qt Test's five minutes per test function.
QTEST_FUNCTION_TIMEOUT=86400000 \
ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1 \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
QT_QPA_PLATFORM=offscreen ADVENT_RANDOM_EVENTS=$events ADVENT_RANDOM_SEED=$seed \
  "$root/build-asan/tst_random_play"

# Memory is measured without the sanitizers, whose quarantine holds freed memory on purpose.
cmake -S "$root" -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$root/build" --target bench_door_cycles
QT_QPA_PLATFORM=offscreen "$root/build/bench_door_cycles" "$cycles"
