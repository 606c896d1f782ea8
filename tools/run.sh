#!/usr/bin/env bash
# The main job: sets up, builds, then runs the bus demonstration on a
# private bus prefix.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
BUILD_DIR=${BUILD_DIR:-build}

export LANVIK_PREFIX="lvrun_$$"
mkdir -p "/dev/shm/$LANVIK_PREFIX"
trap 'rm -rf "/dev/shm/$LANVIK_PREFIX"' EXIT

"$BUILD_DIR/tools/bus_demo"
