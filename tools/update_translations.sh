#!/usr/bin/env bash
# Refreshes the translation sources from the interface's code (lupdate).
# Translators then fill in the .ts files; the build compiles them (lrelease).
set -euo pipefail
cd "$(dirname "$0")/.."
langs=$(python3 -c 'import json; print(" ".join(json.load(open("selfdrive/ui/translations/languages.json")).values()))')
# English is the source language: its file holds only the plural forms (the
# others would stay unfinished for good).
ts=()
for l in $langs; do [ "$l" = main_en ] || ts+=("selfdrive/ui/translations/$l.ts"); done
lupdate -locations none -no-obsolete selfdrive/ui -ts "${ts[@]}"
lupdate -locations none -no-obsolete -pluralonly selfdrive/ui -ts selfdrive/ui/translations/main_en.ts
for l in $langs; do
  table="selfdrive/ui/translations/tables/$l.json"
  [ -f "$table" ] && python3 tools/fill_translations.py "selfdrive/ui/translations/$l.ts" "$table"
done
