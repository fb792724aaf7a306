#!/usr/bin/env bash
# Configures (once) and builds the fuzz targets into build-fuzz/ with clang, libFuzzer and the
# sanitizers of the tests. Used by ./test.sh and ./bench.sh.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CC=clang CXX=clang++ "$here/scripts/setup.sh" "$here/build-fuzz" -DCMAKE_BUILD_TYPE=Debug -DKB_SANITIZE=ON -DKB_FUZZ=ON \
  -DKB_BUILD_TESTS=OFF -DKB_BUILD_BENCH=OFF -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g"
cmake --build "$here/build-fuzz" --target kb_fuzzers
