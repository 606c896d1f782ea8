#!/usr/bin/env bash
# The main job: sets up, builds, then starts the demo drive and the
# interface full-size (2160x1080) on a private bus prefix and parameter
# store. The demo drive plays a scripted drive of three minutes, looping:
# parked, ignition on, engaged driving with a lead car, a lane change, a
# speed limit, a sharp bend, alerts, a disengagement and parking again.
# Without a DISPLAY it starts its own virtual screen and writes a
# screenshot every few seconds. Ctrl-C stops everything it started, and so
# does Power Off in the settings; Reboot starts the interface again.
#
#   tools/run.sh [--start SECONDS] [--imperial] [--body] [--new-device] [--pair-by-hand]
#                [--replay DIR | --record DIR]
#                [--follow HOST[:PORT] [--key FILE.key --server-key FILE.pub]]
#
# --start begins the drive at that point of the script (20 is just before
# engaging); --imperial shows miles per hour; --body plays a robot body
# instead of the car (the interface then shows the body view); --new-device
# starts as a device used for the first time: the terms and the training
# guide come before the home screen. The backend stand-in pairs and
# subscribes the device by itself during the drive, unless --pair-by-hand.
# --replay DIR shows a recorded drive (looping, from --start) instead of the
# demo; --record DIR records what the demo drive sends into the new drive
# directory DIR while it runs (closed cleanly when the run ends).
# --follow HOST shows a car computer's drive instead of the demo: the
# network bridge's laptop end follows the car end (tools/bridge serve) on
# HOST; --key and --server-key give the key files a link that is not
# loopback needs (see "Network bridge" in README.md).
set -euo pipefail
cd "$(dirname "$0")/.."

# The arguments are checked before the build; asking for the usage builds
# nothing.
for arg in "$@"; do
  if [ "$arg" = --help ] || [ "$arg" = -h ]; then exec bash tools/demo_session.sh --help; fi
done
LV_DEMO_CHECK_ARGS=1 bash tools/demo_session.sh "$@"
bash tools/build.sh
BUILD_DIR=$(cd "${BUILD_DIR:-build}" && pwd)
export LV_UI="$BUILD_DIR/selfdrive/ui/ui" LV_DEMO_DRIVE="$BUILD_DIR/tools/demo/demo_drive"
export LV_PARAMS_TOOL="$BUILD_DIR/tools/params_tool" LV_UI_MANAGER="$PWD/tools/ui_manager.sh"
export LV_BACKEND_STANDIN="$PWD/tools/backend/backend_standin.py" LV_OUT_DIR="$BUILD_DIR"
export LV_REPLAY="$BUILD_DIR/tools/replay" LV_RECORD="$BUILD_DIR/tools/record"
export LV_BRIDGE="$BUILD_DIR/tools/bridge/bridge"
exec bash tools/demo_session.sh "$@"
