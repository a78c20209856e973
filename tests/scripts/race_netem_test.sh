#!/usr/bin/env bash
# scripts/race-netem on real test hosts: a short race between two games with no lag ends with
# the figures line, the games having raced each other across the namespaces, and an
# interrupted run (Ctrl-C) leaves no namespace and no process behind. Needs root for the
# namespaces: without it the test is skipped (exit 77).
# Usage: race_netem_test.sh PATH_TO_RACE_NETEM BUILD_DIR
set -uo pipefail
script=$1
build=$(realpath "$2")
if [ "$(id -u)" -ne 0 ]; then
  echo "race-netem needs root for its network namespaces: skipped"
  exit 77
fi
# Root in a container may still be refused namespaces; that is the machine, not the script.
probe="lrprobe-$$"
if ! ip netns add "$probe" 2>/dev/null; then
  echo "this machine gives no network namespaces, even to root: skipped"
  exit 77
fi
ip netns delete "$probe"
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
failures=0

fail() {
  echo "FAIL: $1" >&2
  failures=$((failures + 1))
}

# Nothing the script made may outlive it: its namespaces, and the processes on its hosts and
# links (the games, the switches and the wires all name its folder; the server its address).
expect_clean() {
  local when=$1 said=$2 tag work left
  tag=$(sed -n 's/^race-netem: namespaces \(lrn[0-9]*\)-\*, files in .*/\1/p' "$said")
  work=$(sed -n 's/^race-netem: namespaces .*, files in //p' "$said")
  [ -n "$tag" ] && [ -n "$work" ] || { fail "$when: it did not say where it worked"; return; }
  left=$(ip netns list | grep "^$tag-" || true)
  [ -z "$left" ] || fail "$when: namespaces left: $left"
  left=$(pgrep -af "$work/|$build/lanerider-raceserver --listen 198\.18\." || true)
  [ -z "$left" ] || fail "$when: processes left: $left"
}

# The race itself rides some 75 s; 35 s of the run show the games drawing each other.
"$script" --races 1 --seconds 35 --build "$build" --keep "$logs/run" >"$logs/out" 2>"$logs/err"
status=$?
[ "$status" -eq 0 ] || fail "exit $status: $(cat "$logs/err")"
last=$(tail -n 1 "$logs/out")
[[ $last == "races finished "*" of 1,"* ]] || fail "last line: $last"
# Each game drew the other from its syncs: their traces meet.
samples=$(grep -o 'over [0-9]* samples' "$logs/out" | grep -o '[0-9]*' || echo 0)
[ "${samples:-0}" -gt 100 ] || fail "the games' traces did not meet: $(cat "$logs/out")"
expect_clean "after a run" "$logs/err"

# Ctrl-C in the middle: the whole process group hears it, as from a terminal.
set -m
"$script" --races 1 --seconds 30 --build "$build" >"$logs/out2" 2>"$logs/err2" &
runner=$!
set +m
for _ in $(seq 100); do
  grep -q "race 1 of 1" "$logs/err2" && break
  sleep 0.1
done
sleep 2
kill -INT -- "-$runner"
wait "$runner"
status=$?
[ "$status" -eq 130 ] || fail "interrupted: exit $status, not 130: $(cat "$logs/err2")"
expect_clean "after Ctrl-C" "$logs/err2"

[ "$failures" -eq 0 ] && echo "race-netem: all cases hold"
exit "$failures"
