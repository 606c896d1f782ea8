#!/usr/bin/env bash
# The main job: sets up, builds, then starts the interface full-size
# (2160x1080) on a private bus prefix and parameter store. Without a DISPLAY
# it starts its own virtual screen and writes a screenshot every few seconds.
# Ctrl-C stops everything it started.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh
BUILD_DIR=$(cd "${BUILD_DIR:-build}" && pwd)

RUN_DIR=$(mktemp -d /tmp/lanvik_run.XXXXXX)
export LANVIK_PREFIX="lvrun_$$"
export LANVIK_PARAMS_DIR="$RUN_DIR/params"
export LANVIK_HARDWARE=pc
export LANVIK_TLS_CERTS=${LANVIK_TLS_CERTS:-/etc/ssl/certs/ca-certificates.crt}
export XDG_RUNTIME_DIR="$RUN_DIR/xdg"
mkdir -p "/dev/shm/$LANVIK_PREFIX" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

pids=()
cleanup() {
  trap - INT TERM EXIT
  # Newest first: the interface goes before the screen it draws on.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "/dev/shm/$LANVIK_PREFIX" "$RUN_DIR"
  echo "run: stopped"
}
trap cleanup INT TERM EXIT

# A fresh store: the terms and training count as done so the home page shows.
"$BUILD_DIR/tools/params_tool" put TermsVersion 1 >/dev/null
"$BUILD_DIR/tools/params_tool" put HasAcceptedTerms 1 >/dev/null
"$BUILD_DIR/tools/params_tool" put TrainingVersion 1 >/dev/null
"$BUILD_DIR/tools/params_tool" put CompletedTrainingVersion 1 >/dev/null

SHOTS=""
if [ -z "${DISPLAY:-}" ]; then
  for n in $(seq 90 120); do
    [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] || { DISPLAY_NUM=$n; break; }
  done
  # Its own session, so Ctrl-C reaches it only through the cleanup, after the interface.
  setsid Xvfb ":$DISPLAY_NUM" -screen 0 2160x1080x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  export DISPLAY=":$DISPLAY_NUM"
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$DISPLAY_NUM" ] && break; sleep 0.1; done
  SHOTS="$BUILD_DIR/screen.png"
  echo "run: no display; started a virtual one on $DISPLAY, screenshot every 5 s in $SHOTS"
fi

cd "$BUILD_DIR/selfdrive/ui"
./ui &
pids+=($!)
UI_PID=$!

if [ -n "$SHOTS" ]; then
  while kill -0 "$UI_PID" 2>/dev/null; do
    sleep 5
    # Keep the last picture of the running interface, not of its shutdown.
    import -display "$DISPLAY" -window root "$SHOTS.tmp.png" 2>/dev/null && kill -0 "$UI_PID" 2>/dev/null &&
      mv "$SHOTS.tmp.png" "$SHOTS"
  done
else
  wait "$UI_PID"
fi
