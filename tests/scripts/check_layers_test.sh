#!/usr/bin/env bash
# scripts/check-layers on fixture trees: it passes on includes that point down the order and
# fails, naming the line, on one that points up, on a folder the order leaves out and on a
# README without an order. Usage: check_layers_test.sh PATH_TO_CHECK_LAYERS
set -uo pipefail
check=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
failures=0

fail() {
  echo "FAIL: $1" >&2
  failures=$((failures + 1))
}

# expect CODE PATTERN: the check exits with CODE and says PATTERN.
expect() {
  local code=$1 pattern=$2 out
  out=$("$check" "$tree" 2>&1)
  local got=$?
  [ "$got" -eq "$code" ] || fail "exit $got, expected $code; output: $out"
  grep -qF -- "$pattern" <<<"$out" || fail "output lacks \"$pattern\": $out"
}

mkdir -p "$tree/low/deep" "$tree/mid" "$tree/high" "$tree/build/junk"
printf '# T\n\n## Layout\n\n    low/ → mid/ → high/\n\n## Next\n\n    high/ → low/\n' >"$tree/README.md"
printf '#pragma once\n' >"$tree/low/deep/a.h"
printf '#include "low/deep/a.h"\n#include <vector>\n#include "imgui.h"\n' >"$tree/mid/b.h"
printf '#include "mid/b.h"\n#include "low/deep/a.h"\n' >"$tree/high/c.cpp"
# The build folder is not source: a wrong-way include there counts for nothing.
printf '#include "high/c.h"\n' >"$tree/build/junk/x.cpp"
expect 0 "every include points down the order"

printf '#pragma once\n  #  include "high/c.h"\n' >"$tree/low/deep/up.h"
expect 1 'low/deep/up.h:2 includes "high/c.h": high/ is not below low/'
rm "$tree/low/deep/up.h"

printf '#include "mid/b.h"\n' >"$tree/mid/same.cpp"
printf '#include "high/c.cpp"\n' >"$tree/mid/up.cpp"
expect 1 'mid/up.cpp:1 includes "high/c.cpp"'
rm "$tree/mid/up.cpp"
expect 0 "every include points down the order"

mkdir -p "$tree/stray"
printf '#include "low/deep/a.h"\n' >"$tree/stray/d.cpp"
expect 1 "stray/d.cpp: folder stray/ is not in README.md's Layout order"
rm -r "$tree/stray"

printf '# T\n\n## Layout\n\nNo order here.\n' >"$tree/README.md"
expect 2 "has no order line"

# This repository's own tree.
repo=$(cd "$(dirname "$check")/.." && pwd)
"$check" "$repo" >/dev/null || fail "the repository itself breaks its order"

[ "$failures" -eq 0 ] && echo "check-layers: all cases hold"
exit "$failures"
