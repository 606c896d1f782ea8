#!/usr/bin/env bash
# The long run: the same stress and crash tests CI runs, scaled up, then every
# fuzz target and the hostile-input soak of the interface, one after the
# other within a budget of HOURS (default 1; a fraction such as 0.05 makes a
# short check). Prints one summary table and writes it as Markdown to
# $LONG_RUN_OUT (default build/long_run/summary.md) for the README.
#
#   tools/long_run.sh [HOURS]
#
# Scale at HOURS=1: 10 000 000 queue messages (1 writer, 18 readers), 1 000
# killed store writers with concurrent readers, the two-writer race and the
# fresh-store creation rounds five times CI's size. The stress and crash
# tests take what they take; the rest of the budget goes two thirds to the
# fuzz targets (split evenly; their new inputs are merged into fuzz/corpus/,
# keeping only those that add coverage) and one third to the soak.
#
# Exit status: 0 when every loss and corruption figure is 0, no fuzz target
# crashed, the interface stayed up and its descriptors did not grow; 1
# otherwise; 2 on a usage error.
set -euo pipefail
cd "$(dirname "$0")/.."

HOURS=${1:-1}
if ! awk -v h="$HOURS" 'BEGIN { exit !(h + 0 > 0 && h + 0 <= 48) }'; then
  echo "usage: tools/long_run.sh [HOURS]   (a number above 0, at most 48)" >&2
  exit 2
fi
BUDGET=$(awk -v h="$HOURS" 'BEGIN { printf "%d", h * 3600 }')
QUEUE_SCALE=$(awk -v h="$HOURS" 'BEGIN { s = int(500 * h + 0.5); print (s < 1 ? 1 : s) }')
STORE_SCALE=$(awk -v h="$HOURS" 'BEGIN { s = int(5 * h + 0.5); print (s < 1 ? 1 : s) }')

BUILD_DIR=${BUILD_DIR:-build}
FUZZ_DIR=build-fuzz
OUT_MD=${LONG_RUN_OUT:-$BUILD_DIR/long_run/summary.md}
WORK=$(mktemp -d /tmp/lanvik_long_run.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
mkdir -p "$(dirname "$OUT_MD")"
START=$(date +%s)
failed=0
rows=()  # "check|figure|ok" lines of the table

row() { rows+=("$1|$2|$3"); }
# prop FILE TEST KEY: the value the test TEST recorded as KEY in the XML
# report FILE (RecordProperty).
prop() {
  awk -v t="$2" -v k="$3" '
    /<testcase / { match($0, /name="[^"]*"/); cur = substr($0, RSTART + 6, RLENGTH - 7) }
    cur == t && $0 ~ "<property name=\"" k "\"" { match($0, /value="[^"]*"/); print substr($0, RSTART + 7, RLENGTH - 8); exit }
  ' "$1" 2>/dev/null
}
need_zero() {  # need_zero CHECK VALUE
  if [ "${2:-x}" = 0 ]; then row "$1" "$2" ok; else row "$1" "${2:-missing}" FAIL; failed=1; fi
}

echo "long run: ${HOURS} h budget (${BUDGET} s); queue scale ${QUEUE_SCALE}, store scale ${STORE_SCALE}"
bash tools/build.sh >/dev/null

# --- Queue stress -----------------------------------------------------------
xml="$WORK/queue.xml"
t0=$(date +%s)
LANVIK_STRESS_SCALE=$QUEUE_SCALE "$BUILD_DIR/tavlo/messaging/tests/test_messaging" \
  --gtest_filter='MsgqStress.*' --gtest_output="xml:$xml" >"$WORK/queue.log" 2>&1 || failed=1
grep "queue stress:" "$WORK/queue.log" || tail -20 "$WORK/queue.log"
q=ReadersNeverSeeTornOrReorderedMessages
row "queue: messages sent (1 writer)" "$(prop "$xml" $q sent)" "-"
row "queue: deliveries to 18 reader processes" "$(prop "$xml" $q delivered)" "-"
need_zero "queue: torn or out-of-order deliveries" "$(prop "$xml" $q torn)"
row "queue: run time" "$(($(date +%s) - t0)) s" "-"

# --- Store crash campaign -----------------------------------------------------
xml="$WORK/store.xml"
t0=$(date +%s)
LANVIK_STRESS_SCALE=$STORE_SCALE "$BUILD_DIR/common/tests/test_params" \
  --gtest_filter='ParamsStress.*' --gtest_output="xml:$xml" >"$WORK/store.log" 2>&1 || failed=1
grep -E "crash test:|concurrency:|store creation:" "$WORK/store.log" || tail -20 "$WORK/store.log"
k=WritersKilledAtRandomNeverTearAValue
killed=$(prop "$xml" $k kills)
crash_torn=$(prop "$xml" $k torn)
race_torn=$(prop "$xml" TwoWritersAndAReaderOnOneKey torn)
lost=$(prop "$xml" TwentyCreatorsOfOneStoreKeepEveryKey lost)
row "store: writers killed" "${killed:-missing}" "-"
row "store: reads checked during and after the kills" "$(prop "$xml" $k reads_checked)" "-"
row "store: two-writer race, puts / concurrent reads" \
  "$(prop "$xml" TwoWritersAndAReaderOnOneKey puts) / $(prop "$xml" TwoWritersAndAReaderOnOneKey reads)" "-"
row "store: fresh-store creation rounds (20 processes each)" "$(prop "$xml" TwentyCreatorsOfOneStoreKeepEveryKey rounds)" "-"
need_zero "store: torn committed values (kills)" "$crash_torn"
need_zero "store: torn values (two writers, one reader)" "$race_torn"
need_zero "store: lost keys (fresh-store creation)" "$lost"
for x in "$WORK/queue.xml" "$xml"; do
  if grep -q "<failure" "$x" 2>/dev/null || [ ! -s "$x" ]; then row "test failures in $(basename "$x" .xml)" yes FAIL; failed=1; fi
done
row "store: run time" "$(($(date +%s) - t0)) s" "-"

# --- Fuzz targets ---------------------------------------------------------------
left=$((BUDGET - ($(date +%s) - START)))
targets=$(for f in fuzz/fuzz_*.cc; do basename "$f" .cc; done)
n_targets=$(echo "$targets" | wc -w)
fuzz_each=$((left * 2 / 3 / n_targets))
[ "$fuzz_each" -lt 10 ] && fuzz_each=10
if [ ! -f "$FUZZ_DIR/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$FUZZ_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLV_FUZZ=ON -DLV_ASAN=ON >/dev/null
fi
# shellcheck disable=SC2086
cmake --build "$FUZZ_DIR" -j "$(nproc)" --target $targets >/dev/null
export LSAN_OPTIONS="suppressions=$PWD/tools/sanitizers/lsan_fuzz.supp"
mkdir -p "$FUZZ_DIR/crashes"
for name in $targets; do
  bin="$FUZZ_DIR/fuzz/$name"
  mkdir -p "$WORK/$name.new" "$WORK/$name.merge"
  log="$WORK/$name.log"
  echo "fuzz: $name for ${fuzz_each}s"
  status=ok
  if ! "$bin" -max_total_time="$fuzz_each" -artifact_prefix="$FUZZ_DIR/crashes/$name-" -print_final_stats=1 \
    "$WORK/$name.new" "fuzz/corpus/$name" >"$log" 2>&1; then
    status=FAIL
    failed=1
    tail -30 "$log"
  fi
  runs=$(sed -n 's/^stat::number_of_executed_units: *\([0-9]*\).*/\1/p' "$log" | tail -1)
  cov0=$(sed -n 's/.*INITED cov: \([0-9]*\).*/\1/p' "$log" | head -1)
  cov1=$(grep -o "cov: [0-9]*" "$log" | tail -1 | sed 's/cov: //')
  # Keep what adds coverage: the corpus grows over runs, minimised.
  "$bin" -merge=1 "fuzz/corpus/$name" "$WORK/$name.new" >"$WORK/$name.merge.log" 2>&1 || true
  added=$(sed -n 's/.*MERGE-OUTER: \([0-9]*\) new files.*/\1/p' "$WORK/$name.merge.log" | tail -1)
  row "fuzz $name: executions" "${runs:-0}" "-"
  row "fuzz $name: coverage (edges) start -> end, inputs added" "${cov0:-?} -> ${cov1:-?}, ${added:-0}" "-"
  if [ "$status" = ok ]; then row "fuzz $name: crashes" 0 ok; else row "fuzz $name: crashes" "1 (input in $FUZZ_DIR/crashes/)" FAIL; fi
done

# --- Soak -----------------------------------------------------------------------
left=$((BUDGET - ($(date +%s) - START)))
soak_s=$((left > 30 ? left : 30))
soak_s=$((soak_s / 5 * 5))
[ "$soak_s" -lt 30 ] && soak_s=30
echo "soak: ${soak_s}s"
soak_status=ok
bash tools/soak.sh "$soak_s" >"$WORK/soak.log" 2>&1 || soak_status=FAIL
summary=$(grep -E "^soak: [0-9]+s, interface up" "$WORK/soak.log" | tail -1 || true)
echo "${summary:-soak: no summary}"
up=$(echo "$summary" | sed -n 's/.*interface up: \([a-z]*\);.*/\1/p')
mem=$(echo "$summary" | sed -n 's/.*memory \([0-9]* kB -> [0-9]* kB\).*/\1/p')
fds=$(echo "$summary" | sed -n 's/.*descriptors \([0-9]* -> [0-9]*\).*/\1/p')
uptime=$(echo "$summary" | sed -n 's/^soak: \([0-9]*s\),.*/\1/p')
row "soak: interface up for (hostile input)" "${uptime:-?} (${up:-?})" "$([ "$up" = yes ] && echo ok || echo FAIL)"
row "soak: resident memory start -> end" "${mem:-?}" "-"
row "soak: descriptors start -> end" "${fds:-?}" "$soak_status"
[ "$soak_status" = ok ] && [ "$up" = yes ] || failed=1

# --- Summary ----------------------------------------------------------------------
total=$(($(date +%s) - START))
{
  echo "Long run of $(date -u +%Y-%m-%d) on $(nproc) cores, budget ${HOURS} h, took $((total / 60)) min $((total % 60)) s:"
  echo
  echo "| check | figure | result |"
  echo "|---|---|---|"
  for r in "${rows[@]}"; do
    IFS='|' read -r check figure ok <<<"$r"
    echo "| $check | $figure | $ok |"
  done
} >"$OUT_MD"
echo
column -t -s '|' < <(for r in "${rows[@]}"; do echo "$r"; done)
echo
echo "long run: $([ "$failed" = 0 ] && echo PASSED || echo FAILED) in ${total} s; Markdown in $OUT_MD"
exit "$failed"
