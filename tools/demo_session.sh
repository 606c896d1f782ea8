#!/usr/bin/env bash
# Starts the demo drive and the interface full-size (2160x1080) on a private
# bus prefix and parameter store, playing the device's process manager:
# what tools/run.sh does after building, and what the installed lanvik-demo
# does. The caller names the programs (paths):
#
#   LV_UI, LV_DEMO_DRIVE, LV_PARAMS_TOOL, LV_UI_MANAGER, LV_BACKEND_STANDIN
#   LV_OUT_DIR  where the interface's log (ui.log) and the screenshots go
#   LV_REPLAY, LV_RECORD  the drive tools, for --replay and --record
#   LV_BRIDGE  the network bridge, for --follow
#
#   demo_session.sh [--start SECONDS] [--imperial] [--body] [--new-device] [--pair-by-hand]
#                   [--replay DIR | --record DIR]
#                   [--follow HOST[:PORT] [--key FILE.key --server-key FILE.pub]]
#
# LV_DEMO_CHECK_ARGS=1 only checks the arguments (status 2 when wrong).
# See tools/run.sh for what the drive shows and what the options do.
set -euo pipefail

usage="usage: ${LV_DEMO_NAME:-tools/run.sh} [--start SECONDS] [--imperial] [--body] [--new-device] [--pair-by-hand] [--replay DIR | --record DIR] [--follow HOST[:PORT] [--key FILE.key --server-key FILE.pub]]"
start=0
metric=1
body=()
new_device=0
account=(--pair-after 30 --subscribe-after 90)
replay_dir=""
record_dir=""
follow_host=""
bridge_keys=()
while [ $# -gt 0 ]; do
  case "$1" in
    --start)
      [[ "${2:-}" =~ ^[0-9]+([.][0-9]+)?$ ]] || { echo "--start needs a number of seconds" >&2; echo "$usage" >&2; exit 2; }
      start=$2
      shift 2
      ;;
    --imperial) metric=0; shift ;;
    --body) body=(--body); shift ;;
    --new-device) new_device=1; shift ;;
    --pair-by-hand) account=(); shift ;;
    --replay | --record)
      [ -n "${2:-}" ] || { echo "$1 needs a directory" >&2; echo "$usage" >&2; exit 2; }
      if [ "$1" = --replay ]; then replay_dir=$2; else record_dir=$2; fi
      shift 2
      ;;
    --follow)
      [[ "${2:-}" =~ ^[][A-Za-z0-9.:-]+$ ]] || { echo "--follow needs a host (and :PORT)" >&2; echo "$usage" >&2; exit 2; }
      follow_host=$2
      shift 2
      ;;
    --key | --server-key)
      [ -n "${2:-}" ] || { echo "$1 needs a file" >&2; echo "$usage" >&2; exit 2; }
      bridge_keys+=("$1" "$(realpath -m -- "$2")")
      shift 2
      ;;
    -h | --help) echo "$usage"; exit 0 ;;
    *) echo "$usage" >&2; exit 2 ;;
  esac
done
if [ -n "$replay_dir" ] && [ -n "$record_dir" ]; then echo "$usage" >&2; exit 2; fi
if [ -n "$follow_host" ] && [ -n "$replay_dir" ]; then echo "$usage" >&2; exit 2; fi
if [ ${#bridge_keys[@]} -gt 0 ] && [ -z "$follow_host" ]; then echo "--key and --server-key go with --follow" >&2; exit 2; fi
[ "${LV_DEMO_CHECK_ARGS:-}" = 1 ] && exit 0
# The tools run from the interface's directory: make the paths absolute first.
[ -z "$replay_dir" ] || replay_dir=$(realpath -- "$replay_dir")
[ -z "$record_dir" ] || record_dir=$(realpath -m -- "$record_dir")
for v in LV_UI LV_DEMO_DRIVE LV_PARAMS_TOOL LV_UI_MANAGER LV_BACKEND_STANDIN LV_OUT_DIR; do
  [ -n "${!v:-}" ] || { echo "demo: $v is not set" >&2; exit 2; }
done
tools=("$LV_UI" "$LV_DEMO_DRIVE" "$LV_PARAMS_TOOL")
[ -z "$replay_dir" ] || tools+=("${LV_REPLAY:?demo: LV_REPLAY is not set}")
[ -z "$record_dir" ] || tools+=("${LV_RECORD:?demo: LV_RECORD is not set}")
[ -z "$follow_host" ] || tools+=("${LV_BRIDGE:?demo: LV_BRIDGE is not set}")
for p in "${tools[@]}"; do
  [ -x "$p" ] || { echo "demo: $p is missing or not executable" >&2; exit 1; }
done
mkdir -p "$LV_OUT_DIR"
OUT_DIR=$(cd "$LV_OUT_DIR" && pwd)

RUN_DIR=$(mktemp -d /tmp/lanvik_run.XXXXXX)
export LANVIK_PREFIX="lvrun_$$"
export LANVIK_PARAMS_DIR="$RUN_DIR/params"
export LANVIK_HARDWARE=pc
export LANVIK_TLS_CERTS=${LANVIK_TLS_CERTS:-/etc/ssl/certs/ca-certificates.crt}
export XDG_RUNTIME_DIR="$RUN_DIR/xdg"
# Caches (shader caches of the OpenGL driver) go with the run, not into $HOME.
export XDG_CACHE_HOME="$RUN_DIR/cache"
mkdir -p "/dev/shm/$LANVIK_PREFIX" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

pids=()
cleanup() {
  trap - INT TERM EXIT
  # Newest first: the interface goes before the drive it shows and the
  # screen it draws on.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "/dev/shm/$LANVIK_PREFIX" "$RUN_DIR"
  [ -z "${SHOTS:-}" ] || rm -f "$SHOTS.tmp.png"
  echo "run: stopped"
}
# On Ctrl-C or SIGTERM: clean up and end here, with the signal's status.
trap 'cleanup; exit 130' INT
trap 'cleanup; exit 143' TERM
trap cleanup EXIT

# A fresh store: the terms and training count as done so the home page
# shows (a new device has the versions to accept, and nothing accepted);
# speed-limit control on so the planner's limit is shown active.
params_tool=$LV_PARAMS_TOOL
onboarding="HasAcceptedTerms=1 CompletedTrainingVersion=1"
[ "$new_device" = 1 ] && onboarding=""
for kv in TermsVersion=1 TrainingVersion=1 $onboarding \
  SpeedLimitControl=1 IsMetric=$metric qx_following_profile=1 qx_accel_profile=1; do
  "$params_tool" put "${kv%%=*}" "${kv#*=}" >/dev/null
done

# The backend, played by the stand-in (tools/backend/): a device id and key
# made for this run, unpaired at first, paired 30 s and subscribed 90 s into
# the run, with drive statistics. Its certificate joins the trust store.
DEVICE_DIR="$RUN_DIR/device" BACKEND_DIR="$RUN_DIR/backend"
mkdir -p "$DEVICE_DIR" "$BACKEND_DIR"
chmod 700 "$DEVICE_DIR"
dongle_id=$(od -An -N8 -tx1 /dev/urandom | tr -d ' \n')
openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out "$DEVICE_DIR/id_rsa" 2>/dev/null
openssl pkey -in "$DEVICE_DIR/id_rsa" -pubout -out "$DEVICE_DIR/id_rsa.pub"
"$params_tool" put DongleId "$dongle_id" >/dev/null
python3 "$LV_BACKEND_STANDIN" --dir "$BACKEND_DIR" --device "$dongle_id=$DEVICE_DIR/id_rsa.pub" \
  --control none "${account[@]}" --points 1250 \
  --stats '{"all": {"routes": 128, "distance": 4213.7, "minutes": 5730}, "week": {"routes": 9, "distance": 241.3, "minutes": 312}}' \
  2>"$RUN_DIR/backend.log" &
pids+=($!)
BACKEND_PID=$!
for _ in $(seq 100); do
  [ -s "$BACKEND_DIR/ready.json" ] && break
  kill -0 "$BACKEND_PID" 2>/dev/null || { echo "run: the backend stand-in did not start" >&2; exit 1; }
  sleep 0.1
done
backend_url=$(python3 -c 'import json, sys; print(json.load(open(sys.argv[1]))["url"])' "$BACKEND_DIR/ready.json")
cat "$LANVIK_TLS_CERTS" "$BACKEND_DIR/cert.pem" >"$RUN_DIR/certs.pem"
export LANVIK_TLS_CERTS="$RUN_DIR/certs.pem" API_HOST="$backend_url" LANVIK_CONNECT_URL="$backend_url"
export LANVIK_DEVICE_KEY="$DEVICE_DIR/id_rsa"
echo "run: backend stand-in at $backend_url for device $dongle_id (certificate $BACKEND_DIR/cert.pem)"

SHOTS=""
if [ -z "${DISPLAY:-}" ]; then
  for cmd in Xvfb xauth; do
    command -v "$cmd" >/dev/null || { echo "run: no DISPLAY, and no $cmd for a virtual one: install xvfb and xauth" >&2; exit 1; }
  done
  # A wildcard cookie valid for whichever display number the server takes;
  # the server picks a free number itself and writes it to us.
  cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  echo "ffff 0000  0000  0012 4d49542d4d414749432d434f4f4b49452d31 0010 $cookie" |
    xauth -q -f "$RUN_DIR/xauth" nmerge - 2>/dev/null
  exec 3>"$RUN_DIR/display"
  # Its own session, so Ctrl-C reaches it only through the cleanup, after
  # the interface.
  setsid Xvfb -displayfd 3 -nolisten tcp -auth "$RUN_DIR/xauth" -screen 0 2160x1080x24 \
    >"$RUN_DIR/xvfb.log" 2>&1 &
  pids+=($!)
  exec 3>&-
  for _ in $(seq 100); do [ -s "$RUN_DIR/display" ] && break; sleep 0.05; done
  if [ ! -s "$RUN_DIR/display" ]; then
    echo "run: the virtual screen did not start" >&2
    cat "$RUN_DIR/xvfb.log" >&2
    exit 1
  fi
  export DISPLAY=":$(head -n1 "$RUN_DIR/display")"
  export XAUTHORITY="$RUN_DIR/xauth"
  # No session message bus on the virtual screen: libdbus would autolaunch
  # one that outlives the run. An address nobody listens on avoids it.
  export DBUS_SESSION_BUS_ADDRESS="unix:path=$RUN_DIR/no-session-bus"
  SHOTS="$OUT_DIR/screen.png"
  echo "run: no display; started a virtual one on $DISPLAY, screenshot every 5 s in $SHOTS"
fi

# The drive first: its publishers must exist before the interface
# subscribes, and its camera server before the road view connects.
if [ -n "$follow_host" ]; then
  # A car computer's drive, through the bridge's laptop end. Its camera
  # server comes with the car end's first status; the road view waits.
  "$LV_BRIDGE" follow "$follow_host" "${bridge_keys[@]}" </dev/null &
  pids+=($!)
  DEMO_PID=$!
  echo "run: following $follow_host; the bridge says when the link comes and goes"
  for _ in $(seq 50); do
    [ -S "/dev/shm/$LANVIK_PREFIX/visionipc_camerad" ] && break
    kill -0 "$DEMO_PID" 2>/dev/null || { echo "run: the bridge did not start" >&2; exit 1; }
    sleep 0.1
  done
elif [ -n "$replay_dir" ]; then
  "$LV_REPLAY" --loop --start "$start" "$replay_dir" </dev/null &
else
  "$LV_DEMO_DRIVE" --start "$start" "${body[@]}" &
fi
if [ -z "$follow_host" ]; then
  pids+=($!)
  DEMO_PID=$!
  for _ in $(seq 100); do
    [ -S "/dev/shm/$LANVIK_PREFIX/visionipc_camerad" ] && break
    kill -0 "$DEMO_PID" 2>/dev/null || { echo "run: the drive did not start" >&2; exit 1; }
    sleep 0.1
  done
fi
if [ -n "$record_dir" ]; then
  "$LV_RECORD" "$record_dir" </dev/null >/dev/null &
  pids+=($!)
  echo "run: recording the drive into $record_dir"
fi

# The interface's own messages go to a log beside the screenshot, so the
# terminal shows the drive's phases. The process manager starts it again
# after a language change or a reboot request, and ends the run on a
# power-off request.
# From its own directory, where a build tree has the files it reads.
cd "$(dirname "$LV_UI")"
echo "run: interface messages in $OUT_DIR/ui.log"
: >"$OUT_DIR/ui.log"
bash "$LV_UI_MANAGER" --log "$OUT_DIR/ui.log" "$params_tool" "$LV_UI" &
pids+=($!)
UI_PID=$!

if [ -n "$SHOTS" ]; then
  while kill -0 "$UI_PID" 2>/dev/null; do
    sleep 5
    # Keep the last picture of the running interface, not of its shutdown.
    # At the lowest priority and the quickest compression: it must not take
    # the time the interface and the drive need.
    nice -n 19 import -display "$DISPLAY" -window root -quality 10 "$SHOTS.tmp.png" 2>/dev/null && kill -0 "$UI_PID" 2>/dev/null &&
      mv "$SHOTS.tmp.png" "$SHOTS"
  done
else
  wait "$UI_PID"
fi
