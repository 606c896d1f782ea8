#!/usr/bin/env bash
# Builds the platform layers (common/, tavlo/, system/) and their tests for
# 64-bit ARM with Debian's cross toolchain and runs the tests under
# qemu-aarch64; with --ui it then tries the interface too.
#
#   tools/cross_build.sh arm64 [--ui] [--no-test]
#
# The cross compiler and qemu-user are Debian packages, installed here (not
# by tools/setup.sh) after a simulated install shows that nothing installed
# would be removed, replaced or downgraded. The arm64 libraries are Debian's
# arm64 packages, downloaded with a private apt state (the host's package
# database and architectures are untouched) and unpacked into
# build/arm64/sysroot. Everything lands under build/arm64/ ($BUILD_DIR/arm64).
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { echo "usage: tools/cross_build.sh arm64 [--ui] [--no-test]" >&2; }
if [ "${1:-}" = --help ] || [ "${1:-}" = -h ]; then
  sed -n '2,13p' "$0" | sed 's/^# \{0,1\}//'
  exit 0
fi
if [ "${1:-}" != arm64 ]; then
  usage
  exit 2
fi
shift
ui=0
run_tests=1
while [ $# -gt 0 ]; do
  case "$1" in
    --ui) ui=1; shift ;;
    --no-test) run_tests=0; shift ;;
    *) usage; exit 2 ;;
  esac
done

OUT=$(mkdir -p "${BUILD_DIR:-build}/arm64" && cd "${BUILD_DIR:-build}/arm64" && pwd)
SYSROOT=$OUT/sysroot
source tools/lib/build_env.sh

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"

# Host packages: installed only when apt's simulation removes nothing.
HOST_PACKAGES=(g++-aarch64-linux-gnu qemu-user)
missing=()
for p in "${HOST_PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "cross: installing ${missing[*]}"
  $SUDO apt-get update -qq
  plan=$(apt-get -s install --no-install-recommends "${missing[@]}")
  if grep -qE '^Remv ' <<<"$plan" || grep -qiE 'downgrad' <<<"$plan" || grep -qE '^Inst [^ ]+ \[' <<<"$plan"; then
    echo "cross: installing ${missing[*]} would remove, replace or downgrade installed packages; not installing:" >&2
    grep -E '^(Remv|Inst [^ ]+ \[)' <<<"$plan" >&2 || true
    exit 1
  fi
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# The arm64 packages the build links, and (--ui) the interface's.
TARGET_PACKAGES=(libcapnp-dev libzmq3-dev nlohmann-json3-dev libeigen3-dev libgtest-dev libgmock-dev qtbase5-dev)
# Qt's translation tools come from the host (their CMake files name the
# host's programs), not from qttools5-dev:arm64 and its arm64 LLVM.
UI_PACKAGES=(libssl-dev libqrcodegencpp-dev libgif-dev libqt5svg5-dev qtdeclarative5-dev)
# Provided by the cross toolchain itself: its C library and C++ runtime
# must not be mixed with a second copy.
TOOLCHAIN_OWNED='^(libc6|libc6-dev|libc-dev-bin|linux-libc-dev|libgcc-s1|libgcc-12-dev|libstdc\+\+6|libstdc\+\+-12-dev|libcrypt1|libcrypt-dev|libnsl-dev|libtirpc-dev|rpcsvc-proto|gcc-12-base)$'

APT=$OUT/apt
mkdir -p "$APT/lists/partial" "$APT/cache/archives/partial" "$APT/debs" "$SYSROOT"
touch "$APT/status"
apt_private=(-o "Dir::State::Lists=$APT/lists" -o "Dir::State::status=$APT/status" -o "Dir::Cache=$APT/cache"
  -o APT::Architecture=arm64 -o APT::Architectures::=arm64 -o APT::Sandbox::User=root
  -o Debug::NoLocking=1)
wanted=("${TARGET_PACKAGES[@]}")
[ "$ui" = 1 ] && wanted+=("${UI_PACKAGES[@]}")
stamp="$SYSROOT/.packages"
if [ ! -f "$stamp" ] || [ "$(cat "$stamp")" != "${wanted[*]}" ]; then
  echo "cross: fetching the arm64 packages for ${wanted[*]}"
  apt-get "${apt_private[@]}" update -qq
  # With an empty package database the simulation lists the whole closure.
  mapfile -t closure < <(apt-get "${apt_private[@]}" -s install --no-install-recommends "${wanted[@]}" |
    awk '/^Inst /{ v = $3; gsub(/[()]/, "", v); print $2 "=" v }')
  [ ${#closure[@]} -gt 0 ] || { echo "cross: could not resolve the arm64 packages" >&2; exit 1; }
  (cd "$APT/debs" && apt-get "${apt_private[@]}" download -qq "${closure[@]}")
  for entry in "${closure[@]}"; do
    name=${entry%%=*}
    [[ "$name" =~ $TOOLCHAIN_OWNED ]] && continue
    deb=$(ls "$APT/debs/${name}_"*.deb 2>/dev/null | head -n1)
    [ -n "$deb" ] || { echo "cross: $name was not downloaded" >&2; exit 1; }
    dpkg-deb -x "$deb" "$SYSROOT"
  done
  # Absolute links inside the tree (libfoo.so -> /lib/...) must point into it.
  find "$SYSROOT" -type l -lname '/*' | while read -r link; do
    target=$(readlink "$link")
    ln -sfn "$SYSROOT$target" "$link"
  done
  echo "${wanted[*]}" >"$stamp"
fi

configure_and_build() {
  local dir=$1 target=$2
  shift 2
  if [ ! -f "$dir/build.ninja" ]; then
    cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLV_LINE_DEBUG_INFO=ON \
      -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/aarch64-linux-gnu.cmake" -DLV_SYSROOT="$SYSROOT" \
      -DCMAKE_PROJECT_INCLUDE="$PWD/cmake/HostQtTools.cmake" -DLV_BUILD_BENCH=OFF -DLV_LLD=OFF "$@"
  fi
  # As many jobs as cores: the machine may be shared.
  nice -n 10 cmake --build "$dir" --target "$target" -j "$(nproc)"
}

echo "cross: building the platform layers for aarch64 in $OUT/platform"
configure_and_build "$OUT/platform" all -DLV_PLATFORM_ONLY=ON
echo "cross: test_params is $(readelf -h "$OUT/platform/common/tests/test_params" | sed -n "s/ *Machine: *//p")"
# Behaviour qemu-user does not reproduce (each of these passes on x86-64
# and fails the same way on every run under qemu-aarch64):
# - an exec that fails inside posix_spawn: qemu runs vfork as fork, so the
#   parent sees a child exiting with 127 instead of an error
#   (CheckOutputArgs..., DeviceRefusesScriptsThatCannotRun);
# - descriptors passed in a truncated SCM_RIGHTS message: qemu receives
#   into a larger buffer and leaves those that do not fit the program's
#   open (RefusedMessagesClose..., MalformedRepliesFail...);
# - logging from a child forked by a process with ZeroMQ's threads
#   (ForkedChildLogsAndExits): the child's record never arrives.
# They run after the others, and only report.
EMULATION_DIFFERS='^(UtilTest\.CheckOutputArgsPassesArgumentsVerbatim|Maintenance\.DeviceRefusesScriptsThatCannotRun|IpcPair\.RefusedMessagesCloseWhatTheyBrought|VisionIpc\.MalformedRepliesFailTheConnectAndLeakNothing|SwaglogTest\.ForkedChildLogsAndExits)$'
if [ "$run_tests" = 1 ]; then
  echo "cross: running the platform tests under qemu-aarch64"
  # One test at a time per core, and a second try: emulated programs are
  # several times slower, and a few tests bound a wake-up time.
  (cd "$OUT/platform" && ctest --output-on-failure -j "$(nproc)" --timeout 600 --repeat until-pass:2 -E "$EMULATION_DIFFERS")
  echo "cross: the tests whose behaviour qemu-user does not reproduce (report only):"
  (cd "$OUT/platform" && ctest -j "$(nproc)" --timeout 600 -R "$EMULATION_DIFFERS" | grep -E 'Test +#|tests passed') || true
fi

if [ "$ui" = 1 ]; then
  echo "cross: building the interface for aarch64 in $OUT/ui"
  configure_and_build "$OUT/ui" ui -DQt5LinguistTools_DIR=/usr/lib/x86_64-linux-gnu/cmake/Qt5LinguistTools
  configure_and_build "$OUT/ui" demo_drive
  echo "cross: ui is $(readelf -h "$OUT/ui/selfdrive/ui/ui" | sed -n "s/ *Machine: *//p")"
fi
echo "cross: done"
