#!/usr/bin/env bash
# The test suite with both cores busy: stress-ng keeps every core saturated
# while CTest runs twice as many tests at once as there are cores, RUNS times
# in a row (default 3). A test that fails here depends on time it should not
# count on. Prints the failed tests of each run; fails when any run failed.
#
#   tools/test_under_load.sh [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
RUNS=${1:-3}
if ! [[ "$RUNS" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: tools/test_under_load.sh [RUNS]   (a whole number, at least 1)" >&2
  exit 2
fi
bash tools/build.sh
BUILD_DIR=${BUILD_DIR:-build}
cores=$(nproc)

stress-ng --cpu "$cores" --timeout 0 --quiet &
load_pid=$!
trap 'kill "$load_pid" 2>/dev/null || true; wait "$load_pid" 2>/dev/null || true' EXIT

export QT_QPA_PLATFORM=offscreen
status=0
for run in $(seq "$RUNS"); do
  log=$(mktemp)
  start=$(date +%s)
  if ctest --test-dir "$BUILD_DIR" -j "$((2 * cores))" --output-on-failure >"$log" 2>&1; then
    echo "run $run: all passed in $(($(date +%s) - start)) s ($(grep -o '[0-9]* tests passed\|[0-9]*% tests passed' "$log" | head -1))"
  else
    status=1
    echo "run $run: FAILED after $(($(date +%s) - start)) s:"
    sed -n '/The following tests FAILED/,$p' "$log"
    cp "$log" "$BUILD_DIR/test_under_load_run$run.log"
    echo "(full output in $BUILD_DIR/test_under_load_run$run.log)"
  fi
  rm -f "$log"
done
exit $status
