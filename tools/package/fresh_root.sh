#!/usr/bin/env bash
# Installs a package on a fresh Debian 12 root and runs the demo there: the
# check of the package that CI cannot afford (it downloads a base system and
# the package's dependencies, about 400 MB). Needs root, network access to
# Debian's mirrors and mmdebstrap (installed here after a simulated install
# shows that nothing would be removed).
#
#   tools/package/fresh_root.sh DEB [SECONDS]
#
# Makes the root in a temporary directory (mmdebstrap, variant apt), runs
# `apt install ./DEB` in it, starts `lanvik-demo` without a display for
# SECONDS (default 40) and checks that it wrote a screenshot and the
# interface's log shows no missing file, then `apt purge`s the package and
# checks that nothing of it is left. The mounts it needs (/proc, /dev/shm)
# live in a private mount namespace; the root is removed at the end.
set -euo pipefail
usage() { echo "usage: tools/package/fresh_root.sh DEB [SECONDS]" >&2; }
case "${1:-}" in
  -h | --help) sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
esac
deb=${1:-}
seconds=${2:-40}
if [ $# -lt 1 ] || [ $# -gt 2 ] || [ ! -f "$deb" ] || [[ "$deb" != *.deb ]] || ! [[ "$seconds" =~ ^[1-9][0-9]{0,3}$ ]]; then
  usage
  exit 2
fi
[ "$(id -u)" = 0 ] || { echo "fresh_root: needs root (chroot, mounts)" >&2; exit 1; }
if ! command -v mmdebstrap >/dev/null; then
  if apt-get -s install --no-install-recommends mmdebstrap | grep -qE '^Remv |^Inst [^ ]+ \['; then
    echo "fresh_root: installing mmdebstrap would remove or replace packages; not installing" >&2
    exit 1
  fi
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends mmdebstrap
fi

work=$(mktemp -d /tmp/lvfresh_XXXXXX)
trap 'rm -rf "$work"' EXIT
root=$work/root
echo "fresh_root: making a Debian 12 root in $root"
mmdebstrap --quiet --variant=apt --mode=root bookworm "$root" \
  "deb http://deb.debian.org/debian bookworm main" \
  "deb http://deb.debian.org/debian bookworm-updates main" \
  "deb http://deb.debian.org/debian-security bookworm-security main"
cp "$deb" "$root/tmp/"
name=$(basename "$deb")

# Everything inside the root runs in a private mount namespace, so its
# /proc and /dev/shm vanish with it and nothing reaches the host's.
unshare --mount --propagation private bash -s "$root" "$name" "$seconds" <<'INSIDE'
set -euo pipefail
root=$1 name=$2 seconds=$3
mount -t proc proc "$root/proc"
mount -t tmpfs -o mode=1777 shm "$root/dev/shm"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root DEBIAN_FRONTEND=noninteractive "$@"; }
echo "fresh_root: apt update; apt install ./$name"
# mmdebstrap leaves no package lists behind, as a fresh machine has none
# before its first update.
in_root apt-get update -qq >"$root/tmp/install.log" 2>&1 || { tail -30 "$root/tmp/install.log"; exit 1; }
in_root apt-get install -y "/tmp/$name" >>"$root/tmp/install.log" 2>&1 || { tail -40 "$root/tmp/install.log"; exit 1; }
grep -E '^(The following NEW packages|[0-9]+ upgraded)' "$root/tmp/install.log" || true
in_root dpkg-query -W lanvik-ui
echo "fresh_root: lanvik-demo for $seconds s, no display"
in_root timeout -s INT "$seconds" lanvik-demo --start 20 >"$root/tmp/demo.log" 2>&1 || true
cat "$root/tmp/demo.log"
shot=$root/root/.local/state/lanvik/screen.png
[ -s "$shot" ] || { echo "fresh_root: FAIL: no screenshot" >&2; exit 1; }
cp "$shot" /tmp/lanvik_fresh_root_screen.png
if grep -E 'Failed to load translation|offroad alert definitions .*: |terms text |training picture' "$root/root/.local/state/lanvik/ui.log"; then
  echo "fresh_root: FAIL: the interface missed files" >&2
  exit 1
fi
echo "fresh_root: apt purge lanvik-ui"
in_root apt-get purge -y -qq lanvik-ui >/dev/null
left=$(cd "$root" && ls -d usr/share/lanvik usr/libexec/lanvik usr/bin/lanvik-* usr/lib/systemd/user/lanvik-ui.service 2>/dev/null || true)
[ -z "$left" ] || { echo "fresh_root: FAIL: left after purge: $left" >&2; exit 1; }
umount "$root/dev/shm" "$root/proc"
echo "fresh_root: ok (screenshot in /tmp/lanvik_fresh_root_screen.png)"
INSIDE
