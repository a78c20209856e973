#!/usr/bin/env bash
# The .deb: built by CPack, installed with apt-get (which pulls in what it declares), run
# headless, and removed again. Installs into /usr, so it runs only as root and only when
# LANERIDER_DEB_TEST=1 (scripts/package sets it); otherwise it is skipped.
# Usage: deb_install_test.sh BUILD_DIR VERSION
set -euo pipefail
build="$1"
version="$2"
if [ "$(id -u)" -ne 0 ] || [ "${LANERIDER_DEB_TEST:-}" != 1 ]; then
  echo "skipped: needs root and LANERIDER_DEB_TEST=1 (scripts/package)"
  exit 77
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=/usr
. "$(dirname "$0")/installed_checks.sh"

(cd "$build" && cpack -G DEB -B "$work/deb" >/dev/null) || fail "cpack"
deb=$(ls "$work"/deb/lanerider_"$version"-1_*.deb) || fail "no lanerider_$version-1_*.deb"
dpkg-deb -f "$deb" Depends | grep -q libsdl2 || fail "the package declares no SDL: $(dpkg-deb -f "$deb" Depends)"
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -q -o DPkg::Lock::Timeout=300 "$deb" >/dev/null || fail "apt-get install $deb"
trap 'apt-get remove -y -q -o DPkg::Lock::Timeout=300 lanerider >/dev/null; rm -rf "$work"' EXIT
check_files
check_programs
check_headless_run "$work/home"
echo "$(basename "$deb") installs with apt-get, validates and plays headless"
