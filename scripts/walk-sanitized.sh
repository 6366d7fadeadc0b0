#!/usr/bin/env bash
# The long walk under AddressSanitizer and UndefinedBehaviorSanitizer: builds the
# headless core and the walk (no Qt) into build-sanitized/ and walks 200 seeds of
# 5,000 steps. Arguments go to the walk (e.g. --seeds 20 --steps 1000).
# Fault lists are written to build-sanitized/walk/.
set -euo pipefail
cd "$(dirname "$0")/.."
sanitize="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-sanitized -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTRAINER_VIEW=OFF \
  -DCMAKE_CXX_FLAGS="$sanitize" -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" >/dev/null
cmake --build build-sanitized -j "$(nproc)" --target walk_long
mkdir -p build-sanitized/walk
cd build-sanitized/walk
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
exec ../tests/walk_long --seeds 200 --steps 5000 "$@"
