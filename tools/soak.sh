#!/usr/bin/env bash
# Soak: the real interface on a private virtual screen, bus prefix and store,
# fed by hostile_publisher (broken and absurd messages on every service it
# reads, a camera server that gets everything wrong) for a set time.
# Reports whether the interface stayed up, its resident memory (with its
# private part and the shared one: the bus queues it maps and the X server's
# images) and its open descriptors over time, and how much resident memory
# grew over the second half; fails when it died or its descriptors kept
# growing.
#
#   tools/soak.sh [SECONDS]      (default 60; the README gives a long run)
set -euo pipefail
cd "$(dirname "$0")/.."
SECONDS_TOTAL=${1:-60}
BUILD_DIR=$(cd "${BUILD_DIR:-build}" && pwd)

if [ -z "${SOAK_INNER:-}" ]; then
  SOAK_INNER=1 exec tools/with_xvfb.sh "$0" "$@"
fi

RUN_DIR=$(mktemp -d /tmp/lanvik_soak.XXXXXX)
export LANVIK_PREFIX="lvsoak_$$"
export LANVIK_PARAMS_DIR="$RUN_DIR/params"
export LANVIK_HARDWARE=pc
export LANVIK_TLS_CERTS=/etc/ssl/certs/ca-certificates.crt
export LANVIK_LOG_ENDPOINT="ipc://$RUN_DIR/log"
mkdir -p "/dev/shm/$LANVIK_PREFIX"

pids=()
cleanup() {
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do
    kill "${pids[i]}" 2>/dev/null || true
    wait "${pids[i]}" 2>/dev/null || true
  done
  rm -rf "/dev/shm/$LANVIK_PREFIX" "$RUN_DIR"
}
trap cleanup EXIT

for kv in "TermsVersion 1" "HasAcceptedTerms 1" "TrainingVersion 1" "CompletedTrainingVersion 1"; do
  # shellcheck disable=SC2086
  "$BUILD_DIR/tools/params_tool" put $kv >/dev/null
done

# The publisher registers first, so the interface's readers are not reset.
"$BUILD_DIR/tools/hostile_publisher" --seconds "$((SECONDS_TOTAL + 10))" >"$RUN_DIR/publisher.log" 2>&1 &
pids+=($!)
sleep 1
(cd "$BUILD_DIR/selfdrive/ui" && exec ./ui) >"$RUN_DIR/ui.log" 2>&1 &
UI_PID=$!
pids+=($UI_PID)

status_kb() { awk -v k="$1:" '$1 == k {print $2}' "/proc/$UI_PID/status" 2>/dev/null || echo 0; }
rss_kb() { status_kb VmRSS; }
# Private memory (heap, the renderer's buffers), and the shared pages of
# the bus queues and the X server's images, which are counted in both
# processes and cannot outgrow what the queues were made with.
split_kb() { echo "private=$(status_kb RssAnon)kB shared=$(status_kb RssShmem)kB"; }
fds() { ls "/proc/$UI_PID/fd" 2>/dev/null | wc -l; }

sleep 5  # start-up and first connections are not growth
start_rss=$(rss_kb)
start_fds=$(fds)
start_split=$(split_kb)
echo "soak: t=0s rss=${start_rss}kB $start_split fds=${start_fds}"
up=yes
elapsed=0
max_fds=$start_fds
half_rss=""
while [ "$elapsed" -lt "$SECONDS_TOTAL" ]; do
  sleep 5
  elapsed=$((elapsed + 5))
  if ! kill -0 "$UI_PID" 2>/dev/null; then
    up=no
    break
  fi
  f=$(fds)
  [ "$f" -gt "$max_fds" ] && max_fds=$f
  rss=$(rss_kb)
  [ -z "$half_rss" ] && [ $((2 * elapsed)) -ge "$SECONDS_TOTAL" ] && half_rss=$rss
  echo "soak: t=${elapsed}s rss=${rss}kB $(split_kb) fds=$f"
done

end_rss=$(rss_kb)
end_split=$(split_kb)
end_fds=$(fds)
echo "soak: ${elapsed}s, interface up: $up; memory ${start_rss} kB -> ${end_rss} kB ($start_split -> $end_split); descriptors ${start_fds} -> ${end_fds} (max ${max_fds})"
if [ -n "$half_rss" ] && [ "$half_rss" -gt 0 ] && [ "$end_rss" -gt 0 ]; then
  awk -v a="$half_rss" -v b="$end_rss" 'BEGIN { printf "soak: second half: resident memory %d kB -> %d kB (%+.1f %%)\n", a, b, (b - a) * 100 / a }'
fi
if [ "$up" != yes ]; then
  echo "soak: the interface died; its last output:"
  tail -30 "$RUN_DIR/ui.log"
  exit 1
fi
if [ "$end_fds" -gt $((start_fds + 20)) ]; then
  echo "soak: descriptors keep growing"
  exit 1
fi
