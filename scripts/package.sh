#!/usr/bin/env bash
# Builds the Debian package: an optimised build into build-package/, then cpack.
#   scripts/package.sh          ->  build-package/keepbreaker_<version>_<arch>.deb
# Install it with: sudo apt-get install ./build-package/keepbreaker_*.deb
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$here/build-package"
"$here/scripts/setup.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DKB_BUILD_TESTS=OFF -DKB_BUILD_BENCH=OFF
cmake --build "$build"
(cd "$build" && cpack -G DEB)
ls -l "$build"/keepbreaker_*.deb
