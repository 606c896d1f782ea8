#!/usr/bin/env bash
# Runs a command against a private Xvfb display:
#   tools/with_xvfb.sh [--screen WxHxD] command args...
# The server picks a free display number itself (-displayfd), so parallel
# runs never collide; it accepts only clients holding our cookie. The command
# gets DISPLAY, XAUTHORITY, QT_QPA_PLATFORM=xcb, a private 0700
# XDG_RUNTIME_DIR and no session message bus. Everything is removed afterwards; the command's exit status
# is returned.
set -euo pipefail

screen="2160x1080x24"
if [ "${1:-}" = "--screen" ]; then
  screen=$2
  shift 2
fi

dir=$(mktemp -d "${TMPDIR:-/tmp}/lvxvfb_XXXXXX")
chmod 700 "$dir"
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap cleanup EXIT

# A wildcard entry: valid for whichever display number the server takes.
cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
echo "ffff 0000  0000  0012 4d49542d4d414749432d434f4f4b49452d31 0010 $cookie" |
  xauth -q -f "$dir/xauth" nmerge - 2>/dev/null

exec 3>"$dir/display"
Xvfb -displayfd 3 -nolisten tcp -auth "$dir/xauth" -screen 0 "$screen" >"$dir/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
  [ -s "$dir/display" ] && break
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then break; fi
  sleep 0.05
done
if [ ! -s "$dir/display" ]; then
  echo "with_xvfb: Xvfb did not start" >&2
  cat "$dir/xvfb.log" >&2
  exit 1
fi

mkdir -m 700 "$dir/runtime"
export DISPLAY=":$(head -n1 "$dir/display")"
export XAUTHORITY="$dir/xauth"
export XDG_RUNTIME_DIR="$dir/runtime"
export QT_QPA_PLATFORM=xcb
# No session message bus: with a display and no address, libdbus (Qt's D-Bus
# use) would autolaunch one that outlives the command until the X server
# ends. An address nobody listens on makes it go without.
export DBUS_SESSION_BUS_ADDRESS="unix:path=$dir/no-session-bus"
status=0
"$@" || status=$?
exit $status
