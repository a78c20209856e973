#!/usr/bin/env bash
# `cmake --install` into a fresh prefix: everything lands, validates and runs from there.
# Usage: install_test.sh BUILD_DIR VERSION
set -euo pipefail
build="$1"
version="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix="$work/usr"
. "$(dirname "$0")/installed_checks.sh"

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"
check_files
check_programs
check_headless_run "$work/home"
echo "installed into a fresh prefix: every file validates and the game plays headless"
