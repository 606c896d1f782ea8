#!/usr/bin/env bash
# Installs every Debian 12 package the project needs to build, test and run.
# Idempotent: packages that are already present are skipped without calling apt.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  qtbase5-dev qtdeclarative5-dev qml-module-qtquick2 qttools5-dev qttools5-dev-tools libqt5svg5-dev
  capnproto libcapnp-dev libzmq3-dev libssl-dev nlohmann-json3-dev libqrcodegencpp-dev libeigen3-dev
  fonts-inter fonts-jetbrains-mono fonts-noto-cjk
  xvfb xauth x11-apps imagemagick
  libgtest-dev libgmock-dev libbenchmark-dev
  clang libclang-rt-14-dev
)
# Arabic script (Noto Sans Arabic UI: the user-interface cut, whose line is
# as tall as Inter's; the book cut's room for stacked marks made every
# Arabic label taller than the layouts give), found by Qt through
# fontconfig as a fallback: the Latin texts keep the interface's own fonts.
PACKAGES+=(fonts-noto-core fonts-noto-ui-core)
# The sidebar draws the IP address in Open Sans.
PACKAGES+=(fonts-open-sans)
# The robot body's face animations are written as GIFs in the build.
PACKAGES+=(libgif-dev)
# The backend stand-in (Python standard library, the openssl command) and the
# QR decoder the pairing tests read the screen's code with.
PACKAGES+=(python3 openssl zbar-tools)
# Colour emoji (the taco in the experimental-mode description), found by
# Qt through fontconfig as a fallback for the interface's fonts.
PACKAGES+=(fonts-noto-color-emoji)
# The Wi-Fi list on a PC talks to NetworkManager over D-Bus; its tests run a
# private bus daemon with python3-dbusmock's NetworkManager, and make network
# namespaces with ip (iproute2) and unshare/setpriv (util-linux).
PACKAGES+=(dbus dbus-daemon python3-dbusmock iproute2 util-linux)

# The compiler cache of every build directory, and the load that
# tools/test_under_load.sh runs the suite beside.
PACKAGES+=(ccache stress-ng)
# LLVM's linker: the test programs link several times faster.
PACKAGES+=(lld)
# Recorded drives: the message logs (zstd) and the camera video (FFmpeg's
# libraries, whose libavcodec brings the H.264 and HEVC encoders).
PACKAGES+=(libzstd-dev libavcodec-dev libavformat-dev libavutil-dev libswscale-dev)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
