#!/usr/bin/env bash
# Installs what is missing, configures and builds into build/ (or $BUILD_DIR).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
source tools/lib/build_env.sh
BUILD_DIR=${BUILD_DIR:-build}
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  lv_time tests configure cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${LV_CONFIGURE_ARGS[@]+"${LV_CONFIGURE_ARGS[@]}"} "$@"
fi
lv_build tests "$BUILD_DIR"
