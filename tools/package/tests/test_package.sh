#!/usr/bin/env bash
# Checks a built lanvik-ui package: its name, version and architecture;
# run-time libraries, fonts, Mesa and the QML module among its dependencies
# and no development packages; the installed layout under /usr with
# nothing from the build tree (no test programs, no library paths, no build
# directory named in the programs); and that its programs run from the
# unpacked tree. tools/package.sh runs it on every package it builds.
#
#   test_package.sh DEB [BUILD_DIR]
set -euo pipefail
deb=${1:-}
if [ $# -lt 1 ] || [ $# -gt 2 ] || [ ! -f "$deb" ]; then
  echo "usage: test_package.sh DEB [BUILD_DIR]" >&2
  exit 2
fi
build=${2:+$(cd "$2" && pwd)}
tmp=$(mktemp -d /tmp/lvpackage_XXXXXX)
trap 'rm -rf "$tmp"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

arch=$(dpkg --print-architecture)
version=$(dpkg-deb -f "$deb" Version)
[ "$(basename "$deb")" = "lanvik-ui_${version}_${arch}.deb" ] || fail "file name $(basename "$deb")"
[ "$(dpkg-deb -f "$deb" Package)" = lanvik-ui ] || fail "package name"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$arch" ] || fail "architecture"
[[ "$version" =~ ^[0-9]+\.[0-9]+\.[0-9]+(\+git[0-9]+\.[0-9a-f]+)?$ ]] || fail "version $version"

# Dependencies: one per line, without version constraints.
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed -E 's/^ +//; s/ *\(.*//')
for p in libc6 libstdc++6 libqt5widgets5 libqt5svg5 libqt5quickwidgets5 libcapnp-0.9.2 libzmq5 libssl3 \
  fonts-inter fonts-jetbrains-mono fonts-noto-cjk fonts-noto-ui-core fonts-open-sans libgl1-mesa-dri qml-module-qtquick2 python3 openssl; do
  grep -qx "$p" <<<"$depends" || fail "Depends lacks $p: $(dpkg-deb -f "$deb" Depends)"
done
if grep -E -- '-dev$|^xvfb$|^libgtest|^libbenchmark' <<<"$depends"; then
  fail "Depends holds a build-only package"
fi
dpkg-deb -f "$deb" Recommends | grep -q xvfb || fail "Recommends lacks xvfb"

dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|^\./|/|' >"$tmp/files"
for f in /usr/bin/lanvik-ui /usr/bin/lanvik-demo /usr/bin/lanvik-ui-session /usr/bin/lanvik-params \
  /usr/libexec/lanvik/demo_session.sh /usr/share/lanvik/alerts_offroad.json /usr/share/lanvik/translations/main_de.qm \
  /usr/share/lanvik/assets/offroad/tc.html /usr/lib/systemd/user/lanvik-ui.service /usr/share/doc/lanvik-ui/copyright; do
  grep -qx "$f" "$tmp/files" || fail "$f is not in the package"
done
if grep -vE '^/usr(/|$)' "$tmp/files" | grep -v '^/$'; then
  fail "files outside /usr"
fi
if grep -E '/test_|/bench_|\.a$|/fuzz_|CMakeFiles' "$tmp/files"; then
  fail "build-only files in the package"
fi

dpkg-deb -x "$deb" "$tmp/root"
for exe in "$tmp"/root/usr/bin/lanvik-*; do
  if [ "$(head -c 4 "$exe" | tail -c 3)" = ELF ]; then
    if readelf -d "$exe" | grep -E 'RPATH|RUNPATH'; then fail "$exe carries a library path"; fi
    if [ -n "$build" ] && strings "$exe" | grep -qF "$build"; then fail "$exe names the build directory"; fi
  fi
done
"$tmp/root/usr/bin/lanvik-ui" --version | grep -qF "lanvik-ui ${version%%+*}" || fail "unpacked lanvik-ui --version"
"$tmp/root/usr/bin/lanvik-demo" --help | grep -q 'usage: lanvik-demo' || fail "unpacked lanvik-demo --help"
echo "package $(basename "$deb"): ok"
