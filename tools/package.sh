#!/usr/bin/env bash
# Builds the Debian package lanvik-ui_<version>_<arch>.deb into build/ ($BUILD_DIR):
# the installed programs only (not the tests), then CPack with
# dpkg-shlibdeps for the library dependencies, then checks it
# (tools/package/tests/test_package.sh). Prints the package's path.
#
#   tools/package.sh
#
# Install it with `apt install ./build/lanvik-ui_<version>_<arch>.deb`; then
# `lanvik-demo` starts the demo drive with the interface.
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  -h | --help) sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
  "") ;;
  *) echo "usage: tools/package.sh   (no arguments)" >&2; exit 2 ;;
esac
bash tools/setup.sh
source tools/lib/build_env.sh
BUILD_DIR=${BUILD_DIR:-build}
# Configured again every time: the package version follows the commit.
cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${LV_CONFIGURE_ARGS[@]+"${LV_CONFIGURE_ARGS[@]}"} >/dev/null
cmake --build "$BUILD_DIR" --target lv_installed
rm -f "$BUILD_DIR"/lanvik-ui_*.deb
(cd "$BUILD_DIR" && cpack -G DEB >/dev/null)
deb=$(ls "$BUILD_DIR"/lanvik-ui_*.deb)
bash tools/package/tests/test_package.sh "$deb" "$BUILD_DIR" >&2
echo "$(cd "$(dirname "$deb")" && pwd)/$(basename "$deb")"
