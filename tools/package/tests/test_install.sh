#!/usr/bin/env bash
# `cmake --install` into a temporary prefix gives the standard layout, and
# the installed interface, started offscreen from an unrelated directory
# with none of the LANVIK_*_DIR variables, finds its translations, assets
# and offroad alert definitions (it logs an error for each it cannot read).
# The same program copied outside the layout must log those errors, which
# shows that the check sees a missing file.
#
#   test_install.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: test_install.sh BUILD_DIR}
tmp=$(mktemp -d /tmp/lvinstall_XXXXXX)
prefix="lvinst_$$"
ui_pid=""
cleanup() {
  if [ -n "$ui_pid" ]; then
    kill -KILL "$ui_pid" 2>/dev/null || true
    wait "$ui_pid" 2>/dev/null || true
  fi
  rm -rf "$tmp" "/dev/shm/$prefix"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

cmake --install "$build" --prefix "$tmp/usr" >/dev/null
root=$tmp/usr
for f in bin/lanvik-ui bin/lanvik-demo bin/lanvik-demo-drive bin/lanvik-params bin/lanvik-ui-session \
  libexec/lanvik/demo_session.sh libexec/lanvik/ui_manager.sh libexec/lanvik/backend_standin.py \
  share/lanvik/alerts_offroad.json share/lanvik/translations/languages.json share/lanvik/translations/main_de.qm \
  share/lanvik/assets/offroad/tc.html share/lanvik/assets/training/step0.png \
  share/lanvik/assets/fonts/Inter-Regular.ttf share/lanvik/assets/fonts/NotoSansCJKtc-Bold.otf \
  lib/systemd/user/lanvik-ui.service share/doc/lanvik-ui/copyright; do
  # -e follows the font links into Debian's font packages.
  [ -e "$root/$f" ] || fail "$f is not installed (or is a broken link)"
done
for f in bin/lanvik-ui bin/lanvik-demo bin/lanvik-ui-session libexec/lanvik/demo_session.sh; do
  [ -x "$root/$f" ] || fail "$f is not executable"
done
"$root/bin/lanvik-ui" --version | grep -qE '^lanvik-ui [0-9]+\.[0-9]+\.[0-9]+' || fail "lanvik-ui --version"

# Runs an interface program against a fresh store holding "k=v" pairs until
# its update loop runs (its watchdog file appears), then stops it; its
# output goes to $tmp/out.
run_ui() {
  local exe=$1
  shift
  rm -rf "$tmp/params" "/dev/shm/$prefix"
  mkdir -p "/dev/shm/$prefix" "$tmp/xdg"
  chmod 700 "$tmp/xdg"
  for kv in "$@"; do
    LANVIK_PREFIX=$prefix LANVIK_PARAMS_DIR=$tmp/params "$root/bin/lanvik-params" put "${kv%%=*}" "${kv#*=}" >/dev/null
  done
  (cd / && exec env -u LANVIK_ASSETS_DIR -u LANVIK_TRANSLATIONS_DIR -u LANVIK_OFFROAD_ALERTS -u DISPLAY \
    QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software XDG_RUNTIME_DIR="$tmp/xdg" LANVIK_HARDWARE=pc \
    LANVIK_PREFIX="$prefix" LANVIK_PARAMS_DIR="$tmp/params" LANVIK_LOG_ENDPOINT="ipc://$tmp/log" \
    LANVIK_TLS_CERTS=/etc/ssl/certs/ca-certificates.crt "$exe") >"$tmp/out" 2>&1 &
  ui_pid=$!
  for _ in $(seq 600); do
    ls "/dev/shm/$prefix"/wd_* >/dev/null 2>&1 && break
    kill -0 "$ui_pid" 2>/dev/null || { cat "$tmp/out" >&2; fail "$exe ended before its update loop ran"; }
    sleep 0.1
  done
  ls "/dev/shm/$prefix"/wd_* >/dev/null 2>&1 || fail "$exe did not reach its update loop in 60 s"
  kill -TERM "$ui_pid"
  wait "$ui_pid" || true
  ui_pid=""
}

# A device used before (the home screen reads the alert definitions) and a
# new one (the terms page reads its text from the assets), both in German.
onboarded=(LanguageSetting=main_de TermsVersion=1 TrainingVersion=1 HasAcceptedTerms=1 CompletedTrainingVersion=1)
new_device=(LanguageSetting=main_de TermsVersion=1 TrainingVersion=1)
errors='Failed to load translation|offroad alert definitions .*: |terms text '

mkdir -p "$tmp/elsewhere/bin"
cp "$root/bin/lanvik-ui" "$tmp/elsewhere/bin/"
run_ui "$tmp/elsewhere/bin/lanvik-ui" "${onboarded[@]}"
grep -q 'Failed to load translation' "$tmp/out" || fail "the control run did not miss the translations"
grep -q 'offroad alert definitions' "$tmp/out" || fail "the control run did not miss the alert definitions"
run_ui "$tmp/elsewhere/bin/lanvik-ui" "${new_device[@]}"
grep -q 'terms text ' "$tmp/out" || fail "the control run did not miss the terms text"

for store in onboarded new_device; do
  declare -n kvs=$store
  run_ui "$root/bin/lanvik-ui" "${kvs[@]}"
  if grep -E "$errors" "$tmp/out" >&2; then
    fail "the installed interface missed files ($store)"
  fi
done
echo "installed layout and lookup: ok"
