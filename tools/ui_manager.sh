#!/usr/bin/env bash
# Plays the device's process manager for the interface: starts it, starts
# it again when it exits with status 18 (after a language change) or asks
# for a reboot ("DoReboot" = "1"), and ends when it asks for a power-off
# ("DoShutdown" = "1") or exits in any other way. A request is removed from
# the store once acted on. On a PC nothing is rebooted or powered off: a
# reboot restarts the interface, a power-off ends the run.
#
#   tools/ui_manager.sh [--log FILE] PARAMS_TOOL COMMAND [ARG...]
#
# The store is the one params_tool finds (LANVIK_PARAMS_DIR, LANVIK_PREFIX).
# --log appends the interface's output to FILE. MANAGER_POLL_SECONDS sets
# how often the requests are read (default 0.5). Exit status: 0 after a
# power-off request, else the interface's own; SIGINT/SIGTERM stop the
# interface first.
set -uo pipefail

log=/dev/stdout
if [ "${1:-}" = --log ]; then
  log=${2:?--log needs a file}
  shift 2
fi
if [ $# -lt 2 ]; then
  echo "usage: tools/ui_manager.sh [--log FILE] PARAMS_TOOL COMMAND [ARG...]" >&2
  exit 2
fi
params_tool=$1
shift
poll=${MANAGER_POLL_SECONDS:-0.5}

ui_pid=""
# Asks the interface to end; one that has not ended after 5 s is killed.
stop_ui() {
  [ -n "$ui_pid" ] || return 0
  kill -TERM "$ui_pid" 2>/dev/null
  for _ in $(seq 50); do
    kill -0 "$ui_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill -KILL "$ui_pid" 2>/dev/null
  wait "$ui_pid" 2>/dev/null
  ui_pid=""
}
trap 'stop_ui; exit 130' INT
trap 'stop_ui; exit 143' TERM

requested() { [ "$("$params_tool" get "$1" 2>/dev/null)" = 1 ]; }

# The pending request, power-off first: "shutdown", "reboot" or nothing.
pending() {
  if requested DoShutdown; then
    echo shutdown
  elif requested DoReboot; then
    echo reboot
  fi
}

# Acts on a request; returns (does not exit) only for a reboot.
act() {
  case $1 in
    shutdown)
      "$params_tool" remove DoShutdown >/dev/null
      echo "manager: power-off requested: ending the run"
      stop_ui
      exit 0
      ;;
    reboot)
      "$params_tool" remove DoReboot >/dev/null
      echo "manager: reboot requested: restarting the interface"
      stop_ui
      ;;
  esac
}

while true; do
  "$@" >>"$log" 2>&1 &
  ui_pid=$!
  # Whether it runs is known before the requests are read: a request
  # written just before it ended still counts.
  while true; do
    running=0
    kill -0 "$ui_pid" 2>/dev/null && running=1
    request=$(pending)
    [ -n "$request" ] || [ "$running" = 0 ] && break
    sleep "$poll"
  done
  if [ -n "$request" ]; then
    act "$request"
    continue
  fi
  status=0
  wait "$ui_pid" || status=$?
  ui_pid=""
  if [ "$status" = 18 ]; then
    echo "manager: the interface asked to be started again (status 18)"
    continue
  fi
  echo "manager: the interface ended with status $status"
  exit "$status"
done
