#!/usr/bin/env bash
# Builds every fuzz target with clang and libFuzzer and runs each for a
# bounded time (FUZZ_SECONDS, default 20) from its seed corpus. Every corpus
# is also replayed by the test command, in the plain and the sanitizer
# builds, so what this stage adds is the search for new inputs; the long run
# (tools/long_run.sh) gives that search hours. New inputs go
# to a scratch directory; a crash keeps its input in build-fuzz/crashes/ (add
# it to the target's corpus with the fix) and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
source tools/lib/build_env.sh
SECONDS_EACH=${FUZZ_SECONDS:-20}
DIR=build-fuzz
if [ ! -f "$DIR/build.ninja" ]; then
  CC=clang CXX=clang++ lv_time fuzz configure \
    cmake -S . -B "$DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLV_FUZZ=ON -DLV_ASAN=ON \
    ${LV_CONFIGURE_ARGS[@]+"${LV_CONFIGURE_ARGS[@]}"}
fi
targets=$(for f in fuzz/fuzz_*.cc; do basename "$f" .cc; done)
# shellcheck disable=SC2086
lv_build fuzz "$DIR" $targets

# Only the language-list target runs Qt code; see the file for the reason.
export LSAN_OPTIONS="suppressions=$PWD/tools/sanitizers/lsan_fuzz.supp"
scratch=$(mktemp -d)
mkdir -p "$DIR/crashes"
trap 'rm -rf "$scratch"' EXIT
status=0
fuzz_start=$(date +%s)
for name in $targets; do
  target="$DIR/fuzz/$name"
  mkdir -p "$scratch/$name"
  echo "fuzz: $name for ${SECONDS_EACH}s"
  if ! "$target" -max_total_time="$SECONDS_EACH" -artifact_prefix="$DIR/crashes/$name-" -print_final_stats=1 \
      "$scratch/$name" "fuzz/corpus/$name" >"$scratch/$name.log" 2>&1; then
    echo "fuzz: $name FAILED (input in $DIR/crashes/)"; tail -50 "$scratch/$name.log"; status=1
  else
    grep -E "stat::number_of_executed_units|Done [0-9]+ runs" "$scratch/$name.log" | tail -2
  fi
done
if [ -n "${LV_STAGE_TIMES:-}" ]; then echo "fuzz run $(($(date +%s) - fuzz_start))" >>"$LV_STAGE_TIMES"; fi
exit $status
