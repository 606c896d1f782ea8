#!/usr/bin/env bash
# The test suite under AddressSanitizer + UndefinedBehaviorSanitizer, and the
# bus, parameter-store and vision-IPC tests under ThreadSanitizer. Any report
# fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/sanitizers/lsan.supp"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/tools/sanitizers/tsan.supp"

stage() {
  local dir=$1 labels=$2
  shift 2
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLV_BUILD_BENCH=OFF "$@"
  fi
  cmake --build "$dir" -j "$(nproc)"
  if [ -n "$labels" ]; then
    ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" -L "$labels"
  else
    ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
  fi
}

stage build-asan "" -DLV_ASAN=ON
stage build-tsan "bus|params|visionipc" -DLV_TSAN=ON
