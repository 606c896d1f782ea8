#!/usr/bin/env bash
# Finds every text of the gallery's screens that does not fit:
#   tools/text_fit.sh [--jobs N] [--no-build] [--language CODE]... [--size WxH]...
#                     [--only NAMES] [--sheets DIR]
# Every language of languages.json at both panel sizes by default. The
# languages are shared among N processes (default: twice the cores, since
# half of a screen's time is waiting), each on a private virtual display.
# One line per text that does not fit (screen, language, size, what, where,
# text, pixels); with --sheets DIR also a contact sheet per language
# (DIR/CODE.png). Exit status 1 when anything does not fit, 2 for bad
# arguments. --no-build uses the build as it is (the CTest test does).
set -euo pipefail
cd "$(dirname "$0")/.."

usage() { sed -n '2,4s/^# *//p' "$0"; }
jobs=$((2 * $(nproc)))
build=1
languages=()
rest=()
while [ $# -gt 0 ]; do
  case $1 in
    -h | --help)
      usage
      exit 0
      ;;
    --jobs)
      [[ ${2:-} =~ ^[1-9][0-9]?$ ]] || { echo "text_fit.sh: --jobs takes a number from 1 to 99" >&2; exit 2; }
      jobs=$2
      shift 2
      ;;
    --no-build)
      build=0
      shift
      ;;
    --language)
      [ $# -ge 2 ] || { usage >&2; exit 2; }
      languages+=("$2")
      shift 2
      ;;
    --size | --only | --sheets)
      [ $# -ge 2 ] || { usage >&2; exit 2; }
      rest+=("$1" "$2")
      shift 2
      ;;
    *)
      echo "text_fit.sh: unknown argument \"$1\"" >&2
      usage >&2
      exit 2
      ;;
  esac
done

[ $build = 0 ] || bash tools/build.sh >/dev/null
BUILD_DIR=$(cd "${BUILD_DIR:-build}" && pwd)
if [ ${#languages[@]} = 0 ]; then
  # In the order of the list; the program checks any code given here.
  mapfile -t languages < <(python3 -c 'import json, sys
for code in json.load(open(sys.argv[1])).values(): print(code)' selfdrive/ui/translations/languages.json)
fi
[ "$jobs" -le ${#languages[@]} ] || jobs=${#languages[@]}

out=$(mktemp -d "${TMPDIR:-/tmp}/text_fit_XXXXXX")
pids=()
cleanup() {
  for pid in ${pids[@]+"${pids[@]}"}; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$out"
}
trap cleanup EXIT

# Process i checks languages i, i + jobs, ...: neighbours in the list (the
# long and the short scripts) spread over the processes.
for ((i = 0; i < jobs; i++)); do
  args=()
  for ((k = i; k < ${#languages[@]}; k += jobs)); do args+=(--language "${languages[k]}"); done
  tools/with_xvfb.sh "$BUILD_DIR/tools/gallery/text_fit" "${args[@]}" ${rest[@]+"${rest[@]}"} >"$out/$i.out" &
  pids+=($!)
done
status=0
for ((i = 0; i < jobs; i++)); do
  s=0
  wait "${pids[i]}" || s=$?
  [ $s -le $status ] || status=$s
done
pids=()
for ((i = 0; i < jobs; i++)); do cat "$out/$i.out"; done
exit $status
