#!/usr/bin/env bash
# Build optimised and run every benchmark: ./bench.sh [benchmark filter regex]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/setup.sh" "$here/build-bench" -DCMAKE_BUILD_TYPE=Release -DKB_BUILD_TESTS=OFF
cmake --build "$here/build-bench"
filter="${1:-.}"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy KEEPBREAKER_ASSETS="$here/assets"
for b in "$here"/build-bench/bench_*; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" --benchmark_filter="$filter"
done
