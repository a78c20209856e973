# Checks shared by the install tests: sourced, with $prefix (where bin/ and share/ are) and
# $version set. Each check says what it found wrong and stops the test.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

check_files() {
  local f
  for f in bin/lanerider bin/lanerider-levelserver bin/lanerider-raceserver \
           share/applications/org.lanerider.Lanerider.desktop \
           share/icons/hicolor/scalable/apps/org.lanerider.Lanerider.svg \
           share/metainfo/org.lanerider.Lanerider.metainfo.xml \
           share/man/man6/lanerider.6 share/man/man1/lanerider-levelserver.1 \
           share/man/man1/lanerider-raceserver.1; do
    [ -e "$prefix/$f" ] || fail "$f was not installed"
  done
  desktop-file-validate "$prefix/share/applications/org.lanerider.Lanerider.desktop" ||
    fail "the desktop entry does not validate"
  appstreamcli validate --no-net "$prefix/share/metainfo/org.lanerider.Lanerider.metainfo.xml" ||
    fail "the AppStream metadata does not validate"
  grep -qx 'Exec=lanerider' "$prefix/share/applications/org.lanerider.Lanerider.desktop" ||
    fail "the desktop entry does not start lanerider"
  grep -q "<release version=\"$version\"" "$prefix/share/metainfo/org.lanerider.Lanerider.metainfo.xml" ||
    fail "the metadata does not name release $version"
  local page warnings
  for page in man6/lanerider.6 man1/lanerider-levelserver.1 man1/lanerider-raceserver.1; do
    warnings=$(man --warnings -l -Tutf8 "$prefix/share/man/$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "$page: $warnings"
  done
}

check_programs() {
  local p
  for p in lanerider lanerider-levelserver lanerider-raceserver; do
    "$prefix/bin/$p" --version | grep -qx "$p $version.*" || fail "$p --version"
    "$prefix/bin/$p" --help | grep -q "usage" || fail "$p --help"
  done
}

# The game from a home of its own, run from / so nothing is found through the build tree:
# it plays headless and keeps progress in XDG_DATA_HOME and its log in XDG_STATE_HOME.
check_headless_run() {
  local home="$1"
  mkdir -p "$home"
  (cd / && env -i HOME="$home" PATH=/usr/bin:/bin XDG_DATA_HOME="$home/data" \
     XDG_STATE_HOME="$home/state" XDG_CONFIG_HOME="$home/config" \
     "$prefix/bin/lanerider" --headless --autoplay --seconds 5 --summary) >"$home/summary" ||
    fail "the installed game did not end well"
  grep -q '"scenes":' "$home/summary" || fail "no summary: $(cat "$home/summary")"
  [ -s "$home/data/lanerider/progress.sqlite" ] || fail "no progress in XDG_DATA_HOME"
  grep -q "first frame with content" "$home/state/lanerider/lanerider.log" ||
    fail "no log in XDG_STATE_HOME"
}
