#!/usr/bin/env bash
# Installs a build into a fresh prefix and starts the installed game headless from another folder,
# with no hint where its assets are: a file the install rules forget makes this fail.
# Usage: scripts/check-install.sh BUILD_DIR [CMAKE]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$1"
cmake_cmd="${2:-cmake}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
prefix="$tmp/prefix"
fail() { echo "check-install: $*" >&2; exit 1; }

"$cmake_cmd" --install "$build" --prefix "$prefix" >"$tmp/install.log" || { cat "$tmp/install.log"; fail "cmake --install failed"; }

app=org.keepbreaker.Keepbreaker
for f in bin/keepbreaker share/applications/$app.desktop share/metainfo/$app.metainfo.xml \
         share/icons/hicolor/scalable/apps/$app.svg; do
  [ -f "$prefix/$f" ] || fail "not installed: $f"
done
for size in 16 24 32 48 64 128 256 512; do
  [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/$app.png" ] || fail "no ${size}x${size} icon"
done
for tool in "$here"/tools/*/; do
  [ -x "$prefix/bin/keepbreaker-$(basename "$tool")" ] || fail "tool not installed: keepbreaker-$(basename "$tool")"
done
# Every asset, and nothing else, under share/keepbreaker.
diff <(cd "$here/assets" && find . -type f | sort) <(cd "$prefix/share/keepbreaker" && find . -type f | sort) \
  || fail "share/keepbreaker differs from assets/ (< only in assets, > only installed)"

if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$prefix/share/metainfo/$app.metainfo.xml" >"$tmp/appstream.log" 2>&1 \
    || { cat "$tmp/appstream.log"; fail "the AppStream metadata does not validate"; }
fi
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$prefix/share/applications/$app.desktop" || fail "the desktop entry does not validate"
fi

# Started from the menu the game has the user's folder as its working folder, and no environment.
mkdir -p "$tmp/elsewhere"
cd "$tmp/elsewhere"
status=0
env -u KEEPBREAKER_ASSETS SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  "$prefix/bin/keepbreaker" --headless --frames 30 --data-dir "$tmp/data" >"$tmp/run.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || { tail -20 "$tmp/run.log"; fail "the installed game exited with $status"; }
expected="Assets: $(cd "$prefix/share/keepbreaker" && pwd -P) (the installed share folder)"
grep -qF "$expected" "$tmp/data/keepbreaker.log" || { cat "$tmp/data/keepbreaker.log"; fail "the log does not say: $expected"; }
if grep -q '\[error\]' "$tmp/data/keepbreaker.log"; then
  grep '\[error\]' "$tmp/data/keepbreaker.log" >&2
  fail "the installed game logged errors"
fi
echo "check-install: installed into a fresh prefix; the game started from it and found $prefix/share/keepbreaker"
