#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what a desktop and a packager look for there.
# Usage: check-install.sh BUILD_DIR
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

id=org.feltmore.Feltmore
expect=(
  bin/blackjack bin/feltmore-sim
  share/feltmore/Data/TBX.DAT share/feltmore/help
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml
  share/icons/hicolor/scalable/apps/$id.svg
  share/man/man6/blackjack.6 share/man/man1/feltmore-sim.1
  share/doc/feltmore/copyright
)
for size in 48 64 128 256; do expect+=("share/icons/hicolor/${size}x${size}/apps/$id.png"); done
fail=0
for f in "${expect[@]}"; do
  [ -e "$prefix/$f" ] || { echo "missing after install: $f"; fail=1; }
done
# The chart module, in the library folder the platform uses (lib, or lib/<multiarch> under /usr).
[ -n "$(find "$prefix" -path '*/feltmore/libfeltmore-charts.so' -print -quit)" ] ||
  { echo "missing after install: the chart module (lib*/feltmore/libfeltmore-charts.so)"; fail=1; }
grep -q '^Categories=Game;CardGame;$' "$prefix/share/applications/$id.desktop" || { echo "desktop categories"; fail=1; }
grep -q '^Exec=blackjack' "$prefix/share/applications/$id.desktop" || { echo "desktop Exec"; fail=1; }

# Both programs answer --version and --help without a display. grep reads the whole text: with pipefail a
# grep -q that stops at the first match can end the program with SIGPIPE, and the check would fail at random.
for exe in blackjack feltmore-sim; do
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$prefix/bin/$exe" --version | grep '5\.[0-9]*\.[0-9]' >/dev/null ||
    { echo "$exe --version"; fail=1; }
  # Read whole before looking: grep -q stopping early would cut a long help text off with SIGPIPE.
  help=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM= "$prefix/bin/$exe" --help)
  grep -q -- '--version' <<<"$help" || { echo "$exe --help"; fail=1; }
done
grep -q "$(sed -n 's/^project(Feltmore VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")" \
  "$prefix/share/metainfo/$id.metainfo.xml" || { echo "metainfo release version"; fail=1; }

# One licence, said alike in the licence file and the AppStream data.
head -1 "$(dirname "$0")/../../LICENSE" | grep -q '^MIT License$' &&
  grep -q '<project_license>MIT</project_license>' "$prefix/share/metainfo/$id.metainfo.xml" ||
  { echo "licence of LICENSE and metainfo differ"; fail=1; }

# The validators are packaging tools, not build dependencies: checked where installed.
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/$id.desktop" || fail=1
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" >/dev/null || {
    appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"; fail=1; }
fi
exit $fail
