#!/usr/bin/env bash
# Builds, then renders the screen gallery (the interface at moments of the
# demo drive) on a private virtual display:
#   tools/screen_gallery.sh [OUT_DIR] [screen_gallery options...]
# OUT_DIR defaults to build/gallery; options: --only NAME,... --size WxH
# --scale F --language CODE (see build/tools/gallery/screen_gallery --help
# and --list).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh >/dev/null
BUILD_DIR=$(cd "${BUILD_DIR:-build}" && pwd)
out=${1:-$BUILD_DIR/gallery}
[ $# -gt 0 ] && shift
exec tools/with_xvfb.sh "$BUILD_DIR/tools/gallery/screen_gallery" "$out" "$@"
