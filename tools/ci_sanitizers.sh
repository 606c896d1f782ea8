#!/usr/bin/env bash
# The test suite under AddressSanitizer + UndefinedBehaviorSanitizer, and the
# bus, parameter-store and vision-IPC tests under ThreadSanitizer. Any report
# fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
source tools/lib/build_env.sh

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="abort_on_error=1:detect_leaks=1"
export LSAN_OPTIONS="suppressions=$PWD/tools/sanitizers/lsan.supp"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/tools/sanitizers/tsan.supp"

# stage NAME DIR JOBS LABELS TARGETS CMAKE_ARGS...: TARGETS "all" builds
# everything; JOBS tests run at once.
stage() {
  local name=$1 dir=$2 jobs=$3 labels=$4 targets=$5
  shift 5
  if [ ! -f "$dir/build.ninja" ]; then
    lv_time "$name" configure cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DLV_BUILD_BENCH=OFF \
      ${LV_CONFIGURE_ARGS[@]+"${LV_CONFIGURE_ARGS[@]}"} "$@"
  fi
  # Tools run during the build (icon rendering, test discovery) are not
  # under test: their leaks at exit do not fail the build.
  if [ "$targets" = all ]; then
    ASAN_OPTIONS=detect_leaks=0 lv_build "$name" "$dir"
  else
    # shellcheck disable=SC2086
    ASAN_OPTIONS=detect_leaks=0 lv_build "$name" "$dir" $targets
  fi
  if [ -n "$labels" ]; then
    lv_time "$name" test ctest --test-dir "$dir" --output-on-failure -j "$jobs" -L "$labels"
  else
    lv_time "$name" test ctest --test-dir "$dir" --output-on-failure -j "$jobs"
  fi
}

# Every test program and what the tests run (not the tools nothing tests).
stage asan build-asan "$LV_TEST_JOBS" "" lv_tests -DLV_ASAN=ON
# Only the programs of the threaded layers: tests of targets not built here
# are simply not registered.
TSAN_TARGETS="test_messaging test_bus_sockets test_bus test_bus_simulation test_params test_params_faults
  test_visionbuf test_visionipc"
# The stress tests of these layers keep every core busy themselves.
stage tsan build-tsan "$(nproc)" "bus|params|visionipc" "$TSAN_TARGETS" -DLV_TSAN=ON
