#!/usr/bin/env bash
# Sets up, builds and runs every test through CTest.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
source tools/lib/build_env.sh
export QT_QPA_PLATFORM=offscreen
lv_time tests test ctest --test-dir "${BUILD_DIR:-build}" --output-on-failure -j "$LV_TEST_JOBS"
