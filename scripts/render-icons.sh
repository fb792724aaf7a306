#!/usr/bin/env bash
# Draws the application icon from the hero's skeleton with the game's own renderer, at the sizes
# desktops look for, and as SVG: packaging/linux/icons/<size>/org.keepbreaker.Keepbreaker.{png,svg}.
# Usage: scripts/render-icons.sh [BUILD_DIR]   (default build/, as ./play.sh uses)
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$here/build}"
if [ ! -f "$build/build.ninja" ]; then
  "$here/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKB_BUILD_TESTS=OFF
fi
cmake --build "$build" --target keepbreaker-skeletons
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy KEEPBREAKER_ASSETS="$here/assets"
icons="$here/packaging/linux/icons"
hero="hero:Idle"
for size in 16 24 32 48 64 128 256 512; do
  mkdir -p "$icons/${size}x${size}"
  "$build/keepbreaker-skeletons" icon "$icons/${size}x${size}/org.keepbreaker.Keepbreaker.png" "$size" "$hero" >/dev/null
done
mkdir -p "$icons/scalable"
"$build/keepbreaker-skeletons" icon "$icons/scalable/org.keepbreaker.Keepbreaker.svg" 256 "$hero" >/dev/null
echo "icons written to $icons"
