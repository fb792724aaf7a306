#!/usr/bin/env bash
# Build the game and the tools the README names (Release with debug info) and run it: ./play.sh [ARGS]
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$here/scripts/setup.sh" "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKB_BUILD_TESTS=OFF >&2
cmake --build "$here/build" --target keepbreaker keepbreaker-levels keepbreaker-popupshot >&2
exec "$here/build/keepbreaker" "$@"
