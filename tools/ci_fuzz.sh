#!/usr/bin/env bash
# Builds every fuzz target with clang and libFuzzer and runs each for a
# bounded time (FUZZ_SECONDS, default 60) from its seed corpus. New inputs go
# to a scratch directory; a crash keeps its input in build-fuzz/crashes/ (add
# it to the target's corpus with the fix) and fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
SECONDS_EACH=${FUZZ_SECONDS:-60}
DIR=build-fuzz
if [ ! -f "$DIR/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLV_FUZZ=ON -DLV_ASAN=ON
fi
targets=$(for f in fuzz/fuzz_*.cc; do basename "$f" .cc; done)
# shellcheck disable=SC2086
cmake --build "$DIR" -j "$(nproc)" --target $targets

# Only the language-list target runs Qt code; see the file for the reason.
export LSAN_OPTIONS="suppressions=$PWD/tools/sanitizers/lsan_fuzz.supp"
scratch=$(mktemp -d)
mkdir -p "$DIR/crashes"
trap 'rm -rf "$scratch"' EXIT
status=0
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
exit $status
