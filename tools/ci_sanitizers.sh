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

# stage DIR LABELS TARGETS CMAKE_ARGS...: TARGETS "all" builds everything.
stage() {
  local dir=$1 labels=$2 targets=$3
  shift 3
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLV_BUILD_BENCH=OFF "$@"
  fi
  if [ "$targets" = all ]; then
    cmake --build "$dir" -j "$(nproc)"
  else
    # shellcheck disable=SC2086
    cmake --build "$dir" -j "$(nproc)" --target $targets
  fi
  if [ -n "$labels" ]; then
    ctest --test-dir "$dir" --output-on-failure -j "$(nproc)" -L "$labels"
  else
    ctest --test-dir "$dir" --output-on-failure -j "$(nproc)"
  fi
}

stage build-asan "" all -DLV_ASAN=ON
# Only the programs of the threaded layers: tests of targets not built here
# are simply not registered.
TSAN_TARGETS="test_messaging test_bus_sockets test_bus test_bus_simulation test_params test_params_faults
  test_visionbuf test_visionipc"
stage build-tsan "bus|params|visionipc" "$TSAN_TARGETS" -DLV_TSAN=ON
