#!/usr/bin/env bash
# Builds, then finds every text of the gallery's screens that does not fit,
# on a private virtual display:
#   tools/text_fit.sh [--language CODE]... [--size WxH]... [--only NAMES] [--sheets DIR]
# Every language of languages.json at both panel sizes by default. One line
# per text that does not fit (screen, language, size, what, where, text,
# pixels); a contact sheet per language in DIR (default build/text_fit);
# exit status 1 when anything does not fit.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh >/dev/null
BUILD_DIR=$(cd "${BUILD_DIR:-build}" && pwd)
args=("$@")
have_sheets=0
for a in "$@"; do [ "$a" = "--sheets" ] && have_sheets=1; done
[ $have_sheets = 1 ] || args+=(--sheets "$BUILD_DIR/text_fit")
exec tools/with_xvfb.sh "$BUILD_DIR/tools/gallery/text_fit" "${args[@]}"
